#pragma once

#include <algorithm>

#include "platform/Archive.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class CQuorvelDoc;
class CTeam;

// One match of one round between side A and side B.
class CFixture : public Serializable {
public:
    static constexpr const char* kClassName = "CFixture";
    static constexpr BYTE kMaxPlayersPerTeam = 5;

    CFixture() = default;
    // A scheduled match; players per team are kept to 1..5.
    CFixture(BYTE round, BYTE teamA, BYTE teamB, int playersPerTeam)
        : m_TeamA(teamA),
          m_TeamB(teamB),
          m_Round(round),
          m_PlayersPerTeam(static_cast<BYTE>(std::clamp(playersPerTeam, 1, int(kMaxPlayersPerTeam)))) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    CQuorvelDoc* m_Doc = nullptr;
    BYTE m_TeamA = 0;
    BYTE m_TeamB = 0;
    CTeam* m_pTeamA = nullptr;
    CTeam* m_pTeamB = nullptr;
    BYTE m_Round = 0;  // 1-based
    BYTE m_PlayersPerTeam = 0;
    BYTE m_GamesPerMatch = 0;
    BYTE m_MatchNumber = 0;  // 1 for the first match of the round
    BYTE m_VenueId = 0;
    CTime m_DatePlayed;
    CTime m_DateDue;
    BOOL m_Played = FALSE;
    BYTE m_PlayedA = 0;
    BYTE m_PlayedB = 0;
};
