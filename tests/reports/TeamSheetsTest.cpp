// The team details block and the team graph page.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "DrawnTexts.h"
#include "SheetLeague.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/CTime.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_TeamDets.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "reports/lists/TeamPageFont.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

constexpr int kTop = -720;
// The pages' Arial of 172 twips is 206 twips high on the recording context (no external leading).
constexpr int kLine = 206;

// The sheet league, with team 2 bowling 150 a game.
class TeamSheetTest : public HeadlessUiTest {
protected:
    TeamSheetTest() {
        BuildSheetLeague(shown);
        LeagueBuilder build(shown);
        for (BYTE round = 1; round <= 4; ++round)
            build.Scores(round, 1, CFixture::kSideB,
                         {{150, 150, 150}, {150, 150, 150}, {150, 150, 150}, {150, 150, 150}});
        team = shown.FindTeam(1);
    }
    CFixture& Match(BYTE round) { return *shown.FindFixture(round, 1); }

    ShownLeague shown;
    RecordingDc dc{true};
    CTeam* team = nullptr;
};

// ---- Team details ----

class TeamDetailsTest : public TeamSheetTest {
protected:
    TeamDetailsTest() {
        item.m_Shown = &shown;
        item.m_pTeam = team;
        item.m_X = 720;
        item.m_Y = kTop;
        team->m_Captain = 2;
        team->m_OrderA = 3;
        team->m_GamesH = 12;
        team->m_PinsH = 9600;
        team->m_WonH = 15;
        shown.m_Players[0]->m_Pin = 1234;
    }
    void Draw() {
        dc.Clear();
        item.Draw(dc, PrintInfo{});
    }
    static constexpr int kCaptions = kTop - kLine - kLine / 2;
    static constexpr int kFirstTeamLine = kCaptions - kLine - kLine / 10;

    CRepItem_TeamDets item;
};

TEST_F(TeamDetailsTest, HeadingAndTheTeamLinesOfTheCompetitionsRun) {
    Draw();
    EXPECT_EQ(TextsAt(dc, kTop), (QStringList{"[#1] Team 1", "Tuesday League", "Quorvel 2.0"}));
    EXPECT_EQ(WhereDrawn(dc, "[#1] Team 1").x(), 5760 - RecordedWidth("[#1] Team 1", 172) / 2);
    EXPECT_EQ(TextsAt(dc, kCaptions), (QStringList{"Pos.", "Avg.", "Games", "Pins", "Hi Game", "Hi Series", "Points"}));
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine), (QStringList{"Handicap", "3", "200.0", "12", "9600", "0", "0", "7\u00BD"}));
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine - kLine).first(), "Scratch");
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine - kLine)[2], "  0.0");  // no games yet
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine - 4 * kLine).last(), "% Played(H)");

    shown.m_ScratchLeague = FALSE;
    Draw();
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine).first(), "Handicap");
    EXPECT_EQ(TextsAt(dc, kFirstTeamLine - 3 * kLine).last(), "% Played");
    EXPECT_EQ(WhereDrawn(dc, "Scratch"), QPoint(-1, -1));
}

