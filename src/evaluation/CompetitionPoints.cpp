/*
 * Works out which games and which series each side of a fixture may gain points for, from its
 * recorded defaults and the league's setting.
 */
#include "evaluation/CompetitionPoints.h"

#include "league/CFixture.h"
#include "league/League.h"

GainRights RightsOf(const League& league, const CFixture& f) {
    return RightsOf(
        league, f,
        {f.HasDefaultedAllGames(CFixture::kSideA) != FALSE, f.HasDefaultedAllGames(CFixture::kSideB) != FALSE});
}

GainRights RightsOf(const League& league, const CFixture& f, const SideFlags& defaultedAll) {
    GainRights rights;
    const bool any = league.m_DefaultingTeamCanGainPoints != FALSE;
    for (int side : kBothSides) {
        const BYTE defaulted = f.Defaulted(side);
        // Every entry is filled, whatever the match length, so callers can index by any game.
        for (int g = 0; g < CFixture::kMaxGames; ++g)
            rights.game[side][g] = any || !(defaulted & DefaultedGames::ForGame(g));
        rights.series[side] = any || !defaultedAll[side];
    }
    return rights;
}
