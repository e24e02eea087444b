#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DrawnTexts.h"
#include "ReportTestSupport.h"
#include "league/CFixture.h"
#include "league/FixtureSlotFlags.h"
#include "platform/RecordingDc.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CLeagueStats.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"
#include "support/RenderedPage.h"

namespace {

constexpr BYTE kPercent = 0, kTotal = 1, kAverage = 2;
constexpr BYTE kMale = 0, kFemale = 1, kJunior = 2, kAllSexes = 3;
constexpr BYTE kScratch = 0, kHcap = 1;
constexpr BYTE kEveryGame = 0, kSeries = 1, kGame2 = 3, kGame3 = 4;

struct Row {
    BYTE measure, sex, category, basis, game;
    WORD low, high;
};

// Two teams of two, three games, a handicap league. Rounds 1 and 8 (outside the range 3 to 7) are
// bowled all in 250s; round 3 by both sides, rounds 5 and 7 by side A only:
//   round 3  A: P1 (male, category A, hcp 10) 200 150 210   P2 (female, category B, hcp 20) 120 130 140
//            B: P3 (male) 180 190 300                       P4 (a robot, male) 100 100 100
//   round 5  A: P3 205 [non-qualifying] 195                 P4 110 110 110
//   round 7  A: P1 190 200 [defaulted]                      P2 [blind 125] 135 [defaulted]
// Counted games: 12 + 5 + 3 = 20. Scratch pins: 1920 + 730 + 525 = 3175. Handicap pins add P1's 10 on
// 3 + 2 games and P2's 20 on 3 + 1: 3175 + 90 + 40 = 3305. Series: round 3's four, P4's of round 5 and
// P1's of round 7 (a defaulted game does not stop it) = 6.
class AnalysisTest : public FileVersionTest {
protected:
    AnalysisTest() {
        shown.m_GamesPerMatch = 3;
        shown.m_HandicapLeague = TRUE;
        shown.m_Printing = TRUE;
        LeagueBuilder b(shown);
        b.Teams(2, 2).Round(1, {{1, 2}}).Round(3, {{1, 2}}).Round(5, {{2, 1}}).Round(7, {{1, 2}}).Round(8, {{1, 2}});
        for (BYTE round : {1, 3, 5, 7, 8}) b.RosterLineup(round, 1);
        for (BYTE round : {1, 8}) {
            b.Played(round, 1);
            for (int side : {0, 1}) b.Scores(round, 1, side, {{250, 250, 250}, {250, 250, 250}});
        }
        shown.m_Players[0]->m_AverageCategory = 1;
        shown.m_Players[1]->m_Status = PlayerStatus::Female;
        shown.m_Players[1]->m_AverageCategory = 2;
        shown.m_Players[3]->m_RobotNumber = 1;

        b.Played(3, 1)
            .Scores(3, 1, 0, {{200, 150, 210}, {120, 130, 140}})
            .Scores(3, 1, 1, {{180, 190, 300}, {100, 100, 100}});
        CFixture& r3 = *shown.FindFixture(3, 1);
        for (int g = 0; g < 3; ++g) {
            r3.m_Handicap[g][0][0] = 10;
            r3.m_Handicap[g][0][1] = 20;
        }

        CFixture& r5 = *shown.FindFixture(5, 1);
        r5.m_PlayedA = 1;
        b.Scores(5, 1, 0, {{205, 0, 195}, {110, 110, 110}});
        r5.m_SlotFlagsA[0] = FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, 1);

        CFixture& r7 = *shown.FindFixture(7, 1);
        r7.m_PlayedA = 1;
        b.Scores(7, 1, 0, {{190, 200, 0}, {125, 135, 0}});
        r7.m_DefaultedA = DefaultedGames::Game3;
        r7.m_SlotFlagsA[1] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 0);
        for (int g = 0; g < 3; ++g) {
            r7.m_Handicap[g][0][0] = 10;
            r7.m_Handicap[g][0][1] = 20;
        }

        item.m_Shown = &shown;
        item.m_LeagueBasis = 1;
        item.m_FromRound = 3;
        item.m_ToRound = 7;
    }

    void SetRow(int r, const Row& row) {
        const auto i = static_cast<std::size_t>(r);
        item.m_RowEnabled[i] = 1;
        item.m_RowMeasure[i] = row.measure;
        item.m_RowSex[i] = row.sex;
        item.m_RowCategory[i] = row.category;
        item.m_RowBasis[i] = row.basis;
        item.m_RowGame[i] = row.game;
        item.m_RowLow[i] = row.low;
        item.m_RowHigh[i] = row.high;
    }

    // The rows the drawing and HTML tests show.
    void SetTwoRows() {
        SetRow(0, {kPercent, kMale, 0, kScratch, kEveryGame, 200, 300});
        SetRow(3, {kAverage, kAllSexes, 0, kScratch, kEveryGame, 0, 0});
    }

    ShownLeague shown;
    CRepItem_Analysis1 item;
};

