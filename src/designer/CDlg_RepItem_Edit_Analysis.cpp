/*
 * Lets the user edit the settings of a round analysis item. OnInitDialog loads the item into
 * members and controls, the click and selection handlers keep the round range and the ten rows'
 * enabling in step, and OnOK corrects the numbers and writes them back. The league basis and the
 * fonts go straight into the item while the dialog is open, so Edit runs it under a backup that
 * undoes them when the user cancels.
 */
#include "designer/CDlg_RepItem_Edit_Analysis.h"

#include <algorithm>

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "shown/ShownLeague.h"

namespace {

// These two values are also the places of "Scratch League" and "Handicap League" in the league
// basis list, so that list must keep its order.
constexpr BYTE kScratchBasis = 0;
constexpr BYTE kHandicapBasis = 1;
// The place of "Average" in MeasureChoices, counted from 0; reordering those choices would make
// EnableAnalysisRow test for the wrong measure.
constexpr int kAverageMeasure = 2;  // AnalysisMeasure::Average
// The item stores rounds and score limits as WORD. Limiting the entries to this value means the
// casts in OnOK lose nothing.
constexpr unsigned kMaxWord = 65535;

const QStringList& GameChoices() {
    static const QStringList choices{QStringLiteral("Game"),   QStringLiteral("Series"), QStringLiteral("Game 1"),
                                     QStringLiteral("Game 2"), QStringLiteral("Game 3"), QStringLiteral("Game 4")};
    return choices;
}

const QStringList& MeasureChoices() {
    static const QStringList choices{QStringLiteral("Percent"), QStringLiteral("Total"), QStringLiteral("Average")};
    return choices;
}

// Row r starts at 52 + 15 * r, so the first is at 52 and the tenth at 187. The font and closing
// buttons are placed from the same numbers and move down when a row is added.
constexpr int kRowTop = 52;
constexpr int kRowStep = 15;

}  // namespace

const std::array<CDlg_RepItem_Edit_Analysis::RowIds, CDlg_RepItem_Edit_Analysis::kRows>&
CDlg_RepItem_Edit_Analysis::Rows() {
    // The ids follow the order of RowIds and are listed because they do not run evenly from row to
    // row. The template, the handlers and the data exchange all take them from here.
    static const std::array<RowIds, kRows> rows{{
        {1023, 1030, 1031, 1032, 1130, 1131, 1017, 1003},
        {1024, 1033, 1034, 1035, 1132, 1133, 1004, 1018},
        {1025, 1036, 1037, 1038, 1134, 1135, 1019, 1005},
        {1026, 1039, 1040, 1041, 1136, 1137, 1020, 1006},
        {1027, 1042, 1043, 1044, 1138, 1139, 1021, 1007},
        {1028, 1045, 1046, 1047, 1140, 1141, 1022, 1008},
        {1029, 1048, 1049, 1050, 1142, 1143, 1051, 1009},
        {1052, 1053, 1054, 1055, 1144, 1145, 1056, 1010},
        {1059, 1060, 1061, 1062, 1146, 1147, 1063, 1011},
        {1064, 1065, 1066, 1067, 1148, 1149, 1068, 1012},
    }};
    return rows;
}

