/*
 * Checks the Standings command and the right-click on names in the report it shows. The first test
 * follows the command from an empty document, where it is greyed, to a ready league, where it
 * resets display, page and Back. The second builds a report form with four high-score items, draws
 * it at two zooms and clicks where the names were drawn. Drawing has to come before clicking,
 * since it is the drawing that leaves the rectangles a click is tested against.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <memory>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Awards.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Starts with an empty document, so that a test can look at the command before there is a league;
// MakeReady then supplies one.
class StandingsCommandsTest : public HeadlessUiTest {
protected:
    StandingsCommandsTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    // A void function and not part of the constructor, because ASSERT_TRUE can only be used where
    // a plain return is allowed.
    void MakeReady() {
        doc.m_GamesPerMatch = 3;
        LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
        doc.m_Loading = FALSE;
        ASSERT_TRUE(doc.IsLeagueReady());
    }

    // The order of these members matters: the view is constructed from the document and the
    // router, so both must be built before it and destroyed after it.
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

TEST_F(StandingsCommandsTest, StandingsShowsTheCurrentReportFromPageOneAndClearsBack) {
    EXPECT_FALSE(router.Update(ID_VIEW_STANDINGS).enabled);  // no league yet
    MakeReady();
    // Display, page and Back are all set to something other than the expected result, so each
    // check below proves that the command wrote it.
    doc.m_DisplayMode = DisplayMode::Fixtures;
    view.m_CurrentPage = 3;
    view.m_BackAvailable = TRUE;
    CmdUI before = router.Update(ID_VIEW_STANDINGS);
    EXPECT_TRUE(before.owned);
    EXPECT_TRUE(before.enabled);
    EXPECT_FALSE(before.checked);
    EXPECT_EQ(before.text.value_or(QString()), "Standings");

    ASSERT_TRUE(router.Dispatch(ID_VIEW_STANDINGS));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_TRUE(router.Update(ID_VIEW_STANDINGS).checked);
}

// A right-click on a name that a high-score item drew selects that bowler or team and opens its menu,
// on the plain and on the zoomed screen.
TEST_F(StandingsCommandsTest, RightClickingANameInEachTableFindsItsRecord) {
    MakeReady();
    LeagueBuilder(doc).Played(1, 1).RosterLineup(1, 1).Scores(1, 1, 0,
                                                              {{200, 210, 220}, {150, 150, 150}, {140, 140, 140}});
    doc.FindPlayer(1)->m_FullName = QStringLiteral("Ann Player");
    // Agrees with the scores above: 200 + 210 + 220 = 630 pins in 3 games, an average of 210.00,
    // which is the text looked for in the individual table.
    doc.FindPlayer(1)->m_PinsS = 630;
    doc.FindPlayer(1)->m_GamesS = 3;
    doc.m_ScratchLeague = TRUE;
    doc.m_Teams.GetAt(0)->m_Name = QStringLiteral("Top Team");
    doc.m_Teams.GetAt(0)->m_TeamHighs = {630, 0, 0, 0};
    // Called after the pins, games and team highs are in place, so that the positions take them
    // into account.
    ComputeAwardPositions(doc);
    auto form = std::make_unique<CRepForm>();
    auto* players = form->m_Items.Emplace<CRepItem_HiPlayers>();
    // A 0 marks a column in use. The three tables use columns 0, 1 and 2 in turn, and the settings
    // indexed below belong to that column.
    players->m_ColUnused = {0, 1, 1, 1};
    players->m_ColStat[0] = CRepItem_HiPlayers::Average;
    players->m_ColSex[0] = 3;
    players->m_NumberToList = 1;
    auto* teams = form->m_Items.Emplace<CRepItem_HiTeam>();
    teams->m_ColUnused = {1, 0, 1, 1};
    teams->m_NumberToList = 1;
    auto* week = form->m_Items.Emplace<CRepItem_HiWeek>();
    week->m_ColUnused = {1, 1, 0, 1};
    week->m_ColSex[2] = 3;
    week->m_ColTeam[2] = TRUE;
    week->m_NumberToList = 1;
    auto* best = form->m_Items.Emplace<CRepItem_best>();
    best->m_NumberToList = 1;
    best->m_Game = 1;
    // The document owns the form from here on; the local pointer is empty after the move, so the
    // items have to be set up before this line.
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.SetClientArea(QSize(3000, 4000), QPointF(96.0, 96.0));
    ASSERT_TRUE(router.Dispatch(ID_VIEW_STANDINGS));

    for (int zoom : {100, 150}) {
        SCOPED_TRACE(zoom);
        doc.m_Zoom = TRUE;
        doc.m_ZoomPercent = zoom;
        RecordingDc screen;
        // Drawn again at each zoom, because both the name rectangles and the mapping to pixels
        // depend on it.
        view.OnDraw(screen);
        // Near the far corner of the rectangle each name leaves: 1900 by 190 twips of the page from its
        // top-left, shown at the zoom like the text (a rectangle the screen did not scale would miss the
        // click at 150 %).
        auto clickOn = [&](const QString& text) -> QPoint {
            // At 96 dots an inch a pixel is 15 twips at 100 % and 10 at 150 %, so the offset of
            // 1900 by 190 twips becomes 190 by 19 pixels at the larger zoom. Y is negative because
            // the page runs downwards from zero.
            for (const RecordedCall& call : screen.Calls())
                if (call.text.endsWith(text)) return view.LogicalToDevice().map(call.points.at(0) + QPoint(1900, -190));
            ADD_FAILURE() << "not drawn: " << text.toStdString() << "\n" << screen.Texts().join("\n").toStdString();
            return {};
        };
        struct Case {
            QString text;
            bool team;
        };
        // The individual table, the team table, the round table's team column, the best game's name.
        const Case cases[] = {
            {"210.00  Ann Player", false}, {"630  Top Team", true}, {"Top Team", true}, {"Ann Player", false}};
        for (const Case& c : cases) {
            // Both selections are cleared, so that a hit from the case before cannot pass for this
            // one.
            doc.m_pSelectedTeam = nullptr;
            doc.m_pSelectedPlayer = nullptr;
            host.ExpectContextMenu(0);
            view.OnRButtonDown(clickOn(c.text), QPoint());
            if (c.team)
                EXPECT_EQ(doc.m_pSelectedTeam, doc.m_Teams.GetAt(0)) << c.text.toStdString();
            else
                EXPECT_EQ(doc.m_pSelectedPlayer, doc.FindPlayer(1)) << c.text.toStdString();
        }
    }
}

}  // namespace
