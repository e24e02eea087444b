#pragma once

#include "platform/CTime.h"

class CPlayer;
class CTeam;

// One entry of a best-games or best-series list; never stored.
class CBest {
public:
    CTime m_Date;
    CPlayer* m_pPlayer = nullptr;  // an individual entry
    CTeam* m_pTeam = nullptr;      // a team entry
    int m_Score = 0;
};
