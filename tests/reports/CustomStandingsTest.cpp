#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "displays/Displays.h"
#include "displays/Pagination.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_CustomItem.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

using S = TeamStatColumn;

constexpr BYTE kScratch = 0;
constexpr BYTE kHandicap = 1;
constexpr BYTE kCombined = 2;
constexpr BYTE kPyramidScratch = 3;
constexpr BYTE kPyramidHandicap = 4;

// A league of four-player teams bowling three games a match, shown at 100 %; half points.
class CustomStandingsTest : public HeadlessUiTest {
protected:
    CustomStandingsTest() {
        shown.m_Printing = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_HandicapLeague = TRUE;
        shown.m_PlayersPerTeam = 4;
        shown.m_GamesPerMatch = 3;
    }

    // The evaluated figures of one team, each chosen so that every column's formula shows in its text.
    CTeam& SampleTeam() {
        CTeam& t = *shown.m_Teams.Emplace<CTeam>(QStringLiteral("Pins & <Needles>"), 1);
        t.m_League = &shown;
        t.m_GamesS = 6;
        t.m_GamesH = 3;
        t.m_PinsS = 4805;          // scratch pins of the scratch competition
        t.m_HandicapPinsH = 1100;  // scratch pins of the handicap competition
        t.m_PinsH = 1237;          // with handicap
        t.m_WonS = 15;
        t.m_LostS = 9;
        t.m_WonH = 8;
        t.m_LostH = 4;
        t.m_Points = 23;
        t.m_PointsLost = 13;
        t.m_PyramidWonS = 6;
        t.m_PyramidLostS = 2;
        t.m_PyramidWonH = 5;
        t.m_PyramidLostH = 3;
        t.m_DrawnS = 1;
        t.m_DrawnH = 2;
        t.m_TeamHighs = {850, 910, 2400, 2600};
        t.m_PinsAgainstS = 4770;
        t.m_GamesAgainstS = 6;
        t.m_PinsAgainstH = 1260;
        t.m_GamesAgainstH = 3;
        t.m_GamesWonS = 9;
        t.m_GamesLostS = 3;
        t.m_GamesWonH = 4;
        t.m_GamesLostH = 2;
        return t;
    }

    // The column's texts, drawn and in HTML, for one row.
    std::pair<QString, QString> Cell(BYTE stat, CTeam* team, BYTE basis, int position = 2) {
        CRepItem_CustomItem column(static_cast<TeamStatColumn>(stat), QStringLiteral("H"), 2, 50);
        column.m_Shown = &shown;
        column.m_pTeam = team;
        column.m_RowBasis = basis;
        column.m_Position = position;
        return {column.CellText(false), column.CellText(true)};
    }

    ShownLeague shown;
};

struct CellCase {
    BYTE stat;
    BYTE basis;
    const char* drawn;
    const char* html;  // null: as drawn
};

