#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ReportTestSupport.h"
#include "evaluation/Awards.h"
#include "league/AwardIndex.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/PlayerStatus.h"
#include "platform/RecordingDc.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

using HP = CRepItem_HiPlayers;

// The texts an item drew, each as `x,y "text"`.
QStringList DrawnTexts(CRepItem& item, bool printing = true) {
    RecordingDc dc(printing);
    item.Draw(dc, PrintInfo{1, 1});
    QStringList texts;
    for (const RecordedCall& call : dc.Calls())
        if (!call.text.isEmpty())
            texts
                << QStringLiteral("%1,%2 \"%3\"").arg(call.points.at(0).x()).arg(call.points.at(0).y()).arg(call.text);
    return texts;
}

std::string Lines(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toStdString();
}

// A left cell in the default report font, as the export writes it.
std::string Cell(const char* text) {
    return std::string("<td align=left><font face='Arial'><font color='#000000'>") + text + "</font></font></td>\n";
}

QString Html(CRepItem& item) {
    HtmlWriter html;
    item.WriteHTML(html);
    return html.Html();
}

// Two teams of three bowling three games a match, printed (so at 100 %), running both competitions.
class HighScoreItemsTest : public HeadlessUiTest {
protected:
    HighScoreItemsTest() {
        shown.m_GamesPerMatch = 3;
        LeagueBuilder(shown).Teams(2, 3).Round(1, {{1, 2}});
        shown.m_Printing = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_HandicapLeague = TRUE;
        shown.m_CurrentRound = 1;
    }

    CPlayer& Player(int number) { return *shown.FindPlayer(static_cast<WORD>(number)); }

    // An individual table at the layout's first place, its columns as given and the rest unused.
    std::unique_ptr<HP> Table(std::initializer_list<std::array<BYTE, 4>> columns, BYTE rows = 3) {
        auto item = std::make_unique<HP>();
        item->m_Shown = &shown;
        item->m_X = 720;
        item->m_Y = -720;
        item->m_NumberToList = rows;
        item->m_ColUnused = {1, 1, 1, 1};
        std::size_t i = 0;
        for (const auto& [stat, basis, sex, category] : columns) {
            item->m_ColUnused[i] = 0;
            item->m_ColStat[i] = stat;
            item->m_ColBasis[i] = basis;
            item->m_ColSex[i] = sex;
            item->m_ColCategory[i] = category;
            ++i;
        }
        return item;
    }

    ShownLeague shown;
};

TEST_F(HighScoreItemsTest, FourColumnsPrintedStandAtTheirEdgesUnderTheirHeadings) {
    CPlayer& junior = Player(4);
    junior.m_Status = PlayerStatus::Junior;
    junior.m_AverageCategory = 1;
    auto table =
        Table({{HP::Game, 1, 0, 0}, {HP::Series, 0, 1, 2}, {HP::MostImproved, 0, 3, 0}, {HP::PctWins, 0, 2, 1}});
    RecordingDc dc(true);
    // A 10-point plain font makes lines of 230 twips: one heading line and three rows.
    EXPECT_EQ(table->GetHeight(dc), -920);
    EXPECT_EQ(table->m_ActiveColumns, 0);  // the stored count stays as it was: the flags say what is shown
    EXPECT_EQ(table->ColumnLefts(), (std::array<int, 4>{720, 3384, 5904, 8568}));  // 5616 - 2232, 10800 - 2232

    junior.m_WinsS = 13;  // half wins in 10 games: 13 x 50000 / 10 = 65000, (65000 + 5) / 10 = 6500
    junior.m_GamesS = 10;
    table->Prepare();
    const QStringList texts = DrawnTexts(*table);
    EXPECT_EQ(Lines(texts.mid(0, 4)),
              Lines(QStringList{"720,-720 \"High Game Hcp (M)\"", "3384,-720 \"High Series Scr (F2)\"",
                                "5904,-720 \"Most Improved  (All)\"", "8568,-720 \"High Pct Wins (J1)\""}));
    // Too long for its column in these metrics, the cell draws its figure whole and fits the name after it.
    EXPECT_TRUE(texts.contains("8568,-950 \" 65.00  \"")) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("9368,-950 \"Forename4 Surname4\"")) << texts.join('\n').toStdString();
}