TEST_F(TeamDetailsTest, BowlerLinesMarkTheCaptainAndSkipRobotsAndUnknownMembers) {
    CPlayer& first = *shown.m_Players[0];
    first.m_EnteringAverage = 1625;
    first.m_Handicap = 31;
    first.m_GamesH = 2;
    first.m_PinsH = 340;
    shown.m_GamesWithEnteringAverage = 3;
    CPlayer& third = *shown.m_Players[2];
    third.m_EnteringAverage = 1500;
    third.m_GamesH = 6;
    third.m_PinsH = 1020;
    shown.m_Players[3]->m_RobotNumber = 1;
    team->m_Members.insert(2, 99);  // names nobody
    Draw();
    const int heading = kFirstTeamLine - 4 * kLine;
    EXPECT_EQ(TextsAt(dc, heading), (QStringList{"Players", "P.I.N.", "Hcap", "Avg", "Ent. Avg", "Diff", "Games",
                                                 "Pins", "Hi Gme.", "Hi Series", "% Played(H)"}));
    const int line1 = heading - kLine;
    const QStringList firstLine = TextsAt(dc, line1);
    EXPECT_EQ(firstLine.mid(0, 4), (QStringList{"Forename1 Surname1", "1234", "31", "e"}));
    // Under the games the league bowls with entering averages, his average is the entering one.
    EXPECT_EQ(firstLine.mid(4, 5), (QStringList{"2", "340", "162.5", "162.5", "  0.0"}));
    EXPECT_EQ(TextsAt(dc, line1 - kLine).mid(0, 2), (QStringList{"*Forename2 Surname2", "__"}));
    EXPECT_EQ(TextsAt(dc, line1 - 2 * kLine).mid(0, 9),
              (QStringList{"Forename3 Surname3", "__", "0", "6", "1020", "150.0", "170.0", " 20.0", "0"}));
    EXPECT_TRUE(TextsAt(dc, line1 - 3 * kLine).isEmpty());  // the robot and number 99 take no line
    // No entering average: an empty "Diff" cell and no marker.
    EXPECT_FALSE(TextsAt(dc, line1 - kLine).contains("e"));
    EXPECT_EQ(TextsAt(dc, line1 - kLine)[2], "0");
    EXPECT_EQ(TextsAt(dc, line1 - kLine)[5], "  0.0");
    // The names are where the right-click finds their bowlers.
    ASSERT_EQ(first.m_Rects.size(), 1);
    EXPECT_EQ(first.m_Rects[0], QRect(QPoint(2160, line1), QPoint(4160, line1 - kLine)));

    shown.m_TeamHandicap = TRUE;
    Draw();
    EXPECT_FALSE(TextsAt(dc, heading).contains("Hcap"));
    EXPECT_EQ(TextsAt(dc, line1).mid(0, 3), (QStringList{"Forename1 Surname1", "1234", "2"}));
}

TEST_F(TeamDetailsTest, HeightSharesThePageBetweenTheItemsOfAPage) {
    const struct {
        BYTE perPage;
        int height;
    } cases[] = {{1, -15840}, {2, -7560}, {3, -4800}, {4, -3420}, {0, -15840}, {7, -15840}};
    for (const auto& c : cases) {
        shown.m_RecapSheetsPerPage = c.perPage;
        EXPECT_EQ(item.GetHeight(dc), c.height) << int(c.perPage);
    }
}

// ---- Team graph ----

class TeamGraphTest : public TeamSheetTest {
protected:
    TeamGraphTest() {
        LeagueBuilder build(shown);
        // Team totals: round 1 800, 799, 798 (series 2397); round 2 799, 799, 798 (2396).
        build.Scores(1, 1, CFixture::kSideA, {{200, 200, 200}, {200, 200, 200}, {200, 200, 199}, {200, 199, 199}});
        build.Scores(2, 1, CFixture::kSideA, {{200, 200, 200}, {200, 200, 200}, {200, 200, 199}, {199, 199, 199}});
        // Round 3: game 2 defaulted; round 4: only the opponents have bowled.
        build.Scores(3, 1, CFixture::kSideA, {{150, 0, 150}, {150, 0, 150}, {150, 0, 150}, {150, 0, 150}});
        Match(3).m_DefaultedA = DefaultedGames::Game2;
        for (int i = 0; i < 4; ++i) Match(3).m_Handicap[0][0][i] = 10;
        Match(4).m_PlayedA = 0;
        Match(1).m_HandicapPointsA = 6;
        team->m_SeasonGamesH = 8;
        team->m_HandicapPinsH = 5591;
        item.m_Shown = &shown;
        item.m_pTeam = team;
        item.m_X = 720;
        item.m_Y = kTop;
    }
    void Draw() {
        dc.Clear();
        item.Draw(dc, PrintInfo{});
    }
    static constexpr int kFigures = kTop - 2 * kLine;
    static constexpr int kFrameBottom = kFigures - 3000;
    static constexpr int kCaptions = kFrameBottom - kLine;
    static constexpr int kFirstRow = kCaptions - kLine;