// The dialog keeps a pointer to the item, which must outlive it. The template is passed to the
// base before the members exist, so the function that builds it is static.
CDlg_RepItem_Edit_Analysis::CDlg_RepItem_Edit_Analysis(CRepItem_Analysis1& item)
    : Dialog(AnalysisTemplate()), m_pItem(&item), m_Shown(item.m_Shown) {
    OnClicked(kIdCurrentRoundOnly, [this] { OnCurrentRoundOnly(); });
    OnClicked(kIdAllRounds, [this] { OnAllRounds(); });
    OnSelChange(kIdLeagueBasis, [this] { OnLeagueBasis(); });
    for (std::size_t r = 0; r < kRows; ++r) {
        // The row number is captured by value: each handler keeps its own, while a reference would
        // point to a loop variable that is gone by the time of the click.
        OnClicked(Rows()[r].check, [this, r] { EnableAnalysisRow(r); });
        OnSelChange(Rows()[r].measure, [this, r] { EnableAnalysisRow(r); });
    }
    // The buttons get a function that returns the item's own font, not a copy held by the dialog.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Analysis::AnalysisTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Dialog"), 322, 248);
        d.CheckBox(kIdCurrentRoundOnly, QString(), 7, 8, 10, 10)
            .Label(kIdCurrentRoundOnlyLabel, QString(), 19, 9, 80, 8)
            .CheckBox(kIdAllRounds, QString(), 7, 22, 10, 10)
            .Label(kIdAllRoundsLabel, QString(), 19, 23, 80, 8)
            .Label(kIdFromLabel, QString(), 104, 9, 20, 8)
            .Edit(kIdFrom, 126, 7, 28, 12)
            .Label(kIdToLabel, QString(), 104, 23, 20, 8)
            .Edit(kIdTo, 126, 21, 28, 12)
            .Combo(kIdLeagueBasis, 166, 7, 80, 60)
            .CheckBox(kIdGeneralStats, QString(), 166, 23, 120, 10);
        // The texts left empty here are filled in when the dialog opens.
        for (std::size_t r = 0; r < kRows; ++r) {
            const RowIds& ids = Rows()[r];
            const int y = kRowTop + kRowStep * static_cast<int>(r);
            d.CheckBox(ids.check, QString(), 7, y + 1, 10, 10)
                .Combo(ids.game, 20, y, 44, 100)
                .Combo(ids.bowlers, 66, y, 40, 80)
                .Combo(ids.category, 108, y, 56, 80)
                .Combo(ids.basis, 166, y, 44, 60)
                .Combo(ids.measure, 212, y, 44, 60)
                .Edit(ids.low, 258, y, 28, 12)
                .Edit(ids.high, 288, y, 28, 12);
        }
        // With ten rows this is 52 + 150 + 6 = 208. The lowest buttons then end at 240, within the
        // height of 248; an eleventh row would need a taller dialog.
        const int y = kRowTop + kRowStep * static_cast<int>(kRows) + 6;
        d.Button(kIdHeaderFont, QString(), 7, y, 50, 14)
            .Label(kIdHeaderFontText, QString(), 62, y + 3, 140, 8)
            .Button(kIdDetailFont, QString(), 7, y + 18, 50, 14)
            .Label(kIdDetailFontText, QString(), 62, y + 21, 140, 8)
            .DefButton(IDOK, QStringLiteral("OK"), 210, y + 18, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 266, y + 18, 50, 14);
        return d;
    }();
    return t;
}

int CDlg_RepItem_Edit_Analysis::CurrentRound() const {
    // Without a league the current round counts as 1, so the ranges set from it still start and
    // end at a valid round.
    return m_Shown ? m_Shown->m_CurrentRound : 1;
}