// Every column of the sample team; the working of each figure stands beside it.
TEST_F(CustomStandingsTest, EveryColumnShowsItsFigureOfTheTeam) {
    CTeam& team = SampleTeam();
    const CellCase cases[] = {
        {0, kHandicap, "", nullptr},                  // Space: no text
        {1, kHandicap, "2", nullptr},                 // the row's position
        {2, kHandicap, "Pins & <Needles>", nullptr},  // escaped only when written out
        {3, kHandicap, "4 ", nullptr},                // 8 half points won
        {4, kHandicap, "2 ", nullptr},                // 4 half points lost
        {5, kHandicap, "3", nullptr},                 // handicap games
        {6, kHandicap, "1100", nullptr},              // scratch pins of the handicap competition
        {7, kHandicap, "1237", nullptr},              // pins with handicap
        {8, kHandicap, "910", nullptr},               // high handicap game
        {9, kHandicap, "850", nullptr},               // high scratch game
        {10, kHandicap, "2600", nullptr},             // high handicap series
        {11, kHandicap, "2400", nullptr},             // high scratch series
        {12, kHandicap, "2", nullptr},                // drawn, handicap
        {13, kHandicap, "412", nullptr},              // (1237 + 1) / 3
        {14, kHandicap, "801", nullptr},              // (4805 + 3) / 6, always the scratch competition
        {15, kHandicap, "103", nullptr},              // 1237 / (3 x 4), truncated
        {16, kHandicap, "92", nullptr},               // (1100 + 6) / 12
        {17, kHandicap, "66.66", nullptr},            // 8 x 100 / 12 = 66.666.., cut to hundredths
        {18, kHandicap, "103.0", "103.1"},            // 12370 / 12 = 1030.8: drawn cuts, HTML rounds
        {19, kHandicap, "91.6", "91.7"},              // 11000 / 12 = 916.7
        {20, kHandicap, "103.08", nullptr},           // 123700 / 12 = 10308.3 either way
        {21, kHandicap, "91.66", "91.67"},            // 110000 / 12 = 9166.7
        {22, kHandicap, "1", nullptr},                // 3 games / 3 a match
        {23, kHandicap, "+6", nullptr},               // 801 - 4770 / 6 (795)
        {24, kHandicap, "-8", nullptr},               // 412 - (1260 + 1) / 3 (420)
        {25, kHandicap, "795", nullptr},              // opponents, scratch
        {26, kHandicap, "420", nullptr},              // opponents, handicap
        {27, kHandicap, "4\u00BD", nullptr},          // 9 half games
        {28, kHandicap, "1\u00BD", nullptr},          // 3 half games
        {29, kHandicap, "2 ", nullptr},               // 4
        {30, kHandicap, "1 ", nullptr},               // 2
        {31, kHandicap, "6\u00BD", nullptr},          // (8 + 5) / (3 / 3) = 13 half points
        {32, kHandicap, "5 ", nullptr},               // (15 + 6) / (6 / 3) = 10
        {33, kHandicap, "5\u00BD", nullptr},          // (15 + 8 + 6 + 5) / (9 / 3) = 11
        {34, kHandicap, "???", "01?"},                // the basis number in HTML
        {200, kHandicap, "???", "01?"},               // a code from a damaged file reads as Error
        // The scratch set.
        {3, kScratch, "7\u00BD", nullptr},  // 15
        {4, kScratch, "4\u00BD", nullptr},  // 9
        {5, kScratch, "6", nullptr},
        {6, kScratch, "4805", nullptr},
        {12, kScratch, "1", nullptr},
        {16, kScratch, "200", nullptr},      // (4805 + 12) / 24
        {17, kScratch, "62.50", nullptr},    // 1500 / 24
        {19, kScratch, "200.2", nullptr},    // 48050 / 24 = 2002.08
        {21, kScratch, "200.20", "200.21"},  // 480500 / 24 = 20020.8
        {34, kScratch, "???", "00?"},
        // The points of the other bases.
        {3, kCombined, "11\u00BD", nullptr},        // 23
        {4, kCombined, "6\u00BD", nullptr},         // 13
        {5, kCombined, "3", nullptr},               // the handicap set
        {3, kPyramidScratch, "3 ", nullptr},        // 6
        {4, kPyramidScratch, "1 ", nullptr},        // 2
        {5, kPyramidScratch, "6", nullptr},         // the scratch set
        {3, kPyramidHandicap, "2\u00BD", nullptr},  // 5
        {4, kPyramidHandicap, "1\u00BD", nullptr},  // 3
    };
    for (const CellCase& c : cases) {
        const auto [drawn, html] = Cell(c.stat, &team, c.basis);
        const QString expectedHtml = QString::fromUtf8(c.html ? c.html : c.drawn);
        EXPECT_EQ(drawn, QString::fromUtf8(c.drawn)) << "column " << int(c.stat) << " basis " << int(c.basis);
        EXPECT_EQ(html, expectedHtml) << "column " << int(c.stat) << " basis " << int(c.basis);
    }
}

