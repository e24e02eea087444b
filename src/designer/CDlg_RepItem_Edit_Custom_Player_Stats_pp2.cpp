/*
 * Runs the design page of the custom player statistics dialog, where a change goes directly into
 * the item. The lists are unsorted and store the row number itself, so the order of their texts is
 * part of the stored format. The "List by team" box decides which half of the controls can be
 * used. Two actions reach further: choosing a layout may reset the item to its defaults, and "Set
 * as Defaults" writes the item's fonts into the league's font slots.
 */
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats_pp2.h"

#include <array>

#include "league/FontSlot.h"
#include "platform/DataExchange.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "shown/ShownLeague.h"

namespace {

// The three bits combine freely in the item's mask: 6 is male and female without juniors.
constexpr WORD kMaleBit = 4;
constexpr WORD kFemaleBit = 2;
constexpr WORD kJuniorBit = 1;
constexpr BYTE kScratchBasis = 1;

// The row is stored as m_TeamAverageKind, so moving a text would change the meaning of items
// already stored.
const std::array<const char*, 3> kTeamLineNames{"Avg. of first listed team members",
                                                "Total of top male and female + Highs", "Team Average"};
// Stored by position as well: "Avg (Playing)" is 0 and "Surname" is 9. New orders can only be
// added at the end.
const std::array<const char*, 10> kSortNames{
    "Avg (Playing)",        "Scratch Pinfall",  "Wins (Scr)",     "High Game Handicap", "High Game Scratch",
    "High Series Handicap", "High Series Scr.", "Games over Avg", "Difference",         "Surname"};
// Header and detail slot of one, two and three bowlers per line.
constexpr std::array<std::array<int, 2>, 3> kDefaultSlots{{
    {FontSlot::CustomPlayerStats1ColHddr, FontSlot::CustomPlayerStats1ColDets},
    {FontSlot::CustomPlayerStats2ColHddr, FontSlot::CustomPlayerStats2ColDets},
    {FontSlot::CustomPlayerStats3ColHddr, FontSlot::CustomPlayerStats3ColDets},
}};

// A stored value the list does not offer shows no row; it stays in the item until the user picks one.
void ShowIndex(DlgItem list, int value) {
    // The upper bound is the list's present length, so the list must be filled first. In a list of
    // three rows, 2 selects the last one and 5 selects none.
    list.SetCurSel(value >= 0 && value < list.GetCount() ? value : -1);
}

}  // namespace