// The zoomed screen places the columns as paper does: its context scales the page.
TEST_F(HighScoreItemsTest, ColumnEdgesFollowTheShownCountAtEveryZoom) {
    struct Case {
        std::array<BYTE, 4> unused;
        bool zoomed;
        std::array<int, 4> lefts;
    };
    const Case cases[] = {
        {{0, 1, 1, 1}, false, {4644, 0, 0, 0}},         // 5760 - 1116
        {{1, 0, 1, 0}, false, {0, 2724, 0, 6564}},      // 3840 - 1116, 7680 - 1116
        {{0, 0, 1, 0}, false, {972, 4644, 0, 8316}},    // m - 2232 - 1440, m, m + 1440 + 2232
        {{0, 0, 0, 0}, true, {720, 3384, 5904, 8568}},  // 5616 - 2232, 10800 - 2232, on the zoomed screen too
    };
    for (const Case& c : cases) {
        auto table = Table({});
        table->m_ColUnused = c.unused;
        shown.m_Printing = c.zoomed ? FALSE : TRUE;
        shown.m_Zoom = TRUE;
        shown.m_ZoomPercent = 150;
        EXPECT_EQ(table->ColumnLefts(), c.lefts);
    }
}

// A team table whose headings are given, to stand in for the longest any filter makes.
class HeadedTeamTable : public CRepItem_HiTeam {
public:
    QString FullHeading(std::size_t column) const override { return headings[column]; }
    std::array<QString, kColumnCount> headings;
};

// A heading too wide for its column even at 75 % takes room from the column beside it, which moves aside;
// where the line cannot give every heading its room, the columns stay and the headings break between their
// words onto a second line that the table's height counts. No heading is cut. In these metrics a character
// is 100 twips wide, 75 at the narrowest.
TEST_F(HighScoreItemsTest, AHeadingTooWideForItsColumnIsNeverCut) {
    const QString wide = QStringLiteral("Aaaaa Bbbbb Ccccc Ddddd Eeeee Fffff Ggg");  // 39: 2925 at 75 %
    const QString words = QStringLiteral("Aaaaa Bbbbb Ccccc Ddddd Eeeee Fffff Ggggg Hhhhh");
    struct Case {
        std::array<QString, 4> headings;
        int height;
        QStringList headingTexts;
    };
    const Case cases[] = {
        // The first column's slot is 2520: the second column starts 2925 and a gap of 144 after it.
        {{wide, "Bb", "Cc", "Dd"}, -230, {"720,-720 \"" + wide + "\"", "3789,-720 \"Bb\""}},
        // Four such headings need more than the line: each breaks after 29 characters (2175 at 75 %).
        {{words, words, words, words},
         -460,
         {"720,-720 \"Aaaaa Bbbbb Ccccc Ddddd Eeeee\"", "720,-950 \"Fffff Ggggg Hhhhh\"",
          "3384,-720 \"Aaaaa Bbbbb Ccccc Ddddd Eeeee\""}},
    };
    for (const Case& c : cases) {
        HeadedTeamTable table;
        table.m_Shown = &shown;
        table.m_X = 720;
        table.m_Y = -720;
        table.m_NumberToList = 0;
        table.headings = c.headings;
        table.Prepare();
        RecordingDc dc(true);
        EXPECT_EQ(table.GetHeight(dc), c.height);
        const QStringList texts = DrawnTexts(table);
        for (const QString& heading : c.headingTexts) EXPECT_TRUE(texts.contains(heading)) << Lines(texts);
        EXPECT_FALSE(texts.join(u' ').contains(u'\u2026')) << Lines(texts);
    }
}

