#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_PlayerItem.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"

namespace {

using S = PlayerStatColumn;

constexpr BYTE kHandicapBasis = 0;
constexpr BYTE kScratchBasis = 1;

class PlayerColumnTest : public HeadlessUiTest {
protected:
    PlayerColumnTest() {
        shown.m_Printing = TRUE;
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_GamesPerMatch = 3;
        shown.m_CurrentRound = 2;
    }

    // A bowler whose every figure is set by hand, each chosen so that the column's formula shows.
    CPlayer& SampleBowler() {
        CPlayer& p = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("Ann O'Neil"), 7);
        p.m_League = &shown;
        p.m_Status = PlayerStatus::Female;
        p.m_GamesH = 3;
        p.m_PinsH = 545;  // 181.67 a game
        p.m_GamesS = 8;
        p.m_PinsS = 1300;  // 162.5 a game
        p.m_EnteringAverage = 1650;
        p.m_HandicapPins = 75;
        p.m_Handicap = 25;
        p.m_HighGameHcap = 230;
        p.m_HighGameScratch = 205;
        p.m_HighSeriesHcap = 640;
        p.m_HighSeriesScratch = 560;
        p.m_WinsS = 10;  // 5 wins in half units
        p.m_WinsH = 1;
        p.m_AverageCategory = 2;
        p.m_Pin = 4321;
        p.m_AssociationNumber = QStringLiteral("D<77>");
        p.m_AverageBusterPoints = -12;
        return p;
    }

    std::pair<QString, QString> Cell(BYTE stat, CPlayer* player, BYTE basis, int number = 4) {
        CRepItem_PlayerItem column(static_cast<PlayerStatColumn>(stat), QStringLiteral("H"), 2, 10);
        column.m_Shown = &shown;
        column.m_pPlayer = player;
        column.m_RowBasis = basis;
        column.m_Number = number;
        return {column.CellText(false), column.CellText(true)};
    }

    ShownLeague shown;
};

struct CellCase {
    BYTE stat;
    const char* drawn;
    const char* html;  // null: as drawn
};

// Every column of the sample bowler on a handicap list whose averages run over a rolling window.
TEST_F(PlayerColumnTest, EveryColumnShowsItsFigureOfTheBowler) {
    CPlayer& p = SampleBowler();
    p.m_RollingAverage = TRUE;
    p.m_WindowH = {170, 190};  // the window's average is 180.0
    const CellCase cases[] = {
        {0, "", nullptr},
        {1, " Ann O'Neil", "Ann O'Neil"},  // a blank before the drawn name keeps room for the counted mark
        {2, "25", nullptr},
        {3, "180.0", nullptr},  // over the window
        {4, "165.0", nullptr},  // tenths
        {5, "+16.6", nullptr},  // 545 / 3 = 181.6 without the window, less 165.0
        {6, "3", nullptr},      // handicap games
        {7, "545", nullptr},    // the basis's pinfall
        {8, "75", nullptr},     // handicap pins
        {9, "230", nullptr},    // the highs
        {10, "205", nullptr},
        {11, "640", nullptr},
        {12, "560", nullptr},
        {13, "5 ", nullptr},      // 10 half wins
        {14, "B", nullptr},       // category 2
        {15, "4321", nullptr},    // P.I.N.
        {16, "D<77>", nullptr},   // escaped only when written out
        {17, "180", nullptr},     // whole pins over the window
        {18, "181.67", nullptr},  // pins / games
        {19, "4", nullptr},       // the list number
        {20, "165", nullptr},     // entering average, whole pins
        {21, "62.50", nullptr},   // (10 x 50000 / 8 + 5) / 10 = 6250
        {22, "62.5", nullptr},    // (10 x 5000 / 8 + 5) / 10 = 625
        {23, "16.67", nullptr},   // (1 x 50000 / 3 + 5) / 10 = 1667
        {24, "16.7", nullptr},    // (1 x 5000 / 3 + 5) / 10 = 167
        {25, "", nullptr},        // no match this round
        {26, "", nullptr},
        {27, "\u00BD", nullptr},  // 1 half win
        {28, "360", nullptr},     // the window's pins
        {29, "181.6", nullptr},   // without the window
        {30, "-12", nullptr},
        {31, "50.0", nullptr},  // 3 games of the 2 x 3 a bowler without a team could have had
        {32, "??", nullptr},
        {200, "??", nullptr},  // a code from a damaged file reads as Error
    };
    for (const CellCase& c : cases) {
        const auto [drawn, html] = Cell(c.stat, &p, kHandicapBasis);
        EXPECT_EQ(drawn, QString::fromUtf8(c.drawn)) << "column " << int(c.stat);
        EXPECT_EQ(html, QString::fromUtf8(c.html ? c.html : c.drawn)) << "column " << int(c.stat);
    }
    // The window switch is put back after the columns that look past it.
    EXPECT_TRUE(p.m_RollingAverage);
}