// Nothing to divide by never faults: a team without games, and one with games but no points either way.
TEST_F(CustomStandingsTest, EmptyFiguresShowTheirZeroForms) {
    CTeam& team = *shown.m_Teams.Emplace<CTeam>(QStringLiteral("New"), 1);
    const CellCase cases[] = {
        {5, kHandicap, "0", nullptr},     {13, kHandicap, "0", nullptr},   {14, kHandicap, "0", nullptr},
        {15, kHandicap, "0", nullptr},    {16, kHandicap, "0", nullptr},   {17, kHandicap, " 0.00", nullptr},
        {18, kHandicap, "0.0", nullptr},  {19, kHandicap, "0.0", nullptr}, {20, kHandicap, "0.00", nullptr},
        {21, kHandicap, "0.00", nullptr}, {22, kHandicap, "0", nullptr},   {23, kHandicap, "0", nullptr},
        {31, kHandicap, "0 ", nullptr},   {32, kHandicap, "0 ", nullptr},  {33, kHandicap, "0 ", nullptr},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(Cell(c.stat, &team, c.basis).first, QString::fromUtf8(c.drawn)) << "column " << int(c.stat);

    // Games bowled but no points awarded either way: no share of them was won.
    team.m_GamesH = 3;
    EXPECT_EQ(Cell(17, &team, kHandicap).first, QStringLiteral(" 0.00"));
    // A league with no shape yet: no players per team and no games per match to divide by.
    shown.m_PlayersPerTeam = 0;
    shown.m_GamesPerMatch = 0;
    team.m_PinsH = 500;
    team.m_WonH = 4;
    EXPECT_EQ(Cell(15, &team, kHandicap).first, QStringLiteral("0"));
    EXPECT_EQ(Cell(18, &team, kHandicap).second, QStringLiteral("0.0"));
    EXPECT_EQ(Cell(22, &team, kHandicap).first, QStringLiteral("0"));
    EXPECT_EQ(Cell(31, &team, kHandicap).first, QStringLiteral("0 "));
}

// The worked example of the handicap player average in tenths: 3 games of 4 players.
TEST_F(CustomStandingsTest, PlayerAverageInTenthsRoundsOnlyInHtml) {
    CTeam& team = *shown.m_Teams.Emplace<CTeam>(QStringLiteral("T"), 1);
    team.m_GamesH = 3;
    team.m_PinsH = 1235;  // 12350 / 12 = 1029.2
    EXPECT_EQ(Cell(18, &team, kHandicap), std::make_pair(QStringLiteral("102.9"), QStringLiteral("102.9")));
    team.m_PinsH = 1237;  // 12370 / 12 = 1030.8: the remainder 10 reaches half of 12
    EXPECT_EQ(Cell(18, &team, kHandicap), std::make_pair(QStringLiteral("103.0"), QStringLiteral("103.1")));
}

TEST_F(CustomStandingsTest, TeamAverageDifferenceCarriesItsSign) {
    CTeam& team = *shown.m_Teams.Emplace<CTeam>(QStringLiteral("T"), 1);
    team.m_GamesS = team.m_GamesAgainstS = 2;
    team.m_PinsAgainstS = 1600;
    for (auto [pins, text] : {std::pair{1586u, "-7"}, std::pair{1600u, "0"}, std::pair{1610u, "+5"}}) {
        team.m_PinsS = pins;
        EXPECT_EQ(Cell(23, &team, kScratch).first, QString::fromLatin1(text));
    }
}

TEST_F(CustomStandingsTest, PointsInHundredthsUnderPetersenPoints) {
    CTeam& team = SampleTeam();
    shown.m_PetersenPoints.m_HandicapOn = TRUE;
    team.m_WonH = 1250;
    EXPECT_EQ(Cell(3, &team, kHandicap).first, QStringLiteral("12.50"));
}

TEST_F(CustomStandingsTest, PositionCountsWithinTheDivision) {
    CTeam& team = SampleTeam();
    team.m_Division = 2;
    shown.m_DivisionTables[EvaluationState::kDivisionCount + 2] = 3;
    EXPECT_EQ(Cell(1, &team, kHandicap, 4).first, QStringLiteral("4"));
    shown.m_Divisions = TRUE;
    EXPECT_EQ(Cell(1, &team, kHandicap, 4).first, QStringLiteral("1"));
    // A stored division beyond the table's places counts from the top.
    team.m_Division = 40;
    EXPECT_EQ(Cell(1, &team, kHandicap, 4).first, QStringLiteral("4"));
}

TEST_F(CustomStandingsTest, DefaultColumnsFillSevenInchesInBothSets) {
    for (BYTE basis : {kScratch, kHandicap, kCombined, kPyramidScratch, kPyramidHandicap}) {
        CRepItem_CustomStandings item;
        item.m_Basis = basis;
        item.m_DefaultsPending = TRUE;
        item.SetDefaultColumns();
        ASSERT_EQ(item.m_Columns.GetCount(), 12);
        int width = 0;
        for (const CRepItem_CustomItem* column : item.m_Columns) width += column->m_Width;
        EXPECT_EQ(width, 700) << "basis " << int(basis);
        const bool scratch = basis == kScratch || basis == kPyramidScratch;
        EXPECT_EQ(item.m_Columns[6]->m_StatId, scratch ? BYTE(S::Space) : BYTE(S::HcapPinfall));
        EXPECT_EQ(item.m_Columns[7]->m_Heading, scratch ? QStringLiteral("Pins") : QStringLiteral("PinsS"));
        EXPECT_EQ(item.m_Colour1st, RGB(128, 0, 0));
        EXPECT_EQ(item.m_HeaderFont.m_Height, -220);
        EXPECT_EQ(item.m_HeaderFont.m_Bold, 1);
        EXPECT_EQ(item.m_DetailFont.m_Bold, 0);
        EXPECT_FALSE(item.m_DefaultsPending);
    }
}

// ---- Tables of a small league: four teams in two divisions, a BYE team, one team omitted ----

class StandingsTableTest : public CustomStandingsTest {
protected:
    StandingsTableTest() {
        LeagueBuilder(shown).Teams(4, 4).ByeTeam().Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        shown.m_CurrentRound = 1;
        shown.m_NumRounds = 10;
        shown.m_Fixtures[0]->m_DateDue = CTime(2024, 9, 3, 19, 0, 0);
        shown.m_Fixtures[2]->m_DateDue = shown.m_Fixtures[3]->m_DateDue = CTime(2024, 9, 10, 19, 0, 0);
        // Scratch points decide the order: 1, 2, 3, 4.
        const int won[] = {20, 16, 10, 8};
        for (int i = 0; i < 4; ++i) {
            shown.m_Teams[i]->m_WonS = won[i];
            shown.m_Teams[i]->m_Name = QStringLiteral("Team %1").arg(QChar(u'A' + i));
        }
        item.m_Shown = &shown;
        item.m_Basis = kScratch;
        item.m_DefaultsPending = TRUE;
        item.SetDefaultColumns();
    }

    // Prepares the item as the report does and returns the generated rows.
    std::vector<CRepItem_CustomStandings*> Expand() {
        items.RemoveAll();
        item.ExpandRows(items);
        std::vector<CRepItem_CustomStandings*> rows;
        for (CRepItem* row : items) rows.push_back(dynamic_cast<CRepItem_CustomStandings*>(row));
        return rows;
    }

    CRepItem_CustomStandings item;
    ObjectList<CRepItem> items;
    RecordingDc dc;
};

TEST_F(StandingsTableTest, RowsFollowThePositionsWithoutTheByeTeam) {
    Show(shown, TRUE);
    const auto rows = Expand();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(rows[i]->m_Position, i + 1);
        EXPECT_EQ(rows[i]->RowTeam(), shown.m_Teams[i]);
        EXPECT_TRUE(rows[i]->m_Generated);
        EXPECT_FALSE(rows[i]->m_NewDivision);
        EXPECT_EQ(rows[i]->m_Columns.GetCount(), 12);
    }
    // The scratch table leaves the league showing scratch.
    EXPECT_FALSE(shown.m_HandicapCompetition);

    item.m_Basis = kHandicap;
    for (int i = 0; i < 4; ++i) shown.m_Teams[i]->m_WonH = 10 * (i + 1);
    const auto byHandicap = Expand();
    ASSERT_EQ(byHandicap.size(), 4u);
    EXPECT_EQ(byHandicap[0]->RowTeam(), shown.m_Teams[3]);
    EXPECT_TRUE(shown.m_HandicapCompetition);
}