TEST_F(HighScoreItemsTest, HeadingsFollowTheCompetitionsTheLeagueRuns) {
    struct Case {
        BYTE stat;
        BYTE basis;
        BOOL scratch;
        BOOL handicap;
        const char* heading;
    };
    const Case cases[] = {
        {HP::Game, 1, TRUE, TRUE, "High Game Hcp"},
        {HP::Game, 1, TRUE, FALSE, "High Game"},      // no handicap: shown as scratch, named plainly
        {HP::Game, 0, FALSE, TRUE, "High Game Scr"},  // handicap only: the basis still names it
        {HP::Series, 1, FALSE, TRUE, "High Series Hcp"},
        {HP::Average, 1, TRUE, TRUE, "High Average"},
        {HP::MostImproved, 1, TRUE, TRUE, "Most Improved "},
        {HP::GamesOverAverage, 1, TRUE, TRUE, "Most Games > Av Hcp"},
        {HP::MostWins, 0, TRUE, TRUE, "Most Wins Scr"},
        {HP::MostWins, 0, FALSE, TRUE, "Most Wins"},
        {HP::PctWins, 0, TRUE, TRUE, "High Pct Wins"},
        {9, 0, TRUE, TRUE, "High Game 3"},
        {11, 0, TRUE, TRUE, "High"},  // a code only a file holds
    };
    for (const Case& c : cases) {
        shown.m_ScratchLeague = c.scratch;
        shown.m_HandicapLeague = c.handicap;
        auto table = Table({{c.stat, c.basis, 3, 0}});
        EXPECT_EQ(table->ColumnHeading(0), QString::fromUtf8(c.heading)) << int(c.stat);
    }
    auto table = Table({{HP::Game, 0, 0, 0}, {HP::Game, 0, 1, 3}, {HP::Game, 0, 7, 9}});
    EXPECT_EQ(table->FilterLabel(0), "(M)");
    EXPECT_EQ(table->FilterLabel(1), "(F3)");
    EXPECT_EQ(table->FilterLabel(2), "(All)");  // sex by its low two bits; a category past C names none
}

TEST_F(HighScoreItemsTest, MeasuringKeepsAHandicapChoiceInALeagueWithoutHandicap) {
    shown.m_HandicapLeague = FALSE;
    auto table = Table({{HP::Game, 1, 0, 0}, {HP::Series, 1, 0, 0}});
    RecordingDc dc(true);
    table->GetHeight(dc);
    table->Prepare();
    EXPECT_EQ(Lines(DrawnTexts(*table).mid(0, 2)),
              Lines(QStringList{"2724,-720 \"High Game (M)\"", "6564,-720 \"High Series (M)\""}));
    EXPECT_EQ(table->m_ColBasis, (HighScoreTableItem::ColumnBytes{1, 1, 0, 0}));
    // Saved and read back, the layout still asks for handicap once the league runs it.
    CRepItem_HiPlayers reread;
    ReadRecord(reread, StoreRecord(*table), 82);
    EXPECT_EQ(reread.m_ColBasis, (HighScoreTableItem::ColumnBytes{1, 1, 0, 0}));
}

// A bowler's name too long for the room his column leaves after the score keeps its surname: the forename
// goes to its initial before anything is cut, and the score stays whole.
TEST_F(HighScoreItemsTest, ABowlerTooLongForHisColumnKeepsHisSurname) {
    shown.m_HandicapLeague = FALSE;
    CPlayer& p1 = Player(1);
    p1.m_Forename = QStringLiteral("Bartholomew");
    p1.m_Surname = QStringLiteral("Fitzwilliam-Hughes");
    p1.MakeFullName();
    p1.m_PinsS = 23432;
    p1.m_GamesS = 125;
    p1.m_HighByGame[1][0] = 245;
    for (int n = 1; n <= 3; ++n) Player(n).m_Status = PlayerStatus::Male;

    auto table = Table({{HP::Average, 0, 0, 0}, {HP::MostImproved, 0, 0, 0}, {HP::MostWins, 0, 0, 0}, {8, 0, 0, 0}}, 1);
    table->Prepare();
    const QStringList texts = DrawnTexts(*table);
    EXPECT_TRUE(texts.contains("8568,-950 \"245  \"")) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("9068,-950 \"B. Fitzwilliam-Hughes\"")) << texts.join('\n').toStdString();
}