// Wins are a count of games, not match points: a Petersen league's hundredths leave them alone.
TEST_F(PlayerColumnTest, WinsAreACountWhateverThePointsSystem) {
    CPlayer& p = SampleBowler();
    p.m_WinsH = 7;  // 3½ wins
    for (const bool petersen : {false, true}) {
        shown.m_PetersenPoints.m_HandicapOn = petersen;
        shown.m_PetersenPoints.m_ScratchOn = petersen;
        for (const BYTE basis : {kHandicapBasis, kScratchBasis}) {
            EXPECT_EQ(Cell(13, &p, basis).first, QStringLiteral("5 ")) << petersen;
            EXPECT_EQ(Cell(13, &p, basis).second, QStringLiteral("5 ")) << petersen;
            EXPECT_EQ(Cell(27, &p, basis).first, QStringLiteral("3\u00BD")) << petersen;
        }
    }
}

TEST_F(PlayerColumnTest, ScratchListAndEmptyFigures) {
    CPlayer& p = SampleBowler();
    const CellCase scratch[] = {
        {3, "162.5", nullptr}, {5, "-2.5", nullptr},    {6, "8", nullptr},     {7, "1300", nullptr},
        {17, "162", nullptr},  {18, "162.50", nullptr}, {28, "1300", nullptr}, {29, "162.5", nullptr},
    };
    for (const CellCase& c : scratch)
        EXPECT_EQ(Cell(c.stat, &p, kScratchBasis).first, QString::fromUtf8(c.drawn)) << "column " << int(c.stat);

    // Exactly on the entering average.
    p.m_PinsS = 1320;
    EXPECT_EQ(Cell(5, &p, kScratchBasis).first, QStringLiteral("+0.0"));

    // A bowler without games, entering average or category.
    CPlayer& fresh = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("New Bowler"), 8);
    fresh.m_League = &shown;
    const CellCase empty[] = {
        {4, "", nullptr},     {5, "", nullptr},      {14, "", nullptr},    {18, " 0.00", nullptr},
        {20, "0", nullptr},   {21, "0.00", nullptr}, {22, "0.0", nullptr}, {23, "0.00", nullptr},
        {24, "0.0", nullptr}, {31, " 0.0", nullptr},
    };
    for (const CellCase& c : empty)
        EXPECT_EQ(Cell(c.stat, &fresh, kScratchBasis).first, QString::fromUtf8(c.drawn)) << "column " << int(c.stat);
    fresh.m_AverageCategory = 9;  // from a damaged file
    EXPECT_EQ(Cell(14, &fresh, kScratchBasis).first, QString());
}

TEST_F(PlayerColumnTest, NamesInATeamListMarkCaptainsReservesAndCountedBowlers) {
    CPlayer& p = SampleBowler();
    CTeam team(QStringLiteral("Strikers"), 1);
    team.m_Captain = 7;
    CRepItem_PlayerItem column(S::Name, QStringLiteral("Name"), 0, 40);
    column.m_Shown = &shown;
    column.m_pPlayer = &p;
    column.m_pTeam = &team;
    column.m_ByTeam = TRUE;
    EXPECT_EQ(column.CellText(false), QStringLiteral(" Ann O'Neil (c)"));
    p.m_Status |= PlayerStatus::Reserve;
    EXPECT_EQ(column.CellText(false), QStringLiteral(" Ann O'Neil (cr)"));
    team.m_Captain = 1;
    EXPECT_EQ(column.CellText(false), QStringLiteral(" Ann O'Neil (r)"));
    column.m_MarkCounted = TRUE;
    p.m_CountedInTeamLine = TRUE;
    EXPECT_EQ(column.CellText(false), QStringLiteral("*Ann O'Neil (r)"));
    EXPECT_EQ(column.CellText(true), QStringLiteral("Ann O'Neil (r)"));

    column.m_StatId = static_cast<BYTE>(S::Position);
    EXPECT_EQ(column.CellText(false), QStringLiteral("n/a"));
    EXPECT_EQ(column.CellText(true), QStringLiteral("N/A"));

    // The heading line of a team list names the team in the Name column.
    column.m_StatId = static_cast<BYTE>(S::Name);
    column.m_HeadingRow = TRUE;
    EXPECT_EQ(column.CellText(false), QStringLiteral("Strikers"));
    HtmlWriter html;
    column.m_pTeam = nullptr;
    column.WriteHTML(html);
    EXPECT_EQ(html.Html(), QStringLiteral("<TD></TD>\n"));
}

