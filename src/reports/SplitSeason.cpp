#include "reports/SplitSeason.h"

#include <cstddef>

#include "shown/ShownLeague.h"

bool CurrentSplitIsFinal(const ShownLeague& doc) {
    if (doc.m_SeasonComplete) return true;
    if (doc.m_LegacySplits) return doc.m_LegacySplitLength != 0 && doc.m_CurrentRound % doc.m_LegacySplitLength == 0;
    const int split = doc.m_CurrentSplitIndex;
    if (split < 0 || split >= static_cast<int>(doc.m_SplitStartRounds.size())) return false;
    return doc.m_CurrentRound == doc.m_SplitStartRounds[static_cast<std::size_t>(split)] - 1;
}