TEST_F(HighScoreItemsTest, ValueTextsOfEachStatistic) {
    shown.m_HandicapLeague = FALSE;  // one competition: scratch
    shown.m_ShowNegativeImprovements = TRUE;
    CPlayer& p1 = Player(1);
    p1.m_PinsS = 23432;  // 23432 / 125 = 187.456
    p1.m_GamesS = 125;
    CPlayer& p2 = Player(2);
    p2.m_PinsS = 1500;  // 150.0 against a base of 150.5: -0.50
    p2.m_GamesS = 10;
    p2.m_ImprovedBase = 1505;
    CPlayer& p3 = Player(3);
    p3.m_PinsS = 1500;
    p3.m_GamesS = 10;
    p3.m_ImprovedBase = 1485;        // +1.50
    p1.m_ImprovedBaseLocked = TRUE;  // not in the running for most improved
    p1.m_WinsS = 3;                  // one and a half wins
    p1.m_GamesOverAverageS = 7;
    p1.m_HighByGame[1][0] = 245;
    for (int n = 1; n <= 3; ++n) Player(n).m_Status = PlayerStatus::Male;

    auto table = Table({{HP::Average, 0, 0, 0}, {HP::MostImproved, 0, 0, 0}, {HP::MostWins, 0, 0, 0}, {8, 0, 0, 0}}, 2);
    table->Prepare();
    const QStringList texts = DrawnTexts(*table);
    // A cell that fits its slot is one text; one too long for it in these metrics draws its figure whole
    // and the name fitted after it.
    for (const char* expected :
         {"720,-950 \"187.46  \"", "1520,-950 \"Forename1 Surname1\"", "720,-1180 \"150.00  \"",
          "1520,-1180 \"Forename2 Surname2\"", "3384,-950 \"  1.50  \"", "4184,-950 \"Forename3 Surname3\"",
          "3384,-1180 \" -0.50  \"", "4184,-1180 \"Forename2 Surname2\"", "5904,-950 \"1\u00BDForename1 Surname1\"",
          "8568,-950 \"245  \"", "9068,-950 \"Forename1 Surname1\""})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.join('\n').toStdString();
    const QString html = Html(*table);
    EXPECT_TRUE(html.contains("187.45  Forename1 Surname1")) << html.toStdString();  // cut, not rounded
    EXPECT_TRUE(html.contains(" -0.50  Forename2 Surname2"));
    EXPECT_TRUE(html.contains("1&#189; Forename1 Surname1"));  // a blank before the name
}

TEST_F(HighScoreItemsTest, PercentagesWithoutGamesReadZeroAndEqualAveragesKeepListOrder) {
    shown.m_HandicapLeague = FALSE;
    for (int n = 1; n <= 6; ++n) {
        Player(n).m_PinsS = 900;
        Player(n).m_GamesS = 6;
    }
    Player(6).m_PinsS = 960;
    Player(2).m_GamesS = 0;
    Player(2).m_PinsS = 0;
    auto table = Table({{HP::Average, 0, 3, 0}, {HP::PctWins, 0, 3, 0}}, 3);
    table->Prepare();
    const QStringList texts = DrawnTexts(*table);
    // 160 first; then the 150s in the order of the player list.
    EXPECT_TRUE(texts.contains("2724,-950 \"160.00  Forename6 Surname6\""));
    EXPECT_TRUE(texts.contains("2724,-1180 \"150.00  Forename1 Surname1\""));
    EXPECT_TRUE(texts.contains("2724,-1410 \"150.00  Forename3 Surname3\""));
    EXPECT_TRUE(texts.contains("6564,-950 \"  0.00  Forename1 Surname1\"")) << texts.join('\n').toStdString();
}