// A three-game match of round 2: bowler 7 bowls games 1 and 3 at position 1 of side A and substitutes
// for bowler 9 at position 2 in game 2.
class LastMatchTest : public PlayerColumnTest {
protected:
    LastMatchTest() {
        LeagueBuilder(shown).Teams(2, 2).Round(1, {{1, 2}}).Round(2, {{1, 2}});
        fixture = shown.FindFixture(2, 1);
        fixture->m_PlayedA = fixture->m_PlayedB = 1;
        for (int g = 0; g < 3; ++g) {
            fixture->PlayerId(g, CFixture::kSideA, 0) = 1;
            fixture->PlayerId(g, CFixture::kSideA, 1) = 2;
            fixture->m_Score[g][CFixture::kSideA][0] = static_cast<WORD>(150 + g);
            fixture->m_Score[g][CFixture::kSideA][1] = static_cast<WORD>(160 + g);
            fixture->m_Handicap[g][CFixture::kSideA][0] = 20;
        }
        bowler = shown.FindPlayer(1);
        sub = shown.FindPlayer(3);
        fixture->SubstituteId(1, CFixture::kSideA, 1) = 3;
        fixture->m_SubstituteScore[1][CFixture::kSideA][1] = 199;
        fixture->SlotFlags(CFixture::kSideA, 1) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, 1);
    }

    CFixture* fixture = nullptr;
    CPlayer* bowler = nullptr;
    CPlayer* sub = nullptr;
};

TEST_F(LastMatchTest, GamesAndSeriesOfTheCurrentRound) {
    EXPECT_EQ(Cell(25, bowler, 1).first, QStringLiteral("150 151 152  453"));
    EXPECT_EQ(Cell(26, bowler, 0).first, QStringLiteral("170 171 172  513"));
    // A blind game of the regular bowler is not his score.
    fixture->SlotFlags(CFixture::kSideA, 0) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
    EXPECT_EQ(Cell(25, bowler, 1).first, QStringLiteral("150   0 152  302"));
    // Only as a substitute: the scratch games show, the handicap column does not look at substitutes.
    EXPECT_EQ(Cell(25, sub, 1).first, QStringLiteral("  0 199   0  199"));
    EXPECT_EQ(Cell(26, sub, 0).first, QString());
    // Not bowled in the current round.
    shown.m_CurrentRound = 1;
    EXPECT_EQ(Cell(25, bowler, 1).first, QString());
    EXPECT_EQ(Cell(26, bowler, 0).first, QString());
}

// ---- The table ----

class PlayerStatsTableTest : public PlayerColumnTest {
protected:
    // Bowlers numbered 1 to n with averages falling by one pin from 200.
    void Bowlers(int count) {
        for (int i = 1; i <= count; ++i) {
            CPlayer& p = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("Bowler %1").arg(i), static_cast<WORD>(i));
            p.m_League = &shown;
            p.m_Status = PlayerStatus::Male;
            p.m_GamesH = 3;
            p.m_PinsH = static_cast<WORD>(3 * (201 - i));
        }
    }

    std::vector<CRepItem_CustomPlayerStats*> Expand(CRepItem_CustomPlayerStats& table) {
        items.RemoveAll();
        table.m_Shown = &shown;
        table.ExpandRows(items);
        std::vector<CRepItem_CustomPlayerStats*> rows;
        for (CRepItem* row : items) rows.push_back(dynamic_cast<CRepItem_CustomPlayerStats*>(row));
        return rows;
    }

    // Each row's bowlers by number, 0 for an empty block.
    static std::vector<std::vector<int>> Blocks(const std::vector<CRepItem_CustomPlayerStats*>& rows) {
        std::vector<std::vector<int>> blocks;
        for (const CRepItem_CustomPlayerStats* row : rows)
            blocks.push_back({row->m_RowPlayers[0], row->m_RowPlayers[1], row->m_RowPlayers[2], row->m_RowCount});
        return blocks;
    }

    CRepItem_CustomPlayerStats table;
    ObjectList<CRepItem> items;
    RecordingDc dc;
};

