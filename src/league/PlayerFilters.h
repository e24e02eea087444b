#pragma once

#include <algorithm>
#include <array>

#include "league/AwardIndex.h"
#include "league/CPlayer.h"
#include "league/LeagueSettings.h"
#include "league/PlayerStatus.h"

// Which players the prize lists and the report rankings look at, and the high figures they rank by.
namespace PlayerFilters {

// A bowler of the league: neither a robot nor resigned.
inline bool IsActive(const CPlayer& player) {
    return player.m_RobotNumber == 0 && !(player.m_Status & PlayerStatus::Resigned);
}

// Floating substitutes are left out when only team members may win.
inline bool PassesTeamRule(const LeagueSettings& league, const CPlayer& player) {
    return !league.m_OnlyTeamMembersEligible || player.m_TeamNumber != 0 ||
           (player.m_Status & PlayerStatus::NotFloatingSub);
}

// The stored high of a prize list (AwardList).
inline WORD StoredHigh(const CPlayer& player, int list) {
    const std::array<WORD, AwardList::Count> stored = {player.m_HighGameScratch, player.m_HighGameHcap,
                                                       player.m_HighSeriesScratch, player.m_HighSeriesHcap};
    return stored[static_cast<std::size_t>(list)];
}

// The high a prize list ranks by: the larger of the stored high and the one of games bowled as a
// substitute, unless the league uses the stored highs only.
inline WORD RankingHigh(const LeagueSettings& league, const CPlayer& player, int list) {
    const std::array<WORD, AwardList::Count> computed = {player.m_CalcHighGameScratch, player.m_CalcHighGameHcap,
                                                         player.m_CalcHighSeriesScratch, player.m_CalcHighSeriesHcap};
    const WORD stored = StoredHigh(player, list);
    return league.StoredHighsOnly() ? stored : std::max(stored, computed[static_cast<std::size_t>(list)]);
}

// The age the junior categories go by: the age the bowler turns on his first birthday on or after the
// reference date (given as its local fields); 0 without a full date of birth.
inline int JuniorAge(const CPlayer& p, int year, int month, int day) {
    if (p.m_BirthYear == 0 || p.m_BirthMonth == 0 || p.m_BirthDay == 0) return 0;
    int age = year - p.m_BirthYear;
    if (p.m_BirthMonth < month || (p.m_BirthMonth == month && p.m_BirthDay < day)) ++age;
    return age;
}

}  // namespace PlayerFilters
