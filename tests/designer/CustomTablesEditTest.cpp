/*
 * Runs the edit dialogs of the custom standings and player stats tables with scripted input and
 * checks what ends up in the item, the document and the stored layout. Each test queues its
 * dialog, message and font answers on the host first, because the modal Edit or DoModal call that
 * follows uses them up while it runs. Checks inside a script look at the open dialog; checks after
 * the call look at what OK kept or Cancel put back. The tests that cancel compare the bytes of
 * StoreReportLayout from before and after.
 */
#include <gtest/gtest.h>

#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats.h"
#include "designer/CDlg_RepItem_Edit_Custom_Standings.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/DesignerTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/FontSlot.h"
#include "platform/DialogDriver.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "support/HeadlessUiTest.h"

namespace {

using Standings = CDlg_RepItem_Edit_Custom_Standings;
using Players = CDlg_RepItem_Edit_Custom_Player_Stats;
using Columns = CustomColumnsPage;
using Content = CDlg_RepItem_Edit_Custom_Standings_pp3;
using Design = CDlg_RepItem_Edit_Custom_Player_Stats_pp2;
using FontsPage = CDlg_RepItem_Edit_Custom_Standings_pp2;

class CustomTablesEditTest : public HeadlessUiTest {
protected:
    // Both competitions are on, so the basis boxes can be worked freely; the test that needs a
    // handicap-only league turns scratch off itself.
    void SetUp() override { PrepareDesignerLeague(doc, true, true); }

    // Replaces whatever columns the list holds with one per width, all showing the same stat, so
    // that a blank column added later stands out by its stat of 0.
    template <typename Column>
    static void SetWidths(ObjectList<Column>& columns, std::initializer_list<int> widths, BYTE stat) {
        columns.RemoveAll();
        for (int w : widths) {
            // The list type depends on Column, so the template keyword is needed for the compiler
            // to read the angle brackets as template arguments.
            Column* c = columns.template Emplace<Column>();
            c->m_StatId = stat;
            c->m_Width = static_cast<WORD>(w);
        }
    }
    // Gathers the widths in list order, so that one comparison covers the number of columns, their
    // order and their sizes.
    template <typename Column>
    static std::vector<int> Widths(const ObjectList<Column>& columns) {
        std::vector<int> widths;
        for (const Column* c : columns) widths.push_back(c->m_Width);
        return widths;
    }

    CQuorvelDoc doc;
};

TEST_F(CustomTablesEditTest, StandingsColumnsCentreAndTheWidthEditKeepsTheFormerWidthOnARefusal) {
    CRepItem_CustomStandings item;
    item.m_Shown = &doc;
    // The widths add up to 390. The figures below fit a full width of 700: centring puts a blank
    // column of (700 - 390) / 2 = 155 in front, and the used share becomes 545 / 700, shown as 77
    // with the fraction dropped.
    SetWidths(item.m_Columns, {50, 190, 50, 50, 50}, 3);
    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver user(dlg.m_Page1);
        user.Click(Columns::kIdCentre);
        EXPECT_EQ(dlg.m_Page1.ItemText(Columns::kIdUsed), QStringLiteral("77"));
        EXPECT_EQ(dlg.m_Page1.Item(Columns::kIdColumnList).GetCount(), 6);
        // Row 1 is now the first of the original columns, since the blank one took row 0.
        user.Select(Columns::kIdColumnList, 1);
        user.Type(Columns::kIdWidth, QStringLiteral("30"));
        // Leaving the edit is what commits the width: 30 percent of 700 is 210.
        user.Focus(Columns::kIdHeading);
        EXPECT_EQ(dlg.m_pItem->m_Columns.GetAt(1)->m_Width, 210);
        user.Type(Columns::kIdWidth, QStringLiteral("150"));
        user.Focus(Columns::kIdHeading);  // refused: the focus stays in the width
        EXPECT_EQ(dlg.m_pItem->m_Columns.GetAt(1)->m_Width, 210);
        // A valid number has to replace the refused 150 before OK; 30 gives 210 again, so the
        // final widths show no trace of the refusal.
        user.Type(Columns::kIdWidth, QStringLiteral("30"));
        DialogDriver(dlg).Click(IDOK);
    });
    // Queued before Edit although it appears in the middle of the script; the 150 typed there
    // raises it.
    host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 100."));
    item.Edit();
    EXPECT_EQ(Widths(item.m_Columns), (std::vector<int>{155, 210, 190, 50, 50, 50}));
    EXPECT_EQ(item.m_Columns.GetAt(0)->m_StatId, 0);
}