    CRepItem_TeamGraphic item;
};

TEST_F(TeamGraphTest, RowsMarkHighTotalsDefaultsAndMatchesNotBowled) {
    Show(shown, FALSE);
    Draw();
    EXPECT_EQ(shown.m_HandicapCompetition, FALSE);
    EXPECT_EQ(TextsAt(dc, kTop), (QStringList{"Team 1", "Tuesday League", "Quorvel 2.0"}));
    EXPECT_EQ(TextsAt(dc, kFigures), (QStringList{"Games", "8"}));
    EXPECT_EQ(TextsAt(dc, kFigures - kLine), (QStringList{"Pins", "5591"}));
    EXPECT_EQ(TextsAt(dc, kCaptions), (QStringList{"Rnd", "Date", "Pts", "G1", "Hcp", "G2", "Hcp", "G3", "Hcp", "Ser",
                                                   "Hcp", "Pins", "Opponents"}));
    const int row1 = kFirstRow;
    const int row2 = kFirstRow - kLine;
    const int row3 = kFirstRow - 2 * kLine;
    const int row4 = kFirstRow - 3 * kLine;
    EXPECT_EQ(TextsAt(dc, row1), (QStringList{"1", "07 Jan 25", "3 ", "800", "800", "799", "799", "798", "798", "2397",
                                              "2397", "2397", "Team 2"}));
    EXPECT_EQ(ColourAt(dc, row1, "800"), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(dc, row1, "799"), RGB(0, 0, 0));
    EXPECT_EQ(ColourAt(dc, row1, "2397"), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(dc, row2, "2396"), RGB(0, 0, 0));
    EXPECT_EQ(TextsAt(dc, row2)[11], "4793");  // the Pins column runs on
    EXPECT_EQ(TextsAt(dc, row3), (QStringList{"3", "21 Jan 25", "0 ", "600", "640", "Def", "600", "600", "1200", "1240",
                                              "5993", "Team 2"}));
    EXPECT_EQ(TextsAt(dc, row4), (QStringList{"4", "28 Jan 25", "Not Played"}));
    EXPECT_EQ(WhereDrawn(dc, "Not Played").x(), 2700);
    // The next round is listed too, on its due date.
    EXPECT_EQ(TextsAt(dc, row4 - kLine), (QStringList{"5", "04 Feb 25", "Not Played"}));
    EXPECT_TRUE(TextsAt(dc, row4 - 2 * kLine).isEmpty());
}

TEST_F(TeamGraphTest, ChartCountsTheGamesShownAndDrawsTheirLines) {
    Draw();
    // Eight games: six of 798-800 (band 7 for four bowlers: 700-799, band 8: 800-899) and two of 600.
    auto bandCount = [&](int band) { return TextsAt(dc, kFigures - (12 - band) * 250 + 225); };
    EXPECT_EQ(bandCount(8), QStringList{"1"});
    EXPECT_EQ(bandCount(7), QStringList{"5"});
    EXPECT_EQ(bandCount(6), QStringList{"2"});
    EXPECT_EQ(TextsAt(dc, kFigures + 93), QStringList{"1200"});  // the top label: 300 a bowler
    std::vector<const RecordedCall*> lines;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::Polyline) lines.push_back(&call);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0]->points.size(), 8u);
    EXPECT_EQ(lines[0]->points[1].x() - lines[0]->points[0].x(), 7200 / 7);
    EXPECT_EQ(lines[0]->points[0].y(), kFrameBottom + 10 * 200);
    EXPECT_EQ(lines[0]->points[6].y(), kFrameBottom + 10 * 150);
    EXPECT_EQ(lines[1]->state.pen, (ReportPen{PenStyle::Solid, 2, RGB(255, 0, 0)}));
    EXPECT_EQ(lines[1]->points[7].y(), kFrameBottom + 10 * ((200 + 199 + 199 + 199 + 199 + 199 + 150 + 150) / 8));
}

