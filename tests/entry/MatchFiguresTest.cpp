/*
 * Checks that a match's derived scores and points come out alike from two routes. Each case is
 * first worked through the score sheet, where the displayed points and the derived cell are read.
 * The league is then built afresh with the same set-up, and EnteredMatch writes the figures
 * straight into the match, first for handicap and then for scratch. A second test repeats the cell
 * pass alone and watches the team's blind-game counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "entry/EnteredMatch.h"
#include "entry/ScoreEntryLeague.h"
#include "league/CBlindScore.h"
#include "league/CRobot.h"

namespace {

// A match's figures worked out without the sheet, against what the sheet shows on the same match.
class MatchFiguresTest : public ScoreEntryLeague {
protected:
    // Works on the current doc and f, so it is made after BuildPlayed, which replaces both. The
    // scores it derives are written into f itself.
    EnteredMatch Match(Competition cells = Competition::Scratch) {
        return EnteredMatch(*doc, *f, doc->m_PlayersPerTeam, cells);
    }

    // The sheet's text of a side's points, given in half points.
    static QString PointsText(int halfPoints) {
        // Half points divide by two with the odd one shown as a half sign: 3 gives "1½" and 2
        // gives "1 ". The trailing space belongs to the sheet's text and must match.
        return QString::number(halfPoints / 2) + (halfPoints % 2 ? QChar(0x00BD) : QChar(u' '));
    }
};

struct FiguresCase {
    const char* name;
    int players;
    // Called twice for a case, on two separately built leagues, so it may rely only on the
    // document and match it is given.
    std::function<void(CQuorvelDoc&, CFixture&)> setUp;
    // Each side's points, in half points.
    std::array<int, 2> scratch;
    std::array<int, 2> handicap;
    // A blind or vacancy cell and its score in each competition.
    int side;
    int row;
    int game;
    WORD scratchScore;
    WORD handicapScore;
};

void Scores(CQuorvelDoc& doc, int side, std::initializer_list<std::initializer_list<int>> byPosition) {
    LeagueBuilder(doc).Scores(1, 1, side, byPosition);
}

TEST_F(MatchFiguresTest, TheFiguresAreThoseTheSheetShows) {
    const FiguresCase cases[] = {
        {"a blind bowler averaging 200 with handicap and 150 without",
         1,
         [](CQuorvelDoc& d, CFixture& match) {
             for (auto& rule : d.m_pBlindScore) {
                 rule->m_Method = CBlindScore::PlayerAveragePercentage;
                 // At 100 per cent the blind score is the bowler's full average. The pins below
                 // are over the nine games BuildPlayed gave him, hence 200 with handicap and 150
                 // without.
                 rule->m_Percentage = 100;
             }
             d.FindPlayer(1)->m_PinsH = 9 * 200;
             d.FindPlayer(1)->m_PinsS = 9 * 150;
             match.SlotFlags(kA, 0) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 0);
             // In scratch the blind 150 loses game 1 to 170, while 185 wins games 2 and 3 and the
             // series goes 520 to 510: 2 + 2 + 4 = 8 half points against 2. With 200 in game 1
             // side A takes everything, so handicap gives 10 to 0.
             Scores(d, kA, {{0, 185, 185}});
             Scores(d, kB, {{170, 170, 170}});
         },
         {8, 2},
         {10, 0},
         kA,
         0,
         0,
         150,
         200},
        {"a vacancy of 200 against bowlers of 180",
         2,
         [](CQuorvelDoc& d, CFixture& match) {
             for (int r = 0; r < 2; ++r)
                 for (int g = 0; g < 3; ++g) match.m_Score[g][kA][r] = match.m_Score[g][kB][r] = 180;
             CRobot& rule = *d.GetRobot(1);
             rule.m_Mode = 0;
             rule.m_Average = 200;
             rule.m_FlatGross = 200;
             CPlayer& vacancy = *d.FindPlayer(4);
             vacancy.m_RobotNumber = 1;
             // Player 4 is side B's second bowler. His typed scores are zeroed below, so the 200
             // must come from the robot: side B then has 380 a game against 360.
             match.SetPlayerB(1, &vacancy);
             for (int g = 0; g < 3; ++g) match.m_Score[g][kB][1] = 0;
         },
         {0, 10},
         {0, 10},
         kB,
         1,
         2,
         200,
         200},
        {"side A wins scratch, side B's handicaps win it back",
         2,
         [](CQuorvelDoc& d, CFixture& match) {
             match.SlotFlags(kB, 1) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 2);
             for (auto& rule : d.m_pBlindScore) {
                 rule->m_Method = CBlindScore::FlatScore;
                 rule->m_FlatScore = 140;
             }
             // Two bowlers with 20 each lift side B from 280 to 320 a game, past side A's 300,
             // which turns all 10 half points round.
             for (CPlayer* p : d.m_Players) p->m_Handicap = p->m_TeamNumber == 2 ? 20 : 0;
             Scores(d, kA, {{150, 150, 150}, {150, 150, 150}});
             Scores(d, kB, {{140, 140, 140}, {140, 140, 0}});
         },
         {10, 0},
         {0, 10},
         kB,
         1,
         2,
         140,
         140},
    };
    for (const FiguresCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPlayed(c.players);
        c.setUp(*doc, *f);
        const int cell = Cell(c.side, c.row, c.game);
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            for (int side : {kA, kB}) {
                EXPECT_EQ(sheet.ItemText(Ids(side).scrPoints), PointsText(c.scratch[side])) << side;
                EXPECT_EQ(sheet.ItemText(Ids(side).hcpPoints), PointsText(c.handicap[side])) << side;
            }
            EXPECT_EQ(sheet.ItemText(cell), QString::number(c.scratchScore)) << "the sheet ends in scratch";
            EXPECT_FALSE(sheet.IsItemEnabled(cell));
            user.PressEscape();
        });

        // A fresh league keeps anything the sheet wrote from passing for a result of EnteredMatch.
        BuildPlayed(c.players);
        c.setUp(*doc, *f);
        EnteredMatch match = Match();
        const MatchFigures handicap = match.WritePoints(Competition::Handicap);
        EXPECT_TRUE(handicap.pointsWorkedOut);
        EXPECT_EQ(handicap.points, c.handicap);
        const MatchCell& derived = handicap.cells[c.side][c.row][c.game];
        EXPECT_TRUE(derived.decided && derived.blind && !derived.takesScore);
        EXPECT_EQ(derived.score, c.handicapScore);
        EXPECT_TRUE(handicap.cells[kA][0][1].takesScore) << "a bowled cell is typed";
        EXPECT_FALSE(handicap.cells[kA][0][3].decided) << "the league bowls three games";

        // Scratch is written last, so the score left in the match is the scratch one: 150 in the
        // first case, not the 200 of the handicap pass.
        const MatchFigures scratch = match.WritePoints(Competition::Scratch);
        EXPECT_EQ(scratch.points, c.scratch);
        EXPECT_EQ(scratch.cells[c.side][c.row][c.game].score, c.scratchScore);
        EXPECT_EQ(f->m_Score[c.game][c.side][c.row], c.scratchScore) << "the derived score goes into the match";
    }
}

// Deriving the cells again starts from the blind-game counts before the match, so the counts do not
// grow with each pass; the cells alone work out no points.
TEST_F(MatchFiguresTest, DerivingAgainCountsTheMatchsBlindGamesOnce) {
    BuildPlayed(2);
    for (auto& rule : doc->m_pBlindScore) rule->m_Method = CBlindScore::FlatScore;
    f->SlotFlags(kA, 0) |=
        FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 0) | FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
    // Four earlier blind games plus the two marked above make 6 after every pass, where a running
    // count would go on to 8 and 10.
    Team(1).m_BlindGamesH = Team(1).m_BlindGamesS = 4;
    EnteredMatch match = Match();
    for (int pass = 0; pass < 3; ++pass) {
        const MatchFigures figures = match.WriteCells();
        EXPECT_FALSE(figures.pointsWorkedOut);
        EXPECT_EQ(Team(1).m_BlindGamesS, 6) << pass;
        EXPECT_EQ(Team(2).m_BlindGamesS, 0) << pass;
    }
}

}  // namespace