TEST_F(PlayerStatsTableTest, ThreeAcrossTheListRunsDownEachBlockInTurn) {
    table.m_ColumnsAcross = 2;
    Bowlers(7);
    // Blocks of 3, 2 and 2: lines 1/4/6, 2/5/7 and 3 alone.
    EXPECT_EQ(Blocks(Expand(table)), (std::vector<std::vector<int>>{{1, 4, 6, 3}, {2, 5, 7, 3}, {3, 0, 0, 1}}));
    // Blocks of 3, 3 and 2: the last line holds 3 and 6 only.
    CPlayer& eighth = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("Bowler 8"), 8);
    eighth.m_League = &shown;
    eighth.m_Status = PlayerStatus::Male;
    eighth.m_GamesH = 3;
    eighth.m_PinsH = 3 * 150;
    EXPECT_EQ(Blocks(Expand(table)), (std::vector<std::vector<int>>{{1, 4, 7, 3}, {2, 5, 8, 3}, {3, 6, 0, 2}}));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(shown.FindPlayer(static_cast<WORD>(i))->m_ListNumber, i);
}

TEST_F(PlayerStatsTableTest, TheSexMaskListsJuniorsOfTheSexAndNumbersWithoutGaps) {
    Bowlers(6);
    shown.m_Players[1]->m_Status = PlayerStatus::Female;
    shown.m_Players[3]->m_Status = PlayerStatus::Female | PlayerStatus::Junior;
    shown.m_Players[4]->m_Status = PlayerStatus::Female | PlayerStatus::Resigned;
    shown.m_Players[5]->m_Status = PlayerStatus::Female;
    shown.m_Players[5]->m_RobotNumber = 1;
    table.m_ColumnsAcross = 0;
    table.m_SexMask = PlayerStatus::Female;
    const auto rows = Expand(table);
    EXPECT_EQ(Blocks(rows), (std::vector<std::vector<int>>{{2, 0, 0, 1}, {4, 0, 0, 1}}));
    EXPECT_EQ(rows[0]->m_RowNumbers[0], 1);
    EXPECT_EQ(rows[1]->m_RowNumbers[0], 2);
}

TEST_F(PlayerStatsTableTest, SortOrdersRankTheBowlers) {
    Bowlers(3);
    shown.m_Players[0]->m_PinsS = 300;
    shown.m_Players[1]->m_PinsS = 900;
    shown.m_Players[2]->m_PinsS = 600;
    shown.m_Players[0]->m_Surname = QStringLiteral("Young");
    shown.m_Players[1]->m_Surname = QStringLiteral("Adams");
    shown.m_Players[2]->m_Surname = QStringLiteral("Moss");
    table.m_ColumnsAcross = 0;
    table.m_SortOrder = 1;  // pinfall of the competition shown: scratch
    EXPECT_EQ(Blocks(Expand(table)), (std::vector<std::vector<int>>{{2, 0, 0, 1}, {3, 0, 0, 1}, {1, 0, 0, 1}}));
    table.m_SortOrder = 9;  // surname
    EXPECT_EQ(Blocks(Expand(table)), (std::vector<std::vector<int>>{{2, 0, 0, 1}, {3, 0, 0, 1}, {1, 0, 0, 1}}));
    table.m_SortOrder = 0;  // average
    EXPECT_EQ(Blocks(Expand(table)), (std::vector<std::vector<int>>{{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}}));
}

class TeamListTest : public PlayerStatsTableTest {
protected:
    TeamListTest() {
        LeagueBuilder(shown).Teams(5, 3);
        table.m_ListByTeam = 1;
        table.m_ColumnsAcross = 1;
        table.m_DefaultsPending = TRUE;
        table.m_Shown = &shown;
        table.SetDefaultColumns();
    }

    static std::vector<std::vector<CTeam*>> Teams(const std::vector<CRepItem_CustomPlayerStats*>& rows) {
        std::vector<std::vector<CTeam*>> teams;
        for (const CRepItem_CustomPlayerStats* row : rows) {
            std::vector<CTeam*> line;
            for (int k = 0; k < row->m_RowCount; ++k) line.push_back(row->RowTeam(k));
            teams.push_back(line);
        }
        return teams;
    }
};

TEST_F(TeamListTest, FiveTeamsTwoAcross) {
    auto& t = shown.m_Teams;
    EXPECT_EQ(Teams(Expand(table)), (std::vector<std::vector<CTeam*>>{{t[0], t[1]}, {t[2], t[3]}, {t[4]}}));

    // The floating substitutes as a team share the last row; folded teams are left out.
    shown.m_Players.Emplace<CPlayer>(QStringLiteral("Free Agent"), 99)->m_League = &shown;
    shown.BuildFloatingSubsTeam();
    ASSERT_NE(shown.m_pFloatingSubsTeam, nullptr);
    t[1]->m_Folded = TRUE;
    EXPECT_EQ(Teams(Expand(table)),
              (std::vector<std::vector<CTeam*>>{{t[0], t[2]}, {t[3], t[4]}, {shown.m_pFloatingSubsTeam.get()}}));
    t[1]->m_Folded = FALSE;
    EXPECT_EQ(Teams(Expand(table)),
              (std::vector<std::vector<CTeam*>>{{t[0], t[1]}, {t[2], t[3]}, {t[4], shown.m_pFloatingSubsTeam.get()}}));
    // A BYE team has no bowlers to list and is left out as a folded one is.
    t[4]->m_Bye = TRUE;
    EXPECT_EQ(Teams(Expand(table)),
              (std::vector<std::vector<CTeam*>>{{t[0], t[1]}, {t[2], t[3]}, {shown.m_pFloatingSubsTeam.get()}}));
}

