#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

// Where the window stands after a command: a display shown anew opens at its first page, at the top; an
// edit leaves the window on the display it showed, at its page and scroll position.
namespace {

const QPoint kTop(0, 0);
const QPoint kScrolledDown(0, -9000);

// Four teams of three, one round; every display three pages long, in a window 400 by 300 pixels.
class ShownPlaceTest : public ViewCommandTest {
protected:
    ShownPlaceTest() {
        doc.m_Loading = FALSE;
        doc.m_Zoom = FALSE;
        UseEmptyPlayerDatabase();
        for (int mode = 0; mode <= static_cast<int>(DisplayMode::Juniors); ++mode)
            services.pages[static_cast<DisplayMode>(mode)] = 3;
        view.SetClientArea(QSize(400, 300), QPointF(96, 96));
        view.OnInitialUpdate();
    }

    // The display on page 2, scrolled well down, as a person leaves it before the next command.
    void ScrolledDownOn(DisplayMode mode) {
        view.ShowDisplay(mode);
        Paint();
        ASSERT_TRUE(router.Dispatch(ID_VIEW_NEXT_PAGE));
        view.ScrollToPosition(kScrolledDown);
        ASSERT_EQ(view.GetScrollPosition(), kScrolledDown);
    }
    void Paint() {
        RecordingDc screen;
        view.OnDraw(screen);
    }
    // Where the window stands, as one text for a failure to show.
    std::string Place() const {
        return QStringLiteral("mode %1, page %2, scroll %3")
            .arg(static_cast<int>(doc.m_DisplayMode))
            .arg(view.m_CurrentPage)
            .arg(view.GetScrollPosition().y())
            .toStdString();
    }
    static std::string At(DisplayMode mode, int page, QPoint scroll) {
        return QStringLiteral("mode %1, page %2, scroll %3")
            .arg(static_cast<int>(mode))
            .arg(page)
            .arg(scroll.y())
            .toStdString();
    }
};

struct Step {
    const char* name;
    int command;
    std::function<void(HeadlessHost&)> answers;
};

// Every command that shows a display opens it at the top of its first page, whatever the window showed
// and however far down: a short display (the accounts after a long recap) never opens on blank paper.
TEST_F(ShownPlaceTest, ADisplayShownAnewOpensAtTheTopOfItsFirstPage) {
    struct Case {
        Step step;
        DisplayMode shows;
    };
    const std::vector<Case> cases = {
        {{"accounts", ID_VIEW_ACCOUNTS, {}}, DisplayMode::Accounts},
        {{"standings", ID_VIEW_STANDINGS, {}}, DisplayMode::CurrentReport},
        {{"league details", ID_VIEW_LEAGUE_DETAILS, {}}, DisplayMode::LeagueDetails},
        {{"captains", ID_TEAM_CAPTAINS_LIST, {}}, DisplayMode::CaptainsList},
        {{"short team details", ID_TEAM_SHORT_DETAILS,
          [](HeadlessHost& host) {
              host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) {
                  DialogDriver user(d);
                  user.Select(CDlg_Select_Teams::kIdList, 1);
                  user.PressEnter();
              });
          }},
         DisplayMode::ItemList},
    };
    for (const DisplayMode from : {DisplayMode::RecapSheets, DisplayMode::Accounts}) {
        for (const Case& c : cases) {
            ScrolledDownOn(from);
            if (c.step.answers) c.step.answers(host);
            ASSERT_TRUE(router.Dispatch(c.step.command)) << c.step.name;
            EXPECT_EQ(Place(), At(c.shows, 1, kTop)) << c.step.name << " after " << static_cast<int>(from);
        }
    }
}

// An edit draws the display shown again where it was: the team renamed on the recap sheets it showed,
// a bowler renamed, the accounts posted to while the statement shows.
TEST_F(ShownPlaceTest, AnEditLeavesTheWindowOnItsDisplayAtItsPageAndScrollPosition) {
    struct Case {
        Step step;
        DisplayMode on;
    };
    const std::vector<Case> cases = {
        {{"team edit", ID_TEAM_EDIT,
          [](HeadlessHost& host) {
              host.ExpectDialog<CDlg_Select_Team>(
                  [](CDlg_Select_Team& d) { DialogDriver(d).DoubleClick(CDlg_Select_Team::kIdList, 1); });
              host.ExpectDialog<CDlg_Edit_Team>([](CDlg_Edit_Team& d) {
                  DialogDriver user(d);
                  user.Type(CDlg_Edit_Team::kIdName, QStringLiteral("Alley Cats"));
                  user.PressEnter();
              });
          }},
         DisplayMode::RecapSheets},
        {{"player edit", ID_PLAYER_EDIT,
          [](HeadlessHost& host) {
              host.ExpectDialog<CDlg_Select_Player>(
                  [](CDlg_Select_Player& d) { DialogDriver(d).DoubleClick(CDlg_Select_Player::kIdList, 0); });
              host.ExpectDialog<CDlg_Player_Edit>([](CDlg_Player_Edit& d) {
                  DialogDriver(d.m_Page1).Type(CDlg_Player_Edit_PP1::kIdSurname, QStringLiteral("Renamed"));
                  DialogDriver(d).PressEnter();
              });
          }},
         DisplayMode::RecapSheets},
        {{"league accounts", ID_LEAGUE_ACCOUNTS,
          [](HeadlessHost& host) {
              host.ExpectDialog<CDlg_Accounts_Admin>([](CDlg_Accounts_Admin& d) { DialogDriver(d).Click(IDOK); });
          }},
         DisplayMode::Accounts},
    };
    for (const Case& c : cases) {
        ScrolledDownOn(c.on);
        view.SaveBack();
        view.ScrollToPosition(kScrolledDown);
        c.step.answers(host);
        ASSERT_TRUE(router.Dispatch(c.step.command)) << c.step.name;
        EXPECT_EQ(Place(), At(c.on, 2, kScrolledDown)) << c.step.name;
        // Back still returns where the person came from.
        EXPECT_TRUE(view.m_BackAvailable) << c.step.name;
        view.ClearBack();
    }
    EXPECT_EQ(doc.FindTeam(2)->m_Name, QStringLiteral("Alley Cats"));
}

// A command that leaves another display in the document than the one shown (a picker closed without a
// choice on the display it would have filled) has it shown anew, not at the place of the one before.
TEST_F(ShownPlaceTest, ADisplayACommandFallsBackToIsShownAnew) {
    ScrolledDownOn(DisplayMode::ItemList);
    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) { DialogDriver(d).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_SHORT_DETAILS));
    EXPECT_EQ(Place(), At(DisplayMode::CurrentReport, 1, kTop));

    // Closed without a choice on another display, the picker leaves that display where it was.
    ScrolledDownOn(DisplayMode::Results);
    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& d) { DialogDriver(d).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_TEAM_SHORT_DETAILS));
    EXPECT_EQ(Place(), At(DisplayMode::Results, 2, kScrolledDown));
}

}  // namespace
