#pragma once

// The eight high-score tables every venue keeps (CVenue::m_HighScore and its companions), by index:
// bowlers in tables 0 to 3, teams in 4 to 7.
namespace VenueHighList {
enum List : int {
    PlayerHandicapGame = 0,
    PlayerHandicapSeries = 1,
    PlayerScratchGame = 2,
    PlayerScratchSeries = 3,
    TeamHandicapGame = 4,
    TeamHandicapSeries = 5,
    TeamScratchGame = 6,
    TeamScratchSeries = 7,
};
}  // namespace VenueHighList
