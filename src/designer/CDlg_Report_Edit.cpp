/*
 * Edits a report layout through copies of its items. OnInitDialog clones the items into m_Copies
 * and registers that list with the league; the buttons then change m_Copies and the list box
 * together, so row i stands for copy i. OnOK replaces the layout's items with the copies, OnCancel
 * drops them, and both withdraw the registered pointer. The caller sets m_Shown and m_pReport
 * before the dialog opens. MakeNewItem builds the items that Add inserts.
 */
#include "designer/CDlg_Report_Edit.h"

#include "designer/CDlg_Report_AddNewItem.h"
#include "designer/ItemEditing.h"
#include "platform/DataExchange.h"
#include "reports/CRepForm.h"
#include "reports/LayoutItemClasses.h"
#include "reports/RepItemKind.h"
#include "reports/SexFilter.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kAnalysisAverage = 2;          // AnalysisMeasure::Average
constexpr BYTE kPlayerStatsScratchBasis = 1;  // of the custom player statistics table
constexpr BYTE kAnalysisHandicapBasis = 1;

// The copy of a layout item that the editor works on, with the league as its document.
std::unique_ptr<CRepItem> WorkingCopy(ShownLeague* shown, const CRepItem& item) {
    std::unique_ptr<CRepItem> copy = CloneLayoutItem(item);
    if (!copy) return nullptr;
    copy->m_Shown = shown;
    return copy;
}

// Chooses defaults by the item's actual class; an item of another class passes through unchanged.
// With both competitions the choices differ: result summaries and player statistics take handicap,
// custom standings take scratch, and analyses keep basis 0.
void ApplyNewItemDefaults(ShownLeague& shown, CRepItem& item) {
    if (auto* summary = dynamic_cast<CRepItem_ResultSummary*>(&item)) {
        if (shown.m_HandicapLeague)
            summary->m_HandicapPoints = TRUE;
        else
            summary->m_ScratchPoints = TRUE;
    } else if (auto* standings = dynamic_cast<CRepItem_CustomStandings*>(&item)) {
        standings->m_DefaultsPending = TRUE;
        // Scratch standings whenever the league has a scratch competition, both ones included.
        const StandingsBasis basis = shown.m_ScratchLeague ? StandingsBasis::Scratch : StandingsBasis::Handicap;
        // Clears the basis bits and puts in the new ones, leaving the other bits of m_Basis as
        // they were.
        standings->m_Basis =
            static_cast<WORD>((standings->m_Basis & ~CRepItem_CustomStandings::kBasisMask) | static_cast<WORD>(basis));
        standings->SetDefaultColumns();
    } else if (auto* players = dynamic_cast<CRepItem_CustomPlayerStats*>(&item)) {
        players->m_DefaultsPending = TRUE;
        // Handicap figures when the league has both competitions.
        players->m_Basis = shown.m_ScratchLeague && !shown.IsHandicapAndScratch() ? kPlayerStatsScratchBasis : 0;
        players->m_ListByTeam = 1;
        players->SetDefaultColumns();
    } else if (auto* analysis = dynamic_cast<CRepItem_Analysis1*>(&item)) {
        analysis->m_Shown = &shown;
        analysis->m_AllRoundsToCurrent = 0;
        analysis->m_CurrentRoundOnly = 1;
        analysis->m_IncludeGeneralStats = 1;
        analysis->m_LeagueBasis = shown.m_HandicapLeague && !shown.m_ScratchLeague ? kAnalysisHandicapBasis : 0;
        analysis->m_FromRound = 0;
        analysis->m_ToRound = 0;
        analysis->m_Columns = 0;
        // The rows are parallel arrays, so each array is cleared before row 0 alone is switched
        // on, as an average over all sexes.
        analysis->m_RowEnabled.fill(0);
        analysis->m_RowCategory.fill(0);
        analysis->m_RowBasis.fill(0);
        analysis->m_RowLow.fill(0);
        analysis->m_RowHigh.fill(0);
        analysis->m_RowMeasure.fill(0);
        analysis->m_RowSex.fill(0);
        analysis->m_RowGame.fill(0);
        analysis->m_RowEnabled[0] = 1;
        analysis->m_RowMeasure[0] = kAnalysisAverage;
        analysis->m_RowSex[0] = static_cast<BYTE>(kSexFilterAll);
    }
}

}  // namespace