TEST_F(HighScoreItemsTest, ColumnsWithTooFewQualifiersStayBlank) {
    shown.m_HandicapLeague = FALSE;
    shown.m_AwardMinFraction = {0.5, 0, 0, 0, 0};  // 3 games x round 1 x 0.5: 1 game to qualify
    Player(1).m_PinsS = 200;
    Player(1).m_GamesS = 1;
    for (int n = 2; n <= 6; ++n) Player(n).m_Status = PlayerStatus::Female;
    auto table = Table({{HP::Average, 0, 0, 0}, {HP::Average, 0, 1, 0}}, 2);
    table->Prepare();
    EXPECT_EQ(table->m_MinGamesToQualify[0], 1);
    EXPECT_EQ(DrawnTexts(*table).size(), 3);  // two headings and the one qualifier
    const QString html = Html(*table);
    EXPECT_EQ(html.count("<TD></TD>"), 3);
}

TEST_F(HighScoreItemsTest, GameColumnsListThePrizePositionsWithTheirVenue) {
    for (int n = 1; n <= 6; ++n) Player(n).m_HighGameScratch = static_cast<WORD>(200 + n);
    Player(5).m_HighVenue[AwardList::GameScratch] = 3;
    auto* venue = shown.m_Venues.Emplace<CVenue>();
    venue->m_Id = 3;
    venue->m_Texts[0] = QStringLiteral("Riverside Lanes");
    shown.m_ShowVenueInReports = TRUE;
    ComputeAwardPositions(shown);
    auto table = Table({{HP::Game, 0, 3, 0}}, 2);
    table->Prepare();
    EXPECT_EQ(Lines(DrawnTexts(*table)),
              Lines(QStringList{"4644,-720 \"High Game Scr (All)\"", "4644,-950 \"206  Forename6 Surname6\"",
                                "4644,-1180 \"205  Forename5 Surname5 (Riverside Lanes)\""}));
    EXPECT_FALSE(Html(*table).contains("Riverside"));
}

TEST_F(HighScoreItemsTest, NamesAreEscapedAndUnusedTablesWriteNothing) {
    Player(1).m_FullName = QStringLiteral("<b>&");
    Player(1).m_PinsS = 600;
    Player(1).m_GamesS = 3;
    shown.m_HandicapLeague = FALSE;
    auto table = Table({{HP::Average, 0, 3, 0}}, 1);
    table->Prepare();
    EXPECT_EQ(Html(*table).toStdString(), "<CENTER><TABLE COLS=1 WIDTH=\"50%\">\n<TR>\n" + Cell("High Average (All)") +
                                              "</TR>\n<TR>\n" + Cell("200.00  &lt;b&gt;&amp;") +
                                              "</TR>\n</TABLE></CENTER>\n\n");
    table->m_ColUnused = {1, 1, 1, 1};
    RecordingDc dc(true);
    EXPECT_EQ(table->GetHeight(dc), -460);  // the heading and the row all the same
    EXPECT_TRUE(Html(*table).isEmpty());
    EXPECT_TRUE(DrawnTexts(*table).isEmpty());
}

// A name's rectangle is where it stands on the page at every zoom: the view maps it to the screen's pixels
// by the same scale the screen draws with.
TEST_F(HighScoreItemsTest, NamesLeaveTheirRectanglesInThePagesTwipsAtEveryZoom) {
    shown.m_HandicapLeague = FALSE;
    Player(1).m_PinsS = 600;
    Player(1).m_GamesS = 3;
    for (int zoom : {100, 150}) {
        shown.m_Printing = FALSE;
        shown.m_Zoom = TRUE;
        shown.m_ZoomPercent = zoom;
        Player(1).m_Rects.clear();
        auto table = Table({{HP::Average, 0, 3, 0}}, 1);
        table->Prepare();
        RecordingDc dc;
        table->GetHeight(dc);
        table->Draw(dc, PrintInfo{1, 1});
        const int left = 5760 - 1116;
        const int top = -720 - 230;
        EXPECT_EQ(Player(1).m_Rects, (QList<QRect>{QRect(QPoint(left, top), QPoint(left + 2000, top - 200))}));
    }
}

// ---- The team table ----