TEST_F(AnalysisTest, TotalsCountEveryGameOfTheRangeByItsFlags) {
    const CLeagueStats stats(&shown, item);
    EXPECT_EQ(stats.m_GamesBowled, 20);
    EXPECT_EQ(stats.m_ScratchPins, 3175);
    EXPECT_EQ(stats.m_HandicapPins, 3305);
    EXPECT_EQ(stats.m_BlindGames, 1);      // P2's first of round 7
    EXPECT_EQ(stats.m_DefaultedGames, 2);  // game 3 of round 7, both positions
    EXPECT_EQ(stats.m_CompositeGames, 1);  // P3's second of round 5
    EXPECT_EQ(stats.m_SeriesCount, 6);

    // A scratch league adds no handicap pins.
    shown.m_HandicapLeague = FALSE;
    EXPECT_EQ(CLeagueStats(&shown, item).m_HandicapPins, 0);

    // A first round after the last counts nothing; so does a range nobody bowled in.
    item.m_FromRound = 7;
    item.m_ToRound = 3;
    EXPECT_EQ(CLeagueStats(&shown, item).m_GamesBowled, 0);
    item.m_FromRound = 9;
    item.m_ToRound = 9;
    EXPECT_EQ(CLeagueStats(&shown, item).m_GamesBowled, 0);
}

