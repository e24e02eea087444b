/*
 * Lists the league's bonus rules and edits one at a time, next to three settings that go straight
 * to the league. m_Session holds the rule on show and any edit of it: Add or Edit opens one, each
 * control changes it through ChangeRule, and OnUpdate commits it to the league and refills the
 * list. BeginRuleEdit and EndRuleEdit switch the fields on and off, and both redraw them through
 * ShowRule. Actions that would leave an open edit go through Settle first; Delete drops the edit
 * instead.
 */
#include "admin/CDlg_Handicap_Setup_PP8.h"

#include "league/CBonusPts.h"
#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

using P = CDlg_Handicap_Setup_PP8;

// The half point and the whole points 1 to 5. OnInitDialog fills the list up to this number and
// ShowRule uses it to tell whether a rule's points have an entry.
constexpr int kPointsEntries = 6;

const DialogTemplate& PageTemplate() {
    // The rule list is sorted by its text, so a row number says nothing about a rule's place in
    // m_BonusRules. The headings and the description start blank and are filled by ShowRule.
    static const DialogTemplate t =
        DialogTemplate(190, QStringLiteral("Bonus Points"), 360, 132)
            .ListBox(P::kIdRules, 7, 7, 170, 56, Style::kSorted)
            .AddButton(P::kIdAdd, QStringLiteral("ADD"), 7, 66, 50, 14)
            .Button(P::kIdEdit, QStringLiteral("EDIT"), 67, 66, 50, 14)
            .Button(P::kIdDelete, QStringLiteral("DELETE"), 127, 66, 50, 14)
            .CheckBox(P::kIdEqualGains, QStringLiteral("Equalling average gains 'Over Average' points"), 7, 86, 175, 10)
            .Edit(P::kIdHiHcpPoints, 7, 99, 22, 12)
            .CheckBox(P::kIdHiHcpOn, QStringLiteral("Points for Hi Hcp Team Game"), 33, 100, 140, 10)
            .Edit(P::kIdHiScrPoints, 7, 114, 22, 12)
            .CheckBox(P::kIdHiScrOn, QStringLiteral("Points for Hi Scr Team Game"), 33, 115, 140, 10)
            .Label(P::kIdDescription, QStringLiteral(" "), 186, 7, 167, 16, Style::kCenter)
            .Combo(P::kIdKind, 200, 26, 140, 80)
            .Label(P::kIdLowHeading, QStringLiteral(" "), 210, 43, 50, 8, Style::kCenter)
            .Label(P::kIdHighHeading, QStringLiteral(" "), 280, 43, 50, 8, Style::kCenter)
            .Edit(P::kIdFrom, 210, 53, 50, 12)
            .Edit(P::kIdTo, 280, 53, 50, 12)
            .CheckBox(P::kIdGame, QStringLiteral("Game"), 210, 70, 50, 10)
            .CheckBox(P::kIdSeries, QStringLiteral("Series"), 280, 70, 50, 10)
            .CheckBox(P::kIdSolo, QStringLiteral("Solo"), 210, 83, 50, 10)
            .CheckBox(P::kIdTeam, QStringLiteral("Team"), 280, 83, 50, 10)
            .Combo(P::kIdPoints, 210, 98, 80, 80)
            .Button(P::kIdUpdate, QStringLiteral("UPDATE"), 300, 112, 50, 14);
    return t;
}

// The bits that decide a rule's kind. A rule with none of them is a range rule, so changing the
// kind means clearing all three before setting one.
constexpr BYTE kKindBits = BonusRule::OverAverageBy | BonusRule::WinningAllPoints | BonusRule::EqualsAverage;

// Turns the bits into a row of the kind list. The order of the tests settles a mix: a rule with
// both EqualsAverage and OverAverageBy counts as equal average.
int KindOf(BYTE rules) {
    if (rules & BonusRule::EqualsAverage) return P::kEqualAverage;
    if (rules & BonusRule::OverAverageBy) return P::kOverAverage;
    if (rules & BonusRule::WinningAllPoints) return P::kAllPoints;
    return P::kWithinRange;
}

}  // namespace

