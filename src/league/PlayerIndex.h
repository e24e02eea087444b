#pragma once

#include <vector>

#include "league/CPlayer.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

// The players of a league by number, for the walks that look up many numbers at once (a load resolves
// every slot of every fixture): each number gives the first player of the list that has it, as
// CQuorvelDoc::FindPlayer does, without walking the list for each.
class PlayerIndex {
public:
    explicit PlayerIndex(const ObjectList<CPlayer>& players);

    CPlayer* Find(WORD number) const { return number < m_ByNumber.size() ? m_ByNumber[number] : nullptr; }
    // Whether two players of the list share a number.
    bool HasSharedNumbers() const { return m_SharedNumbers; }

private:
    std::vector<CPlayer*> m_ByNumber;
    bool m_SharedNumbers = false;
};
