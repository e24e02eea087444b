#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/LeagueBytes.h"
#include "league/LeagueTestDoc.h"

// The golden league file opened through the league reader, evaluated, and checked against the
// figures a league secretary works out by hand from the recap sheets. The arithmetic beside each
// expected value is that working; none of it is read back from the program.
//
// The league: Pin Pals (Ann Adams, Bob Baker) and Strikers (Cat Clark, Dan Dunn), three games a
// match, two rounds, handicap and scratch competitions with team points only.
//   Points, in half points: a handicap game 4 and the handicap series 7; a scratch game 2 and the
//   scratch series 8. A tie shares them halved, the odd half dropped (7 gives 3 each). The highest
//   handicap team game of a match earns 4 more. A match is worth 3 x 4 + 7 = 19 (handicap) and
//   3 x 2 + 8 = 14 (scratch); points lost = that less the points won (high game points included).
//   Handicap = (basis - average) x percent / 100, truncated, by the bowler's own row: female
//   (Adams, and Eve Evans) 220 at 80 %, male (Baker, Dunn) 210 at 60 % with a minimum of 3,
//   junior (Clark) 230 at 70 % with a maximum of 83. Round 1 is bowled on the entering
//   averages; after each round every bowler's handicap comes from his season average.
//   Standings: handicap by points won; scratch by team average (pins x 1000 / (games x 2)).
// Round 1, Pin Pals (side A) v Strikers; Adams's game 1 is left out of the highs.
// Round 2, Strikers (side A) v Pin Pals; Eve Evans, a floating substitute, bowls game 1 in Baker's
// line (the entry left the game qualifying, so it counts for Baker too); the secretary adjusted
// the Pin Pals' points by +1 (handicap) and -1 (scratch).

namespace {

constexpr WORD kPinPals = 1;
constexpr WORD kStrikers = 2;
constexpr WORD kAdams = 1;
constexpr WORD kBaker = 2;
constexpr WORD kClark = 3;
constexpr WORD kDunn = 4;
constexpr WORD kEvans = 5;
constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr int kGames = 3;

void Bowl(FixtureFields& fixture, int side, int position, const std::array<std::uint16_t, kGames>& games) {
    for (int g = 0; g < kGames; ++g) fixture.scores[g][side][position] = games[g];
}

// The golden league with rules a secretary can follow by hand and scores chosen for the cases worth
// working out. The golden file also sets a drop rule, a rolling average, team handicaps, pyramid and
// Petersen points, a bonus rule, nine games on the entering average, three scratch games before a
// handicap and handicaps brought up to date every second round; this league sets those aside.
LeagueFields HandWorkedLeague() {
    LeagueFields league = GoldenLeague();
    HeaderFields& h = league.header;
    // Database link 0x01 and minimums of the combined 0x20 and male 0x40 rows; no pyramid scoring.
    h.packedFlags = 0x61;
    // Surname first 0x800, floating subs as a team 0x40000000: no drop rule, no team handicap.
    h.optionFlags = 0x40000800;
    h.rollingAverageGames = 0;
    h.recalcFrequency = 1;
    h.gamesWithEnteringAverage = 0;
    // Kept from the golden header: handicap and scratch competitions with team points (0x5035),
    // rows by status, the handicap settings, series points 7 and 8, standings rules 0x123456.
    TailFields& t = league.tail;
    t.bonusRule = false;
    t.petersenOptions = 0;
    t.scratchGamesBeforeHandicap = 0;
    // Kept: game points 2 (scratch) and 4 (handicap), the handicap high team game worth 4; the
    // split starts (rounds 10 and 13) lie beyond this season.

    const std::array<std::uint16_t, 4> entering = {1505, 2080, 1100, 1650};  // tenths
    for (int i = 0; i < 4; ++i) league.players[static_cast<std::size_t>(i)].enteringAverage = entering[i];
    PlayerFields evans = league.players[0];
    evans.surname = QStringLiteral("Evans");
    evans.forename = QStringLiteral("Eve");
    evans.uniqueId = GoldenPlayerId(evans.surname, evans.forename);
    evans.number = kEvans;
    evans.teamNumber = 0;
    evans.status = 0x02;  // female
    evans.enteringAverage = 1300;
    league.players.push_back(evans);

    FixtureFields& round1 = league.fixtures[0];  // Pin Pals v Strikers
    Bowl(round1, kA, 0, {170, 124, 150});        // Adams
    Bowl(round1, kA, 1, {217, 196, 176});        // Baker
    Bowl(round1, kB, 0, {120, 130, 125});        // Clark
    Bowl(round1, kB, 1, {165, 190, 150});        // Dunn
    FixtureFields& round2 = league.fixtures[1];  // Strikers v Pin Pals
    Bowl(round2, kA, 0, {140, 125, 135});        // Clark
    Bowl(round2, kA, 1, {180, 160, 170});        // Dunn
    Bowl(round2, kB, 0, {160, 120, 140});        // Adams
    Bowl(round2, kB, 1, {150, 185, 205});        // Baker
    round2.substituteIds[0][kB][1] = kEvans;
    round2.substituteScores[0][kB][1] = 158;
    return league;
}

class GoldenEvaluationTest : public ::testing::Test {
protected:
    virtual LeagueFields League() const { return HandWorkedLeague(); }

