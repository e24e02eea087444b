/*
 * Lets the user choose, from two lists of formatted values, the points adjustment of each side in
 * one competition at a time. FillChoices builds both lists, storing the raw value as each entry's
 * item data, and TakeChoice moves a chosen value into one of the four adjustment members.
 * Switching the competition refills the lists from those members, so choices made in the other
 * competition are kept. The match is only read here; the results stay in the members for the
 * caller.
 */
#include "entry/CDlg_Fiddle_Points.h"

#include "evaluation/CompetitionPoints.h"
#include "evaluation/MatchPoints.h"
#include "league/CTeam.h"
#include "platform/DataExchange.h"
#include "shown/ShownLeague.h"

namespace {

const QString kDueFormat = QStringLiteral("%a %b %d %Y %I:%M %p");
// The pyramid limit is held in whole points but the lists count in halves, so a limit of 3 becomes
// 6 steps each way.
constexpr int kPyramidHalvesPerPoint = 2;

// A list entry carries a signed value in its unsigned item data.
ItemData ToItemData(int value) {
    // Widening through a signed type carries the sign along, so -50 comes back as -50 from
    // FromItemData even though the item data is unsigned.
    return static_cast<ItemData>(static_cast<std::intptr_t>(value));
}
int FromItemData(ItemData data) {
    return static_cast<int>(static_cast<std::intptr_t>(data));
}

}  // namespace

CDlg_Fiddle_Points::CDlg_Fiddle_Points() : Dialog(FiddlePointsTemplate()) {
    OnSelChange(kIdSideA, [this] { OnSelchangeSideA(); });
    OnSelChange(kIdSideB, [this] { OnSelchangeSideB(); });
    OnSelChange(kIdCompetition, [this] { OnSelchangeCompetition(); });
}

const DialogTemplate& CDlg_Fiddle_Points::FiddlePointsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 230, 100)
                                        .Label(kIdHeading, QStringLiteral("Static"), 7, 7, 216, 8, Style::kCenter)
                                        .Label(kIdTeamA, QStringLiteral("Static"), 7, 26, 140, 8)
                                        .Combo(kIdSideA, 153, 24, 70, 120)
                                        .Label(kIdTeamB, QStringLiteral("Static"), 7, 46, 140, 8)
                                        .Combo(kIdSideB, 153, 44, 70, 120)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, 79, 50, 14)
                                        .Combo(kIdCompetition, 78, 80, 70, 40)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 173, 79, 50, 14);
    return t;
}

void CDlg_Fiddle_Points::OnInitDialog() {
    if (!m_Shown || !m_pFixture) {
        ReportMisuse(QStringLiteral("the points adjustment opened without its league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    Dialog::OnInitDialog();
    m_Text = QStringLiteral("%1 %2 %3 %4")
                 .arg(QStringLiteral("Round"))
                 .arg(m_pFixture->m_Round)
                 .arg(QStringLiteral("Due"), m_pFixture->m_DateDue.Format(kDueFormat));
    SetItemText(kIdHeading, m_Text);
    // Has to precede FillChoices, which formats every entry through this item.
    m_PointsItem.m_Shown = m_Shown;
    SetCaption(QStringLiteral("Adjust Points"));
    const CTeam* teamA = m_Shown->FindTeam(m_pFixture->m_TeamA);
    const CTeam* teamB = m_Shown->FindTeam(m_pFixture->m_TeamB);
    SetItemText(kIdTeamA, teamA ? teamA->m_Name : QString());
    SetItemText(kIdTeamB, teamB ? teamB->m_Name : QString());

    DlgItem competition = Item(kIdCompetition);
    competition.ResetContent();
    // The order of these two entries must match kHandicap = 0 and kScratch = 1, since the list
    // index is compared with those constants directly.
    competition.AddString(QStringLiteral("Handicap"));
    competition.AddString(QStringLiteral("Scratch"));
    // A league with both competitions opens on scratch, and only such a league can switch.
    m_Competition = m_Shown->m_ScratchLeague ? kScratch : kHandicap;
    EnableItem(kIdCompetition, m_Shown->m_HandicapLeague && m_Shown->m_ScratchLeague);
    FillChoices(m_Competition == kHandicap);
    UpdateData(false);
}

void CDlg_Fiddle_Points::FillChoices(bool handicap) {
    const ShownLeague& shown = *m_Shown;
    const int maxHalves = shown.m_PyramidScoring ? shown.m_PyramidMaxAdjust * kPyramidHalvesPerPoint
                                                 : MaxMatchPoints(shown, CompetitionOf(handicap));
    // One half point in the competition's unit: the evaluation adds the adjustment to points held in
    // that unit, so the offered values are whole half points of it.
    const int step = CompetitionPoints(shown, CompetitionOf(handicap)).InUnits(1);
    const int sideA = handicap ? m_AdjustHcapA : m_AdjustScratchA;
    const int sideB = handicap ? m_AdjustHcapB : m_AdjustScratchB;
    DlgItem listA = Item(kIdSideA);
    DlgItem listB = Item(kIdSideB);
    listA.ResetContent();
    listB.ResetContent();
    // If the limit is 4 halves and a half is 50 units, the entries run 200, 150 and so on down to
    // -200: nine values with 0 in the middle. A limit of 0 still leaves the single entry 0.
    for (int halves = maxHalves; halves >= -maxHalves; --halves) {
        const int value = halves * step;
        m_Text = handicap ? m_PointsItem.FormatHandicapPoints(value) : m_PointsItem.FormatScratchPoints(value);
        const int rowA = listA.AddString(m_Text);
        // The value is attached to the row AddString returned, not to a loop count, so text and
        // value stay paired wherever the list placed the entry.
        listA.SetItemData(rowA, ToItemData(value));
        // An adjustment that is not among the offered values leaves the list without a selection.
        // The member keeps it until another entry is chosen.
        if (value == sideA) listA.SetCurSel(rowA);
        const int rowB = listB.AddString(m_Text);
        listB.SetItemData(rowB, ToItemData(value));
        if (value == sideB) listB.SetCurSel(rowB);
    }
}

void CDlg_Fiddle_Points::DoDataExchange(DataExchange& dx) {
    // Only the competition goes through the exchange; the adjustments are taken from the lists'
    // item data in TakeChoice.
    dx.Index(kIdCompetition, m_Competition);
}

void CDlg_Fiddle_Points::TakeChoice(int listId, int& handicapValue, int& scratchValue) {
    UpdateData(true);
    DlgItem list = Item(listId);
    const int row = list.GetCurSel();
    // With no entry chosen, the adjustments stay as they are.
    if (row < 0) return;
    // Takes the raw value from the entry, so nothing depends on parsing the formatted text.
    const int value = FromItemData(list.GetItemData(row));
    (Item(kIdCompetition).GetCurSel() == kScratch ? scratchValue : handicapValue) = value;
}

void CDlg_Fiddle_Points::OnSelchangeSideA() {
    TakeChoice(kIdSideA, m_AdjustHcapA, m_AdjustScratchA);
}

void CDlg_Fiddle_Points::OnSelchangeSideB() {
    TakeChoice(kIdSideB, m_AdjustHcapB, m_AdjustScratchB);
}

void CDlg_Fiddle_Points::OnSelchangeCompetition() {
    // The new competition must be in m_Competition before the lists are rebuilt, or they would
    // offer the values of the one just left.
    UpdateData(true);
    // Anything but the scratch entry counts as handicap, a missing selection included.
    FillChoices(m_Competition != kScratch);
    UpdateData(false);
}
