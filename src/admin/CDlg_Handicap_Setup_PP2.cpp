/*
 * Shows three team handicap ticks and writes them to the league. OnInitDialog copies the league's
 * settings into the members, DoDataExchange moves them between members and controls, and the
 * lambdas bound in the constructor carry a changed member back to the league. The Enable tick
 * governs whether the other two ticks and the rule text can be used.
 */
#include "admin/CDlg_Handicap_Setup_PP2.h"

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

const DialogTemplate& PageTemplate() {
    using P = CDlg_Handicap_Setup_PP2;
    static const DialogTemplate t =
        DialogTemplate(184, QStringLiteral("Team Handicap"), 360, 121)
            .CheckBox(P::kIdEnable, QStringLiteral("Enable"), 14, 10, 100, 10)
            .CheckBox(P::kIdFirstRoundScratch, QStringLiteral("First Round Scratch."), 14, 28, 200, 10)
            .CheckBox(P::kIdZeroBased, QStringLiteral("Zero based percentage of difference."), 14, 44, 200, 10)
            .Label(P::kIdRuleText, QString(), 14, 62, 250, 8);
    return t;
}

}  // namespace

CDlg_Handicap_Setup_PP2::CDlg_Handicap_Setup_PP2() : LiveEditing(PageTemplate()) {
    LiveCheck(kIdEnable, [this] { m_League->m_TeamHandicap = m_Enable; });
    LiveCheck(kIdFirstRoundScratch, [this] { m_League->m_FirstRoundScratch = m_FirstRoundScratch; });
    LiveCheck(kIdZeroBased, [this] { m_League->m_ZeroBasedTeamHcp = m_ZeroBased; });
}

void CDlg_Handicap_Setup_PP2::OnInitDialog() {
    m_Enable = m_League->m_TeamHandicap;
    m_FirstRoundScratch = m_League->m_FirstRoundScratch;
    m_ZeroBased = m_League->m_ZeroBasedTeamHcp;
    LiveEditing::OnInitDialog();
    // Comes after the base call because RefreshEnabling reads the ticks from the controls, not
    // from the members.
    RefreshEnabling();
}

void CDlg_Handicap_Setup_PP2::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdEnable, m_Enable);
    dx.Check(kIdFirstRoundScratch, m_FirstRoundScratch);
    dx.Check(kIdZeroBased, m_ZeroBased);
}

// The label has no text in the template and gets it here. Its wording follows the zero-based tick
// even while Enable is off, when the line is greyed but still readable.
void CDlg_Handicap_Setup_PP2::RefreshEnabling() {
    const bool on = GetCheck(kIdEnable) != 0;
    for (int id : {kIdFirstRoundScratch, kIdZeroBased, kIdRuleText}) EnableItem(id, on);
    SetItemText(kIdRuleText, GetCheck(kIdZeroBased) ? QStringLiteral("Use percentage of 'Combined' handicap.")
                                                    : QStringLiteral("Use 'Combined' handicap rules."));
}
