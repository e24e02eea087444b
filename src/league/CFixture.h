#pragma once

#include <algorithm>
#include <array>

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
    BYTE m_DefaultedA = 0;  // DefaultedGames bits of each side
    BYTE m_DefaultedB = 0;
    std::array<CTime, kMaxPlayersPerTeam> m_PlayerDateA{};  // when each position of the side bowled
    std::array<CTime, kMaxPlayersPerTeam> m_PlayerDateB{};
    // [game][side][position]. Side B comes first in the player and substitute numbers, side A in the scores.
    using SlotWords = std::array<std::array<std::array<WORD, kMaxPlayersPerTeam>, 2>, 4>;
    SlotWords m_PlayerId{};
    SlotWords m_SubstituteId{};
    std::array<DWORD, kMaxPlayersPerTeam> m_SlotFlagsA{};  // FixtureSlotFlags per position
    std::array<DWORD, kMaxPlayersPerTeam> m_SlotFlagsB{};
    SlotWords m_Score{};
    SlotWords m_SubstituteScore{};
};
