#pragma once

#include <vector>

#include "platform/ObjectList.h"
#include "platform/Types.h"

class CPlayer;

// The players of a league by number: each number gives the first player of the list that has it, as a
// search of the list from its head does.
//
// Made from a list, it is a snapshot for the walks that look up many numbers at once (a load resolves
// every slot of every fixture). Made empty, it is the league's lasting index that FindPlayer asks
// (FindIn): it builds itself at the first lookup and again whenever the list's revision has moved on (a
// player joined or left, or the order changed). A player joins the list with his number already given, and
// the program never renumbers one in the list; should a number change all the same, a lookup stays right:
// a player found carries the number asked, and a number the index does not hold is searched for in the
// list (the cost every lookup had before the index), which rebuilds the index when it finds the player.
// Only which of two players sharing a number comes first could then lag until the list next changes.
class PlayerIndex {
public:
    PlayerIndex() = default;
    explicit PlayerIndex(const ObjectList<CPlayer>& players) { Build(players); }

    CPlayer* Find(WORD number) const { return number < m_ByNumber.size() ? m_ByNumber[number] : nullptr; }
    // Whether two players of the list share a number.
    bool HasSharedNumbers() const { return m_SharedNumbers; }

    // The first player of the list with the number, or null. The index is this list's from then on.
    CPlayer* FindIn(const ObjectList<CPlayer>& players, WORD number);

private:
    void Build(const ObjectList<CPlayer>& players);

    std::vector<CPlayer*> m_ByNumber;
    bool m_SharedNumbers = false;
    const ObjectList<CPlayer>* m_List = nullptr;
    unsigned m_Revision = 0;
};
