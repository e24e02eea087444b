/*
 * Tells whether a split's standings are final, trying the completed season first, then the fixed
 * split length, then the table of start rounds.
 */
#include "reports/SplitSeason.h"

#include <cstddef>

#include "shown/ShownLeague.h"

bool CurrentSplitIsFinal(const ShownLeague& shown) {
    if (shown.m_SeasonComplete) return true;
    if (shown.m_LegacySplits)
        return shown.m_LegacySplitLength != 0 && shown.m_CurrentRound % shown.m_LegacySplitLength == 0;
    const int split = shown.m_CurrentSplitIndex;
    if (split < 0 || split >= static_cast<int>(shown.m_SplitStartRounds.size())) return false;
    // An entry of 12 makes round 11 the closing one.
    return shown.m_CurrentRound == shown.m_SplitStartRounds[static_cast<std::size_t>(split)] - 1;
}