TEST_F(TeamListTest, RowHeightsAndTheLayoutItem) {
    const auto rows = Expand(table);
    // Default fonts are the document's slots, absent here: 10 points. The layout item of a team list
    // takes no room and writes nothing.
    EXPECT_EQ(table.GetHeight(dc), 0);
    HtmlWriter html;
    table.WriteHTML(html);
    EXPECT_TRUE(html.Html().isEmpty());
    // Three member lines of 115 % of 200, the team line 175 %, and the gap of 5 hundredths of an inch.
    EXPECT_EQ(rows[0]->GetHeight(dc), 3 * -230 - 350 - 72);
    shown.m_Teams[0]->m_Members.append(1000);  // a member number that matches nobody still takes a line
    rows[0]->m_TeamAverage = TRUE;
    EXPECT_EQ(rows[0]->GetHeight(dc), 5 * -230 - 350 - 72);
}

TEST_F(TeamListTest, DrawsTeamsNamesAndMembersWithTheirHitRectangles) {
    const auto rows = Expand(table);
    CRepItem_CustomPlayerStats& row = *rows[2];  // team 5 alone
    shown.m_Teams[4]->m_Members.removeLast();    // two members
    row.m_X = 720;
    row.m_Y = -1000;
    row.Draw(dc, PrintInfo{});
    // Heading: the team's name and the headings; then the members, a blank before each name, each
    // stopping at the edge of the 1750-twip Name column.
    EXPECT_EQ(dc.Texts(), QStringList({"Team 5",
                                       "Hcp",
                                       "Avg",
                                       "Gms",
                                       "Pins",
                                       "Hgs",
                                       "Hss",
                                       " Forename13 Surname13",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       " Forename14 Surname14",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0"}));
    ASSERT_EQ(shown.m_Teams[4]->m_Rects.size(), 1);
    // The block is 5040 twips: the Space column takes 50, so the name starts at 770.
    EXPECT_EQ(shown.m_Teams[4]->m_Rects[0].left(), 770);
    ASSERT_EQ(shown.FindPlayer(14)->m_Rects.size(), 1);
    EXPECT_EQ(shown.FindPlayer(14)->m_Rects[0].top(), -1000 - 250 - 230);
}

TEST_F(TeamListTest, RobotsAreLeftOutOfTheMemberLinesAndTheRosterKeepsItsOrder) {
    table.m_ColumnsAcross = 0;
    const auto rows = Expand(table);
    CRepItem_CustomPlayerStats& row = *rows[0];
    CTeam& team = *shown.m_Teams[0];  // members 1, 2, 3
    shown.FindPlayer(1)->m_RobotNumber = 1;
    const QVector<WORD> roster = team.m_Members;
    row.m_Y = -1000;
    EXPECT_EQ(row.GetHeight(dc), 2 * -230 - 350 - 72);
    row.Draw(dc, PrintInfo{});
    const QStringList texts = dc.Texts();
    const auto second = texts.indexOf(QStringLiteral(" Forename2 Surname2"));
    EXPECT_GT(second, 0);
    EXPECT_GT(texts.indexOf(QStringLiteral(" Forename3 Surname3")), second);
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Forename1 Surname1")));
    HtmlWriter html;
    row.WriteHTML(html);
    EXPECT_TRUE(html.Html().contains(QStringLiteral("Forename2 Surname2")));
    EXPECT_FALSE(html.Html().contains(QStringLiteral("Forename1 Surname1")));
    EXPECT_EQ(team.m_Members, roster) << "drawing a list changes no roster";
}

TEST_F(TeamListTest, TeamLinesOfEachKind) {
    table.m_ColumnsAcross = 0;
    table.m_TeamAverage = TRUE;
    shown.m_PlayersPerTeam = 2;
    const auto rows = Expand(table);
    CTeam& team = *shown.m_Teams[0];  // members 1, 2, 3
    const int entering[] = {1700, 1500, 1650};
    const int pins[] = {540, 450, 510};
    for (int i = 0; i < 3; ++i) {
        CPlayer& p = *shown.FindPlayer(static_cast<WORD>(i + 1));
        p.m_EnteringAverage = static_cast<WORD>(entering[i]);
        p.m_PinsH = static_cast<WORD>(pins[i]);
        p.m_GamesH = 3;
        p.m_Average = static_cast<WORD>(pins[i] / 3);
    }
    CRepItem_CustomPlayerStats& row = *rows[0];

    // Kind 0: the first two members: entering (1700 + 1500) / 2, pins (540 + 450) x 10 / 6.
    row.m_TeamAverageKind = 0;
    auto line = row.ComputeTeamLine(team);
    EXPECT_EQ(line.entering, 1600);
    EXPECT_EQ(line.average, 1650);
    EXPECT_EQ(line.count, 2);
    // Printed as the averages they are, with their point.
    EXPECT_EQ(row.TeamLineText(line), QStringLiteral("Eavg 160.0, Avg 165.0 (2 Players)"));
    line.entering = 1692;
    line.average = 7;
    EXPECT_EQ(row.TeamLineText(line), QStringLiteral("Eavg 169.2, Avg 0.7 (2 Players)"));

    // Kind 1: the best entering averages, 170 and 165, but a female takes the last place when none of
    // them is one; the counted bowlers are marked.
    row.m_TeamAverageKind = 1;
    shown.FindPlayer(2)->m_Status = PlayerStatus::Female;
    line = row.ComputeTeamLine(team);
    EXPECT_EQ(line.entering, 170 + 150);
    EXPECT_EQ(line.average, 180 + 150);
    EXPECT_TRUE(shown.FindPlayer(1)->m_CountedInTeamLine);
    EXPECT_TRUE(shown.FindPlayer(2)->m_CountedInTeamLine);
    EXPECT_FALSE(shown.FindPlayer(3)->m_CountedInTeamLine);

    // Kind 2: the whole-pin averages of the first two.
    row.m_TeamAverageKind = 2;
    line = row.ComputeTeamLine(team);
    EXPECT_EQ(line.average, 180 + 150);

    // Drawn under the members, with the counted names marked.
    row.m_TeamAverageKind = 1;
    row.m_Y = -1000;
    row.Draw(dc, PrintInfo{});
    const QStringList texts = dc.Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("*Forename1 Surname1")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Forename3 Surname3")));
    EXPECT_EQ(texts.last(), QStringLiteral("Eavg 320 (2 Players)"));
    // In a font too large for the whole line even condensed, the count of players gives way and the
    // figure stays whole; a kind without a count left keeps the same figures.
    row.m_DetailFont.m_Height = -1400;
    RecordingDc large;
    row.Draw(large, PrintInfo{});
    EXPECT_EQ(large.Texts().last(), QStringLiteral("Eavg 320"));
    row.m_TeamAverageKind = 0;
    EXPECT_EQ(row.TeamLineText(row.ComputeTeamLine(team), false), QStringLiteral("Eavg 160.0, Avg 165.0"));
    row.m_TeamAverageKind = 1;
    // A team without bowlers.
    CTeam empty(QStringLiteral("Empty"), 50);
    empty.m_League = &shown;
    row.m_TeamAverageKind = 0;
    EXPECT_EQ(row.ComputeTeamLine(empty).count, 0);
}

TEST_F(TeamListTest, HtmlWritesHeadingAndMemberLinesWithEmptyCellsForShortTeams) {
    table.m_ColumnsAcross = 1;
    const auto rows = Expand(table);
    shown.m_Teams[1]->m_Members.removeLast();
    HtmlWriter html;
    rows[0]->WriteHTML(html);
    const QString out = html.Html();
    EXPECT_EQ(out.count(QStringLiteral("<TR>")), 4);
    EXPECT_EQ(out.count(QStringLiteral("</TR>\n")), 4);
    // The shorter team's block is empty on its last line: seven non-space columns of empty cells.
    EXPECT_EQ(out.count(QStringLiteral("<TD></TD>\n")), 7);
    EXPECT_TRUE(out.contains(QStringLiteral(">Team 1<")));
}

// Two subs-only tables in one layout: each preparation rebuilds the pseudo teams under the rows of the
// one before, which look their teams up again rather than keep them.
TEST_F(TeamListTest, TwoSubsOnlyTablesInOneLayoutDrawSafely) {
    for (int i = 0; i < 5; ++i) {
        CPlayer& p = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("Sub %1").arg(i), static_cast<WORD>(200 + i));
        p.m_League = &shown;
        p.m_Status = PlayerStatus::Male;
    }
    auto form = std::make_unique<CRepForm>();
    for (BYTE across : {BYTE(2), BYTE(0)}) {
        auto* subs = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
        subs->m_Shown = &shown;
        subs->m_ListByTeam = 1;
        subs->m_SubsOnly = TRUE;
        subs->m_ColumnsAcross = across;
        subs->m_DefaultsPending = TRUE;
        subs->SetDefaultColumns();
    }
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    RecordingDc printer(true);
    const int pages = LayoutReport(shown, printer);
    for (int page = 1; page <= pages; ++page) DrawReportPage(shown, printer, PrintInfo{page, pages});
    // The second table dealt all five substitutes to pseudo team 100.
    EXPECT_TRUE(printer.Texts().contains(QStringLiteral(" Sub 4")));
    // A second lay-out frees and rebuilds the pseudo teams again.
    printer.Clear();
    LayoutReport(shown, printer);
    DrawReportPage(shown, printer, PrintInfo{1, pages});
    HtmlWriter html;
    for (CRepItem* item : shown.m_pCurrentReport->m_Items) item->WriteHTML(html);
    EXPECT_FALSE(html.Html().isEmpty());
}

// Long names stop a blank short of the next text on their line: on the team's line the right-aligned
// "Hcp" heading after the Name column (35 % of a 5040-twip block), on the members' lines the handicap. The figures
// after them stay whole, and the page HTML keeps the whole names.
TEST_F(TeamListTest, LongNamesStopAtTheirColumnsEdge) {
    const auto rows = Expand(table);
    CRepItem_CustomPlayerStats& row = *rows[0];  // teams 1 and 2 side by side
    shown.m_Teams[0]->m_Name = QStringLiteral("The Eastbridge Thunder Pins Bowling Club");         // 40 characters
    shown.FindPlayer(1)->m_FullName = QStringLiteral("Bartholomew Fitzwilliam-Montgomery Smyth");  // 40 characters
    row.m_X = 720;
    row.m_Y = -1000;
    row.Draw(dc, PrintInfo{});
    const QStringList texts = dc.Texts();
    // Condensed to three quarters and shortened, each ending with "…" a blank before the handicap column.
    EXPECT_EQ(texts.mid(0, 2), QStringList({"The Eastbridge Thunder\u2026", "Hcp"}));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral(" Bartholomew Fitz")) && t.endsWith(u'\u2026');
    }));
    EXPECT_TRUE(texts.contains(QStringLiteral("Team 2")));
    EXPECT_EQ(Overprints(dc), QStringList());
    ASSERT_EQ(shown.m_Teams[0]->m_Rects.size(), 1);
    const QRect& name = shown.m_Teams[0]->m_Rects[0];
    const auto hcp = std::find_if(dc.Calls().begin(), dc.Calls().end(),
                                  [](const RecordedCall& call) { return call.text == QStringLiteral("Hcp"); });
    ASSERT_NE(hcp, dc.Calls().end());
    EXPECT_LT(name.right(), hcp->points[0].x());

    HtmlWriter html;
    row.WriteHTML(html);
    EXPECT_TRUE(html.Html().contains(QStringLiteral(">The Eastbridge Thunder Pins Bowling Club<")));
    EXPECT_TRUE(html.Html().contains(QStringLiteral(">Bartholomew Fitzwilliam-Montgomery Smyth")));
}