TEST_F(StandingsTableTest, DivisionsStartLowerAndTakeThePositionColoursAgain) {
    shown.m_Divisions = TRUE;
    shown.m_Teams[2]->m_Division = shown.m_Teams[3]->m_Division = 2;
    shown.m_Teams[0]->m_Division = shown.m_Teams[1]->m_Division = 1;
    shown.m_Teams[4]->m_Division = 2;  // the BYE team
    shown.m_DivisionTables[EvaluationState::kDivisionCount + 2] = 2;
    item.m_Columns.RemoveAll();
    item.m_Columns.Emplace<CRepItem_CustomItem>(S::Position, QStringLiteral("Pos"), 0, 40);
    item.m_Columns.Emplace<CRepItem_CustomItem>(S::TeamName, QStringLiteral("Name"), 0, 190);
    const auto rows = Expand();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[1]->m_NewDivision);
    EXPECT_TRUE(rows[2]->m_NewDivision);
    EXPECT_FALSE(rows[3]->m_NewDivision);

    // A detail line is 125 % of 220 twips; the first row of a division is two lines.
    EXPECT_EQ(rows[1]->GetHeight(dc), -275);
    EXPECT_EQ(rows[2]->GetHeight(dc), -550);

    rows[2]->m_X = 720;
    rows[2]->m_Y = -3000;
    rows[2]->Draw(dc, PrintInfo{});
    // Drawn one line lower, numbered 1 within division 2, in the first position's colour.
    QStringList texts;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        texts << QStringLiteral("%1 %2,%3 #%4")
                     .arg(call.text)
                     .arg(call.points[0].x())
                     .arg(call.points[0].y())
                     .arg(call.state.textColour, 6, 16, QLatin1Char('0'));
    }
    EXPECT_EQ(texts, QStringList({"1 720,-3275 #000080", "Team C 1296,-3275 #000080"}));
    // The team's name leaves where it was drawn, for the right-click.
    ASSERT_EQ(shown.m_Teams[2]->m_Rects.size(), 1);
    const QRect rect = shown.m_Teams[2]->m_Rects[0];
    EXPECT_EQ(rect.left(), 1296);
    EXPECT_EQ(rect.right(), 1296 + 6 * 110);
    EXPECT_EQ(rect.top(), -3275);
    EXPECT_EQ(rect.bottom(), -3275 - 253);

    dc.Clear();
    rows[3]->Draw(dc, PrintInfo{});
    ASSERT_FALSE(dc.Calls().empty());
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) {
            EXPECT_EQ(call.state.textColour, RGB(0, 0, 128));
        }
}