CDlg_Report_Edit::CDlg_Report_Edit() : Dialog(ReportEditTemplate()) {
    OnClicked(kIdFont, [this] { OnTitleFont(); });
    OnClicked(kIdAdd, [this] { OnAddItem(); });
    OnClicked(kIdMoveUp, [this] { OnMoveItemUp(); });
    OnClicked(kIdMoveDown, [this] { OnMoveItemDown(); });
    OnClicked(kIdEdit, [this] { OnEditItem(); });
    OnDoubleClick(kIdItemList, [this] { OnEditItem(); });
    OnClicked(kIdRemove, [this] { OnRemoveItem(); });
}

CDlg_Report_Edit::~CDlg_Report_Edit() {
    // m_Copies is destroyed right after this body, so the league's pointer to it must go first.
    // After OK or Cancel the call finds nothing left to clear. The league must still be alive
    // here.
    ReleaseEditList();
}

const DialogTemplate& CDlg_Report_Edit::ReportEditTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 262, 196)
                                        .Edit(kIdTitleLabel, 7, 9, 40, 12, Style::kReadOnly | Style::kNoTabStop)
                                        .Edit(kIdName, 50, 7, 150, 12)
                                        .Button(kIdFont, QStringLiteral("Font"), 7, 25, 40, 14)
                                        .Edit(kIdFontText, 50, 26, 150, 12, Style::kReadOnly | Style::kNoTabStop)
                                        .ListBox(kIdItemList, 7, 45, 193, 144)
                                        .AddButton(kIdAdd, QStringLiteral("Add"), 206, 45, 50, 14)
                                        .Button(kIdMoveUp, QStringLiteral("Move UP"), 206, 63, 50, 14)
                                        .Button(kIdEdit, QStringLiteral("Edit"), 206, 81, 50, 14)
                                        .Button(kIdMoveDown, QStringLiteral("Move Down"), 206, 99, 50, 14)
                                        .Button(kIdRemove, QStringLiteral("Remove"), 206, 117, 50, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 206, 157, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 206, 175, 50, 14);
    return t;
}

// Tries the layout classes in turn: each makes a trial item, whose m_Kind is compared, and the
// first match is kept. The league is set before the defaults and fonts are applied.
std::unique_ptr<CRepItem> CDlg_Report_Edit::MakeNewItem(ShownLeague& shown, BYTE kind) {
    std::unique_ptr<CRepItem> item;
    for (const LayoutItemClass& layoutClass : LayoutItemClasses()) {
        std::unique_ptr<CRepItem> candidate = layoutClass.make();
        if (candidate->m_Kind == kind) {
            item = std::move(candidate);
            break;
        }
    }
    if (!item) item = std::make_unique<CRepItem>();
    item->m_Shown = &shown;
    ApplyNewItemDefaults(shown, *item);
    item->ApplyDefaultFonts();
    return item;
}

void CDlg_Report_Edit::OnInitDialog() {
    SetCaption(QStringLiteral("Standings Report Edit"));
    SetItemText(kIdTitleLabel, QStringLiteral("%1 %2").arg(QStringLiteral("Report"), QStringLiteral("Title")));
    m_Copies.RemoveAll();
    if (m_pReport) {
        // Page headings and generated rows are made again by every preparation; they leave the layout for
        // good, whatever closes the editor. A kind that cannot stand in a layout goes with them: a plain
        // copy of it could never be stored and read back.
        m_pReport->m_Items.RemoveIf(
            [](const CRepItem* item) { return item->m_Generated || !CRepItem::IsLayoutKind(item->m_Kind); });
        for (const CRepItem* item : m_pReport->m_Items) {
            // An item that cannot be cloned gets no row, so row numbers count positions in
            // m_Copies, not in the layout.
            if (std::unique_ptr<CRepItem> copy = WorkingCopy(m_Shown, *item)) m_Copies.AddTail(std::move(copy));
        }
        m_TitleFontText = FontDescription(m_pReport->m_HeadingFont);
    }
    DlgItem list = Item(kIdItemList);
    for (int i = 0; i < m_Copies.GetCount(); ++i) ShowRow(i, true);
    list.SetCurSel(m_Copies.IsEmpty() ? -1 : 0);
    Dialog::OnInitDialog();
    if (m_Shown) m_Shown->m_pReportEditList = &m_Copies;
}

void CDlg_Report_Edit::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdName, m_Name);
    dx.Text(kIdFontText, m_TitleFontText);
}

