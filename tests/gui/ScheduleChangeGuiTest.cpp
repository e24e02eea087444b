/*
 * Opens three schedule dialogs in real windows over one league built in memory, and checks that
 * the host makes a widget for each control in their templates. Expand League is also worked by
 * keyboard and focus changes, and its result is read from both the dialog and the label on screen.
 * Each dialog gets its league before its host is made.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "admin/CDlg_Edit_Schedule.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "gui/QtDialogHost.h"
#include "league/League.h"
#include "league/Schedule.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

using Expand = CDlg_Expand_League;

// The schedule-change dialogs in real windows: every control of each template gets a widget, and a
// start round typed into "Expand League" reaches its handler when the edit loses the focus.
TEST(ScheduleChangeGuiTest, TheDialogsRenderAndATypedStartRoundRefreshesTheSeason) {
    // This is a plain TEST without a fixture, so the headless host is made and installed here and
    // its script is checked at the end.
    HeadlessHost host;
    ScopedUiHost install(host);
    League league;
    LeagueBuilder(league).Teams(6, 2);
    BuildSchedule(league, {10, kWeekly, CTime(2025, 1, 7, 19, 30, 0), 1});

    Expand expand;
    expand.m_League = &league;
    QtDialogHost qtHost(expand, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Expand League"));
    for (int i = 0; i < expand.ControlCount(); ++i)
        EXPECT_NE(qtHost.WidgetFor(expand, expand.ControlTemplateAt(i).id), nullptr) << expand.ControlTemplateAt(i).id;
    auto* start = qobject_cast<QLineEdit*>(qtHost.WidgetFor(expand, Expand::kIdStartRound));
    auto* rounds = qobject_cast<QComboBox*>(qtHost.WidgetFor(expand, Expand::kIdRounds));
    ASSERT_TRUE(start && rounds);
    EXPECT_EQ(rounds->count(), 11);
    EXPECT_EQ(rounds->itemText(0), QStringLiteral("7 Rounds"));

    start->setFocus();
    // Selecting the old text first makes the 5 replace it instead of joining it.
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("5"));
    // Moving the focus to the combo box takes it from the edit, and that is what sets off the
    // refresh; typing alone is not relied on.
    rounds->setFocus();
    qtHost.Flush();
    // The dialog's own text is checked first, then the label's, so a failure shows whether the
    // handler or the passing on to the widget went wrong.
    EXPECT_EQ(expand.ItemText(Expand::kIdSeason), QStringLiteral("(11)"));
    auto* season = qobject_cast<QLabel*>(qtHost.WidgetFor(expand, Expand::kIdSeason));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->text(), QStringLiteral("(11)"));
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("expand-league.png"));

    // An initializer_list gives only const access to its elements, so unique_ptr could not be
    // moved out of it; plain pointers are listed and each is taken into ownership as its turn
    // comes.
    for (Dialog* other : std::initializer_list<Dialog*>{new CDlg_Edit_Schedule, new CDlg_Lane_Allocation}) {
        std::unique_ptr<Dialog> owned(other);
        // The loop holds only the base type, so the casts find which dialog this is and set the
        // league on it.
        if (auto* edit = dynamic_cast<CDlg_Edit_Schedule*>(other)) edit->m_League = &league;
        if (auto* lanes = dynamic_cast<CDlg_Lane_Allocation*>(other)) lanes->m_League = &league;
        QtDialogHost otherHost(*other, nullptr);
        otherHost.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(otherHost.Window()));
        for (int i = 0; i < other->ControlCount(); ++i)
            EXPECT_NE(otherHost.WidgetFor(*other, other->ControlTemplateAt(i).id), nullptr);
        // The template id in the name keeps the two pictures from overwriting each other.
        KeepPage(otherHost.Window()->grab().toImage(),
                 QStringLiteral("schedule-dialog-%1.png").arg(other->TemplateId()));
    }
    ExpectHostScriptDone(host);
}

}  // namespace
