/*
 * Runs three dialogs (the team editor, the bowler order and the colour list) as real Qt windows
 * and drives them with simulated keys and mouse clicks. Each test fills in the dialog's public
 * fields, wraps it in a QtDialogHost, waits for the window to be exposed, then acts on the widgets
 * it finds by control id. Results are read from both sides: the widgets, and the team or dialog
 * fields behind them. After input that changes the dialog, the host is flushed before widgets are
 * read or a picture is kept.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Team_Resequence.h"
#include "gui/QtDialogHost.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/StandardColours.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

QStringList WidgetRows(QListWidget* list) {
    QStringList rows;
    for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
    return rows;
}

// Every control of the template has its widget.
void ExpectEveryControl(const QtDialogHost& qtHost, const Dialog& dlg) {
    for (const ControlTemplate& control : dlg.Template().Controls()) {
        // Static labels share this one id, so a lookup by id could not tell them apart.
        if (control.id == IDC_STATIC) continue;
        EXPECT_NE(qtHost.WidgetFor(dlg, control.id), nullptr) << dlg.Caption().toStdString() << " " << control.id;
    }
}

class TeamDialogsGuiTest : public HeadlessUiTest {
protected:
    TeamDialogsGuiTest() {
        LeagueBuilder(league).Teams(2, 3);
        // The names put the alphabetical order (players 2, 3, 1) at odds with the numbering, so a
        // list in either order can be told from the other.
        league.FindPlayer(1)->m_FullName = QStringLiteral("Carol");
        league.FindPlayer(2)->m_FullName = QStringLiteral("Alan");
        league.FindPlayer(3)->m_FullName = QStringLiteral("Bea");
    }
    League league;
};

TEST_F(TeamDialogsGuiTest, TheTeamEditorShowsEveryControlAndATypedNameReachesTheTeam) {
    CTeam& team = *league.FindTeam(1);
    CDlg_Edit_Team dlg;
    dlg.m_pTeam = &team;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Edit Teams"));
    ExpectEveryControl(qtHost, dlg);
    auto* name = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg, CDlg_Edit_Team::kIdName));
    ASSERT_NE(name, nullptr);
    // Selecting the old name first makes the typed keys replace it instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Strikers"));
    // Checked with no OK pressed: the typing alone has to change the team.
    EXPECT_EQ(team.m_Name, QStringLiteral("Strikers"));
    EXPECT_TRUE(dlg.m_Modified);
    qtHost.Flush();
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("team-edit.png"));
}

TEST_F(TeamDialogsGuiTest, TheBowlerOrderMovesTheSelectedBowlerByItsButtons) {
    CTeam& team = *league.FindTeam(1);
    CDlg_Team_Resequence dlg;
    dlg.m_League = &league;
    dlg.m_pTeam = &team;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    ExpectEveryControl(qtHost, dlg);
    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, CDlg_Team_Resequence::kIdList));
    auto* down = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, CDlg_Team_Resequence::kIdMoveDown));
    auto* ok = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, IDOK));
    ASSERT_TRUE(list && down && ok);
    EXPECT_EQ(WidgetRows(list), QStringList({"Alan", "Bea", "Carol"}));
    // No row is clicked first, so this relies on the dialog opening with its first row, Alan,
    // selected.
    QTest::mouseClick(down, Qt::LeftButton);
    qtHost.Flush();
    EXPECT_EQ(WidgetRows(list), QStringList({"Bea", "Alan", "Carol"}));
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("team-order.png"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dlg.IsEnded());
    // Player numbers in the order last listed: Bea is 3, Alan 2, Carol 1.
    EXPECT_EQ(team.m_Members, (QVector<WORD>{3, 2, 1}));
}

TEST_F(TeamDialogsGuiTest, TheColourListTakesADoubleClickedName) {
    CDlg_GetColour dlg;
    dlg.m_Colour = RGB(0, 0, 0);
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, CDlg_GetColour::kIdList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 16);
    EXPECT_EQ(list->currentRow(), 1);  // Black, after Aqua
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("colour-chooser.png"));
    // The item's rectangle is in viewport coordinates, so the clicks below go to the viewport and
    // not to the list itself.
    const QPoint aqua = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, aqua);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, aqua);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.m_Colour, RGB(0, 255, 255));
}

}  // namespace