TEST_F(StandingsTableTest, AnOmittedTeamKeepsItsPlaceButShowsNothing) {
    shown.m_Teams[1]->m_OmitFromStandings = TRUE;
    const auto rows = Expand();
    ASSERT_EQ(rows.size(), 4u);
    // Omitted teams take the last places.
    EXPECT_EQ(rows[3]->RowTeam(), shown.m_Teams[1]);
    EXPECT_EQ(rows[3]->GetHeight(dc), 0);
    rows[3]->Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Texts().isEmpty());
    HtmlWriter html;
    rows[3]->WriteHTML(html);
    EXPECT_TRUE(html.Html().isEmpty());
}

TEST_F(StandingsTableTest, ARowWhoseTeamHasGoneDrawsNothing) {
    const auto rows = Expand();
    ASSERT_EQ(rows.size(), 4u);
    shown.m_Teams.Remove(shown.m_Teams[1]);
    EXPECT_EQ(rows[1]->RowTeam(), nullptr);
    EXPECT_EQ(rows[1]->GetHeight(dc), 0);
    rows[1]->Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Texts().isEmpty());
}

TEST_F(StandingsTableTest, PyramidGapsAndUnknownBasesDropRowsQuietly) {
    // A pyramid order with a team left out (a negative pyramid tally places nobody) drops its rows quietly.
    item.m_Basis = kPyramidScratch;
    for (CTeam* team : shown.m_Teams) team->m_PyramidWonS = 5;
    shown.m_Teams[0]->m_PyramidWonS = -1;
    const auto rows = Expand();
    EXPECT_EQ(rows.size(), 3u);
    // A basis that no editor makes gives no rows and changes nothing.
    item.m_Basis = 9;
    Show(shown, TRUE);
    EXPECT_TRUE(Expand().empty());
    EXPECT_TRUE(shown.m_HandicapCompetition);
}

TEST_F(StandingsTableTest, CombinedTableAddsUpTheChosenPoints) {
    item.m_Basis = kCombined | CombinedSource::Scratch | CombinedSource::Handicap;
    shown.m_Teams[3]->m_WonH = 40;
    shown.m_Teams[3]->m_LostH = 6;
    const auto rows = Expand();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->RowTeam(), shown.m_Teams[3]);
    EXPECT_EQ(shown.m_Teams[3]->m_Points, 48);
    EXPECT_EQ(shown.m_Teams[3]->m_PointsLost, 6);
    EXPECT_EQ(rows[0]->m_Columns[3]->m_StatId, BYTE(S::PointsWon));
    rows[0]->m_Columns[3]->m_Shown = &shown;
    rows[0]->m_Columns[3]->m_pTeam = rows[0]->RowTeam();
    rows[0]->m_Columns[3]->m_RowBasis = kCombined;
    EXPECT_EQ(rows[0]->m_Columns[3]->CellText(false), QStringLiteral("24 "));
}

TEST_F(StandingsTableTest, TitlesFollowTheRoundAndTheSeason) {
    EXPECT_EQ(item.TitleText(), QStringLiteral("Scratch Standings after Round 1 of 10 on 03 Sep 24"));
    shown.m_CurrentRound = 7;  // no fixture of round 7: the last fixture's date
    EXPECT_EQ(item.TitleText(), QStringLiteral("Scratch Standings after Round 7 of 10 on 10 Sep 24"));
    shown.m_CurrentRound = 10;
    shown.m_SeasonComplete = TRUE;
    EXPECT_EQ(item.TitleText(), QStringLiteral("Final Scratch Standings. - 10 Sep 24"));

    shown.m_SeasonComplete = FALSE;
    shown.m_SplitsActive = TRUE;
    shown.m_NumSplits = 2;
    shown.m_CurrentSplitIndex = 1;
    shown.m_SplitStartRounds[1] = 6;
    shown.m_CurrentRound = 2;
    item.m_Basis = kPyramidHandicap;
    EXPECT_EQ(item.TitleText(),
              QStringLiteral("Pyramid Handicap Standings after Round 2 of 10. Split 1 of 2 on  10 Sep 24"));
    shown.m_CurrentRound = 5;
    EXPECT_EQ(item.TitleText(), QStringLiteral("Final Pyramid Handicap Standings. Split 1 of 2 on 10 Sep 24"));
    shown.m_LegacySplits = TRUE;
    shown.m_LegacySplitLength = 0;  // a length of 0 never ends a split
    EXPECT_EQ(item.TitleText(),
              QStringLiteral("Pyramid Handicap Standings after Round 5 of 10. Split 1 of 2 on  10 Sep 24"));

    // A league without fixtures has no date: the title ends before it.
    shown.m_SplitsActive = FALSE;
    shown.m_Fixtures.RemoveAll();
    EXPECT_EQ(item.TitleText(), QStringLiteral("Pyramid Handicap Standings after Round 5 of 10"));
}

