#pragma once

#include <cstddef>

#include "league/HcpCategory.h"
#include "league/LeagueSettings.h"

// The handicap settings of one row (HcpCategory) of the league. Each settings array keeps the rows in
// an order of its own, as the league file has always laid them out; these are the one place that
// knows which.
namespace HcpSettings {
namespace Detail {
constexpr std::size_t kBasisIndex[HcpCategory::Count] = {0, 1, 2, 3};    // Combined, Male, Female, Junior
constexpr std::size_t kPercentIndex[HcpCategory::Count] = {0, 3, 1, 2};  // Combined, Female, Junior, Male
constexpr std::size_t kMinMaxIndex[HcpCategory::Count] = {0, 2, 1, 3};   // Combined, Female, Male, Junior
constexpr std::size_t kEnabledIndex[HcpCategory::Count] = {0, 1, 2, 3};  // Combined, Male, Female, Junior
}  // namespace Detail

inline WORD Basis(const LeagueSettings& league, int row) {
    return league.m_HcpBasis[Detail::kBasisIndex[row]];
}
inline WORD Percent(const LeagueSettings& league, int row) {
    return league.m_HcpPercent[Detail::kPercentIndex[row]];
}
inline WORD Minimum(const LeagueSettings& league, int row) {
    return league.m_HcpMin[Detail::kMinMaxIndex[row]];
}
inline WORD Maximum(const LeagueSettings& league, int row) {
    return league.m_HcpMax[Detail::kMinMaxIndex[row]];
}
inline bool MinimumEnabled(const LeagueSettings& league, int row) {
    return league.m_HcpMinEnabled[Detail::kEnabledIndex[row]] != FALSE;
}
inline bool MaximumEnabled(const LeagueSettings& league, int row) {
    return league.m_HcpMaxEnabled[Detail::kEnabledIndex[row]] != FALSE;
}

// The handicap of a whole-pin average for a bowler of that status, under the row's basis, percentage,
// minimum and maximum.
int Formula(const LeagueSettings& league, int average, WORD status);
// The handicap an average gives a bowler of that status who has bowled `games` games: none before the
// league's scratch games are behind him.
int HandicapFromAverage(const LeagueSettings& league, double average, WORD status, WORD games);
}  // namespace HcpSettings