TEST_F(PlayerStatsTableTest, PlayerListDrawsHeadingsAndBowlersBlockByBlock) {
    Bowlers(3);
    table.m_ColumnsAcross = 1;
    table.m_DefaultsPending = TRUE;
    table.m_Shown = &shown;
    table.SetDefaultColumns();
    const auto rows = Expand(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(table.GetHeight(dc), -250);
    EXPECT_EQ(rows[0]->GetHeight(dc), -230);
    table.m_Y = -720;
    table.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), QStringList({"Name", "Hcp", "Avg", "Gms", "Pins", "Hgs", "Hss", "Name", "Hcp", "Avg", "Gms",
                                       "Pins", "Hgs", "Hss"}));
    dc.Clear();
    rows[1]->m_Y = -1000;
    rows[1]->Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), QStringList({" Bowler 2", "0", "199", "3", "597", "0", "0"}));
    // The second block is empty on the last line: its cells write as empty cells in HTML.
    HtmlWriter html;
    rows[1]->WriteHTML(html);
    EXPECT_EQ(html.Html().count(QStringLiteral("<TD></TD>\n")), 7);
    EXPECT_TRUE(html.Html().startsWith(QStringLiteral("<TR>")));
    EXPECT_TRUE(html.Html().endsWith(QStringLiteral("</TR>\n")));
}