TEST_F(StandingsTableTest, LayoutItemDrawsTheTitleAndTheHeadings) {
    item.m_X = 720;
    item.m_Y = -720;
    // 165 % and 135 % of the bold header font's 220 twips, 2 % more each for bold.
    EXPECT_EQ(item.GetHeight(dc), -367 - 301);
    item.Draw(dc, PrintInfo{});
    const QStringList texts = dc.Texts();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[0], QStringLiteral("Scratch Standings after Round 1 of 10 on 03 Sep 24"));
    EXPECT_EQ(texts.mid(1), QStringList({"Pos", "Name", "Won", "Lost", "Gms", "Pins", "Hgs", "Hss"}));
    // The title is centred on the page; the headings start at the left margin one title line lower.
    const RecordedCall* title = nullptr;
    const RecordedCall* pos = nullptr;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        if (!title)
            title = &call;
        else if (!pos)
            pos = &call;
    }
    ASSERT_TRUE(title && pos);
    EXPECT_EQ(title->points[0], QPoint(5760 - 50 * 55, -720));
    EXPECT_EQ(pos->points[0], QPoint(720, -720 - 367));

    // With no columns the title still stands, and the height is the same.
    item.m_Columns.RemoveAll();
    dc.Clear();
    EXPECT_EQ(item.GetHeight(dc), -367 - 301);
    item.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts().size(), 1);
}

TEST_F(StandingsTableTest, ATableWithoutColumnsHasNoBlankRowsUnderItsTitle) {
    item.m_Columns.RemoveAll();
    EXPECT_TRUE(Expand().empty());
    // The order is still taken: the league shows the competition of the table.
    Show(shown, TRUE);
    Expand();
    EXPECT_FALSE(shown.m_HandicapCompetition);
}

// An item of a fixed height: it fills the page down to where the table starts.
class Filler : public CRepItem {
public:
    explicit Filler(int height) : m_Height(height) {}
    int GetHeight(ReportDc&) override { return m_Height; }
    void Draw(ReportDc&, const PrintInfo&) override {}

private:
    int m_Height;
};

TEST_F(StandingsTableTest, ATitleWithoutRoomForItsFirstRowStartsTheNextPageWithIt) {
    // The title and headings take 668 twips, a row 275: after the filler there is room for the title
    // alone, 100 twips to spare.
    constexpr int kTitle = -367 - 301;
    constexpr int kFiller = kReportBottomLimit - kReportFirstItemTop - kTitle + 100;
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        ObjectList<CRepItem> page;
        page.Emplace<Filler>(kFiller);
        auto* title = page.Emplace<CRepItem_CustomStandings>();
        title->CopyFrom(item);
        title->m_Shown = &shown;
        title->ExpandRows(page);
        ASSERT_EQ(page.GetCount(), 2 + 4);
        StackedPaging paging;
        paging.headings = false;
        paging.keepWithFirstRow = keep;
        EXPECT_EQ(PaginateStacked(shown, page, dc, paging), 2);
        EXPECT_EQ(page[0]->m_Page, 1);
        EXPECT_EQ(title->m_Page, keep ? 2 : 1);
        EXPECT_EQ(page[2]->m_Page, 2);
        if (keep) {
            EXPECT_EQ(title->m_Y, kReportFirstItemTop);
        }
    }
}