void CDlg_RepItem_Edit_Analysis::OnInitDialog() {
    SetCaption(QStringLiteral("Analysis by round."));
    SetItemText(kIdCurrentRoundOnlyLabel, QStringLiteral("Current Round Only"));
    SetItemText(kIdAllRoundsLabel, QStringLiteral("All rounds to current"));
    SetItemText(kIdFromLabel, QStringLiteral("From"));
    SetItemText(kIdToLabel, QStringLiteral("To"));
    SetItemText(kIdGeneralStats, QStringLiteral("Include General Statistics."));
    CRepItem_Analysis1& item = *m_pItem;
    for (std::size_t r = 0; r < kRows; ++r) {
        const RowIds& ids = Rows()[r];
        m_RowEnabled[r] = item.m_RowEnabled[r] ? TRUE : FALSE;
        ShowChoices(*this, ids.game, GameChoices(), item.m_RowGame[r]);
        ShowChoices(*this, ids.bowlers, SexChoices(), item.m_RowSex[r]);
        ShowChoices(*this, ids.category, CategoryChoices(), item.m_RowCategory[r]);
        ShowChoices(*this, ids.basis, BasisChoices(), item.m_RowBasis[r]);
        ShowChoices(*this, ids.measure, MeasureChoices(), item.m_RowMeasure[r]);
        m_RowLow[r] = item.m_RowLow[r];
        m_RowHigh[r] = item.m_RowHigh[r];
    }
    m_AllRoundsToCurrent = item.m_AllRoundsToCurrent ? TRUE : FALSE;
    m_CurrentRoundOnly = item.m_CurrentRoundOnly ? TRUE : FALSE;
    m_IncludeGeneralStats = item.m_IncludeGeneralStats ? TRUE : FALSE;
    m_FromRound = item.m_FromRound;
    m_ToRound = item.m_ToRound;
    // Either box replaces the stored range on screen: at round 12, all rounds shows 1 to 12 and
    // current round only shows 12 to 12. Should both be set, the second test decides. The item
    // keeps its stored range until OK.
    if (m_AllRoundsToCurrent) {
        m_FromRound = 1;
        m_ToRound = static_cast<unsigned>(CurrentRound());
    }
    if (m_CurrentRoundOnly) m_FromRound = m_ToRound = static_cast<unsigned>(CurrentRound());
    // A league of one competition has only that basis to analyse.
    const bool both = m_Shown && m_Shown->m_HandicapLeague && m_Shown->m_ScratchLeague;
    // Written to the item at once, because EnableAnalysisRow reads the basis from there. With no
    // league, or one with neither competition, it becomes scratch.
    if (!both) item.m_LeagueBasis = m_Shown && m_Shown->m_HandicapLeague ? kHandicapBasis : kScratchBasis;
    ShowChoices(*this, kIdLeagueBasis, {QStringLiteral("Scratch League"), QStringLiteral("Handicap League")},
                item.m_LeagueBasis);
    EnableItem(kIdLeagueBasis, both);
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
    // Both enabling steps read the check boxes and lists, so they come last, once the controls
    // hold the item's values.
    EnableRange();
    for (std::size_t r = 0; r < kRows; ++r) EnableAnalysisRow(r);
}

// Covers the check boxes and numbers only; the lists are filled by ShowChoices and read back by
// TakeChoice.
void CDlg_RepItem_Edit_Analysis::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdCurrentRoundOnly, m_CurrentRoundOnly);
    dx.Check(kIdAllRounds, m_AllRoundsToCurrent);
    dx.Text(kIdFrom, m_FromRound, 0u, kMaxWord);
    dx.Text(kIdTo, m_ToRound, 0u, kMaxWord);
    dx.Check(kIdGeneralStats, m_IncludeGeneralStats);
    for (std::size_t r = 0; r < kRows; ++r) {
        const RowIds& ids = Rows()[r];
        dx.Check(ids.check, m_RowEnabled[r]);
        dx.Text(ids.low, m_RowLow[r], 0u, kMaxWord);
        dx.Text(ids.high, m_RowHigh[r], 0u, kMaxWord);
    }
}

void CDlg_RepItem_Edit_Analysis::EnableAnalysisRow(std::size_t r) {
    const RowIds& ids = Rows()[r];
    const bool ticked = GetCheck(ids.check) != 0;
    for (int id : {ids.game, ids.bowlers, ids.category, ids.measure, ids.low, ids.high}) EnableItem(id, ticked);
    // A row's basis can be chosen only in a handicap analysis. The score band is switched off
    // after the general enabling, which would otherwise turn it on again: a ticked row measuring
    // averages on a scratch basis leaves game, bowlers, category and measure open.
    EnableItem(ids.basis, ticked && m_pItem->m_LeagueBasis == kHandicapBasis);
    // An average needs no score band.
    if (ticked && ChosenRow(*this, ids.measure) == kAverageMeasure) {
        EnableItem(ids.low, false);
        EnableItem(ids.high, false);
    }
}

