#pragma once

#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/League.h"

// The usual case of a bowler's average is worked out for every bowler after every match, so it is inline;
// it reads the league's settings, so it is defined here, where both classes are complete. A file that calls
// it without this header is told so by the compiler (an inline function used but never defined).

inline bool CPlayer::AverageMayLatch(Competition competition) const {
    if (!m_League) return false;
    if (IsHandicap(competition) && m_League->m_DropEnabled) return true;
    return !m_ImprovedBaseLocked && (m_League->m_ImprovementGamesCap[1] || m_League->m_ImprovementGamesFlag) &&
           m_ImprovedBase == 0;
}

inline bool CPlayer::AverageIsPinsOverGames(Competition competition, int minGames) const {
    const bool hcp = IsHandicap(competition);
    const int games = hcp ? m_GamesH : m_GamesS;
    const int pins = hcp ? m_PinsH : m_PinsS;
    if (m_RollingAverage || games == 0 || pins == 0 || games < minGames) return false;
    // The drop rule is one of the figures that can latch.
    return !AverageMayLatch(competition);
}

inline double CPlayer::CalcAverage(Competition competition, int minGames) {
    if (!AverageIsPinsOverGames(competition, minGames)) return CalcAverageInFull(competition, minGames);
    const bool hcp = IsHandicap(competition);
    const int games = hcp ? m_GamesH : m_GamesS;
    const int pins = hcp ? m_PinsH : m_PinsS;
    // The whole pins of the quotient are those of the truncated division: no rounding of a quotient of
    // two 16-bit counts reaches the next whole pin.
    m_Average = static_cast<WORD>(pins / games);
    return static_cast<double>(pins) / games;
}
