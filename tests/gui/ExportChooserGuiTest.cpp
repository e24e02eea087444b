/*
 * Clicks through the export field chooser with real mouse events and checks which fields end up
 * chosen and that the lists hold their scroll position. The fixture shows the dialog in its Qt
 * host and finds the two list widgets, and its click helpers flush the host before the checks read
 * the widgets or the dialog.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <numeric>
#include <vector>

#include "admin/CDlg_Get_Export_Data_Fields.h"
#include "gui/QtDialogHost.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

using Fields = CDlg_Get_Export_Data_Fields;

class ExportChooserGui : public HeadlessUiTest {
protected:
    ExportChooserGui() {
        qtHost.Window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
        offered = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, Fields::kIdOffered));
        chosen = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, Fields::kIdChosen));
    }

    void Click(int id) {
        QTest::mouseClick(qtHost.WidgetFor(dlg, id), Qt::LeftButton);
        qtHost.Flush();
    }
    // The point is in viewport coordinates, as visualItemRect gives them, so the click has to go
    // to the viewport and not to the list itself.
    void ClickAt(QListWidget* list, QPoint point) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        qtHost.Flush();
    }

    // Comes before qtHost, which is built on it and so is destroyed first.
    Fields dlg;
    QtDialogHost qtHost{dlg, nullptr};
    QListWidget* offered = nullptr;
    QListWidget* chosen = nullptr;
};

// The mouse goes where the rows were when the dialog opened: a list that scrolled after ">>" would put
// another field under it.
TEST_F(ExportChooserGui, ClickingTheTopRowsInTurnChoosesTheFirstFieldsInOrder) {
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(chosen, nullptr);
    std::vector<QPoint> rows;
    for (int row = 0; row < 4; ++row) rows.push_back(offered->visualItemRect(offered->item(row)).center());
    for (const QPoint& point : rows) {
        ClickAt(offered, point);
        Click(Fields::kIdAdd);
        EXPECT_EQ(offered->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(offered->selectedItems().isEmpty());
    }
    Click(IDOK);
    ASSERT_TRUE(dlg.IsEnded());
    ASSERT_EQ(dlg.m_FieldCount, 4);
    // Rows 0 to 3 were added in turn, so the result has to hold 0, 1, 2, 3 in that order.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dlg.m_Fields[static_cast<size_t>(i)], i) << i;
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("export-chooser.png"));
}

// Both lists stay where the user scrolled them when ">>" adds to the chosen list and "<<" takes from it.
TEST_F(ExportChooserGui, BothListsKeepTheirScrollPositionOnAddAndRemove) {
    std::vector<int> first30(30);
    std::iota(first30.begin(), first30.end(), 0);
    DialogDriver(dlg).SetSelection(Fields::kIdOffered, first30, 0);
    Click(Fields::kIdAdd);
    ASSERT_EQ(chosen->count(), 30);
    ASSERT_GT(chosen->verticalScrollBar()->maximum(), 0) << "the chosen list must be long enough to scroll";
    ASSERT_GT(offered->verticalScrollBar()->maximum(), 0);
    chosen->verticalScrollBar()->setValue(3);
    // Halfway down, a jump to either end would show. The value is read back because the division
    // drops a remainder: a maximum of 61 gives 30.
    offered->verticalScrollBar()->setValue(offered->verticalScrollBar()->maximum() / 2);
    const int offeredAt = offered->verticalScrollBar()->value();

    const QListWidgetItem* under = offered->itemAt(QPoint(5, 5));
    ASSERT_NE(under, nullptr);
    ClickAt(offered, offered->visualItemRect(under).center());
    Click(Fields::kIdAdd);
    EXPECT_EQ(chosen->count(), 31);
    // The 30 fields added before fill rows 0 to 29, so the new one is row 30. Reading under here
    // relies on the offered list keeping its item after the add.
    EXPECT_EQ(chosen->item(30)->text(), under->text());
    EXPECT_EQ(offered->verticalScrollBar()->value(), offeredAt);
    EXPECT_EQ(chosen->verticalScrollBar()->value(), 3);

    const QListWidgetItem* top = chosen->itemAt(QPoint(5, 5));
    ASSERT_NE(top, nullptr);
    ClickAt(chosen, chosen->visualItemRect(top).center());
    Click(Fields::kIdRemove);
    EXPECT_EQ(chosen->count(), 30);
    EXPECT_EQ(chosen->verticalScrollBar()->value(), 3);
    EXPECT_EQ(offered->verticalScrollBar()->value(), offeredAt);
    dlg.EndDialog(IDCANCEL);
}

}  // namespace
