#include "league/HcpSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kPercent = 100;
// Far beyond any bowler's average; keeps a wild value from overflowing the integer arithmetic.
constexpr double kAverageLimit = 100000.0;

int RowOf(const LeagueSettings& league, WORD status) {
    return league.m_HcpCombined ? HcpCategory::Combined : HcpCategory::OfStatus(status);
}

}  // namespace

namespace HcpSettings {

int Formula(const LeagueSettings& league, int average, WORD status) {
    const int row = RowOf(league, status);
    // Wide enough for any stored basis and percentage; the result of sane settings is unchanged.
    const long long wide = static_cast<long long>(Basis(league, row) - average) * Percent(league, row) / kPercent;
    int handicap = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    if (MinimumEnabled(league, row) && handicap < Minimum(league, row)) handicap = Minimum(league, row);
    if (MaximumEnabled(league, row) && handicap > Maximum(league, row)) handicap = Maximum(league, row);
    return handicap;
}

int HandicapFromAverage(const LeagueSettings& league, double average, WORD status, WORD games) {
    if (average == 0.0 || std::isnan(average)) return 0;
    // Here the games are those already behind the bowler.
    if (league.m_ScratchGamesBeforeHandicap != 0 && games < league.m_ScratchGamesBeforeHandicap) return 0;
    return Formula(league, static_cast<int>(std::clamp(average, -kAverageLimit, kAverageLimit)), status);
}

}  // namespace HcpSettings
