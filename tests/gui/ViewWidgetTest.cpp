/*
 * Drives the widget around the view as a user would, with painting, scrolling, mouse clicks, keys
 * and PDF printing, against a small league and fake display services. The tests set page counts
 * and a draw handler in the services, act through the widget or frame, then read the outcome from
 * the view, the document, the grabbed pixels or the file written. Scripted menus and message boxes
 * have to be announced to the host before the action that raises them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"
#include "gui/CMainFrame.h"
#include "gui/ViewWidget.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "shown/DisplayMode.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"

namespace {

class ViewWidgetTest : public HeadlessUiTest {
protected:
    // Both references come from app, so app has to be declared ahead of them: members are
    // initialised in declaration order.
    ViewWidgetTest() : view(app.GetView()), doc(app.GetDocument()) {
        app.InitInstance({});
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        view.SetServices(&services);
    }
    // Members die in reverse order, services before app, so the view has to drop its pointer while
    // both still exist.
    ~ViewWidgetTest() override { view.SetServices(nullptr); }

    CQuorvelApp app;
    CQuorvelView& view;
    CQuorvelDoc& doc;
    FakeDisplayServices services;
    QTemporaryDir dir;
};

TEST_F(ViewWidgetTest, WhatThePagePaintsLiesWhereTheRightClickLooksForIt) {
    doc.m_Zoom = TRUE;
    CTeam* team = doc.m_Teams[0];
    // The item draws the team as a black block and records where, as the report items do.
    services.onDraw = [team](CQuorvelDoc&, ReportDc& dc, const PrintInfo&) {
        // Heights are negative down the page: the block is 1440 units wide and runs 720 units down
        // from -7200.
        const ReportRect r{1440, -7200, 2880, -7920};
        dc.FillSolidRect(r, RGB(0, 0, 0));
        team->m_Rects.append(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    };
    services.pages[DisplayMode::CurrentReport] = 1;
    ViewWidget widget(view);
    widget.resize(500, 400);
    widget.show();
    QApplication::processEvents();
    view.ScrollToPosition(QPoint(900, -6000));
    // The pixel checks below depend on this exact offset, so a clamped scroll ends the test here.
    ASSERT_EQ(view.GetScrollPosition(), QPoint(900, -6000));
    // The scroll bars follow the view.
    EXPECT_EQ(widget.verticalScrollBar()->value(), 6000 * widget.viewport()->logicalDpiY() / 1440);

    const QImage image = widget.viewport()->grab().toImage();
    // The handler only appends, so a count of one also means that no rectangle from an earlier
    // paint is left over.
    ASSERT_EQ(team->m_Rects.size(), 1);
    // Normalized, so that topLeft is the upper left corner on screen although the logical bottom
    // is less than the top.
    const QRect block = view.LogicalToDevice().mapRect(team->m_Rects[0]).normalized();
    ASSERT_TRUE(QRect(QPoint(0, 0), image.size()).contains(block.center()));
    EXPECT_EQ(image.pixelColor(block.center()), QColor(Qt::black));
    // Two pixels inside and three outside pin the corner down while allowing for rounding in the
    // mapping.
    EXPECT_EQ(image.pixelColor(block.topLeft() + QPoint(2, 2)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(block.topLeft() - QPoint(3, 3)), QColor(Qt::white));
    EXPECT_TRUE(team->HitTest(view.LogicalToDevice(), block.center()));

    // The right button there opens the team's menu.
    host.ExpectContextMenu(0);
    QTest::mouseClick(widget.viewport(), Qt::RightButton, {}, block.center());
    EXPECT_EQ(doc.m_pSelectedTeam, team);

    // Scrolling by the bar moves the view's position.
    widget.verticalScrollBar()->setValue(0);
    EXPECT_EQ(view.GetScrollPosition().y(), 0);
}

TEST_F(ViewWidgetTest, KeysReachTheViewAndTheToolbarFollowsThePages) {
    CMainFrame frame(app);
    services.pages[DisplayMode::Results] = 3;
    view.ShowDisplay(DisplayMode::Results);
    frame.show();
    QApplication::processEvents();
    ViewWidget* widget = frame.View();
    ASSERT_EQ(frame.centralWidget(), widget);
    // Page count and buttons are read only after a paint and the events it may have queued.
    widget->repaint();
    QApplication::processEvents();
    EXPECT_EQ(view.m_PageCount, 3);
    EXPECT_TRUE(frame.ToolbarAction(ID_VIEW_NEXT_PAGE)->isEnabled());
    EXPECT_FALSE(frame.ToolbarAction(ID_VIEW_PREVIOUS_PAGE)->isEnabled());

    // Two presses lead from page 1 to page 3, the last, where the next-page button must go grey.
    QTest::keyClick(widget, Qt::Key_PageDown);
    QTest::keyClick(widget, Qt::Key_PageDown);
    EXPECT_EQ(view.m_CurrentPage, 3);
    widget->repaint();
    QApplication::processEvents();
    EXPECT_FALSE(frame.ToolbarAction(ID_VIEW_NEXT_PAGE)->isEnabled());
    EXPECT_EQ(services.draws.back().page, 3);

    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
}

TEST_F(ViewWidgetTest, ThePrintSwitchOfTheCommandLineWritesThePdfFileWhole) {
    CMainFrame frame(app);
    services.pages[DisplayMode::CurrentReport] = 2;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    PrintTarget target;
    target.kind = PrintTarget::Kind::PdfFile;
    target.name = path;
    ASSERT_TRUE(app.m_Print);
    EXPECT_TRUE(app.m_Print(target));
    EXPECT_EQ(PdfPageCount(path), 2);
    // One evaluation serves both pages.
    EXPECT_EQ(services.evaluations, 1);

    // A folder that does not exist: said so, and nothing is left behind.
    target.name = dir.filePath(QStringLiteral("missing/out.pdf"));
    host.ExpectMessage(QStringLiteral("Unable to write the PDF file %1: No such file or directory").arg(target.name),
                       IDOK);
    EXPECT_FALSE(app.m_Print(target));
    // This would also catch the printer creating the missing folder to make room for its file.
    EXPECT_FALSE(QFile::exists(target.name));
}

}  // namespace