// "Add" makes a blank column the current one and puts the focus in its heading: what is typed next names
// the new column, not the one beside it.
TEST_F(CustomTablesEditTest, AddPutsTheFocusInTheNewColumnsHeading) {
    CRepItem_CustomStandings item;
    item.m_Shown = &doc;
    SetWidths(item.m_Columns, {50, 190, 50}, 3);
    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver user(dlg.m_Page1);
        user.Select(Columns::kIdColumnList, 1);
        // The new column goes in at the selected row, so the 190 wide column moves from index 1 to
        // index 2.
        user.Click(Columns::kIdAdd);
        EXPECT_EQ(dlg.m_Page1.FocusedId(), Columns::kIdHeading);
        EXPECT_EQ(dlg.m_Page1.ItemText(Columns::kIdHeading), QString());
        user.Type(Columns::kIdHeading, QStringLiteral("Pins"));
        DialogDriver(dlg).Click(IDOK);
    });
    item.Edit();
    ASSERT_EQ(item.m_Columns.GetCount(), 4);
    EXPECT_EQ(item.m_Columns.GetAt(1)->m_Heading, QStringLiteral("Pins"));
    EXPECT_EQ(item.m_Columns.GetAt(2)->m_Width, 190);
}

TEST_F(CustomTablesEditTest, StandingsBasisBoxesGiveCombinedWithTheSourceBits) {
    CRepItem_CustomStandings item;
    item.m_Shown = &doc;
    item.m_Basis = 0;  // scratch
    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver(dlg).SelectTab(2);
        DialogDriver user(dlg.m_Page3);
        EXPECT_EQ(dlg.m_Page3.ItemText(Content::kIdBasisName), QStringLiteral("Scratch"));
        user.Click(Content::kIdHandicap);
        EXPECT_EQ(dlg.m_Page3.ItemText(Content::kIdBasisName), QStringLiteral("Combined"));
        // The low part is 0 for scratch, 1 for handicap and 2 for combined. Combined also carries
        // the source bits 0x0F00, and they go again as soon as one of the two boxes is unticked.
        EXPECT_EQ(dlg.m_pItem->m_Basis, 0x0F02);
        user.Click(Content::kIdHandicap);
        EXPECT_EQ(dlg.m_pItem->m_Basis, 0x0000);
        user.Click(Content::kIdScratch);  // the lone scratch box unticked switches to handicap
        EXPECT_EQ(dlg.m_pItem->m_Basis, 0x0001);
        EXPECT_EQ(dlg.m_Page3.GetCheck(Content::kIdHandicap), 1);
        user.Click(Content::kIdScratch);
        DialogDriver(dlg).Click(IDOK);
    });
    item.Edit();
    EXPECT_EQ(item.m_Basis, 0x0F02);

    // A handicap-only league forces the handicap standings and keeps its box ticked.
    doc.m_ScratchLeague = FALSE;
    // The item comes in with 0x0F02 from the first edit, so the value 1 seen here was forced by
    // the dialog. The mask leaves the source bits out of the comparison.
    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver(dlg).SelectTab(2);
        EXPECT_EQ(dlg.m_pItem->m_Basis & CRepItem_CustomStandings::kBasisMask, 1);
        EXPECT_FALSE(dlg.m_Page3.IsItemEnabled(Content::kIdScratch));
        DialogDriver(dlg.m_Page3).Click(Content::kIdHandicap);
        EXPECT_EQ(dlg.m_Page3.GetCheck(Content::kIdHandicap), 1);
        DialogDriver(dlg).Click(IDOK);
    });
    item.Edit();
    EXPECT_EQ(item.m_Basis & CRepItem_CustomStandings::kBasisMask, 1);
}