    void SetUp() override {
        const QString path = m_Folder.filePath(QStringLiteral("hand-worked.tpb"));
        const QByteArray bytes = LeagueFileBytes(League(), RecordBytes::kCurrentVersion);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        ASSERT_TRUE(m_Doc.OnOpenDocument(path)) << m_Doc.GetLastError().toStdString();
        ASSERT_EQ(m_Doc.m_CurrentRound, 2);
        ASSERT_EQ(m_Doc.m_Fixtures.GetCount(), 2);
        for (WORD n : {kAdams, kBaker, kClark, kDunn, kEvans}) ASSERT_NE(m_Doc.FindPlayer(n), nullptr) << n;
        ASSERT_NE(m_Doc.FindTeam(kPinPals), nullptr);
        ASSERT_NE(m_Doc.FindTeam(kStrikers), nullptr);
    }

    const CPlayer& Bowler(WORD number) const { return *m_Doc.FindPlayer(number); }
    const CTeam& Team(WORD number) const { return *m_Doc.FindTeam(number); }
    const CFixture& Round(int round) const { return *m_Doc.m_Fixtures[round - 1]; }

    QTemporaryDir m_Folder;
    LeagueTestDoc m_Doc;
};

// ---- Team standings ----

// Team game totals (scratch; with handicap):
//   Round 1  Pin Pals 387 (170 + 217), 320 (124 + 196), 326 (150 + 176) = 1033;
//            + 59 a game (Adams 56, Baker 3): 446, 379, 385 = 1210.
//            Strikers 285 (120 + 165), 320 (130 + 190), 275 (125 + 150) = 880;
//            + 110 a game (Clark 83, Dunn 27): 395, 430, 385 = 1210.
//   Round 2  Strikers 320 (140 + 180), 285 (125 + 160), 305 (135 + 170) = 910;
//            + 98 a game (Clark 73, Dunn 25): 418, 383, 403 = 1204.
//            Pin Pals 310 (160 + 150), 305 (120 + 185), 345 (140 + 205) = 960;
//            + 65 a game (Adams 57, Baker 8): 375, 370, 410 = 1155.

TEST_F(GoldenEvaluationTest, MatchPointsGameByGame) {
    const CFixture& round1 = Round(1);  // side A Pin Pals, side B Strikers
    // Handicap: game 1 446 > 395, game 2 379 < 430, game 3 385 = 385, series 1210 = 1210.
    EXPECT_EQ(round1.m_HandicapGamePointsA, (std::array<int, 5>{4, 0, 2, 0, 3}));  // ties: 4 / 2, 7 / 2
    EXPECT_EQ(round1.m_HandicapGamePointsB, (std::array<int, 5>{0, 4, 2, 0, 3}));
    EXPECT_EQ(round1.m_HandicapBonusA, 4);  // high team game 446 > 430
    EXPECT_EQ(round1.m_HandicapBonusB, 0);
    EXPECT_EQ(round1.m_HandicapPointsA, 13);  // 4 + 2 + 3 + 4
    EXPECT_EQ(round1.m_HandicapPointsB, 9);   // 4 + 2 + 3
    // Scratch: game 1 387 > 285, game 2 320 = 320, game 3 326 > 275, series 1033 > 880.
    EXPECT_EQ(round1.m_ScratchGamePointsA, (std::array<int, 5>{2, 1, 2, 0, 8}));
    EXPECT_EQ(round1.m_ScratchGamePointsB, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(round1.m_ScratchPointsA, 13);  // 2 + 1 + 2 + 8
    EXPECT_EQ(round1.m_ScratchPointsB, 1);

    const CFixture& round2 = Round(2);  // side A Strikers, side B Pin Pals
    // Handicap: game 1 418 > 375, game 2 383 > 370, game 3 403 < 410, series 1204 > 1155.
    EXPECT_EQ(round2.m_HandicapGamePointsA, (std::array<int, 5>{4, 4, 0, 0, 7}));
    EXPECT_EQ(round2.m_HandicapGamePointsB, (std::array<int, 5>{0, 0, 4, 0, 0}));
    EXPECT_EQ(round2.m_HandicapPointsA, 19);  // 4 + 4 + 7 + 4 for the high team game, 418 > 410
    EXPECT_EQ(round2.m_HandicapPointsB, 6);   // 4 + the adjustment 2
    // Scratch: game 1 320 > 310, game 2 285 < 305, game 3 305 < 345, series 910 < 960.
    EXPECT_EQ(round2.m_ScratchGamePointsA, (std::array<int, 5>{2, 0, 0, 0, 0}));
    EXPECT_EQ(round2.m_ScratchGamePointsB, (std::array<int, 5>{0, 2, 2, 0, 8}));
    EXPECT_EQ(round2.m_ScratchPointsA, 2);
    EXPECT_EQ(round2.m_ScratchPointsB, 10);  // 2 + 2 + 8 - the adjustment 2
}

struct Standing {
    int won, lost;            // half points
    int gamesWon, gamesLost;  // half games: a win 2, a tie 1 each
    int drawn;                // matches whose points (before high game and adjustments) were equal
    int position;
};

void ExpectStanding(const CTeam& team, Competition competition, const Standing& s) {
    const bool hcp = IsHandicap(competition);
    SCOPED_TRACE(team.m_Name.toStdString() + (hcp ? ", handicap" : ", scratch"));
    EXPECT_EQ(hcp ? team.m_WonH : team.m_WonS, s.won);
    EXPECT_EQ(hcp ? team.m_LostH : team.m_LostS, s.lost);
    EXPECT_EQ(hcp ? team.m_GamesWonH : team.m_GamesWonS, s.gamesWon);
    EXPECT_EQ(hcp ? team.m_GamesLostH : team.m_GamesLostS, s.gamesLost);
    EXPECT_EQ(hcp ? team.m_DrawnH : team.m_DrawnS, s.drawn);
    EXPECT_EQ(hcp ? team.m_OrderA : team.m_OrderB, s.position);
}

TEST_F(GoldenEvaluationTest, StandingsOfBothCompetitions) {
    // The 4 start points stored for the Pin Pals count only for a team filling a vacancy from a
    // start round, which they are not.
    ExpectStanding(Team(kPinPals), Competition::Handicap,
                   {
                       .won = 19,       // 13 + 6
                       .lost = 19,      // (19 - 13) + (19 - 6)
                       .gamesWon = 5,   // round 1: 2 + 1 (tie); round 2: 2
                       .gamesLost = 7,  // round 1: 2 + 1; round 2: 2 + 2
                       .drawn = 1,      // round 1: 9 = 9 before the high game
                       .position = 2,   // 19 points < 28
                   });
    ExpectStanding(Team(kStrikers), Competition::Handicap,
                   {
                       .won = 28,       // 9 + 19
                       .lost = 10,      // (19 - 9) + (19 - 19)
                       .gamesWon = 7,   // round 1: 2 + 1; round 2: 2 + 2
                       .gamesLost = 5,  // round 1: 2 + 1; round 2: 2
                       .drawn = 1,
                       .position = 1,
                   });
    ExpectStanding(Team(kPinPals), Competition::Scratch,
                   {
                       .won = 23,       // 13 + 10
                       .lost = 5,       // (14 - 13) + (14 - 10)
                       .gamesWon = 9,   // round 1: 2 + 1 + 2; round 2: 2 + 2
                       .gamesLost = 3,  // round 1: 1; round 2: 2
                       .drawn = 0,
                       .position = 1,  // team average 1993 x 1000 / 12 = 166083
                   });
    ExpectStanding(Team(kStrikers), Competition::Scratch,
                   {
                       .won = 3,        // 1 + 2
                       .lost = 25,      // (14 - 1) + (14 - 2)
                       .gamesWon = 3,   // round 1: 1; round 2: 2
                       .gamesLost = 9,  // round 1: 2 + 1 + 2; round 2: 2 + 2
                       .drawn = 0,
                       .position = 2,  // 1790 x 1000 / 12 = 149166
                   });
}

TEST_F(GoldenEvaluationTest, TeamPinfallGamesAndHighs) {
    const CTeam& pinPals = Team(kPinPals);
    EXPECT_EQ(pinPals.m_PinsS, 1993u);         // 1033 + 960
    EXPECT_EQ(pinPals.m_HandicapPinsH, 1993);  // the same pins, counted in the handicap competition
    EXPECT_EQ(pinPals.m_PinsH, 2365u);         // 1210 + 1155
    EXPECT_EQ(pinPals.m_PinsAgainstS, 1790);   // the Strikers' scratch pins
    EXPECT_EQ(pinPals.m_PinsAgainstH, 2414);   // and theirs with handicap
    EXPECT_EQ(pinPals.m_GamesS, 6);            // 3 + 3
    EXPECT_EQ(pinPals.m_GamesH, 6);
    EXPECT_EQ(pinPals.m_TeamHighs[0], 387);   // scratch game: round 1 game 1, Adams's 170 in it
    EXPECT_EQ(pinPals.m_TeamHighs[1], 446);   // handicap game: 387 + 59
    EXPECT_EQ(pinPals.m_TeamHighs[2], 1033);  // scratch series: round 1 (round 2 960)
    EXPECT_EQ(pinPals.m_TeamHighs[3], 1210);  // handicap series: round 1 (round 2 1155)

    const CTeam& strikers = Team(kStrikers);
    EXPECT_EQ(strikers.m_PinsS, 1790u);  // 880 + 910
    EXPECT_EQ(strikers.m_HandicapPinsH, 1790);
    EXPECT_EQ(strikers.m_PinsH, 2414u);  // 1210 + 1204
    EXPECT_EQ(strikers.m_GamesS, 6);
    EXPECT_EQ(strikers.m_GamesH, 6);
    EXPECT_EQ(strikers.m_TeamHighs[0], 320);   // round 1 game 2 (round 2 game 1 only equals it)
    EXPECT_EQ(strikers.m_TeamHighs[1], 430);   // round 1 game 2: 320 + 110
    EXPECT_EQ(strikers.m_TeamHighs[2], 910);   // round 2 (round 1 880)
    EXPECT_EQ(strikers.m_TeamHighs[3], 1210);  // round 1 (round 2 1204)
}

// ---- Bowler figures ----

// The same figures in both competitions: pins and games of the scratch and of the handicap one.
struct BowlerFigures {
    int games;
    int pins;
    int handicapPins;
    int average;
    int handicap;
    int highGameScratch, highGameHcap, highSeriesScratch, highSeriesHcap;
};

void ExpectFigures(const CPlayer& bowler, const BowlerFigures& f) {
    SCOPED_TRACE(bowler.m_FullName.toStdString());
    EXPECT_EQ(bowler.m_GamesS, f.games);
    EXPECT_EQ(bowler.m_GamesH, f.games);
    EXPECT_EQ(bowler.m_PinsS, f.pins);
    EXPECT_EQ(bowler.m_PinsH, f.pins);
    EXPECT_EQ(bowler.m_HandicapPins, f.handicapPins);
    EXPECT_EQ(bowler.m_Average, f.average);
    EXPECT_EQ(bowler.m_Handicap, f.handicap);
    EXPECT_EQ(bowler.m_HighGameScratch, f.highGameScratch);
    EXPECT_EQ(bowler.m_HighGameHcap, f.highGameHcap);
    EXPECT_EQ(bowler.m_HighSeriesScratch, f.highSeriesScratch);
    EXPECT_EQ(bowler.m_HighSeriesHcap, f.highSeriesHcap);
}

TEST_F(GoldenEvaluationTest, HandicapsBowledEachRound) {
    // Round 1 from the entering averages.
    const CFixture& round1 = Round(1);
    for (int g = 0; g < kGames; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(round1.m_Handicap[g][kA][0], 56);  // Adams 150.5: (220 - 150) x 80 / 100
        EXPECT_EQ(round1.m_Handicap[g][kA][1], 3);   // Baker 208: (210 - 208) x 60 / 100 = 1, minimum 3
        EXPECT_EQ(round1.m_Handicap[g][kB][0], 83);  // Clark 110: (230 - 110) x 70 / 100 = 84, maximum 83
        EXPECT_EQ(round1.m_Handicap[g][kB][1], 27);  // Dunn 165: (210 - 165) x 60 / 100
    }
    // Round 2 from the averages of round 1.
    const CFixture& round2 = Round(2);
    for (int g = 0; g < kGames; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(round2.m_Handicap[g][kA][0], 73);  // Clark 375 / 3 = 125: (230 - 125) x 70 / 100 = 73.5
        EXPECT_EQ(round2.m_Handicap[g][kA][1], 25);  // Dunn 505 / 3 = 168: (210 - 168) x 60 / 100 = 25.2
        EXPECT_EQ(round2.m_Handicap[g][kB][0], 57);  // Adams 444 / 3 = 148: (220 - 148) x 80 / 100 = 57.6
        EXPECT_EQ(round2.m_Handicap[g][kB][1], 8);   // Baker 589 / 3 = 196: (210 - 196) x 60 / 100 = 8.4
    }
}

TEST_F(GoldenEvaluationTest, BowlerSeasonFigures) {
    // Her 170 in round 1 game 1 is left out of the highs, and with it her round 1 series.
    ExpectFigures(Bowler(kAdams), {
                                      .games = 6,
                                      .pins = 864,               // 444 (170 + 124 + 150) + 420 (160 + 120 + 140)
                                      .handicapPins = 1203,      // 444 + 3 x 56 = 612; 420 + 3 x 57 = 591
                                      .average = 144,            // 864 / 6
                                      .handicap = 60,            // (220 - 144) x 80 / 100 = 60.8
                                      .highGameScratch = 160,    // round 2 game 1
                                      .highGameHcap = 217,       // 160 + 57
                                      .highSeriesScratch = 420,  // round 2
                                      .highSeriesHcap = 591,     // 420 + 3 x 57
                                  });
    // His line's score in the game Evans bowled for him in round 2 (150) still counts for him.
    ExpectFigures(Bowler(kBaker), {
                                      .games = 6,
                                      .pins = 1129,              // 589 (217 + 196 + 176) + 540 (150 + 185 + 205)
                                      .handicapPins = 1162,      // 589 + 3 x 3 = 598; 540 + 3 x 8 = 564
                                      .average = 188,            // 1129 / 6 = 188.2
                                      .handicap = 13,            // (210 - 188) x 60 / 100 = 13.2
                                      .highGameScratch = 217,    // round 1 game 1
                                      .highGameHcap = 220,       // 217 + 3 (round 2: 205 + 8 = 213)
                                      .highSeriesScratch = 589,  // round 1
                                      .highSeriesHcap = 598,     // round 1 (round 2 564)
                                  });
    ExpectFigures(Bowler(kClark), {
                                      .games = 6,
                                      .pins = 775,               // 375 (120 + 130 + 125) + 400 (140 + 125 + 135)
                                      .handicapPins = 1243,      // 375 + 3 x 83 = 624; 400 + 3 x 73 = 619
                                      .average = 129,            // 775 / 6 = 129.2
                                      .handicap = 70,            // (230 - 129) x 70 / 100 = 70.7
                                      .highGameScratch = 140,    // round 2 game 1
                                      .highGameHcap = 213,       // 130 + 83 in round 1 (140 + 73 only equals it)
                                      .highSeriesScratch = 400,  // round 2
                                      .highSeriesHcap = 624,     // round 1 (round 2 619)
                                  });
    ExpectFigures(Bowler(kDunn), {
                                     .games = 6,
                                     .pins = 1015,              // 505 (165 + 190 + 150) + 510 (180 + 160 + 170)
                                     .handicapPins = 1171,      // 505 + 3 x 27 = 586; 510 + 3 x 25 = 585
                                     .average = 169,            // 1015 / 6 = 169.2
                                     .handicap = 24,            // (210 - 169) x 60 / 100 = 24.6
                                     .highGameScratch = 190,    // round 1 game 2
                                     .highGameHcap = 217,       // 190 + 27
                                     .highSeriesScratch = 510,  // round 2
                                     .highSeriesHcap = 586,     // round 1 (round 2 585)
                                 });
}

TEST_F(GoldenEvaluationTest, TheSubstituteGameCountsForTheSubstitute) {
    const CPlayer& evans = Bowler(kEvans);
    EXPECT_EQ(evans.m_GamesS, 1);
    EXPECT_EQ(evans.m_GamesH, 1);
    EXPECT_EQ(evans.m_PinsS, 158);
    EXPECT_EQ(evans.m_PinsH, 158);
    EXPECT_EQ(evans.m_HandicapPins, 230);  // 158 + 72, her handicap from 130: (220 - 130) x 80 / 100
    EXPECT_EQ(evans.m_Average, 158);       // 158 / 1
    EXPECT_EQ(evans.m_Handicap, 49);       // brought up to date after her game: (220 - 158) x 80 / 100 = 49.6
    // A substitute's games make highs of their own, not the season highs.
    EXPECT_EQ(evans.m_CalcHighGameScratch, 158);
    EXPECT_EQ(evans.m_CalcHighGameHcap, 230);       // 158 + 72
    EXPECT_EQ(evans.m_CalcHighSeriesScratch, 158);  // her one game at that position
    EXPECT_EQ(evans.m_CalcHighSeriesHcap, 230);     // 158 + 1 x 72
    EXPECT_EQ(evans.m_HighGameScratch, 0);
    EXPECT_EQ(evans.m_HighGameHcap, 0);
    EXPECT_EQ(evans.m_HighSeriesScratch, 0);
    EXPECT_EQ(evans.m_HighSeriesHcap, 0);
    // The team's totals take the line's own score (Baker's 150), not hers: see the round 2 totals.
}

// ---- The same league with team handicaps ----

// The golden header's team handicap: zero based at the combined 90 %, none in round 1. The lower
// side of a match gets (higher team average - its own) x 90 / 100 a game, the averages being those
// the bowlers bring to the match; the bowlers keep their own handicaps for their own figures.
class TeamHandicapEvaluationTest : public GoldenEvaluationTest {
protected:
    LeagueFields League() const override {
        LeagueFields league = HandWorkedLeague();
        league.header.optionFlags |= 0x20 | 0x100 | 0x40000;  // team handicap, zero based, round 1 scratch
        return league;
    }
};

TEST_F(TeamHandicapEvaluationTest, TheLowerTeamGetsTheHandicap) {
    // Round 1 is bowled scratch: the handicap totals are the scratch ones, 387, 320, 326 = 1033 v
    // 285, 320, 275 = 880. Round 2: Strikers 125 + 168 = 293 against Pin Pals 148 + 196 = 344.
    EXPECT_EQ(Round(1).m_TeamHandicapA, (std::array<int, 5>{}));
    EXPECT_EQ(Round(1).m_TeamHandicapB, (std::array<int, 5>{}));
    EXPECT_EQ(Round(2).m_TeamAverageA, (std::array<int, 5>{293, 293, 293, 0, 0}));
    EXPECT_EQ(Round(2).m_TeamAverageB, (std::array<int, 5>{344, 344, 344, 0, 0}));
    EXPECT_EQ(Round(2).m_TeamHandicapA, (std::array<int, 5>{45, 45, 45, 0, 0}));  // (344 - 293) x 90 / 100 = 45.9
    EXPECT_EQ(Round(2).m_TeamHandicapB, (std::array<int, 5>{}));

    // Round 1: 387 > 285, 320 = 320, 326 > 275, 1033 > 880; high team game 387 > 320.
    EXPECT_EQ(Round(1).m_HandicapGamePointsA, (std::array<int, 5>{4, 2, 4, 0, 7}));
    EXPECT_EQ(Round(1).m_HandicapPointsA, 21);  // 4 + 2 + 4 + 7 + 4
    EXPECT_EQ(Round(1).m_HandicapPointsB, 2);
    // Round 2, Strikers + 45: 365 > 310, 330 > 305, 350 > 345, 1045 > 960; high team game 365 > 345.
    EXPECT_EQ(Round(2).m_HandicapGamePointsA, (std::array<int, 5>{4, 4, 4, 0, 7}));
    EXPECT_EQ(Round(2).m_HandicapPointsA, 23);  // 4 + 4 + 4 + 7 + 4
    EXPECT_EQ(Round(2).m_HandicapPointsB, 2);   // the adjustment alone

    const CTeam& pinPals = Team(kPinPals);
    EXPECT_EQ(pinPals.m_WonH, 23);           // 21 + 2
    EXPECT_EQ(pinPals.m_LostH, 15);          // (19 - 21) + (19 - 2): the high game is beyond the 19
    EXPECT_EQ(pinPals.m_GamesWonH, 5);       // round 1: 2 + 1 + 2
    EXPECT_EQ(pinPals.m_GamesLostH, 7);      // round 1: 1; round 2: 2 + 2 + 2
    EXPECT_EQ(pinPals.m_OrderA, 2);          // 23 points < 25
    EXPECT_EQ(pinPals.m_PinsH, 1993u);       // 1033 + 960: no team handicap either round
    EXPECT_EQ(pinPals.m_TeamHighs[1], 387);  // round 1 game 1
    EXPECT_EQ(pinPals.m_TeamHighs[3], 1033);
    const CTeam& strikers = Team(kStrikers);
    EXPECT_EQ(strikers.m_WonH, 25);   // 2 + 23
    EXPECT_EQ(strikers.m_LostH, 13);  // (19 - 2) + (19 - 23)
    EXPECT_EQ(strikers.m_OrderA, 1);
    EXPECT_EQ(strikers.m_PinsH, 1925u);        // 880 + 910 + 3 x 45
    EXPECT_EQ(strikers.m_TeamHighs[1], 365);   // 320 + 45
    EXPECT_EQ(strikers.m_TeamHighs[3], 1045);  // 910 + 3 x 45

    // Adams keeps her handicap pins and her handicap game high; her handicap series high leaves
    // out the bowlers' handicaps in a team-handicap league.
    const CPlayer& adams = Bowler(kAdams);
    EXPECT_EQ(adams.m_HandicapPins, 1203);   // 444 + 3 x 56 + 420 + 3 x 57, as before
    EXPECT_EQ(adams.m_Handicap, 60);         // (220 - 144) x 80 / 100, brought up to date after each round
    EXPECT_EQ(adams.m_HighGameHcap, 217);    // 160 + 57
    EXPECT_EQ(adams.m_HighSeriesHcap, 420);  // round 2 scratch series alone
}

}  // namespace
