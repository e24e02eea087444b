#pragma once

#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "shown/ShownLeague.h"

// An item that shows scratch or handicap figures shows its basis before it computes or draws, and leaves
// it set for the items after it. Items draw only inside a paint, print or HTML export, whose
// ScopedLeagueModes gives the league back its own competition when the whole job is done.
inline void ShowCompetition(ShownLeague& shown, bool handicap) {
    shown.m_HandicapCompetition = handicap ? TRUE : FALSE;
}

// The competition a row of a match shows: the league's handicap competition when it has one; a position
// round is handicap, unless it was set from the scratch standings and its games are not scored both ways.
inline void ShowRowCompetition(ShownLeague& shown, const CFixture& fixture) {
    if (fixture.m_PositionRound)
        ShowCompetition(shown, !(fixture.m_PositionRoundScratch && !shown.m_PositionGamesBoth));
    else
        ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
}

// The standings positions a team stores (m_OrderA, m_OrderB) are the evaluation's. An item that orders
// the standings afresh to draw them gives every team its stored positions back when it is done, so that
// drawing changes nothing the league stores, also for a competition the league does not run.
class KeepStoredStandingsOrder {
public:
    explicit KeepStoredStandingsOrder(ShownLeague& shown) {
        for (CTeam* team : shown.m_Teams) m_Kept.push_back({team, {team->m_OrderA, team->m_OrderB}});
    }
    ~KeepStoredStandingsOrder() {
        for (const auto& [team, order] : m_Kept) {
            team->m_OrderA = order.first;
            team->m_OrderB = order.second;
        }
    }
    KeepStoredStandingsOrder(const KeepStoredStandingsOrder&) = delete;
    KeepStoredStandingsOrder& operator=(const KeepStoredStandingsOrder&) = delete;

private:
    std::vector<std::pair<CTeam*, std::pair<WORD, WORD>>> m_Kept;
};
