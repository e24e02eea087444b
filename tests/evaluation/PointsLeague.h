#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "evaluation/MatchPoints.h"
#include "evaluation/StandingsPass.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "support/LeagueBuilder.h"

// One played match of round 1, team 1 (players 1 to n) against team 2 (players n + 1 to 2n), with
// both sides taken into the pass, no points set for anything and the scratch competition evaluated.
class PointsLeague : public ::testing::Test {
protected:
    static constexpr int kA = CFixture::kSideA;
    static constexpr int kB = CFixture::kSideB;

    // A fresh document, so that no setting of an earlier case of a table carries over.
    void NewLeague() {
        m_League = std::make_unique<League>();
        league = m_League.get();
        competition = Competition::Scratch;
    }
    void Build(int players, int games) {
        NewLeague();
        league->m_GamesPerMatch = static_cast<BYTE>(games);
        league->m_ScratchLeague = TRUE;
        league->m_GamePoints = {};
        league->m_ScrTeamSeriesPoints = league->m_HcpTeamSeriesPoints = 0;
        league->m_ScrIndividualSeriesPoints = league->m_HcpIndividualSeriesPoints = 0;
        LeagueBuilder(*league).Teams(2, players).Fixture(1, 1, 2).Played(1, 1).RosterLineup(1, 1);
        f = league->FindFixture(1, 1);
        f->m_CountedA = f->m_CountedB = TRUE;
    }
    LeagueBuilder Results() { return LeagueBuilder(*league); }
    void ScoresA(std::initializer_list<std::initializer_list<int>> byPosition) {
        Results().Scores(1, 1, kA, byPosition);
    }
    void ScoresB(std::initializer_list<std::initializer_list<int>> byPosition) {
        Results().Scores(1, 1, kB, byPosition);
    }
    // A pass of the evaluated competition takes the match afresh, clearing only that competition's
    // figures of the fixture, as the standings pass does; on its own unless a pass is given.
    void Compute(StandingsPass* pass = nullptr) {
        if (competition == Competition::Handicap) {
            f->m_HandicapPointsDone = FALSE;
            f->m_HandicapPointsA = f->m_HandicapPointsB = f->m_HandicapBonusA = f->m_HandicapBonusB = 0;
        } else {
            f->m_ScratchPointsDone = FALSE;
            f->m_ScratchPointsA = f->m_ScratchPointsB = f->m_ScratchBonusA = f->m_ScratchBonusB = 0;
        }
        ComputeMatchPoints(*league, f, competition, pass);
    }
    CTeam& Team(int number) { return *league->FindTeam(static_cast<WORD>(number)); }
    CPlayer& Player(int number) { return *league->FindPlayer(static_cast<WORD>(number)); }
    CBonusPts& AddRule(BYTE rules, WORD from, WORD to, BYTE points) {
        auto* rule = league->m_BonusRules.Emplace<CBonusPts>();
        rule->m_Rules = rules;
        rule->m_From = from;
        rule->m_To = to;
        rule->m_Points = points;
        return *rule;
    }

    std::unique_ptr<League> m_League = std::make_unique<League>();
    League* league = m_League.get();
    CFixture* f = nullptr;
    // The competition the match is taken into.
    Competition competition = Competition::Scratch;
};
