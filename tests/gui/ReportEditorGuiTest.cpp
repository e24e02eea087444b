/*
 * Drives two report designer dialogs in real windows with Qt mouse and key events, and checks that
 * what happens in a widget reaches the dialog and the report objects behind it. Each test builds
 * its document in memory and prepares the dialog before a QtDialogHost is made for it. From then
 * on input and Flush() alternate, so that dialog and widgets agree before either is read.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "designer/CDlg_RepItem_Edit_Custom_Standings.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/DesignerTestSupport.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "gui/SheetPages.h"
#include "reports/CRepForm.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

class ReportEditorGuiTest : public HeadlessUiTest {};

TEST_F(ReportEditorGuiTest, AClickedRowMovesDownAndOkHandsTheOrderToTheLayout) {
    CQuorvelDoc doc;
    for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
    doc.m_HandicapLeague = TRUE;
    // The form stays in the document's list and the dialog is only pointed at it, so the checks
    // after OK read the document's own layout.
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
    CRepForm& layout = *doc.m_pCurrentReport;

    CDlg_Report_Edit dlg;
    dlg.m_Shown = &doc;
    dlg.m_pReport = &layout;
    dlg.m_Name = layout.m_Name;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Standings Report Edit"));

    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, CDlg_Report_Edit::kIdItemList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click is sent there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    qtHost.Flush();
    EXPECT_EQ(dlg.Item(CDlg_Report_Edit::kIdItemList).GetCurSel(), 0);
    QTest::mouseClick(qtHost.WidgetFor(dlg, CDlg_Report_Edit::kIdMoveDown), Qt::LeftButton);
    qtHost.Flush();
    // Rows 0 and 1 have changed places and the selection went along with the moved row, from 0 to
    // 1.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("League Officers"));
    EXPECT_EQ(list->currentRow(), 1);
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("report-editor.png"));

    QTest::mouseClick(qtHost.WidgetFor(dlg, IDOK), Qt::LeftButton);
    qtHost.Flush();
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    // Still three items: the move reorders the layout without losing or doubling one.
    ASSERT_EQ(layout.m_Items.GetCount(), 3);
    EXPECT_EQ(layout.m_Items.GetAt(0)->GetName(), QStringLiteral("Custom Standings"));
    EXPECT_EQ(layout.m_Items.GetAt(1)->GetName(), QStringLiteral("League Officers"));
    EXPECT_EQ(doc.m_pReportEditList, nullptr);
}

// The custom tables' edit sheet on the Qt host: every page shows a widget for each control, and a width
// typed into the columns page reaches the item when the focus leaves it.
TEST_F(ReportEditorGuiTest, TheCustomStandingsSheetShowsItsPagesAndATypedWidthReachesTheItem) {
    CQuorvelDoc doc;
    PrepareDesignerLeague(doc, true, true);
    CRepItem_CustomStandings item;
    item.m_Shown = &doc;
    // Three columns share one statistic and differ in width; the middle one, at 190, is the one
    // edited below.
    for (int w : {50, 190, 50}) {
        auto* column = item.m_Columns.Emplace<CRepItem_CustomItem>();
        column->m_StatId = 3;
        column->m_Width = static_cast<WORD>(w);
    }
    CDlg_RepItem_Edit_Custom_Standings dlg(item);
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    ExpectEveryPageShown(qtHost, dlg.m_Sheet);

    using Columns = CustomColumnsPage;
    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg.m_Page1, Columns::kIdColumnList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    qtHost.Flush();
    auto* width = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_Page1, Columns::kIdWidth));
    ASSERT_NE(width, nullptr);
    QTest::mouseClick(width, Qt::LeftButton);
    // Without the selection the typed digits would be inserted into the width already there.
    width->selectAll();
    // 30 is expected to arrive as 210, which is 7 units to each hundredth. That differs from the
    // starting 190, so an untouched column cannot pass.
    QTest::keyClicks(width, QStringLiteral("30"));
    QTest::mouseClick(qtHost.WidgetFor(dlg.m_Page1, Columns::kIdHeading), Qt::LeftButton);
    qtHost.Flush();
    // The width is typed in hundredths of the page and kept in the item's own unit.
    EXPECT_EQ(item.m_Columns.GetAt(1)->m_Width, 210);
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("custom-standings-edit.png"));
    // The width was checked before this click, so the test says nothing about what Cancel does to
    // it.
    QTest::mouseClick(qtHost.WidgetFor(dlg, IDCANCEL), Qt::LeftButton);
    qtHost.Flush();
    EXPECT_TRUE(dlg.IsEnded());
}

}  // namespace