class TeamTableTest : public HighScoreItemsTest {
protected:
    TeamTableTest() {
        LeagueBuilder(shown).Teams(5, 1).ByeTeam();  // teams 1 to 7 and the BYE team 8
        for (CTeam* team : shown.m_Teams) team->m_TeamHighs = {WORD(500 + team->m_Number), 0, 0, 0};
        shown.m_Teams.GetAt(2)->m_OmitFromHiStats = TRUE;
        shown.m_Teams.GetAt(7)->m_TeamHighs[0] = 999;
        ComputeAwardPositions(shown);
    }
    std::unique_ptr<CRepItem_HiTeam> Table(BYTE stat, BYTE rows) {
        auto item = std::make_unique<CRepItem_HiTeam>();
        item->m_Shown = &shown;
        item->m_X = 720;
        item->m_Y = -720;
        item->m_NumberToList = rows;
        item->m_ColUnused = {0, 1, 1, 1};
        item->m_ColStat[0] = stat;
        return item;
    }
};

TEST_F(TeamTableTest, SurplusRowsReadNoneQualifiedAndByeOrOmittedTeamsAreNeverListed) {
    auto table = Table(CRepItem_HiTeam::Game, 12);
    table->Prepare();
    const QStringList texts = DrawnTexts(*table);
    ASSERT_EQ(texts.size(), 13);
    // 507 to 501 without team 3 (omitted) and the BYE team's 999: six teams, then "None Qualified".
    EXPECT_EQ(Lines(texts.mid(0, 3)), Lines(QStringList{"4644,-720 \"High Team Game Scr\"",
                                                        "4644,-950 \" 507  Team 7\"", "4644,-1180 \" 506  Team 6\""}));
    for (int row = 7; row <= 12; ++row) EXPECT_TRUE(texts[row].endsWith("\"None Qualified\"")) << row;
    const QString html = Html(*table);
    EXPECT_EQ(html.count("None Qualified"), 6);
    EXPECT_FALSE(html.contains("BYE"));
    EXPECT_FALSE(html.contains("Team 3"));
    EXPECT_TRUE(html.startsWith("<CENTER><TABLE COLS=1 WIDTH=50%>\n"));
    EXPECT_TRUE(html.endsWith("</TABLE></CENTER>\n"));
}

TEST_F(TeamTableTest, AStatisticIsReadByItsLowTwoBitsWithoutBeingWritten) {
    for (CTeam* team : shown.m_Teams) {
        team->m_GamesS = 3;
        team->m_HandicapPinsH = 1500 + team->m_Number;  // the scratch pins of a league that runs handicap
    }
    auto table = Table(6, 1);
    table->Prepare();
    EXPECT_EQ(Lines(DrawnTexts(*table)),
              Lines(QStringList{"4644,-720 \"High Team Average Scr\"", "4644,-950 \"502.3  Team 7\""}));
    EXPECT_EQ(table->m_ColStat[0], 6);
    EXPECT_EQ(Html(*table).toStdString(), "<CENTER><TABLE COLS=1 WIDTH=50%>\n<TR>\n" + Cell("High Team Average Scr") +
                                              "</TR>\n<TR>\n" + Cell("502.3  Team 7") + "</TR>\n</TABLE></CENTER>\n");
}

// A typewriter face whose cell is much taller than its size: the table's height takes in its last row's
// cell whole, so that the next item never prints over its names and figures.
TEST_F(TeamTableTest, ATallCellFaceKeepsTheLastRowInsideTheHeight) {
    for (const BYTE rows : {1, 3}) {
        SCOPED_TRACE(rows);
        auto table = Table(CRepItem_HiTeam::Game, rows);
        SetTallCellFace(table->m_DetailFont);
        table->Prepare();
        EXPECT_EQ(TextsBelowItsHeight(*table, CFontData{}), QStringList{});
    }
}

// ---- The previous-round table ----