TEST_F(CustomTablesEditTest, CancelRestoresTheStoredRecordByteForByte) {
    CRepForm form;
    auto* standings = form.m_Items.Emplace<CRepItem_CustomStandings>();
    standings->m_Shown = &doc;
    standings->m_DefaultsPending = TRUE;
    standings->SetDefaultColumns();
    // Two columns of 40 and 60 take the place of the default ones, so that setting the defaults in
    // the dialog has something to change and Cancel something to restore.
    SetWidths(standings->m_Columns, {40, 60}, 5);
    auto* players = form.m_Items.Emplace<CRepItem_CustomPlayerStats>();
    players->m_Shown = &doc;
    players->m_DefaultsPending = TRUE;
    players->SetDefaultColumns();
    players->m_TeamGap = 9;
    // Taken after the last change to either item; both edits below are cancelled and must lead
    // back to these bytes.
    const QByteArray before = StoreReportLayout(form);

    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver(dlg).SelectTab(2);
        DialogDriver(dlg.m_Page3).Click(Content::kIdSetDefault);
        DialogDriver(dlg).SelectTab(1);
        DialogDriver(dlg.m_Page2).Click(FontsPage::kIdFirst);
        DialogDriver(dlg.m_Page2).Click(FontsPage::kIdHeaderFont);
        DialogDriver(dlg).SelectTab(0);
        // The defaults were set from another page, so the column list must have followed the item
        // or the next Add would work on stale rows.
        EXPECT_EQ(dlg.m_Page1.Item(Columns::kIdColumnList).GetCount(), dlg.m_pItem->m_Columns.GetCount());
        DialogDriver(dlg.m_Page1).Click(Columns::kIdAdd);
        DialogDriver(dlg).PressEscape();
    });
    // Answers the click on kIdFirst, which opens the colour dialog inside the standings dialog;
    // the double click both picks the row and closes it.
    host.ExpectDialog<CDlg_GetColour>([](CDlg_GetColour& dlg) {
        DialogDriver(dlg).DoubleClick(CDlg_GetColour::kIdList,
                                      dlg.Item(CDlg_GetColour::kIdList).FindStringExact(QStringLiteral("Red")));
    });
    host.ExpectFont(BoldChoice(16));
    standings->Edit();

    host.ExpectDialog<Players>([](Players& dlg) {
        DialogDriver(dlg).SelectTab(1);
        DialogDriver design(dlg.m_Page2);
        design.Select(Design::kIdPerLine, 2);
        design.Click(Design::kIdDetailFont);
        design.Click(Design::kIdListByTeam);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    // Choosing another number per line raises this question. Yes replaces columns and fonts, which
    // gives Cancel more to undo than No would.
    host.ExpectMessage(QStringLiteral("Set Default Report"), IDYES);
    host.ExpectFont(BoldChoice(16));
    players->Edit();
    // Compared as hex so that a failure prints readable text instead of raw bytes.
    EXPECT_EQ(StoreReportLayout(form).toHex(), before.toHex());
}

TEST_F(CustomTablesEditTest, PlayerStatsColumnsDesignAndDefaults) {
    CRepItem_CustomPlayerStats item;
    item.m_Shown = &doc;
    item.m_ColumnsAcross = 0;
    // These add up to 60 and fit a full width of 100: centring adds (100 - 60) / 2 = 20 in front,
    // and the used share reads 80.
    SetWidths(item.m_Columns, {15, 30, 15}, 2);
    item.m_ListByTeam = 0;
    item.m_SortOrder = 40;  // read from a file; no row offers it
    doc.m_pFontSlots[FontSlot::CustomPlayerStats3ColHddr]->m_PointSize = 14;
    host.ExpectDialog<Players>([](Players& dlg) {
        DialogDriver columns(dlg.m_Page1);
        columns.Click(Columns::kIdCentre);
        EXPECT_EQ(dlg.m_Page1.ItemText(Columns::kIdUsed), QStringLiteral("80"));
        DialogDriver(dlg).SelectTab(1);
        DialogDriver design(dlg.m_Page2);
        // With no matching row nothing is selected, and the stored 40 must survive the edit, as
        // the check after it confirms.
        EXPECT_EQ(dlg.m_Page2.Item(Design::kIdSortOrder).GetCurSel(), -1);
        design.Click(Design::kIdFemale);  // Male and Junior stay
        design.Select(Design::kIdPerLine, 2);
        EXPECT_EQ(dlg.m_pItem->m_Columns.GetCount(), 4);  // No: the columns stay
        // 200 lies above the limit and is refused when the focus moves on; 127 is the largest
        // value taken.
        design.Type(Design::kIdTeamGap, QStringLiteral("200"));
        design.Focus(Design::kIdBasis);
        design.Type(Design::kIdTeamGap, QStringLiteral("127"));
        design.Click(Design::kIdListByTeam);
        // Listing by team disables these controls but leaves their values alone: the sex mask is
        // still 5 (1 + 4) and the sort order still 40 after OK.
        EXPECT_FALSE(dlg.m_Page2.IsItemEnabled(Design::kIdMale));
        EXPECT_FALSE(dlg.m_Page2.IsItemEnabled(Design::kIdSortOrder));
        EXPECT_TRUE(dlg.m_Page2.IsItemEnabled(Design::kIdSubsOnly));
        design.Click(Design::kIdSetAsDefaults);  // three per line: slots 8 and 9 only
        DialogDriver(dlg).Click(IDOK);
    });
    // Messages are queued in the order the script raises them: the per-line question first, then
    // the range warning for the gap.
    host.ExpectMessage(QStringLiteral("Set Default Report"), IDNO);
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 127."));
    // A copy, not a reference, because the slot itself is read again after the edit to show that
    // it was left alone.
    const CFontData slot4 = *doc.m_pFontSlots[FontSlot::CustomPlayerStats1ColHddr];
    item.Edit();
    EXPECT_EQ(Widths(item.m_Columns), (std::vector<int>{20, 15, 30, 15}));
    EXPECT_EQ(item.m_SexMask, 5);
    // The stored value counts from zero, so 2 means three per line.
    EXPECT_EQ(item.m_ColumnsAcross, 2);
    EXPECT_EQ(item.m_TeamGap, 127);
    EXPECT_EQ(item.m_SortOrder, 40);
    EXPECT_EQ(item.m_ListByTeam, 1);
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::CustomPlayerStats3ColHddr]->m_PointSize, item.m_HeaderFont.m_PointSize);
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::CustomPlayerStats1ColHddr]->m_PointSize, slot4.m_PointSize);
    EXPECT_TRUE(doc.IsModified());

    // Yes: the three-per-line defaults and the fonts of slots 8 and 9.
    doc.m_pFontSlots[FontSlot::CustomPlayerStats3ColHddr]->m_PointSize = 18;
    // Back to 0, so that choosing row 2 is a real change and the question comes up again.
    item.m_ColumnsAcross = 0;
    host.ExpectDialog<Players>([](Players& dlg) {
        DialogDriver(dlg).SelectTab(1);
        DialogDriver(dlg.m_Page2).Select(Design::kIdPerLine, 2);
        DialogDriver(dlg).Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Set Default Report"), IDYES);
    item.Edit();
    EXPECT_EQ(item.m_HeaderFont.m_PointSize, 18);
    EXPECT_NE(Widths(item.m_Columns), (std::vector<int>{20, 15, 30, 15}));
    // The defaults replaced the 127 left by the first edit, so Yes resets the gap along with
    // columns and fonts.
    EXPECT_EQ(item.m_TeamGap, 5);
}

TEST_F(CustomTablesEditTest, TheTeamGapByteHoldsTheListFlagAndSevenBitsOfGap) {
    CRepForm form;
    auto* item = form.m_Items.Emplace<CRepItem_CustomPlayerStats>();
    item->m_ListByTeam = 1;
    item->m_TeamGap = 127;
    const QByteArray bytes = StoreReportLayout(form);
    // Class record, then kind 19 and basis; the next byte packs the flag and the gap.
    const int kind = bytes.indexOf(QByteArray("CRepItem_CustomPlayerStats")) + 26;
    // A name that isn't found gives -1 + 26 = 25, which stops the test here before the bytes are
    // indexed.
    ASSERT_GT(kind, 26);
    EXPECT_EQ(static_cast<unsigned char>(bytes[kind]), 19);
    // The flag bit and a gap of 127, which is seven set bits, fill the whole byte; a larger gap
    // would run into the flag.
    EXPECT_EQ(static_cast<unsigned char>(bytes[kind + 2]), 0xFF);
}

TEST_F(CustomTablesEditTest, ApplyFontsReachesEveryPlayerTableOfTheEditorAndNoOtherKind) {
    CRepForm& layout = *doc.m_pCurrentReport;
    layout.m_Items.RemoveAll();
    for (int i = 0; i < 3; ++i) layout.m_Items.Emplace<CRepItem_CustomPlayerStats>()->m_Shown = &doc;
    layout.m_Items.Emplace<CRepItem_CustomStandings>()->m_Shown = &doc;
    // Copied before the edit, as the table's own font is read again afterwards for comparison.
    const CFontData standingsFont = static_cast<CRepItem_CustomStandings*>(layout.m_Items.GetAt(3))->m_HeaderFont;

    host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& editor) {
        DialogDriver user(editor);
        user.DoubleClick(CDlg_Report_Edit::kIdItemList, 1);
        // Reached after the player table's dialog has closed, so this Enter confirms the editor
        // itself.
        user.PressEnter();
    });
    host.ExpectDialog<Players>([](Players& dlg) {
        DialogDriver(dlg).SelectTab(1);
        DialogDriver design(dlg.m_Page2);
        design.Click(Design::kIdHeaderFont);
        design.Click(Design::kIdApplyToAll);
        DialogDriver(dlg).Click(IDOK);
    });
    host.ExpectFont(BoldChoice(20));
    CDlg_Report_Edit editor;
    editor.m_Shown = &doc;
    editor.m_pReport = &layout;
    ASSERT_EQ(editor.DoModal(), IDOK);
    // 20 points come out as a height of -400, that is 20 units to the point with a minus sign. All
    // three tables must have it, though just the one in row 1 was opened.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<CRepItem_CustomPlayerStats*>(layout.m_Items.GetAt(i))->m_HeaderFont.m_Height, -400) << i;
    EXPECT_EQ(static_cast<CRepItem_CustomStandings*>(layout.m_Items.GetAt(3))->m_HeaderFont.m_Height,
              standingsFont.m_Height);

    // A recap sheet's table keeps its fonts to itself, and with no editor open nothing else changes.
    CRepItem_CustomPlayerStats sheetTable;
    sheetTable.m_Shown = &doc;
    sheetTable.m_Embedded = 1;
    host.ExpectDialog<Players>([](Players& dlg) {
        DialogDriver(dlg).SelectTab(1);
        DialogDriver(dlg.m_Page2).Click(Design::kIdHeaderFont);
        DialogDriver(dlg.m_Page2).Click(Design::kIdApplyToAll);
        DialogDriver(dlg).Click(IDOK);
    });
    host.ExpectFont(BoldChoice(8));
    // Set by hand to the layout's list, as no editor is running here, so that there are other
    // tables the fonts could reach. The 8 point font would give -160, so -400 in the first one
    // shows they stayed out.
    doc.m_pReportEditList = &layout.m_Items;
    sheetTable.Edit();
    // Cleared again so that the document doesn't keep pointing at the list once this edit is over.
    doc.m_pReportEditList = nullptr;
    EXPECT_EQ(static_cast<CRepItem_CustomPlayerStats*>(layout.m_Items.GetAt(0))->m_HeaderFont.m_Height, -400);
}

TEST_F(CustomTablesEditTest, AnItemEditConfirmedThenEditorCancelLeavesTheLayout) {
    CRepForm& layout = *doc.m_pCurrentReport;
    const QByteArray before = StoreReportLayout(layout);
    host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& editor) {
        DialogDriver user(editor);
        user.Select(CDlg_Report_Edit::kIdItemList, 1);
        // The item's dialog runs inside this click and ends with OK, so the added column is
        // already accepted when the editor is cancelled on the next line.
        user.Click(CDlg_Report_Edit::kIdEdit);
        user.Click(IDCANCEL);
    });
    host.ExpectDialog<Standings>([](Standings& dlg) {
        DialogDriver(dlg.m_Page1).Click(Columns::kIdAdd);
        DialogDriver(dlg).Click(IDOK);
    });
    CDlg_Report_Edit editor;
    editor.m_Shown = &doc;
    editor.m_pReport = &layout;
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(StoreReportLayout(layout).toHex(), before.toHex());
}

}  // namespace
