#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "league/CFixture.h"

// What one standings pass works out once and uses again. The pass creates it and hands it to the steps
// that use it; it ends with the pass. A match or a side taken on its own has none and works everything out.
class StandingsPass {
public:
    // The most points a match can give in each competition ([0] handicap, [1] scratch), in its units, as
    // the pass's first match worked them out: the settings they come from stay as they are in a pass.
    std::optional<std::array<int, 2>> matchMaxima;

    // The game totals a side step found for its side, kept for the match points of the same fixture:
    // nothing between the two changes a score or a slot's handicap, so they need not be summed again.
    void KeepGameTotals(const CFixture& fixture, int side, const CFixture::SideTotals& totals) {
        m_Found.push_back({&fixture, side, totals.game, totals.gameHcp});
    }

    // Both sides' game totals of the match, when the pass's side steps found both; the fixture's are let
    // go either way. A match takes its points soon after its second side, so it is looked for from the end.
    std::optional<CFixture::MatchGameTotals> TakeGameTotals(const CFixture& fixture) {
        CFixture::MatchGameTotals totals;
        std::array<bool, CFixture::kSides> found{};
        for (auto it = m_Found.rbegin(); it != m_Found.rend(); ++it) {
            if (it->fixture != &fixture) continue;
            totals.scratch[it->side] = it->scratch;
            totals.withHcp[it->side] = it->withHcp;
            found[it->side] = true;
            if (found[CFixture::kSideA] && found[CFixture::kSideB]) break;
        }
        std::erase_if(m_Found, [&](const Found& f) { return f.fixture == &fixture; });
        if (!found[CFixture::kSideA] || !found[CFixture::kSideB]) return std::nullopt;
        return totals;
    }

private:
    struct Found {
        const CFixture* fixture;
        int side;
        std::array<int, CFixture::kMaxGames> scratch;
        std::array<int, CFixture::kMaxGames> withHcp;
    };
    std::vector<Found> m_Found;
};
