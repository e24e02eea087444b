/*
 * Edits the qualifying percentages of the individual awards and the rules on winning several
 * prizes. The prize options form two columns, team and player, each a rule followed by two
 * priorities, and one option index addresses the control, the member and the league's stored byte.
 * The handlers store a choice at once, while RefreshEnabling opens just those priorities that the
 * chosen rule needs.
 */
#include "admin/CDlg_Misc_Setup_PP2.h"

#include "league/CAwardRestrictions.h"
#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP2;
using R = CAwardRestrictions;

// The controls are placed by option index, so the left column holds the team's rule with its two
// priorities below and the right column the player's.
const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(197, QStringLiteral("Individual Award Rules"), 360, 132);
        d.GroupBox(1346, QStringLiteral("Min. % of games to qualify"), 7, 4, 160, 110);
        const std::array<std::pair<int, const char*>, P::kAwards> labels{{{1341, "High_Average"},
                                                                          {1342, "High Individual Game"},
                                                                          {1343, "High Individual Series"},
                                                                          {1344, "Most Improved"},
                                                                          {1345, "Most Games Over Average"}}};
        for (int i = 0; i < P::kAwards; ++i) {
            const int y = 18 + 18 * i;
            d.Edit(P::kIdMinPct[i], 14, y, 24, 12);
            d.Label(labels[i].first, QString::fromLatin1(labels[i].second), 42, y + 2, 120, 8);
        }
        d.GroupBox(1351, QStringLiteral("Multiple Prize Rules"), 172, 4, 181, 110);
        d.CheckBox(P::kIdRulesDisabled, QStringLiteral("Rules Disabled"), 180, 16, 100, 10);
        d.Label(1348, QStringLiteral("Team"), 180, 32, 80, 8);
        d.Label(1347, QStringLiteral("Player"), 266, 32, 80, 8);
        d.Combo(P::kIdOptions[R::kTeamRule], 180, 42, 80, 80);
        d.Combo(P::kIdOptions[R::kPlayerRule], 266, 42, 80, 80);
        d.Label(1350, QStringLiteral("Priority"), 180, 60, 80, 8);
        d.Label(1349, QStringLiteral("Priority"), 266, 60, 80, 8);
        d.Combo(P::kIdOptions[R::kTeamRule + 1], 180, 70, 80, 60);
        d.Combo(P::kIdOptions[R::kPlayerRule + 1], 266, 70, 80, 60);
        d.Combo(P::kIdOptions[R::kTeamRule + 2], 180, 88, 80, 60);
        d.Combo(P::kIdOptions[R::kPlayerRule + 2], 266, 88, 80, 60);
        return d;
    }();
    return t;
}

QString Joined(const char* first, const char* second) {
    return QStringLiteral("%1, %2").arg(QString::fromLatin1(first), QString::fromLatin1(second));
}

// The rows of one option list, index = stored value.
QStringList Entries(int option) {
    // Both columns offer the same entries, so the remainder picks the kind of list: option 4 gives
    // 1, the scratch and handicap order, just as option 1 does.
    switch (option % 3) {
        case 0:
            return {"No Rule", "1 Game + 1 Series", "1 Hcp + 1 Scratch", "Only 1"};
        case 1:
            return {Joined("Scratch", "Handicap"), Joined("Handicap", "Scratch")};
        default:
            return {Joined("Game", "Series"), Joined("Series", "Game")};
    }
}

}  // namespace

CDlg_Misc_Setup_PP2::CDlg_Misc_Setup_PP2() : LiveEditing(PageTemplate()) {
    for (int i = 0; i < kAwards; ++i) {
        LiveEdit(kIdMinPct[i], [this, i] {
            // The percentage is kept in two forms that must change together: 75 is stored as the
            // byte 75 and as the fraction 0.75.
            m_League->m_AwardMinPct[i] = static_cast<BYTE>(m_MinPct[i]);
            m_League->m_AwardMinFraction[i] = m_MinPct[i] / 100.0;
        });
    }
    // The box says the rules are off; the league keeps whether they are on.
    LiveCheck(kIdRulesDisabled, [this] { m_League->m_pAwardRestrictions->m_RulesOn = m_RulesDisabled ? 0 : 1; });
    for (int o = 0; o < R::kOptionCount; ++o) {
        LiveSelect(kIdOptions[o], [this, o] {
            // With no entry chosen the member is -1, which must not reach the byte, where it would
            // become 255.
            if (m_Options[o] >= 0) m_League->m_pAwardRestrictions->m_Options[o] = static_cast<BYTE>(m_Options[o]);
        });
    }
}

void CDlg_Misc_Setup_PP2::OnInitDialog() {
    const CAwardRestrictions& rules = *m_League->m_pAwardRestrictions;
    for (int i = 0; i < kAwards; ++i) m_MinPct[i] = m_League->m_AwardMinPct[i];
    // The sense is turned round here exactly as in the handler, so loading and storing agree.
    m_RulesDisabled = rules.m_RulesOn ? FALSE : TRUE;
    for (int o = 0; o < R::kOptionCount; ++o) {
        // The lists are filled before the base call, so that the rows the members point at exist
        // when a selection is set.
        const QStringList entries = Entries(o);
        for (const QString& entry : entries) Item(kIdOptions[o]).AddString(entry);
        // A stored value past the list shows no entry and stays until one is chosen.
        m_Options[o] = rules.m_Options[o] < entries.size() ? rules.m_Options[o] : -1;
    }
    LiveEditing::OnInitDialog();
    RefreshEnabling();
}

void CDlg_Misc_Setup_PP2::DoDataExchange(DataExchange& dx) {
    // The upper limit of 100 keeps the fraction from exceeding 1 and the value within a byte.
    for (int i = 0; i < kAwards; ++i) ExchangeSigned(dx, kIdMinPct[i], m_MinPct[i], 0, kMaxPct);
    dx.Check(kIdRulesDisabled, m_RulesDisabled);
    for (int o = 0; o < R::kOptionCount; ++o) dx.Index(kIdOptions[o], m_Options[o]);
}

void CDlg_Misc_Setup_PP2::RefreshEnabling() {
    // Reads the controls, not the members; the box is worded as a negative, so a clear box means
    // the rules apply.
    const bool on = GetCheck(kIdRulesDisabled) == 0;
    for (int column : {R::kTeamRule, R::kPlayerRule}) {
        const int rule = Item(kIdOptions[column]).GetCurSel();
        // One game and one series prize leaves open whether scratch or handicap goes first, so the
        // first priority is needed. One handicap and one scratch prize leaves game or series open,
        // so the second is. A single prize needs both.
        const bool competition = rule == PrizeRule::GameAndSeries || rule == PrizeRule::OnlyOne;
        const bool gameOrSeries = rule == PrizeRule::HcpAndScratch || rule == PrizeRule::OnlyOne;
        // The rule list depends on the box alone; the priorities depend on the box and on the
        // rule. Disabled lists keep their stored choice.
        EnableItem(kIdOptions[column], on);
        EnableItem(kIdOptions[column + 1], on && competition);
        EnableItem(kIdOptions[column + 2], on && gameOrSeries);
    }
}