TEST_F(StandingsTableTest, SpaceColumnsTakeTheirWidthButDrawNothing) {
    const auto rows = Expand();
    rows[0]->m_X = 720;
    rows[0]->m_Y = -2000;
    rows[0]->Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), QStringList({"1", "Team A", "10 ", "0 ", "0", "0", "0", "0"}));
    std::vector<int> starts;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) starts.push_back(call.points[0].x());
    // Columns start at 720 + the widths before them (hundredths of an inch, 14.4 twips each): Pos 720,
    // Name 720 + 50, Won 720 + 240 centred in 720 ("10 " is 330 wide), Lost and Gms likewise; Pins ends at
    // 720 + 520, Hgs at 720 + 610 and Hss at the right margin, 720 + 700 hundredths (each "0" 110 wide).
    EXPECT_EQ(starts,
              std::vector<int>({720, 1440, 4176 + 195, 4896 + 250, 5616 + 305, 8208 - 110, 9504 - 110, 10800 - 110}));
}

// The texts a context was given to draw and where, without the state changes around them.
QStringList DrawnTexts(const RecordingDc& dc) {
    QStringList drawn;
    for (const QString& line : dc.Log())
        if (line.startsWith(QStringLiteral("TextOut"))) drawn << line;
    return drawn;
}

TEST_F(StandingsTableTest, RowsDrawnOneAfterAnotherStandAsEachDrawnAlone) {
    // Long names and a heading wider than its column, so that the figures are fitted to the line.
    shown.m_Teams[0]->m_Name = QStringLiteral("Thursday Night Strike Force A");
    shown.m_Teams[1]->m_Name = QStringLiteral("Thursday Night Strike Force B");
    item.m_Columns[3]->m_Heading = QStringLiteral("Points Won");
    auto drawRow = [](CRepItem_CustomStandings& row, RecordingDc& on, int y) {
        row.m_X = 720;
        row.m_Y = y;
        row.Draw(on, PrintInfo{});
    };
    const auto rows = Expand();
    for (std::size_t k = 0; k < rows.size(); ++k) drawRow(*rows[k], dc, -2000 - 300 * static_cast<int>(k));
    const QStringList drawnTogether = DrawnTexts(dc);
    QStringList alone;
    const auto again = Expand();
    for (std::size_t k = 0; k < again.size(); ++k) {
        RecordingDc own;
        drawRow(*again[k], own, -2000 - 300 * static_cast<int>(k));
        alone << DrawnTexts(own);
    }
    EXPECT_EQ(drawnTogether, alone);
    EXPECT_EQ(drawnTogether.size(), 4 * 8);
}