// At every zoom the line, the bars and the labels share the box's scale: a team game sits on the tick
// labelled with its total, and each label stands between the bar above its tick and the one below. The
// chart draws the page's twips at every zoom; the screen's context scales them.
TEST_F(TeamGraphTest, TheChartKeepsOneScaleAtEveryZoom) {
    for (int zoom : {100, 150, 200}) {
        shown.m_Printing = FALSE;
        shown.m_Zoom = TRUE;
        shown.m_ZoomPercent = zoom;
        Draw();
        // The ticks: short level lines of the tick length, top (1200, 300 a bowler) to bottom (0).
        std::vector<QPoint> ticks;
        std::vector<const RecordedCall*> bars;
        const RecordedCall* games = nullptr;
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation == DcOperation::LineTo && call.points[0].y() == call.points[1].y()) {
                if (call.state.pen.width == 72)
                    bars.push_back(&call);
                else if (call.points[1].x() - call.points[0].x() == 100)
                    ticks.push_back(call.points[0]);
            }
            if (call.operation == DcOperation::Polyline && !games) games = &call;
        }
        ASSERT_EQ(ticks.size(), 13u) << zoom;
        ASSERT_EQ(bars.size(), 3u) << zoom;
        ASSERT_NE(games, nullptr);
        // Round 1, game 1: 800 for four bowlers, on the fifth tick from the top; round 3, game 1: 600.
        EXPECT_EQ(games->points[0].y(), ticks[4].y()) << zoom;
        EXPECT_EQ(games->points[6].y(), ticks[6].y()) << zoom;
        EXPECT_EQ(TextsAt(dc, ticks[4].y() + 93), QStringList{"800"}) << zoom;

        RecordingDc measure;
        measure.SelectFont(TeamPageFont(false));
        const int ascent = measure.GetTextMetrics().ascent;
        for (const RecordedCall* bar : bars) {
            const int barTop = bar->points[0].y() + bar->state.pen.width / 2;
            const int barBottom = bar->points[0].y() - bar->state.pen.width / 2;
            for (std::size_t k = 0; k < ticks.size(); ++k) {
                const int labelTop = ticks[k].y() + 93;
                const int baseline = labelTop - ascent;
                EXPECT_TRUE(labelTop <= barBottom || baseline >= barTop) << zoom << " tick " << k;
            }
        }
    }
}

TEST_F(TeamGraphTest, ASideWithNothingBowledAddsNoRowAndNothingToTheChart) {
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 4; ++i) Match(2).m_Score[g][0][i] = 0;
    Draw();
    EXPECT_EQ(TextsAt(dc, kFirstRow - kLine).first(), "3");
    std::vector<const RecordedCall*> lines;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::Polyline) lines.push_back(&call);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points.size(), 5u);
    EXPECT_EQ(TextsAt(dc, kFigures - 12 * 250 + 225), QStringList{});  // band 0 stays empty
}

TEST_F(TeamGraphTest, FivePinTotalsGoInTheTopBand) {
    shown.m_FivePinRules = TRUE;
    for (int i = 0; i < 4; ++i) Match(1).m_Score[0][0][i] = 450;
    Draw();
    EXPECT_EQ(CRepItem_TeamGraphic::BandOf(1800, 4), 12);
    EXPECT_EQ(CRepItem_TeamGraphic::BandOf(1299, 4), 12);
    EXPECT_EQ(CRepItem_TeamGraphic::BandOf(1199, 4), 11);
    EXPECT_EQ(TextsAt(dc, kFigures + 225), QStringList{"1"});
    EXPECT_EQ(TextsAt(dc, kFirstRow)[3], "1800");
}

