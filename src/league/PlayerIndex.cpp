#include "league/PlayerIndex.h"

#include <limits>

PlayerIndex::PlayerIndex(const ObjectList<CPlayer>& players)
    : m_ByNumber(std::numeric_limits<WORD>::max() + 1, nullptr) {
    for (CPlayer* player : players) {
        CPlayer*& entry = m_ByNumber[player->m_Number];
        if (entry)
            m_SharedNumbers = true;
        else
            entry = player;
    }
}