class RoundTableTest : public HighScoreItemsTest {
protected:
    std::unique_ptr<CRepItem_HiWeek> Table(BYTE stat, BYTE basis, BYTE sex, BYTE category, BOOL team) {
        auto item = std::make_unique<CRepItem_HiWeek>();
        item->m_Shown = &shown;
        item->m_X = 720;
        item->m_Y = -720;
        item->m_ColUnused = {0, 1, 1, 1};
        item->m_ColStat[0] = stat;
        item->m_ColBasis[0] = basis;
        item->m_ColSex[0] = sex;
        item->m_ColCategory[0] = category;
        item->m_ColTeam[0] = team;
        return item;
    }
};

TEST_F(RoundTableTest, EveryHeadingForm) {
    struct Case {
        int perDate;
        int round;
        BYTE stat, basis, sex, category;
        BOOL team;
        const char* heading;
    };
    const Case cases[] = {
        {3, 2, 0, 0, 0, 1, FALSE, "Rnd 1-2 Game Scr Hi (M1)"},  // the first round held at 1
        {2, 4, 0, 0, 0, 1, FALSE, "Rnd 3-4 Game Scr Hi (M1)"},
        {2, 4, 1, 1, 3, 0, FALSE, "Rnd 3-4 Hi Series Hcp (All)"},
        {2, 4, 1, 1, 3, 0, TRUE, "Rnd 3-4 Hi Series Hcp (All)"},  // teams take the player forms here
        {1, 4, 0, 0, 1, 2, FALSE, "Rnd 4 Hi Game Scr (F2)"},
        {1, 4, 0, 0, 1, 2, TRUE, "Rnd 4 Hi Game Scr (F2)"},
        {1, 4, 1, 1, 0, 0, TRUE, "Rnd 4 Hi Team Series Hcp."},
        {1, 4, 0, 0, 0, 0, FALSE, "Rnd 4 Hi Game Scr (M)"},
        {1, 4, 0, 2, 0, 0, FALSE, "Rnd 4 Hi Game > Avg (M)"},
        {1, 4, 0, 0, 7, 9, FALSE, "Rnd 4 Hi Game Scr (All)"},  // sex by its low two bits, no category past C
    };
    for (const Case& c : cases) {
        shown.m_RoundsPerDate = static_cast<BYTE>(c.perDate);
        shown.m_CurrentRound = static_cast<BYTE>(c.round);
        auto table = Table(c.stat, c.basis, c.sex, c.category, c.team);
        table->Prepare();
        EXPECT_EQ(table->ColumnHeading(0), QString::fromUtf8(c.heading));
    }
}

TEST_F(RoundTableTest, ABowlerIsListedOnceWithHisBestGame) {
    shown.m_HandicapLeague = FALSE;
    LeagueBuilder(shown).RosterLineup(1, 1);
    auto table = Table(0, 0, 3, 0, FALSE);
    table->Prepare();
    // Before any result of the round the columns are blank.
    EXPECT_EQ(DrawnTexts(*table).size(), 1);
    EXPECT_EQ(Html(*table).count("<TD></TD>"), 3);

    LeagueBuilder(shown)
        .Played(1, 1)
        .Scores(1, 1, 0, {{210, 190, 250}, {180, 170, 160}, {100, 100, 100}})
        .Scores(1, 1, 1, {{200, 150, 150}, {120, 120, 120}, {100, 100, 100}});
    table->Prepare();
    EXPECT_EQ(Lines(DrawnTexts(*table)),
              Lines(QStringList{"4644,-720 \"Rnd 1 Hi Game Scr (All)\"", "4644,-970 \"250 Forename1 Surname1\"",
                                "4644,-1200 \"200 Forename4 Surname4\"", "4644,-1430 \"180 Forename2 Surname2\""}));
    EXPECT_EQ(Html(*table).toStdString(), "<CENTER><TABLE WIDTH=\"50%\">\n<TR>\n" + Cell("Rnd 1 Hi Game Scr (All)") +
                                              "</TR>\n<TR>\n" + Cell("250 Forename1 Surname1") + "</TR>\n<TR>\n" +
                                              Cell("200 Forename4 Surname4") + "</TR>\n<TR>\n" +
                                              Cell("180 Forename2 Surname2") + "</TR>\n</TABLE></CENTER>\n");
}

}  // namespace