// What a row's line is fitted from may change after another row was drawn on the same context, without
// the table being prepared again: the row then stands as it would on a context of its own.
TEST_F(StandingsTableTest, ARowWhoseLineChangedSinceTheLastRowDrawnFitsItsOwn) {
    struct Change {
        const char* what;
        void (*apply)(CRepItem_CustomStandings&);
    };
    const Change changes[] = {
        {"a wider column", [](CRepItem_CustomStandings& row) { row.m_Columns[0]->m_Width = 120; }},
        {"a longer heading",
         [](CRepItem_CustomStandings& row) { row.m_Columns[5]->m_Heading = QStringLiteral("Games Bowled"); }},
        {"a larger font", [](CRepItem_CustomStandings& row) { row.m_DetailFont.m_Height = -400; }},
        {"condensed figures", [](CRepItem_CustomStandings& row) { row.m_FigureStretch = 70; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto rows = Expand();
        ASSERT_EQ(rows.size(), 4u);
        RecordingDc first;
        rows[0]->m_X = rows[1]->m_X = 720;
        rows[0]->m_Y = rows[1]->m_Y = -2000;
        rows[0]->Draw(first, PrintInfo{});
        first.Clear();
        rows[1]->Draw(first, PrintInfo{});
        const QStringList before = DrawnTexts(first);
        change.apply(*rows[1]);
        first.Clear();
        rows[1]->Draw(first, PrintInfo{});
        RecordingDc own;
        rows[1]->Draw(own, PrintInfo{});
        EXPECT_EQ(DrawnTexts(first), DrawnTexts(own));
        // The change moves the row, or the check above shows nothing.
        EXPECT_NE(DrawnTexts(own), before);
    }
}

TEST_F(StandingsTableTest, FontsThatCannotBeMadeAreReportedAfterThePaintAndDrawingGoesOn) {
    item.m_HeaderFont.m_FaceName = QString(40, u'x');
    item.m_Y = -720;
    RecordingDc printer(true);
    item.Draw(printer, PrintInfo{});
    item.Draw(printer, PrintInfo{});
    EXPECT_FALSE(printer.Texts().isEmpty());
    shown.m_Printing = FALSE;
    item.Draw(dc, PrintInfo{});
    // No box opens inside the paint: each text waits, once, until the paint is over.
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(
        PendingReportNotices(),
        QStringList({QStringLiteral("Major system error. Unable to create printer Font for Custom Standings Hddr."),
                     QStringLiteral("Major system error. Unable to create screen Font for Custom Standings Hddr.")}));
    ShowReportNotices();
    EXPECT_EQ(host.ReportNotices().size(), 2u);
    EXPECT_TRUE(PendingReportNotices().isEmpty());
}

// The whole table of a four-team league as HTML, written out by hand from the cell format.
TEST_F(StandingsTableTest, HtmlOfAFourTeamLeague) {
    shown.m_Teams[0]->m_Name = QStringLiteral("Pins & Needles");
    shown.m_Teams[0]->m_GamesS = 6;
    shown.m_Teams[0]->m_PinsS = 4805;
    shown.m_Teams[0]->m_TeamHighs = {850, 910, 2400, 2600};
    const auto rows = Expand();
    HtmlWriter html;
    item.WriteHTML(html);
    for (CRepItem_CustomStandings* row : rows) row->WriteHTML(html);

    // Header cells are bold Arial 11 points in black; rows 1 to 3 take maroon, navy and green.
    auto cell = [](const char* align, bool bold, const char* colour, const char* text) {
        const QString a = QString::fromLatin1(align);
        QString s = QStringLiteral("<td align=%1>").arg(a);
        if (bold) s += QStringLiteral("<b>");
        s += QStringLiteral("<font face='Arial'><font color='#%1'><font SIZE=+1>%2</font></font></font>")
                 .arg(QString::fromLatin1(colour), QString::fromUtf8(text));
        // Left cells close bold and the cell on one line; the others break after the bold.
        if (a == QStringLiteral("left")) return s + (bold ? QStringLiteral("</b>") : QString()) + "</td>\n";
        if (bold) s += QStringLiteral("</b>\n");
        return s + (a == QStringLiteral("center") ? QStringLiteral("</td\n>") : QStringLiteral("</td>\n"));
    };
    auto row = [&](const char* colour, const char* pos, const char* name, const char* won, const char* lost,
                   const char* games, const char* pins, const char* hgs, const char* hss) {
        return QStringLiteral("<TR>") + cell("left", false, colour, pos) + cell("left", false, colour, name) +
               cell("center", false, colour, won) + cell("center", false, colour, lost) +
               cell("center", false, colour, games) + cell("right", false, colour, pins) +
               cell("right", false, colour, hgs) + cell("right", false, colour, hss) + QStringLiteral("</TR>");
    };
    const QString expected = QStringLiteral("<CENTER><TABLE WIDTH=\"100%\">\n<TR>") +
                             cell("center", true, "000000", "Scratch Standings after Round 1 of 10 on 03 Sep 24") +
                             QStringLiteral("</TR></TABLE></CENTER>\n<CENTER><TABLE WIDTH=\"100%\">\n<TR>") +
                             cell("left", true, "000000", "Pos") + cell("left", true, "000000", "Name") +
                             cell("center", true, "000000", "Won") + cell("center", true, "000000", "Lost") +
                             cell("center", true, "000000", "Gms") + cell("right", true, "000000", "Pins") +
                             cell("right", true, "000000", "Hgs") + cell("right", true, "000000", "Hss") +
                             QStringLiteral("</TR>") +
                             row("800000", "1", "Pins &amp; Needles", "10 ", "0 ", "6", "4805", "850", "2400") +
                             row("000080", "2", "Team B", "8 ", "0 ", "0", "0", "0", "0") +
                             row("008000", "3", "Team C", "5 ", "0 ", "0", "0", "0", "0") +
                             row("000000", "4", "Team D", "4 ", "0 ", "0", "0", "0", "0");
    EXPECT_EQ(html.Html(), expected);
}

TEST_F(StandingsTableTest, ReportPreparationPutsTheRowsRightAfterTheItem) {
    auto form = std::make_unique<CRepForm>();
    auto* table = form->m_Items.Emplace<CRepItem_CustomStandings>();
    table->CopyFrom(item);
    form->m_Items.Emplace<CRepItem>();
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    PrepareReport(shown, nullptr);
    ObjectList<CRepItem>& prepared = shown.m_pCurrentReport->m_Items;
    ASSERT_EQ(prepared.GetCount(), 6);
    EXPECT_EQ(prepared[0], table);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(prepared[i]->m_Generated);
    EXPECT_FALSE(prepared[5]->m_Generated);
    // A second preparation starts again from the layout's own items.
    PrepareReport(shown, nullptr);
    EXPECT_EQ(shown.m_pCurrentReport->m_Items.GetCount(), 6);
}

}  // namespace
