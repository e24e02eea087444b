#pragma once

// The four season highs of a bowler or a team, in the order CPlayer::m_HighVenue, CTeam::m_TeamHighs and
// CTeam::m_HighVenue keep them, and the two entries of each game of CPlayer::m_HighByGame.
namespace SeasonHigh {
inline constexpr int GameScratch = 0;
inline constexpr int GameHcap = 1;
inline constexpr int SeriesScratch = 2;
inline constexpr int SeriesHcap = 3;

inline constexpr int ByGameScratch = 0;
inline constexpr int ByGameHcap = 1;
}  // namespace SeasonHigh