TEST_F(AnalysisTest, RowsCountTheirBowlersGamesAndBands) {
    struct Case {
        Row row;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        // Male games 200-300: P1 200 and 210, P3 300 (round 3); P3 205; P1 200 (round 7): 5 of 20.
        {{kPercent, kMale, 0, kScratch, kEveryGame, 200, 300}, "Percentage Male Scratch Games 200 - 300.", "25.00"},
        // With handicap, 200-210 takes both ends: P1 210 (round 3), P3 205, P1 200 and 210 (round 7).
        {{kTotal, kAllSexes, 0, kHcap, kEveryGame, 200, 210}, "Total Hcap Games 200 - 210.", "4"},
        // 3175 pins over 20 games: 158.75, one decimal truncated.
        {{kAverage, kAllSexes, 0, kScratch, kEveryGame, 500, 600}, "Average Scratch Games.", "158.7"},
        // The robot's six games count in a game row.
        {{kTotal, kAllSexes, 0, kScratch, kEveryGame, 100, 110}, "Total Scratch Games 100 - 110.", "6"},
        // Series: 560, 390 and 670 of round 3 and P1's 390 of round 7; never the robot's two.
        {{kTotal, kAllSexes, 0, kScratch, kSeries, 0, 1000}, "Total Scratch Series 0 - 1000.", "4"},
        // Third games: four of round 3 and two of round 5, over the six series.
        {{kPercent, kAllSexes, 0, kScratch, kGame3, 0, 300}, "Percentage Scratch 3rd Game 0 - 300.", "100.00"},
        // P2's one series, 390 + 3 x 20.
        {{kAverage, kFemale, 2, kHcap, kSeries, 0, 0}, "Average Female Category-B Hcap Series.", "450.0"},
        // Category A is P1 alone: 200, 210 of round 3 and 200 of round 7 in the band.
        {{kTotal, kMale, 1, kScratch, kEveryGame, 200, 300}, "Total Male Category-A Scratch Games 200 - 300.", "3"},
        // Nobody is a junior.
        {{kTotal, kJunior, 0, kScratch, kEveryGame, 0, 300}, "Total Junior Scratch Games 0 - 300.", "0"},
        {{kAverage, kJunior, 3, kScratch, kGame2, 0, 0}, "Average Junior Category-C Scratch 2nd Game.", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        item.m_RowEnabled = {};
        SetRow(4, c.row);
        const CLeagueStats stats(&shown, item);
        EXPECT_EQ(stats.GetRowCaption(4), QString::fromLatin1(c.caption));
        EXPECT_EQ(stats.m_RowText[4], QString::fromLatin1(c.text));
        EXPECT_TRUE(stats.m_RowText[3].isEmpty());  // a disabled row has no text
    }
}

TEST_F(AnalysisTest, NothingCountedReadsAsZeroInEachMeasure) {
    item.m_FromRound = 9;
    item.m_ToRound = 9;
    SetRow(0, {kTotal, kAllSexes, 0, kScratch, kEveryGame, 0, 300});
    SetRow(1, {kAverage, kAllSexes, 0, kScratch, kEveryGame, 0, 0});
    SetRow(2, {kPercent, kAllSexes, 0, kScratch, kEveryGame, 0, 300});
    SetRow(3, {kPercent, kAllSexes, 0, kScratch, kSeries, 0, 1000});
    const CLeagueStats stats(&shown, item);
    EXPECT_EQ(stats.m_RowText[0], "0");
    EXPECT_EQ(stats.m_RowText[1], "0.0");
    // Percentages of no games and of no series: no share, five wide as every percentage.
    EXPECT_EQ(stats.m_RowText[2], " 0.00");
    EXPECT_EQ(stats.m_RowText[3], " 0.00");
}

TEST_F(AnalysisTest, AGameTheLeagueDoesNotBowlCountsNothingOverTheSeries) {
    ShownLeague twoGames;
    twoGames.m_GamesPerMatch = 2;
    LeagueBuilder(twoGames).Teams(2, 1).Round(1, {{1, 2}}).RosterLineup(1, 1).Played(1, 1);
    LeagueBuilder(twoGames).Scores(1, 1, 0, {{180, 220, 250}}).Scores(1, 1, 1, {{150, 160, 250}});
    item.m_Shown = &twoGames;
    item.m_FromRound = 1;
    item.m_ToRound = 1;
    SetRow(0, {kPercent, kAllSexes, 0, kScratch, kGame3, 0, 300});
    SetRow(1, {kPercent, kAllSexes, 0, kScratch, kGame2, 200, 300});
    const CLeagueStats stats(&twoGames, item);
    EXPECT_EQ(stats.m_SeriesCount, 2);
    EXPECT_EQ(stats.m_RowCount[0], 0);  // the third cell's 250s are never read
    EXPECT_EQ(stats.m_RowText[0], " 0.00");
    EXPECT_EQ(stats.m_RowText[1], "50.00");  // 220 of the two second games, over two series
}

TEST_F(AnalysisTest, SettingsOutsideTheirTablesCountNothingAndHaveNoWord) {
    // A measure past Average: "???", and no measure word and no band.
    SetRow(0, {7, kMale, 0, kScratch, kEveryGame, 0, 300});
    // A sex past All takes everyone: the 20 counted games.
    SetRow(1, {kTotal, 9, 0, kScratch, kEveryGame, 0, 300});
    // A game past Game 4 is offered nothing; its caption has no game word.
    SetRow(2, {kTotal, kAllSexes, 0, kScratch, 6, 0, 300});
    // A category no bowler has, and a basis past Handicap.
    SetRow(3, {kTotal, kAllSexes, 9, 4, kEveryGame, 0, 300});
    const CLeagueStats stats(&shown, item);
    EXPECT_EQ(stats.m_RowText[0], "???");
    EXPECT_EQ(stats.GetRowCaption(0), "Male Scratch Games.");
    EXPECT_EQ(stats.m_RowText[1], "20");
    EXPECT_EQ(stats.GetRowCaption(1), "Total Scratch Games 0 - 300.");
    EXPECT_EQ(stats.m_RowText[2], "0");
    EXPECT_EQ(stats.GetRowCaption(2), "Total Scratch  0 - 300.");
    EXPECT_EQ(stats.m_RowText[3], "0");
    EXPECT_EQ(stats.GetRowCaption(3), "Total Games 0 - 300.");
    // Rows are only read within the ten.
    EXPECT_EQ(stats.GetRowCaption(10), QString());
}

TEST_F(AnalysisTest, TitlesNameTheBasisAndTheRange) {
    EXPECT_EQ(item.TitleText(), "Handicap League Statistics for Round 3 thru round 7");
    item.m_LeagueBasis = 0;
    item.m_ToRound = 3;
    EXPECT_EQ(item.TitleText(), "Scratch League Statistics for Round 3");
}

TEST_F(AnalysisTest, DrawsTitleTotalsAndRowsDownTheirColumns) {
    SetTwoRows();
    item.m_SpaceAfter = 10;  // 144 twips
    item.m_Y = -1000;
    RecordingDc dc(true);
    // Title 125 % of 200; lines 115 %: six totals (a handicap league), the gap, two rows.
    EXPECT_EQ(item.GetHeight(dc), -250 - 6 * 230 - 144 - 2 * 230);
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});

    const QString title = QStringLiteral("Handicap League Statistics for Round 3 thru round 7");
    EXPECT_EQ(WhereDrawn(dc, title), QPoint(5760 - RecordedWidth(title) / 2, -1000));
    const char* captions[] = {"Total Pins Scratch", "Total Pins Handicap",   "Total Games Bowled",
                              "Total Blind Games",  "Total Defaulted Games", "Total Composite Games"};
    const char* values[] = {"3175", "3305", "20", "1", "2", "1"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(captions[i]);
        const int y = -1250 - 230 * i;
        EXPECT_EQ(WhereDrawn(dc, QString::fromLatin1(captions[i])), QPoint(3456, y));
        const QString value = QString::fromLatin1(values[i]);
        const std::vector<DrawnText> drawn = DrawnTexts(dc);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& d) {
            return d.text == value && d.at == QPoint(8064 - RecordedWidth(value), y);
        }));
    }
    // The rows start below the gap.
    const int rowY = -1250 - 6 * 230 - 144;
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Percentage Male Scratch Games 200 - 300.")), QPoint(2880, rowY));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("25.00")), QPoint(8640 - RecordedWidth("25.00"), rowY));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Average Scratch Games.")), QPoint(2880, rowY - 230));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("158.7")).y(), rowY - 230);

    // Without the totals block there is neither it nor its gap; a scratch league has one totals line less.
    item.m_IncludeGeneralStats = 0;
    EXPECT_EQ(item.GetHeight(dc), -250 - 2 * 230);
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Average Scratch Games.")).y(), -1000 - 250 - 230);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Total Pins Scratch")), QPoint(-1, -1));
    item.m_IncludeGeneralStats = 1;
    item.m_SpaceAfter = 0;
    shown.m_HandicapLeague = FALSE;
    EXPECT_EQ(item.GetHeight(dc), -250 - 5 * 230 - 2 * 230);
}