CDlg_RepItem_Edit_Custom_Player_Stats_pp2::CDlg_RepItem_Edit_Custom_Player_Stats_pp2()
    : PropertyPage(DesignTemplate()) {
    m_HeaderFont.Attach(*this, kIdHeaderFont, kIdHeaderText, [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFont.Attach(*this, kIdDetailFont, kIdDetailText, [this]() -> CFontData& { return m_pItem->m_DetailFont; });
    OnSelChange(kIdPerLine, [this] { OnPerLineChosen(); });
    OnSelChange(kIdBasis, [this] { OnBasisChosen(); });
    OnSelChange(kIdSortOrder, [this] {
        // With no row selected the result is -1, which the cast would turn into 255; the test
        // keeps the stored order instead.
        const int row = Item(kIdSortOrder).GetCurSel();
        if (row >= 0) m_pItem->m_SortOrder = static_cast<BYTE>(row);
    });
    OnSelChange(kIdTeamLine, [this] {
        const int row = Item(kIdTeamLine).GetCurSel();
        if (row >= 0) m_pItem->m_TeamAverageKind = static_cast<BYTE>(row);
    });
    OnClicked(kIdListByTeam, [this] { OnListByTeam(); });
    OnClicked(kIdSubsOnly, [this] { m_pItem->m_SubsOnly = GetCheck(kIdSubsOnly) ? TRUE : FALSE; });
    OnClicked(kIdTeamAverage, [this] { m_pItem->m_TeamAverage = GetCheck(kIdTeamAverage) ? TRUE : FALSE; });
    OnClicked(kIdMale, [this] { OnSexBox(); });
    OnClicked(kIdFemale, [this] { OnSexBox(); });
    OnClicked(kIdJunior, [this] { OnSexBox(); });
    // The gap is checked when the user leaves the box, not at each keystroke, so a half-typed
    // number is not judged.
    OnKillFocus(kIdTeamGap, [this] { OnTeamGapChanged(); });
    OnClicked(kIdApplyToAll, [this] {
        // The target belongs to the dialog and is null until the dialog sets it, hence the test.
        // The box only records the wish; Edit acts on it after OK.
        if (m_pApplyFontsToAll) *m_pApplyFontsToAll = GetCheck(kIdApplyToAll) ? TRUE : FALSE;
    });
    OnClicked(kIdSetAsDefaults, [this] { OnSetAsDefaults(); });
}

const DialogTemplate& CDlg_RepItem_Edit_Custom_Player_Stats_pp2::DesignTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Report Design"), 280, 170)
            .Combo(kIdPerLine, 7, 7, 70, 60)
            .Combo(kIdBasis, 84, 7, 70, 40)
            .GroupBox(1118, QStringLiteral("List by team"), 7, 24, 150, 82)
            .CheckBox(kIdListByTeam, QStringLiteral("Enable"), 14, 36, 60, 10)
            .CheckBox(kIdSubsOnly, QStringLiteral("Subs Only"), 80, 36, 60, 10)
            .CheckBox(kIdTeamAverage, QStringLiteral("Team Average"), 14, 50, 70, 10)
            .Combo(kIdTeamLine, 14, 64, 136, 50)
            .Label(1123, QStringLiteral("Gap between teams (1 = .01\")"), 14, 84, 100, 8)
            .Edit(kIdTeamGap, 118, 82, 30, 12, Style::kDigitsOnly)
            .GroupBox(1119, QStringLiteral("Select Bowlers"), 164, 24, 109, 50)
            .CheckBox(kIdMale, QStringLiteral("Male"), 171, 36, 50, 10)
            .CheckBox(kIdFemale, QStringLiteral("Female"), 171, 48, 50, 10)
            .CheckBox(kIdJunior, QStringLiteral("Junior"), 171, 60, 50, 10)
            .Combo(kIdSortOrder, 164, 80, 109, 100)
            .GroupBox(1117, QStringLiteral("Fonts"), 7, 110, 266, 56)
            .Button(kIdHeaderFont, QStringLiteral("Hddr Font"), 14, 121, 50, 14)
            .Edit(kIdHeaderText, 70, 122, 120, 12, Style::kReadOnly | Style::kNoTabStop)
            .Button(kIdDetailFont, QStringLiteral("Detail Font"), 14, 139, 50, 14)
            .Edit(kIdDetailText, 70, 140, 120, 12, Style::kReadOnly | Style::kNoTabStop)
            // Three lines of the label, below the frame's title line and above Set as Defaults.
            .CheckBox(kIdApplyToAll, QStringLiteral("Apply fonts to all these report items"), 196, 122, 72, 26)
            .Button(kIdSetAsDefaults, QStringLiteral("Set as Defaults"), 196, 149, 70, 14);
    return t;
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnInitDialog() {
    PropertyPage::OnInitDialog();
    DlgItem perLine = Item(kIdPerLine);
    // Row 0 reads "1 Column", so the stored m_ColumnsAcross is one less than the number of columns
    // shown.
    for (int n = 1; n <= 3; ++n) perLine.AddString(QString::asprintf("%d %s", n, n == 1 ? "Column" : "Columns"));
    DlgItem basis = Item(kIdBasis);
    basis.AddString(QStringLiteral("Handicap"));
    basis.AddString(QStringLiteral("Scratch"));
    for (const char* name : kTeamLineNames) Item(kIdTeamLine).AddString(QString::fromLatin1(name));
    for (const char* name : kSortNames) Item(kIdSortOrder).AddString(QString::fromLatin1(name));

    const ShownLeague* shown = m_pItem->m_Shown;
    // This replaces the stored basis in the item, and has to happen before the list is set below
    // so that the list shows the value now in force. The list is then locked, as there is nothing
    // to choose.
    if (shown && !shown->IsHandicapAndScratch()) {
        // A league with one competition lists that one's figures.
        m_pItem->m_Basis = shown->m_ScratchLeague ? kScratchBasis : 0;
        EnableItem(kIdBasis, false);
    }
    // From here on the lists are full, which ShowIndex needs for its range check.
    ShowIndex(perLine, m_pItem->m_ColumnsAcross);
    ShowIndex(basis, m_pItem->m_Basis);
    ShowIndex(Item(kIdSortOrder), m_pItem->m_SortOrder);
    ShowIndex(Item(kIdTeamLine), m_pItem->m_TeamAverageKind);
    SetCheck(kIdListByTeam, m_pItem->m_ListByTeam ? 1 : 0);
    SetCheck(kIdSubsOnly, m_pItem->m_SubsOnly ? 1 : 0);
    SetCheck(kIdTeamAverage, m_pItem->m_TeamAverage ? 1 : 0);
    SetCheck(kIdMale, (m_pItem->m_SexMask & kMaleBit) ? 1 : 0);
    SetCheck(kIdFemale, (m_pItem->m_SexMask & kFemaleBit) ? 1 : 0);
    SetCheck(kIdJunior, (m_pItem->m_SexMask & kJuniorBit) ? 1 : 0);
    SetItemInt(kIdTeamGap, m_pItem->m_TeamGap);
    SetCheck(kIdApplyToAll, m_pApplyFontsToAll && *m_pApplyFontsToAll ? 1 : 0);
    m_HeaderFont.Show(QStringLiteral("Hddr Font"));
    m_DetailFont.Show(QStringLiteral("Detail Font"));
    // Reads the "List by team" box, so it must follow the SetCheck that sets it.
    EnableByListing();
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::EnableByListing() {
    // Listing by team uses the subs, team average and team line controls; listing bowlers uses the
    // sex boxes and the sort order. One group is enabled exactly when the other is not. Disabled
    // controls keep their state and the item keeps their values.
    const bool byTeam = GetCheck(kIdListByTeam) != 0;
    EnableItem(kIdSubsOnly, byTeam);
    EnableItem(kIdTeamAverage, byTeam);
    EnableItem(kIdTeamLine, byTeam);
    EnableItem(kIdMale, !byTeam);
    EnableItem(kIdFemale, !byTeam);
    EnableItem(kIdJunior, !byTeam);
    EnableItem(kIdSortOrder, !byTeam);
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnListByTeam() {
    m_pItem->m_ListByTeam = GetCheck(kIdListByTeam) ? 1 : 0;
    EnableByListing();
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnBasisChosen() {
    const int row = Item(kIdBasis).GetCurSel();
    if (row >= 0) m_pItem->m_Basis = static_cast<BYTE>(row);
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnSexBox() {
    // Only the three bowler bits change; the others of the stored word stay.
    WORD mask = m_pItem->m_SexMask & static_cast<WORD>(~(kMaleBit | kFemaleBit | kJuniorBit));
    // The three boxes are read together whichever was clicked. Take a stored 13 (8 + 4 + 1) with
    // male now off and female and junior on: clearing the three bits leaves 8, and adding 2 and 1
    // gives 11, with the 8 kept.
    if (GetCheck(kIdMale)) mask |= kMaleBit;
    if (GetCheck(kIdFemale)) mask |= kFemaleBit;
    if (GetCheck(kIdJunior)) mask |= kJuniorBit;
    m_pItem->m_SexMask = mask;
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnTeamGapChanged() {
    // The record keeps the gap in seven bits: a larger one is refused, never wrapped.
    DataExchange dx(*this, true);
    // A local holds the number while it is checked, so a refused entry leaves the item's gap as it
    // was.
    int gap = m_pItem->m_TeamGap;
    dx.Text(kIdTeamGap, gap, 0, kMaxTeamGap);
    if (!dx.Failed()) m_pItem->m_TeamGap = static_cast<BYTE>(gap);
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnPerLineChosen() {
    const int row = Item(kIdPerLine).GetCurSel();
    if (row < 0) return;
    // Stored before the question is asked, so the new column count stays even if the user answers
    // No. No is the default button, because Yes replaces the item's own layout.
    m_pItem->m_ColumnsAcross = static_cast<BYTE>(row);
    if (MessageBox(QStringLiteral("Set Default Report"), MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    // Raised ahead of the SetDefaultColumns call, which works on the item with the new column
    // count already in place.
    m_pItem->m_DefaultsPending = TRUE;
    m_pItem->SetDefaultColumns();
    // The gap and the fonts are shown again from the item, so that this page does not go on
    // showing the values from before the reset.
    SetItemInt(kIdTeamGap, m_pItem->m_TeamGap);
    m_HeaderFont.Refresh();
    m_DetailFont.Refresh();
}

void CDlg_RepItem_Edit_Custom_Player_Stats_pp2::OnSetAsDefaults() {
    ShownLeague* shown = m_pItem->m_Shown;
    // The column count serves as an index into the slot table, so a stored value of 3 or more ends
    // here instead of reading past its end.
    if (!shown || m_pItem->m_ColumnsAcross >= kDefaultSlots.size()) return;
    // Picks the pair for the present layout: m_ColumnsAcross 1, two bowlers per line, gives the
    // CustomPlayerStats2Col header and detail slots. The defaults of the other two layouts stay as
    // they are.
    const auto& slots = kDefaultSlots[m_pItem->m_ColumnsAcross];
    for (std::size_t i = 0; i < 2; ++i) {
        // A slot may still be empty, and both are dereferenced below, so a missing font is created
        // here. The reference makes the new object land in the league's own array.
        auto& slot = shown->m_pFontSlots[static_cast<std::size_t>(slots[i])];
        if (!slot) slot = std::make_unique<CFontData>();
    }
    shown->m_pFontSlots[static_cast<std::size_t>(slots[0])]->Copy(m_pItem->m_HeaderFont);
    shown->m_pFontSlots[static_cast<std::size_t>(slots[1])]->Copy(m_pItem->m_DetailFont);
    // The league's default fonts changed: that is the league's, and no Cancel undoes it.
    shown->MarkModified();
}