TEST_F(TeamGraphTest, NoGamesOfTheSeasonShowTheFiguresOnly) {
    team->m_SeasonGamesH = 0;
    Draw();
    EXPECT_EQ(TextsAt(dc, kFigures - 5 * kLine), (QStringList{"Hi Series(S)", "0"}));
    EXPECT_EQ(WhereDrawn(dc, "Rnd"), QPoint(-1, -1));
    EXPECT_TRUE(std::none_of(dc.Calls().begin(), dc.Calls().end(),
                             [](const RecordedCall& c) { return c.operation == DcOperation::LineTo; }));
}

TEST_F(TeamGraphTest, MatchListIsByDateUpToTheNextRoundsNight) {
    Match(1).m_DatePlayedA = SheetNight(3) + CTimeSpan(0, 1, 0, 0);  // round 1 bowled late
    const auto matches = item.ListMatches();
    std::vector<int> rounds;
    for (const auto& m : matches) rounds.push_back(m.fixture->m_Round);
    // Round 4's side A has not bowled: its row takes the due date. Round 5 is the cut-off itself.
    EXPECT_EQ(rounds, (std::vector<int>{2, 3, 1, 4, 5}));
    EXPECT_EQ(matches[2].date, SheetNight(3) + CTimeSpan(0, 1, 0, 0));
    EXPECT_EQ(Match(1).m_DatePlayedA, SheetNight(3) + CTimeSpan(0, 1, 0, 0));
}

// A long season: every match a line of its own, the table carried over to a second page below its captions.
TEST(TeamGraphLongSeason, MatchesPastTheBottomCarryOverToASecondPage) {
    ShownLeague shown;
    BuildLongSeason(shown);
    shown.m_Teams[0]->m_SeasonGamesS = 61;
    shown.m_Teams[0]->m_SeasonGamesH = 61;
    CRepItem_TeamGraphic graph;
    graph.m_Shown = &shown;
    graph.m_pTeam = shown.m_Teams[0];
    graph.m_Y = kTop;
    RecordingDc dc(true);
    const std::vector<int> breaks = graph.PageBreaks(dc);
    ASSERT_EQ(breaks.size(), 1U);
    graph.m_EndRow = breaks[0];
    graph.Draw(dc, PrintInfo{});
    // Every match a line of its own, down to the last line above the bottom.
    const int firstRow = kTop - 2 * kLine - 3000 - 2 * kLine;
    EXPECT_EQ(WhereDrawn(dc, "1").y(), firstRow);
    const int rowStep = WhereDrawn(dc, "2").y() - firstRow;
    EXPECT_LT(rowStep, 0);
    const int lastY = WhereDrawn(dc, QString::number(breaks[0])).y();
    EXPECT_EQ(lastY, firstRow + (breaks[0] - 1) * rowStep);
    EXPECT_GE(lastY + rowStep, kReportBottomLimit);
    EXPECT_LT(lastY + 2 * rowStep, kReportBottomLimit);
    EXPECT_EQ(WhereDrawn(dc, QString::number(breaks[0] + 1)), QPoint(-1, -1));

    graph.m_FirstRow = breaks[0];
    graph.m_EndRow = -1;
    dc.Clear();
    graph.Draw(dc, PrintInfo{});
    // Below the captions, from the match the first page left off at to the last.
    const int captions = WhereDrawn(dc, "Rnd").y();
    EXPECT_EQ(captions, kTop - 2 * kLine);
    EXPECT_EQ(WhereDrawn(dc, QString::number(breaks[0] + 1)).y(), captions - kLine);
    EXPECT_EQ(WhereDrawn(dc, "61").y(), captions - kLine + (60 - breaks[0]) * rowStep);
}

}  // namespace