// At a large detail font each block's figures end as far right as its widest caption needs, no further
// than the margin; where not even the narrowest captions fit before them there, the captions are condensed
// alike and the one too long goes on over a second line, its figure on the last. Nothing overprints or
// leaves the margin, and every figure is drawn whole.
TEST_F(AnalysisTest, AtALargeFontFiguresMoveRightAndALongCaptionTakesASecondLine) {
    SetTwoRows();
    item.m_SpaceAfter = 0;
    item.m_DetailFont.m_Height = -480;
    item.m_DetailFont.m_PointSize = 24;
    item.m_Y = -1000;
    RecordingDc dc(true);
    // Title 250; lines 115 % of 480: six totals, the first row's caption over two lines, the second row.
    EXPECT_EQ(item.GetHeight(dc), -250 - 9 * 552);
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(Overprints(dc), QStringList());
    EXPECT_EQ(PastTheMargins(dc), QStringList());
    // "Total Pins Handicap" and its 3305, an em apart, set where the totals' figures end.
    const int totalsRight = 3456 + 19 * 240 + 480 + 4 * 240;
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Total Pins Handicap")), QPoint(3456, -1250 - 552));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("3305")), QPoint(totalsRight - 4 * 240, -1250 - 552));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("20")), QPoint(totalsRight - 2 * 240, -1250 - 2 * 552));
    // The rows' figures at the margin; 36 letters at 75 % fit before them.
    const int rowY = -1250 - 6 * 552;
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Percentage Male Scratch Games 200 -")), QPoint(2880, rowY));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("300.")), QPoint(2880, rowY - 552));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("25.00")), QPoint(10800 - 5 * 240, rowY - 552));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Average Scratch Games.")), QPoint(2880, rowY - 2 * 552));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("158.7")), QPoint(10800 - 5 * 240, rowY - 2 * 552));
}

// The zoomed screen is the page, larger: the item measures and draws there what it draws on paper, and the
// screen's context scales it all, the gap included.
TEST_F(AnalysisTest, TheZoomedScreenDrawsWhatPaperDoes) {
    SetTwoRows();
    item.m_SpaceAfter = 10;
    shown.m_Zoom = TRUE;
    shown.m_ZoomPercent = 150;
    QStringList logs[2];
    int heights[2] = {};
    for (const BOOL printing : {TRUE, FALSE}) {
        shown.m_Printing = printing;
        RecordingDc dc(printing != FALSE);
        heights[printing] = item.GetHeight(dc);
        dc.Clear();
        item.Draw(dc, PrintInfo{1, 1});
        logs[printing] = dc.Log();
    }
    // 200 twips: title 250, lines 230, the gap 144.
    EXPECT_EQ(heights[TRUE], -250 - 8 * 230 - 144);
    EXPECT_EQ(heights[FALSE], heights[TRUE]);
    EXPECT_EQ(logs[FALSE], logs[TRUE]);
    EXPECT_FALSE(logs[TRUE].isEmpty());
}