// A bowler's line steps by the table's own step unless its face's cell is tall for its size (a bold
// typewriter face, whose cell reaches well below its letters): then by the whole cell, so that the last
// line of a page keeps above the bottom margin and a line clear of the captions of the table after it.
TEST_F(PlayerStatsTableTest, ALineOfATallFaceStepsByItsWholeCell) {
    Bowlers(3);
    table.m_ColumnsAcross = 1;
    table.m_DefaultsPending = TRUE;
    table.m_Shown = &shown;
    table.SetDefaultColumns();
    const auto rows = Expand(table);
    ASSERT_EQ(rows.size(), 2u);
    struct Case {
        int height, cell;
        BYTE bold;
        int step;
    };
    // The usual faces' cells, one of them reaching a little below the step, keep the step of 115 %.
    for (const Case& c : {Case{-200, -223, 0, -230}, Case{-200, -240, 0, -230}, Case{-220, -309, 1, -309}}) {
        SCOPED_TRACE(c.cell);
        CFontData& font = rows[0]->m_DetailFont;
        font.m_Height = c.height;
        font.m_TextHeight = c.cell;
        font.m_Bold = c.bold;
        EXPECT_EQ(rows[0]->GetHeight(dc), c.step);
    }
}

// The default columns, one to three across, as a list and team by team: a bowler with a handicap of -4
// beside an average of 206.8 and a four-figure PIN. Every figure column is drawn as wide as its widest
// figure and its whole heading need, a blank clear of its neighbour; the names give way, and nothing starts
// in the left margin. The recording context's characters are 100 twips wide in the 10-point fonts.
TEST_F(PlayerStatsTableTest, DefaultColumnsDrawEveryFigureWholeAndApartAndEveryHeadingWhole) {
    LeagueBuilder(shown).Teams(4, 3);
    CPlayer& first = *shown.m_Players[0];
    first.m_Handicap = -4;
    first.m_GamesH = 5;
    first.m_PinsH = 1034;
    first.m_GamesS = 5;
    first.m_PinsS = 1034;
    first.m_Pin = 1234;
    constexpr int kBlank = 100;
    for (const BYTE basis : {kHandicapBasis, kScratchBasis})
        for (const BYTE byTeam : {0, 1})
            for (const BYTE across : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << "basis " << int(basis) << ", by team " << int(byTeam) << ", "
                                                << int(across) + 1 << " across");
                CRepItem_CustomPlayerStats defaults;
                defaults.m_Basis = basis;
                defaults.m_ListByTeam = byTeam;
                defaults.m_ColumnsAcross = across;
                defaults.m_DefaultsPending = TRUE;
                defaults.SetDefaultColumns();
                std::vector<CRepItem_CustomPlayerStats*> rows = Expand(defaults);
                rows.insert(rows.begin(), &defaults);
                RecordingDc page;
                int y = -720;
                for (CRepItem_CustomPlayerStats* row : rows) {
                    row->m_Y = y;
                    row->Draw(page, PrintInfo{});
                    y -= 2000;
                }
                EXPECT_EQ(Overprints(page, kBlank), QStringList());
                const QStringList texts = page.Texts();
                EXPECT_TRUE(texts.contains(QStringLiteral("206.8")) || texts.contains(QStringLiteral("206")));
                if (basis == kHandicapBasis) {
                    EXPECT_TRUE(texts.contains(QStringLiteral("-4")));
                }
                EXPECT_TRUE(texts.contains(QStringLiteral("Gms")));
                EXPECT_FALSE(
                    std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains(u'\u2026'); }));
                for (const RecordedCall& call : page.Calls()) {
                    if (call.operation == DcOperation::TextOut) {
                        EXPECT_GE(call.points[0].x(), 720) << call.text.toStdString();
                    }
                }
            }
}

TEST(CustomPlayerStatsDefaults, ColumnWidthsAddUpAsEachLayoutNeeds) {
    const int expected[3][2] = {{97, 97}, {97, 97}, {95, 95}};
    const int columns[3][2] = {{13, 10}, {8, 7}, {5, 4}};
    for (BYTE across = 0; across <= 2; ++across) {
        for (BYTE basis : {kHandicapBasis, kScratchBasis}) {
            CRepItem_CustomPlayerStats table;
            table.m_ColumnsAcross = across;
            table.m_Basis = basis;
            table.m_DefaultsPending = TRUE;
            table.SetDefaultColumns();
            EXPECT_EQ(table.GetTotalColumnWidth(), expected[across][basis]) << int(across) << " " << int(basis);
            EXPECT_EQ(table.m_Columns.GetCount(), columns[across][basis]) << int(across) << " " << int(basis);
            EXPECT_EQ(table.m_TeamGap, 5);
        }
    }
}

}  // namespace