void CDlg_RepItem_Edit_Analysis::EnableRange() {
    // The rounds can be typed only while neither box is ticked, since a ticked box sets them
    // itself.
    const bool free = GetCheck(kIdCurrentRoundOnly) == 0 && GetCheck(kIdAllRounds) == 0;
    for (int id : {kIdFrom, kIdTo, kIdFromLabel, kIdToLabel}) EnableItem(id, free);
}

void CDlg_RepItem_Edit_Analysis::OnCurrentRoundOnly() {
    // Ticking one box clears the other, so at most one stays ticked. Unticking leaves the rounds
    // as they stand and opens them for typing.
    if (GetCheck(kIdCurrentRoundOnly)) {
        SetCheck(kIdAllRounds, 0);
        SetItemInt(kIdFrom, CurrentRound());
        SetItemInt(kIdTo, CurrentRound());
    }
    EnableRange();
}

void CDlg_RepItem_Edit_Analysis::OnAllRounds() {
    if (GetCheck(kIdAllRounds)) {
        SetCheck(kIdCurrentRoundOnly, 0);
        SetItemInt(kIdFrom, 1);
        SetItemInt(kIdTo, CurrentRound());
    }
    EnableRange();
}

void CDlg_RepItem_Edit_Analysis::OnLeagueBasis() {
    // The item takes the new basis first, as the loop below and EnableAnalysisRow both read it
    // from there.
    TakeChoice(*this, kIdLeagueBasis, m_pItem->m_LeagueBasis);
    for (std::size_t r = 0; r < kRows; ++r) {
        // Switching to scratch resets the basis of every row, ticked or not. Switching back to
        // handicap does not bring the earlier choices back.
        if (m_pItem->m_LeagueBasis == kScratchBasis) SelectStored(*this, Rows()[r].basis, kScratchBasis);
        EnableAnalysisRow(r);
    }
}

void CDlg_RepItem_Edit_Analysis::OnOK() {
    // An entry that fails its check stops here, with the dialog still open and none of the values
    // below written.
    if (!UpdateData(true)) return;
    CRepItem_Analysis1& item = *m_pItem;
    for (std::size_t r = 0; r < kRows; ++r) {
        const RowIds& ids = Rows()[r];
        item.m_RowEnabled[r] = m_RowEnabled[r] ? 1 : 0;
        item.m_RowHigh[r] = static_cast<WORD>(m_RowHigh[r]);
        // The low limit is held to the high one: 200 to 150 is stored as 150 to 150. Unticked rows
        // are stored too, so their settings are there when the row is ticked again.
        item.m_RowLow[r] = static_cast<WORD>(std::min(m_RowLow[r], m_RowHigh[r]));
        TakeChoice(*this, ids.game, item.m_RowGame[r]);
        TakeChoice(*this, ids.bowlers, item.m_RowSex[r]);
        TakeChoice(*this, ids.category, item.m_RowCategory[r]);
        TakeChoice(*this, ids.basis, item.m_RowBasis[r]);
        TakeChoice(*this, ids.measure, item.m_RowMeasure[r]);
    }
    item.m_IncludeGeneralStats = m_IncludeGeneralStats ? 1 : 0;
    item.m_AllRoundsToCurrent = m_AllRoundsToCurrent ? 1 : 0;
    item.m_CurrentRoundOnly = m_CurrentRoundOnly ? 1 : 0;
    // Rounds count from 1, and the range never ends before it starts: 0 to 0 is stored as 1 to 1,
    // and 5 to 3 as 5 to 5.
    const unsigned from = m_FromRound == 0 ? 1 : m_FromRound;
    item.m_FromRound = static_cast<WORD>(from);
    item.m_ToRound = static_cast<WORD>(std::max(m_ToRound, from));
    EndDialog(IDOK);
}

// In place with a backup: anything but OK restores the whole item, basis and fonts included.
void CRepItem_Analysis1::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Analysis dlg(*this);
        return dlg.DoModal();
    });
}
