/*
 * Runs the league details command against a league built in memory, checking first the state its
 * menu item reports and then the page it draws. The fixture ties one document, router and view
 * together: a command dispatched to the router reaches the view, which changes the document's
 * display mode and draws into a recording context whose texts are compared. The item is disabled
 * until the league is ready, so both tests call MakeReady before they use the display.
 */
#include <gtest/gtest.h>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CQuorvelDoc.h"
#include "platform/RecordingDc.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

class LeagueDetailsCommandsTest : public HeadlessUiTest {
protected:
    LeagueDetailsCommandsTest() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        doc.m_Zoom = FALSE;
    }

    void MakeReady() {
        LeagueBuilder(doc).Teams(4, 4).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        ASSERT_TRUE(doc.IsLeagueReady());
    }

    // Each call asks with a fresh CmdUI, so no enabled or checked state carries over from an
    // earlier query.
    CmdUI Update() {
        CmdUI ui(ID_VIEW_LEAGUE_DETAILS);
        view.OnUpdateCommand(ui);
        return ui;
    }

    // The view is built from the document and the router, so both are declared before it and
    // outlive it.
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

TEST_F(LeagueDetailsCommandsTest, MenuItemIsEnabledWhenReadyAndCheckedWhileShown) {
    CmdUI idle = Update();
    EXPECT_EQ(idle.text, "League Details");
    EXPECT_FALSE(idle.enabled);

    MakeReady();
    CmdUI ready = Update();
    EXPECT_TRUE(ready.enabled);
    EXPECT_FALSE(ready.checked);

    // Set directly, without the command, so the check mark is seen to follow the display mode
    // alone.
    doc.m_DisplayMode = DisplayMode::LeagueDetails;
    EXPECT_TRUE(Update().checked);
}

TEST_F(LeagueDetailsCommandsTest, CommandShowsTheLeaguesSetUpAndClearsBack) {
    MakeReady();
    doc.m_HandicapLeague = TRUE;
    doc.m_ScratchLeague = TRUE;
    doc.m_GamesPerMatch = 3;
    doc.m_PresidentName = QStringLiteral("Ann Carter");
    // Another display, a way back and page 2: each differs from what is expected after the
    // command, so none of those checks can pass by standing still.
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    view.m_BackAvailable = TRUE;
    view.m_CurrentPage = 2;

    ASSERT_TRUE(router.Dispatch(ID_VIEW_LEAGUE_DETAILS));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::LeagueDetails);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_EQ(view.m_CurrentPage, 1);

    RecordingDc screen;
    view.OnDraw(screen);
    const QStringList texts = screen.Texts();
    // Three games at 1 point each and 2 for the series make the total of 5; the last two texts
    // begin the block that follows.
    const QStringList expected = {"Handicap Points  (Fours) ",
                                  "Team - Points per game",
                                  "1, 1, 1",
                                  "Team - Points per series",
                                  "2",
                                  "Total Points per match - Handicap",
                                  "5",
                                  "Points",
                                  "Team - Points per game"};
    const qsizetype start = texts.indexOf(expected.front());
    // A heading that was not drawn gives -1; the test then stops here and prints every text the
    // page held.
    ASSERT_GE(start, 0) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.mid(start, expected.size()), expected);
    // The heading and the officers come first.
    EXPECT_EQ(texts.front(), "League Setup Details");
    EXPECT_LT(texts.indexOf("Ann Carter"), start);
}

}  // namespace
