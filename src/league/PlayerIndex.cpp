#include "league/PlayerIndex.h"

#include <algorithm>

#include "league/CPlayer.h"

void PlayerIndex::Build(const ObjectList<CPlayer>& players) {
    // As long as the highest number needs: leagues number their bowlers from 1 upwards.
    WORD highest = 0;
    for (const CPlayer* player : players) highest = std::max(highest, player->m_Number);
    m_ByNumber.assign(std::size_t(highest) + 1, nullptr);
    m_SharedNumbers = false;
    for (CPlayer* player : players) {
        CPlayer*& entry = m_ByNumber[player->m_Number];
        if (entry)
            m_SharedNumbers = true;
        else
            entry = player;
    }
    m_List = &players;
    m_Revision = players.Revision();
}

CPlayer* PlayerIndex::FindIn(const ObjectList<CPlayer>& players, WORD number) {
    if (m_List != &players || m_Revision != players.Revision()) Build(players);
    CPlayer* indexed = Find(number);
    if (indexed && indexed->m_Number == number) return indexed;
    // Not held, or held under a number the player no longer has: the list says.
    const auto first = std::find_if(players.begin(), players.end(),
                                    [number](const CPlayer* player) { return player->m_Number == number; });
    CPlayer* found = first != players.end() ? *first : nullptr;
    if (found || indexed) Build(players);
    return found;
}
