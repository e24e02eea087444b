#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"

// Four teams of two (team t has players 2t - 1 and 2t) over six weekly rounds of three games, from
// Monday 8 January 2024 at 19:00. Rounds 1 and 4 pair 1-2 and 3-4, rounds 2 and 5 pair 1-3 and 2-4,
// rounds 3 and 6 pair 1-4 and 2-3, each first-named team being side A. Every bowler enters the season
// on 180.0, bowls 180 in every game and every side bowls on its due date, unless a test says
// otherwise. Both competitions run; a game is worth 1 point and the series 2 (a match 5 points).
class CalendarLeague : public ::testing::Test {
protected:
    static constexpr int kA = CFixture::kSideA;
    static constexpr int kB = CFixture::kSideB;
    static constexpr int kRounds = 6;
    static constexpr int kGames = 3;
    static constexpr int kMatchMaximum = 10;  // half points
    static constexpr WORD kEnteringAverage = 1800;
    static constexpr WORD kScore = 180;

    void SetUp() override {
        league.m_GamesPerMatch = kGames;
        league.m_HandicapLeague = TRUE;
        league.m_ScratchLeague = TRUE;
        LeagueBuilder builder(league);
        builder.Teams(4, 2);
        const std::pair<BYTE, BYTE> pairs[3][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}};
        for (int round = 1; round <= kRounds; ++round) {
            for (const auto& [teamA, teamB] : pairs[(round - 1) % 3]) {
                const auto r = static_cast<BYTE>(round);
                builder.Fixture(r, teamA, teamB);
                CFixture& f = *league.m_Fixtures.GetTail();
                builder.Played(r, f.m_MatchNumber).RosterLineup(r, f.m_MatchNumber);
                f.m_DateDue = f.m_DatePlayed = f.m_DatePlayedA = f.m_DatePlayedB = RoundDate(round);
                for (int side : {kA, kB}) Score(round, f.m_MatchNumber, side, kScore);
            }
        }
        for (CPlayer* p : league.m_Players) p->m_EnteringAverageStored = kEnteringAverage;
        league.m_CurrentRound = kRounds;
    }

    static CTime RoundDate(int round) { return CTime(2024, 1, 8, 19, 0, 0) + CTimeSpan(7 * (round - 1), 0, 0, 0); }
    CFixture& F(int round, int match) {
        return *league.FindFixture(static_cast<WORD>(round), static_cast<WORD>(match));
    }
    CTeam& Team(int number) { return *league.FindTeam(static_cast<WORD>(number)); }
    CPlayer& Player(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }

    // Every game of every position of one side.
    void Score(int round, int match, int side, WORD score) {
        for (int g = 0; g < kGames; ++g)
            for (int i = 0; i < 2; ++i) F(round, match).m_Score[g][side][i] = score;
    }
    void BowlSide(int round, int match, int side, CTime when) {
        (side == kA ? F(round, match).m_DatePlayedA : F(round, match).m_DatePlayedB) = when;
    }
    void Unplayed(int round, int match, int side) {
        (side == kA ? F(round, match).m_PlayedA : F(round, match).m_PlayedB) = 0;
    }
    void EvaluateTo(int round) {
        league.m_CurrentRound = static_cast<BYTE>(round);
        Evaluate(league);
    }

    League league;
};
