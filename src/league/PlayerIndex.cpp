#include "league/PlayerIndex.h"

#include <algorithm>

PlayerIndex::PlayerIndex(const ObjectList<CPlayer>& players) {
    // As long as the highest number needs: leagues number their bowlers from 1 upwards.
    WORD highest = 0;
    for (const CPlayer* player : players) highest = std::max(highest, player->m_Number);
    m_ByNumber.assign(std::size_t(highest) + 1, nullptr);
    for (CPlayer* player : players) {
        CPlayer*& entry = m_ByNumber[player->m_Number];
        if (entry)
            m_SharedNumbers = true;
        else
            entry = player;
    }
}