CDlg_Handicap_Setup_PP8::CDlg_Handicap_Setup_PP8() : LiveEditing(PageTemplate()) {
    OnClicked(kIdAdd, [this] { OnAdd(); });
    OnClicked(kIdEdit, [this] { OnEdit(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
    OnSelChange(kIdRules, [this] { OnSelect(); });
    OnDoubleClick(kIdRules, [this] { OnRuleDoubleClick(); });

    OnSelChange(kIdKind, [this] {
        const int kind = Item(kIdKind).GetCurSel();
        ChangeRule([kind](CBonusPts& rule) {
            switch (kind) {
                case kWithinRange:
                    // A range rule is marked by the absence of kind bits; Series and Team stay as
                    // they were.
                    rule.m_Rules &= static_cast<BYTE>(~kKindBits);
                    break;
                case kOverAverage:
                    rule.m_Rules = static_cast<BYTE>((rule.m_Rules & ~kKindBits) | BonusRule::OverAverageBy);
                    break;
                case kEqualAverage:
                    // Equalling one's own average is a solo matter.
                    rule.m_Rules =
                        static_cast<BYTE>((rule.m_Rules & ~(kKindBits | BonusRule::Team)) | BonusRule::EqualsAverage);
                    break;
                case kAllPoints:
                    // Winning all points is the team's, game by game, scratch.
                    rule.m_Rules = BonusRule::WinningAllPoints | BonusRule::Team;
                    break;
                default:
                    break;
            }
        });
    });
    OnSelChange(kIdPoints, [this] {
        DlgItem list = Item(kIdPoints);
        // The list has no selection when the rule is worth more than it offers; the rule then
        // keeps its points.
        if (list.GetCurSel() < 0) return;
        // The item data counts half points: "Half point" carries 1 and "3 Points" carries 6.
        const auto points = static_cast<BYTE>(list.GetItemData(list.GetCurSel()));
        ChangeRule([points](CBonusPts& rule) { rule.m_Points = points; });
    });
    OnChanged(kIdFrom, [this] {
        // Text that ReadControls does not accept never reaches the rule, which keeps its last good
        // value.
        if (ReadControls(kIdFrom)) ChangeRule([this](CBonusPts& rule) { rule.m_From = static_cast<WORD>(m_From); });
    });
    OnChanged(kIdTo, [this] {
        if (ReadControls(kIdTo)) ChangeRule([this](CBonusPts& rule) { rule.m_To = static_cast<WORD>(m_To); });
    });
    // Game and Series are two views of one bit, as are Solo and Team. Ticking Solo gives set =
    // false and clears Team; unticking Solo sets it. ChangeRule then redraws both boxes from the
    // bit, which keeps the two opposite.
    const auto bit = [this](int id, BYTE mask, bool setWhenTicked) {
        OnClicked(id, [this, id, mask, setWhenTicked] {
            const bool set = (GetCheck(id) != 0) == setWhenTicked;
            ChangeRule([mask, set](CBonusPts& rule) {
                rule.m_Rules = static_cast<BYTE>(set ? rule.m_Rules | mask : rule.m_Rules & ~mask);
            });
        });
    };
    bit(kIdGame, BonusRule::Series, false);
    bit(kIdSeries, BonusRule::Series, true);
    bit(kIdSolo, BonusRule::Team, false);
    bit(kIdTeam, BonusRule::Team, true);

    // Equalling average asks nothing; the high team game settings settle a pending rule edit first.
    LiveCheck(kIdEqualGains, [this] { m_League->m_EqualAverageGainsOverPoints = m_EqualGains; });
    // Element 0 of the league's two arrays belongs to the handicap game and element 1 to the
    // scratch game, here and in ShowSettings.
    OnClicked(kIdHiHcpOn,
              [this] { ChangeSetting(kIdHiHcpOn, [this] { m_League->m_HiTeamGamePointsOn[0] = m_HiHcpOn; }); });
    OnClicked(kIdHiScrOn,
              [this] { ChangeSetting(kIdHiScrOn, [this] { m_League->m_HiTeamGamePointsOn[1] = m_HiScrOn; }); });
    // The box takes whole points and the league stores half points, so 3 is written as 6;
    // ShowSettings halves it again.
    OnChanged(kIdHiHcpPoints, [this] {
        ChangeSetting(kIdHiHcpPoints,
                      [this] { m_League->m_HiTeamGamePoints[0] = static_cast<BYTE>(m_HiHcpPoints * 2); });
    });
    OnChanged(kIdHiScrPoints, [this] {
        ChangeSetting(kIdHiScrPoints,
                      [this] { m_League->m_HiTeamGamePoints[1] = static_cast<BYTE>(m_HiScrPoints * 2); });
    });
}

void CDlg_Handicap_Setup_PP8::OnInitDialog() {
    DlgItem kind = Item(kIdKind);
    // The order must match kWithinRange to kAllPoints, because the selected row is used directly
    // as the kind.
    for (const char* text : {"Within a range.", "Pins over average", "Equal average", "Gain all points"}) {
        kind.AddString(QString::fromLatin1(text));
    }
    DlgItem points = Item(kIdPoints);
    points.SetItemData(points.AddString(QStringLiteral("Half point")), 1);
    // Runs from 1 to 5 and stores 2, 4, 6, 8 and 10 half points. Row n thus holds n whole points,
    // which ShowRule relies on to find the row.
    for (int n = 1; n < kPointsEntries; ++n) {
        points.SetItemData(points.AddString(QString::asprintf("%d %s", n, "Points")), static_cast<ItemData>(2 * n));
    }
    points.SetCurSel(0);
    LiveEditing::OnInitDialog();
    if (!m_League->m_BonusRules.IsEmpty()) m_SelectionIndex = 0;
    ShowSettings();
    FillRuleList();
}

void CDlg_Handicap_Setup_PP8::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdEqualGains, m_EqualGains);
    dx.Check(kIdHiHcpOn, m_HiHcpOn);
    ExchangeSigned(dx, kIdHiHcpPoints, m_HiHcpPoints, 0, kPointsMax);
    dx.Check(kIdHiScrOn, m_HiScrOn);
    ExchangeSigned(dx, kIdHiScrPoints, m_HiScrPoints, 0, kPointsMax);
    // The range belongs to the rule being edited; greyed, its boxes show the rule shown, or nothing.
    if (m_Session.IsEditing()) {
        ExchangeSigned(dx, kIdFrom, m_From, 0, kWordMax);
        ExchangeSigned(dx, kIdTo, m_To, 0, kWordMax);
    }
}

// Sets members and controls together, so it serves both to open the page and to put back a control
// whose change ChangeSetting did not let through.
void CDlg_Handicap_Setup_PP8::ShowSettings() {
    m_EqualGains = m_League->m_EqualAverageGainsOverPoints;
    m_HiHcpOn = m_League->m_HiTeamGamePointsOn[0];
    m_HiScrOn = m_League->m_HiTeamGamePointsOn[1];
    m_HiHcpPoints = m_League->m_HiTeamGamePoints[0] / 2;
    m_HiScrPoints = m_League->m_HiTeamGamePoints[1] / 2;
    SetCheck(kIdEqualGains, m_EqualGains ? 1 : 0);
    SetCheck(kIdHiHcpOn, m_HiHcpOn ? 1 : 0);
    SetCheck(kIdHiScrOn, m_HiScrOn ? 1 : 0);
    SetItemInt(kIdHiHcpPoints, m_HiHcpPoints);
    SetItemInt(kIdHiScrPoints, m_HiScrPoints);
}

// Rebuilds the list from the league and shows the selected rule with its fields greyed. Each row
// carries a pointer to its rule, because sorting may place it anywhere.
void CDlg_Handicap_Setup_PP8::FillRuleList() {
    DlgItem list = Item(kIdRules);
    list.ResetContent();
    for (CBonusPts* rule : m_League->m_BonusRules) {
        QString text;
        rule->GetDescription(text);
        list.SetItemDataPtr(list.AddString(text), rule);
    }
    CBonusPts* current = nullptr;
    if (list.GetCount() > 0) {
        // An index left over from a longer list, or the -1 of no selection, falls back to the
        // first row. With an empty list current stays null and ShowRule blanks the fields.
        if (m_SelectionIndex < 0 || m_SelectionIndex >= list.GetCount()) m_SelectionIndex = 0;
        list.SetCurSel(m_SelectionIndex);
        current = list.GetItemDataPtr<CBonusPts>(m_SelectionIndex);
    }
    // The session must have the new rule before EndRuleEdit, which draws whatever is current.
    m_Session.Show(current);
    EndRuleEdit();
}

void CDlg_Handicap_Setup_PP8::ShowRule() {
    const CBonusPts* rule = m_Session.Current();
    if (!rule) {
        // No rule, as after the last one is deleted: the greyed fields show none, not the rule gone.
        for (int id : {kIdDescription, kIdLowHeading, kIdHighHeading}) SetItemText(id, QStringLiteral(" "));
        for (int id : {kIdKind, kIdPoints}) Item(id).SetCurSel(-1);
        for (int id : {kIdGame, kIdSeries, kIdSolo, kIdTeam}) SetCheck(id, 0);
        for (int id : {kIdFrom, kIdTo}) SetItemText(id, QString());
        return;
    }
    QString description;
    rule->GetDescription(description);
    SetItemText(kIdDescription, description);
    const int kind = KindOf(rule->m_Rules);
    Item(kIdKind).SetCurSel(kind);
    // A rule worth more than the list offers shows no entry.
    const int pointsRow = rule->m_Points / 2;
    // 1 half point gives row 0 and 10 give row 5; 12 would give row 6, past the end, so the
    // selection is cleared.
    Item(kIdPoints).SetCurSel(pointsRow < kPointsEntries ? pointsRow : -1);
    const bool series = rule->m_Rules & BonusRule::Series;
    const bool team = rule->m_Rules & BonusRule::Team;
    SetCheck(kIdGame, series ? 0 : 1);
    SetCheck(kIdSeries, series ? 1 : 0);
    SetCheck(kIdSolo, team ? 0 : 1);
    SetCheck(kIdTeam, team ? 1 : 0);
    m_From = rule->m_From;
    m_To = rule->m_To;
    SetItemInt(kIdFrom, m_From);
    SetItemInt(kIdTo, m_To);

    const bool range = kind == kWithinRange;
    SetItemText(kIdLowHeading, range ? QStringLiteral("Low") : QStringLiteral(" "));
    // An over-average rule keeps its margin in m_To, so the right-hand box serves as "Pins" and
    // the left-hand one is hidden.
    SetItemText(kIdHighHeading, range                  ? QStringLiteral("High")
                                : kind == kOverAverage ? QStringLiteral("Pins")
                                                       : QStringLiteral(" "));
    ShowItem(kIdFrom, range);
    ShowItem(kIdTo, range || kind == kOverAverage);
    for (int id : {kIdGame, kIdSeries}) ShowItem(id, kind != kAllPoints);
    // For the other two kinds the choice of kind has already fixed solo or team, so there is
    // nothing to pick.
    for (int id : {kIdSolo, kIdTeam}) ShowItem(id, range || kind == kOverAverage);
}

// The edit is dropped before ShowRule, so that the fields are drawn from what the session holds
// without it.
void CDlg_Handicap_Setup_PP8::EndRuleEdit() {
    m_Session.Drop();
    ShowRule();
    for (int id : {kIdUpdate, kIdKind, kIdPoints, kIdGame, kIdSeries, kIdSolo, kIdTeam, kIdFrom, kIdTo}) {
        EnableItem(id, false);
    }
}

// Runs when an edit opens and again after each change to it, so a new kind shows its own fields at
// once. UPDATE stays greyed until the edit holds a change.
void CDlg_Handicap_Setup_PP8::BeginRuleEdit() {
    ShowRule();
    EnableItem(kIdUpdate, m_Session.IsPending());
    for (int id : {kIdKind, kIdPoints, kIdGame, kIdSeries, kIdSolo, kIdTeam, kIdFrom, kIdTo}) EnableItem(id, true);
}

// True lets the caller go on; on false it must stop, even if the rule was committed meanwhile.
// OnUpdate is handed over as the way to commit, so its range check applies here as well.
bool CDlg_Handicap_Setup_PP8::Settle() {
    if (m_Session.Settle([this] { OnUpdate(); })) return true;
    // A rule UPDATE refused stays open, where its message sent the user.
    if (!m_Session.IsEditing()) EndRuleEdit();
    return false;
}

bool CDlg_Handicap_Setup_PP8::SettlePendingEdit() {
    // A page that was never created has no controls and no edit to settle.
    if (!IsCreated()) return true;
    Settle();
    // Settle holds back the action that asked even after a rule committed; only a refused rule is pending.
    return !m_Session.IsPending();
}

void CDlg_Handicap_Setup_PP8::OnAdd() {
    if (!Settle()) return;
    auto rule = std::make_unique<CBonusPts>();
    rule->m_League = m_League;
    // The new rule belongs to the session until OnUpdate commits it; the league's list does not
    // hold it yet.
    m_Session.BeginNew(std::move(rule));
    BeginRuleEdit();
    // The new rule's first field: its kind, which decides what the rest mean.
    SetFocus(kIdKind);
}

void CDlg_Handicap_Setup_PP8::OnEdit() {
    if (!Settle()) return;
    if (m_League->m_BonusRules.IsEmpty()) return;
    const int row = Item(kIdRules).GetCurSel();
    // The session is pointed at the selected row first, because BeginEdit works on the rule it
    // shows; with no row selected it gets null.
    m_Session.Show(row >= 0 ? Item(kIdRules).GetItemDataPtr<CBonusPts>(row) : nullptr);
    if (m_Session.BeginEdit()) BeginRuleEdit();
}

void CDlg_Handicap_Setup_PP8::OnRuleDoubleClick() {
    if (!Settle()) return;
    UpdateData(true);
    OnEdit();
}

void CDlg_Handicap_Setup_PP8::OnSelect() {
    if (!Settle()) return;
    const int row = Item(kIdRules).GetCurSel();
    m_SelectionIndex = row;
    m_Session.Show(row >= 0 ? Item(kIdRules).GetItemDataPtr<CBonusPts>(row) : nullptr);
    EndRuleEdit();
}

// Unlike the other buttons it does not settle an open edit but discards it, and does nothing when
// no row is selected.
void CDlg_Handicap_Setup_PP8::OnDelete() {
    DlgItem list = Item(kIdRules);
    const int row = list.GetCurSel();
    if (list.GetCount() == 0 || row < 0) return;
    m_Session.Drop();
    CBonusPts* rule = list.GetItemDataPtr<CBonusPts>(row);
    // Runs before the rule leaves the league, so the session does not go on referring to it.
    m_Session.Forget(rule);
    m_League->m_BonusRules.Detach(rule);
    m_League->MarkModified();
    // Selects the last row: with four rules left the index is 3. With none left it is -1, and
    // FillRuleList shows an empty rule.
    m_SelectionIndex = m_League->m_BonusRules.GetCount() - 1;
    FillRuleList();
}

// Other kinds pass, since their ends do not form a range, and so do equal ends. A range from 200
// to 150 is refused with a message asking for 200 up to kWordMax.
bool CDlg_Handicap_Setup_PP8::RefusesRange() {
    const CBonusPts* rule = m_Session.Current();
    if (!rule || KindOf(rule->m_Rules) != kWithinRange || rule->m_From <= rule->m_To) return false;
    // The high end is refused, with the range it may take, as a value out of range always is.
    DataExchange dx(*this, true);
    dx.Refuse(kIdTo, kMsgEnterIntegerRange.arg(rule->m_From).arg(kWordMax));
    return true;
}

// A refused range returns before the commit and leaves the edit open. After a commit the list is
// refilled, as the rule's description and its sorted place may have changed.
void CDlg_Handicap_Setup_PP8::OnUpdate() {
    if (!m_Session.IsEditing() || RefusesRange()) return;
    m_Session.Commit(m_League->m_BonusRules);
    m_League->MarkModified();
    FillRuleList();
}

// Does nothing outside an edit. The change is made before BeginRuleEdit, which redraws the fields
// from the rule and enables UPDATE because MarkChanged has run.
void CDlg_Handicap_Setup_PP8::ChangeRule(const std::function<void(CBonusPts&)>& change) {
    CBonusPts* rule = m_Session.Current();
    if (!m_Session.IsEditing() || !rule) return;
    change(*rule);
    m_Session.MarkChanged();
    BeginRuleEdit();
}

void CDlg_Handicap_Setup_PP8::ChangeSetting(int id, const Write& write) {
    if (m_Session.IsPending()) {
        // The question settles the rule; the control shows its stored value again.
        Settle();
        ShowSettings();
        return;
    }
    // An edit that was opened but not yet changed is not pending, so it does not hold the setting
    // back.
    LiveStep(id, write);
}
