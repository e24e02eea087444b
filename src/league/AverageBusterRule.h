#pragma once

#include "league/LeagueSettings.h"

// The league's average-buster rule, read once from its settings: the points one score earns against
// the bowler's average. Either fixed points for a score over, equal to or under the average, or one
// point for every so many pins above or below it.
class AverageBusterRule {
public:
    explicit AverageBusterRule(const LeagueSettings& league)
        : m_PerGame(league.m_AvgBusterPoints[0] != 0),
          m_Equal(league.m_AvgBusterPoints[1]),
          m_Over(league.m_AvgBusterPoints[2]),
          m_Under(league.m_AvgBusterPoints[3]),
          m_Units(league.m_AvgBusterUnits) {}

    int PointsFor(int score, int average) const {
        if (m_PerGame) {
            if (score > average) return m_Over;
            return score == average ? m_Equal : -m_Under;
        }
        return m_Units != 0 ? (score - average) / m_Units : 0;
    }

private:
    bool m_PerGame;
    int m_Equal;
    int m_Over;
    int m_Under;
    int m_Units;
};
