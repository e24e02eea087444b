#pragma once

#include "platform/Types.h"

// The rounds a report's lay-out hands out to its items in list order: successive items of one sort show
// successive rounds, fixtures forward from the round after the current one, result summaries backward from
// the current one (the scratch and the handicap summaries each on their own). A round outside the season
// is 0: nothing to show.
class LayoutRounds {
public:
    LayoutRounds(int currentRound, int numRounds)
        : m_NumRounds(numRounds),
          m_NextFixtures(currentRound + 1),
          m_ScratchSummary(currentRound),
          m_HandicapSummary(currentRound) {}

    // The round the next fixtures item shows; none at all once the season's last round is current.
    BYTE NextFixtures() { return InSeason(m_NextFixtures++); }
    // The round the next scratch or handicap result summary shows.
    BYTE NextSummary(bool handicap) {
        int& round = handicap ? m_HandicapSummary : m_ScratchSummary;
        return InSeason(round--);
    }

private:
    BYTE InSeason(int round) const { return round >= 1 && round <= m_NumRounds ? static_cast<BYTE>(round) : 0; }

    int m_NumRounds;
    int m_NextFixtures;
    int m_ScratchSummary;
    int m_HandicapSummary;
};