TEST_F(AnalysisTest, AnOlderRecordLeavesItsGapInsideTheHeight) {
    SetTwoRows();
    // The record as version 56 held it: the gap's word, the last, had not come yet.
    const QByteArray current = StoreRecord(item);
    CRepItem_Analysis1 read;
    ReadRecord(read, current.left(current.size() - 2), 56);
    EXPECT_EQ(read.m_SpaceAfter, 5);
    read.m_Shown = &shown;
    RecordingDc dc(true);
    // 5 hundredths of an inch: 72 twips, below the six totals and above the two rows.
    EXPECT_EQ(read.GetHeight(dc), -250 - 8 * 230 - 72);
    dc.Clear();
    read.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Percentage Male Scratch Games 200 - 300.")).y(), -250 - 6 * 230 - 72);
}

// A typewriter face whose cell is much taller than its size: the height takes in the last line's cell whole,
// the last of the totals or of the rows, so that the next item never prints over it.
TEST_F(AnalysisTest, ATallCellFaceKeepsTheLastLineInsideTheHeight) {
    struct Case {
        BYTE totals;
        bool rows;
    };
    for (const Case& c : {Case{1, false}, Case{1, true}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "totals " << int(c.totals) << ", rows " << c.rows);
        item.m_IncludeGeneralStats = c.totals;
        item.m_RowEnabled = {};
        if (c.rows) SetTwoRows();
        SetTallCellFace(item.m_DetailFont);
        EXPECT_EQ(TextsBelowItsHeight(item, CFontData{}), QStringList{});
    }
}

TEST_F(AnalysisTest, ColumnsFromAFileMeasureAndDrawAsOneColumn) {
    SetTwoRows();
    RecordingDc dc(true);
    const int oneColumn = item.GetHeight(dc);
    for (WORD columns : {1, 2, 7}) {
        item.m_Columns = columns;
        EXPECT_EQ(item.GetHeight(dc), oneColumn) << columns;
    }
}

TEST_F(AnalysisTest, HtmlWritesTheTitleTableThenTotalsAndRows) {
    SetTwoRows();
    HtmlWriter html;
    item.WriteHTML(html);
    const QString cell = QStringLiteral("<font face='Arial'><font color='#000000'>%1</font></font>");
    auto left = [&](const char* text) { return QStringLiteral("<td align=left>") + cell.arg(text) + "</td>\n"; };
    auto right = [&](const char* text) { return QStringLiteral("<td align=right>") + cell.arg(text) + "</td>\n"; };
    auto line = [&](const char* caption, const char* value) {
        return QStringLiteral("<TR>\n") + left(caption) + right(value) + "</TR>\n";
    };
    const QString expected = QStringLiteral("<CENTER><TABLE BORDER=0 COLS=1 WIDTH=100% ><TR>\n<td align=center>") +
                             cell.arg("Handicap League Statistics for Round 3 thru round 7") +
                             "</td\n></TR>\n</TABLE></CENTER>\n"
                             "<CENTER><TABLE BORDER=0 COLS=2 WIDTH=50% >" +
                             line("Total Pins Scratch", "3175") + line("Total Pins Handicap", "3305") +
                             line("Total Games Bowled", "20") + line("Total Blind Games", "1") +
                             line("Total Defaulted Games", "2") + line("Total Composite Games", "1") +
                             "</TABLE></CENTER>\n<CENTER><TABLE BORDER=0 COLS=2 WIDTH=80% >" +
                             line("Percentage Male Scratch Games 200 - 300.", "25.00") +
                             line("Average Scratch Games.", "158.7") + "</TABLE></CENTER>\n";
    EXPECT_EQ(html.Html(), expected);

    // Without rows the totals' table is the last.
    item.m_RowEnabled = {};
    html.Clear();
    item.WriteHTML(html);
    EXPECT_EQ(html.Html().count(QStringLiteral("<TABLE")), 2);
    EXPECT_TRUE(html.Html().endsWith(line("Total Composite Games", "1") + "</TABLE></CENTER>\n"));
}

}  // namespace
