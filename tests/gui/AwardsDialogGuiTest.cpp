#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <utility>

#include "admin/CDlg_Awards.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "gui/SheetPages.h"
#include "league/CAwards.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

using P1 = CDlg_Awards_PP1;

class AwardsDialogGui : public HeadlessUiTest {};

void ClickOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TypeInto(QWidget* widget, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The awards sheet in a real window: every page shows a widget for each control, and a series range
// typed on the first page's widgets names itself and is committed to the league by "Update".
TEST_F(AwardsDialogGui, EveryPageRendersAndATypedCategoryReachesTheLeague) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
    CDlg_Awards dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    ExpectEveryPageShown(qtHost, dlg.m_Sheet);

    // Each action is shown before the next: "Add New" and the rule's box open the edits the values go in.
    CDlg_Awards_PP1& first = dlg.m_Page1;
    for (const int id : {P1::kIdAdd, P1::kIdRange, P1::kIdSeries}) {
        ClickOn(qtHost.WidgetFor(first, id));
        qtHost.Flush();
    }
    TypeInto(qtHost.WidgetFor(first, P1::kIdRangeLow), QStringLiteral("275"));
    qtHost.Flush();
    TypeInto(qtHost.WidgetFor(first, P1::kIdRangeHigh), QStringLiteral("300"));
    qtHost.Flush();
    EXPECT_EQ(first.Item(P1::kIdRangeLow).Text(), QStringLiteral("275"));
    EXPECT_EQ(first.Item(P1::kIdRangeHigh).Text(), QStringLiteral("300"));
    EXPECT_EQ(first.Item(P1::kIdName).Text(), QStringLiteral("Series 275-300"));
    ClickOn(qtHost.WidgetFor(first, P1::kIdUpdate));
    qtHost.Flush();
    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(first, P1::kIdList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Series 275-300"));
    ASSERT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
    EXPECT_EQ(doc.m_AwardDefinitions.GetAt(0)->m_Description, QStringLiteral("Series 275-300"));
    EXPECT_TRUE(doc.IsModified());
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("awards-dialog.png"));
    dlg.EndDialog(IDCANCEL);
}

// The sheet is as tall as its pages and tab bar: OK and Close show below it, nothing covers them, and
// Enter in a page presses OK while Escape closes, as OK does (the sheet has no Cancel).
TEST_F(AwardsDialogGui, OkAndCancelShowBelowThePagesAndTheKeysReachThem) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
    // Enter and Escape from a list and from an edit of the first page; Enter on a focused button presses
    // that button.
    const struct {
        int key;
        int focus;
        int result;
    } cases[] = {{Qt::Key_Return, P1::kIdList, IDOK}, {Qt::Key_Enter, P1::kIdMinGames, IDOK},
                 {Qt::Key_Escape, P1::kIdList, IDOK}, {Qt::Key_Escape, P1::kIdMinGames, IDOK},
                 {Qt::Key_Return, IDCANCEL, IDOK},    {Qt::Key_Return, IDOK, IDOK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CDlg_Awards dlg;
        dlg.m_League = &doc;
        QtDialogHost qtHost(dlg, nullptr);
        QWidget* window = qtHost.Window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const int id : {IDOK, IDCANCEL}) {
            QWidget* button = qtHost.WidgetFor(dlg, id);
            ASSERT_NE(button, nullptr);
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window->rect().contains(shown)) << id;
            EXPECT_FALSE(shown.intersects(qtHost.SheetWidget()->geometry())) << id;
            EXPECT_EQ(window->childAt(shown.center()), button) << id;
        }
        const bool button = c.focus == IDOK || c.focus == IDCANCEL;
        QWidget* focus = button ? qtHost.WidgetFor(dlg, c.focus) : qtHost.WidgetFor(dlg.m_Page1, c.focus);
        if (button) {
            // Tabbed to, as a click would press it.
            DialogDriver(dlg).Focus(c.focus);
        } else {
            ClickOn(focus);
        }
        qtHost.Flush();
        QTest::keyClick(focus, static_cast<Qt::Key>(c.key));
        ASSERT_TRUE(dlg.IsEnded());
        EXPECT_EQ(dlg.Result(), c.result);
        if (c.focus == P1::kIdList && c.key == Qt::Key_Return)
            KeepPage(window->grab().toImage(), QStringLiteral("awards-sheet.png"));
    }
}

// "Min games for Avg award" typed in its widget stays after Escape and after the window's close box, as
// after OK; a value out of range does not hold the person in: the window closes without a word and the
// minimum keeps its stored value.
TEST_F(AwardsDialogGui, EscapeAndTheCloseBoxKeepTheTypedMinimumGamesAndLeavePastARefusedOne) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
    const struct {
        const char* way;
        std::function<void(QWidget* window, QWidget* edit)> leave;
    } ways[] = {
        {"Escape", [](QWidget*, QWidget* edit) { QTest::keyClick(edit, Qt::Key_Escape); }},
        {"the close box", [](QWidget* window, QWidget*) { window->close(); }},
    };
    for (const auto& way : ways) {
        for (const auto& [typed, stored] : {std::pair{"100", 5u}, std::pair{"0", 0u}}) {
            SCOPED_TRACE(testing::Message() << way.way << ", " << typed);
            doc.m_TailInts[6] = 5;
            CDlg_Awards dlg;
            dlg.m_League = &doc;
            QtDialogHost qtHost(dlg, nullptr);
            QWidget* window = qtHost.Window();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            QWidget* edit = qtHost.WidgetFor(dlg.m_Page1, P1::kIdMinGames);
            TypeInto(edit, QString::fromLatin1(typed));
            qtHost.Flush();
            way.leave(window, edit);
            qtHost.Flush();
            ASSERT_TRUE(dlg.IsEnded());
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(doc.m_TailInts[6], stored);
        }
    }
}

}  // namespace
