#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "designer/CDlg_Report_Edit.h"
#include "gui/QtDialogHost.h"
#include "league/CQuorvelDoc.h"
#include "reports/CRepForm.h"
#include "support/HeadlessUiTest.h"

namespace {

class ReportEditorGuiTest : public HeadlessUiTest {};

TEST_F(ReportEditorGuiTest, AClickedRowMovesDownAndOkHandsTheOrderToTheLayout) {
    CQuorvelDoc doc;
    for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
    doc.m_HandicapLeague = TRUE;
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(doc.CreateDefaultReport());
    CRepForm& layout = *doc.m_pCurrentReport;

    CDlg_Report_Edit dlg;
    dlg.m_Doc = &doc;
    dlg.m_pReport = &layout;
    dlg.m_Name = layout.m_Name;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Standings Report Edit"));

    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, CDlg_Report_Edit::kIdItemList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    qtHost.Flush();
    EXPECT_EQ(dlg.Item(CDlg_Report_Edit::kIdItemList).GetCurSel(), 0);
    QTest::mouseClick(qtHost.WidgetFor(dlg, CDlg_Report_Edit::kIdMoveDown), Qt::LeftButton);
    qtHost.Flush();
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("League Officers"));
    EXPECT_EQ(list->currentRow(), 1);
    qtHost.Window()->grab().save(QStringLiteral(QUORVEL_BUILD_DIR "/report-editor.png"));

    QTest::mouseClick(qtHost.WidgetFor(dlg, IDOK), Qt::LeftButton);
    qtHost.Flush();
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    ASSERT_EQ(layout.m_Items.GetCount(), 3);
    EXPECT_EQ(layout.m_Items.GetAt(0)->GetName(), QStringLiteral("Custom Standings"));
    EXPECT_EQ(layout.m_Items.GetAt(1)->GetName(), QStringLiteral("League Officers"));
    EXPECT_EQ(doc.m_pReportEditList, nullptr);
}

}  // namespace
