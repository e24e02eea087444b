/*
 * Puts the dialogs opened for one match into real Qt windows and checks both directions of the
 * link: what a dialog holds must show on its widgets, and what is done to a widget must come back
 * to the dialog. SetUp prepares one league, fixture and player that the tests share. Each dialog
 * is given its pointers first, then a QtDialogHost is built on it, then Show makes the window
 * visible and active, and only then are widgets looked up by control id.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <memory>

#include "entry/CDlg_Apply_Manual_Awards.h"
#include "entry/CDlg_Display_Player_Details.h"
#include "entry/CDlg_Display_Points.h"
#include "entry/CDlg_Exclusions.h"
#include "entry/CDlg_Fiddle_Points.h"
#include "entry/ScoreEntryLeague.h"
#include "evaluation/MatchPoints.h"
#include "gui/QtDialogHost.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "support/RenderedPage.h"

namespace {

// The windows the score sheet and the points commands open for one match: each renders every control
// inside itself, and a choice made on the widgets reaches the dialog's handler.
class MatchWindowsGui : public ScoreEntryLeague {
protected:
    void SetUp() override {
        BuildPlayed(4, 3);
        LeagueBuilder(*doc).Scores(1, 1, kA, 0, {200, 150, 180});
        // The description on the next line is written through index 0, so this relies on the award
        // list being empty before.
        doc->m_AwardDefinitions.Emplace<CAwards>()->m_RuleType = AwardRule::Manual;
        doc->m_AwardDefinitions[0]->m_Description = QStringLiteral("Sportsman");
        // Cells hold half points: the 1 stored for scratch is expected on screen as the single
        // character for one half. Handicap gets a different value, so a window showing the wrong
        // competition cannot pass by chance.
        f->m_HandicapPointCells[kA][0] = 2;
        f->m_ScratchPointCells[kA][0] = 1;
        player.m_Address1 = QStringLiteral("1 High Street");
        player.m_BirthDay = 5;
        player.m_BirthMonth = 3;
        player.m_BirthYear = 1980;
    }
    static void Show(QtDialogHost& qt) {
        // Exposure comes before activation, since a window must be on screen before it can take
        // the focus. A failed assert leaves only this function, so the calling test still runs on.
        qt.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.Window()));
        qt.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qt.Window()));
    }
    // Every control of the dialog has its widget, shown, enabled and placed as the dialog says; the
    // window is kept as a picture in the build folder when the run asks for pages.
    static void ExpectRendered(Dialog& dlg, QtDialogHost& qt, const QString& name) {
        for (int i = 0; i < dlg.ControlCount(); ++i) {
            const ControlTemplate& control = dlg.ControlTemplateAt(i);
            // IDC_STATIC is shared by labels that no code addresses, so a lookup by id could not
            // tell one from another.
            if (control.id == IDC_STATIC) continue;
            QWidget* widget = qt.WidgetFor(dlg, control.id);
            ASSERT_NE(widget, nullptr) << control.id;
            // Qt reports a widget as visible only when its window is shown too, so Show has to run
            // before this.
            EXPECT_EQ(widget->isVisible(), dlg.StateAt(i).visible) << control.id;
            EXPECT_EQ(widget->isEnabled(), dlg.StateAt(i).enabled) << control.id;
            // The geometry is relative to the widget's parent, so the comparison fits controls
            // that are direct children of the window.
            EXPECT_TRUE(qt.Window()->rect().contains(widget->geometry())) << control.id << " lies inside the window";
        }
        QCoreApplication::processEvents();
        KeepPage(qt.Window()->grab().toImage(), QStringLiteral("%1.png").arg(name));
    }

    CPlayer player{QStringLiteral("Anne Smythe"), 30};
};

TEST_F(MatchWindowsGui, EveryWindowRendersEveryControl) {
    CDlg_Exclusions exclusions;
    exclusions.m_League = doc;
    exclusions.m_pFixture = f;
    CDlg_Apply_Manual_Awards awards;
    awards.m_League = doc;
    awards.m_pFixture = f;
    CDlg_Display_Points points;
    points.m_Shown = doc;
    points.m_pFixture = f;
    CDlg_Fiddle_Points fiddle;
    fiddle.m_Shown = doc;
    fiddle.m_pFixture = f;
    CDlg_Display_Player_Details details;
    details.m_pPlayer = &player;
    // The name serves twice, as the trace shown with a failure and as the picture's file name, as
    // in adjust-points.png.
    const std::pair<Dialog*, const char*> windows[] = {{&exclusions, "exclusions"},
                                                       {&awards, "manual-awards"},
                                                       {&points, "points-breakdown"},
                                                       {&fiddle, "adjust-points"},
                                                       {&details, "player-details"}};
    for (const auto& [dlg, name] : windows) {
        SCOPED_TRACE(name);
        // Each turn has its own host, destroyed before the next window opens, while the dialogs
        // outlive the loop.
        QtDialogHost qt(*dlg, nullptr);
        Show(qt);
        EXPECT_EQ(qt.Window()->windowTitle(), dlg->Caption());
        ExpectRendered(*dlg, qt, QString::fromLatin1(name));
        dlg->EndDialog(IDCANCEL);
    }
}

TEST_F(MatchWindowsGui, ChoicesOnTheWidgetsReachTheHandlers) {
    CDlg_Fiddle_Points fiddle;
    fiddle.m_Shown = doc;
    fiddle.m_pFixture = f;
    {
        // The inner block destroys this host before the second window is shown and has to become
        // active.
        QtDialogHost qt(fiddle, nullptr);
        Show(qt);
        auto* sideA = qobject_cast<QComboBox*>(qt.WidgetFor(fiddle, CDlg_Fiddle_Points::kIdSideA));
        ASSERT_NE(sideA, nullptr);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the next line emits it by hand. Row 0 is expected to stand for the highest scratch
        // points a match can give.
        sideA->setCurrentIndex(0);
        sideA->activated(0);  // as the drop-down list does when a row is chosen
        QCoreApplication::processEvents();
        EXPECT_EQ(fiddle.m_AdjustScratchA, MaxMatchPoints(*doc, Competition::Scratch));
        fiddle.EndDialog(IDCANCEL);
    }

    CDlg_Display_Points points;
    points.m_Shown = doc;
    points.m_pFixture = f;
    QtDialogHost qt(points, nullptr);
    Show(qt);
    auto* handicap = qobject_cast<QCheckBox*>(qt.WidgetFor(points, CDlg_Display_Points::kIdHandicap));
    ASSERT_NE(handicap, nullptr);
    // The click only proves something if the box starts checked: it clears Handicap, and the
    // dialog must answer by checking Scratch and refilling the cells.
    ASSERT_TRUE(handicap->isChecked());
    QTest::mouseClick(handicap, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(qobject_cast<QCheckBox*>(qt.WidgetFor(points, CDlg_Display_Points::kIdScratch))->isChecked());
    // 0xBD is the one-half character, the display of the 1 that SetUp stored in the scratch cell.
    EXPECT_EQ(points.ItemText(CDlg_Display_Points::kIdCell[kA][0][0]), QString(QChar(0xBD)))
        << "the scratch half point";
    points.EndDialog(IDCANCEL);
}

}  // namespace