// Call it after m_Copies has changed, because the text and pointer are read from the copy now at
// index. With insert false the old row is deleted first, so the row count stays the same. The row
// holds a plain pointer; m_Copies keeps ownership.
void CDlg_Report_Edit::ShowRow(int index, bool insert) {
    DlgItem list = Item(kIdItemList);
    if (!insert) list.DeleteString(index);
    CRepItem* copy = m_Copies.GetAt(index);
    list.InsertString(index, copy->GetName());
    list.SetItemDataPtr(index, copy);
    list.SetCurSel(index);
}

void CDlg_Report_Edit::OnTitleFont() {
    if (!m_pReport) return;
    // Made on the layout itself: the heading font stays even when the editor is cancelled.
    ChooseReportFont(m_pReport->m_HeadingFont);
    m_TitleFontText = FontDescription(m_pReport->m_HeadingFont);
    SetItemText(kIdFontText, m_TitleFontText);
}

void CDlg_Report_Edit::OnAddItem() {
    if (!m_Shown) return;
    CDlg_Report_AddNewItem picker;
    picker.m_Shown = m_Shown;
    if (picker.DoModal() != IDOK) return;
    const int selected = Item(kIdItemList).GetCurSel();
    // The new item goes before the selected row, or at the end when none is selected. With row 1
    // of three selected it takes index 1 and the old row 1 becomes row 2.
    const int index = selected < 0 ? m_Copies.GetCount() : selected;
    m_Copies.InsertAt(index, MakeNewItem(*m_Shown, picker.m_Kind));
    ShowRow(index, true);
}

void CDlg_Report_Edit::MoveSelected(int step) {
    // Saves the typed title into m_Name first; otherwise UpdateData(false) below would put the
    // older text back.
    if (!UpdateData(true)) return;
    const int selected = Item(kIdItemList).GetCurSel();
    const int target = selected + step;
    // With no selection, -1 plus a step of +1 gives target 0, which looks valid, so selected needs
    // its own test.
    if (selected < 0 || target < 0 || target >= m_Copies.GetCount()) return;
    m_Copies.Move(selected, target);
    // The list repeats the move as a delete and an insert. For A B C with row 0 moved down, the
    // copies become B A C, deleting row 0 leaves B C, and inserting A at 1 gives B A C.
    Item(kIdItemList).DeleteString(selected);
    ShowRow(target, true);
    UpdateData(false);
}

void CDlg_Report_Edit::OnEditItem() {
    if (!UpdateData(true)) return;
    const int selected = Item(kIdItemList).GetCurSel();
    if (selected < 0 || selected >= m_Copies.GetCount()) return;
    m_Copies.GetAt(selected)->Edit();
    ShowRow(selected, false);
    UpdateData(false);
}

void CDlg_Report_Edit::OnRemoveItem() {
    if (!UpdateData(true)) return;
    DlgItem list = Item(kIdItemList);
    const int selected = list.GetCurSel();
    // A layout keeps at least one item through the editor.
    if (selected < 0 || m_Copies.GetCount() <= 1) return;
    list.DeleteString(selected);
    m_Copies.RemoveAt(selected);
    // The next item moves into the freed row and is selected; after the last row goes, the one
    // above is taken. Removing row 2 of three leaves two, and min(2, 1) gives 1.
    list.SetCurSel(std::min(selected, m_Copies.GetCount() - 1));
}

void CDlg_Report_Edit::OnOK() {
    if (!UpdateData(true)) return;
    if (m_pReport) {
        // Clears the old items before the copies move in. Detaching from the front keeps their
        // order, and ownership passes to the layout with no second copy.
        m_pReport->m_Items.RemoveAll();
        while (!m_Copies.IsEmpty()) m_pReport->m_Items.AddTail(m_Copies.DetachAt(0));
    }
    ReleaseEditList();
    EndDialog(IDOK);
}

void CDlg_Report_Edit::OnCancel() {
    ReleaseEditList();
    m_Copies.RemoveAll();
    EndDialog(IDCANCEL);
}

void CDlg_Report_Edit::ReleaseEditList() {
    // Clears the pointer only if it still leads to this editor's list, so another list registered
    // since then stays, and repeated calls do no harm.
    if (m_Shown && m_Shown->m_pReportEditList == &m_Copies) m_Shown->m_pReportEditList = nullptr;
}
