/*
 * Builds the players' list by rank and shares a list's count out over up to three columns, the two
 * functions keeping no state between them.
 */
#include "reports/stats/RankedColumns.h"

#include <algorithm>

#include "league/CPlayer.h"
#include "shown/ShownLeague.h"

RankedColumns SplitIntoColumns(int count, int columns) {
    RankedColumns split;
    columns = std::clamp(columns, 1, kMaxRankedColumns);
    const int q = count / columns;
    const int r = count % columns;
    int next = 0;
    for (int c = 0; c < columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        split.start[k] = next;
        // Eight entries in three columns give q 2 and r 2: lengths 3, 3, 2 from starts 0, 3, 6.
        split.length[k] = q + (c < r ? 1 : 0);
        next += split.length[k];
    }
    for (int c = columns; c < kMaxRankedColumns; ++c) split.start[static_cast<std::size_t>(c)] = next;
    return split;
}

std::vector<CPlayer*> PlayersInRankOrder(const ShownLeague& shown, const std::function<bool(const CPlayer&)>& listed) {
    std::vector<CPlayer*> players;
    const int count = shown.m_Players.GetCount();
    for (int position = 1; position <= count; ++position) {
        // Only the first holder is asked: where `listed` refuses him, a second player at the same
        // position is not tried.
        const auto holder = std::find_if(shown.m_Players.begin(), shown.m_Players.end(),
                                         [position](const CPlayer* p) { return p->m_RankPosition == position; });
        if (holder != shown.m_Players.end() && listed(**holder)) players.push_back(*holder);
    }
    return players;
}
