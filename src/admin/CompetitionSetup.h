#pragma once

#include <array>

#include "league/Competition.h"
#include "league/League.h"

// Where the settings of one competition live in the league: the handicap and the scratch set-up
// sheets show the same standings, points and Petersen pages, each page reading this table for the
// competition it edits.
struct CompetitionSetup {
    Competition competition = Competition::Scratch;
    // m_StandingsRules: the shift of rules 1 to 3 and the rule an unset field stands for.
    std::array<int, 3> standingsShift{};
    std::array<BYTE, 3> standingsDefault{};
    // m_GamePoints: the entries of games 1 to 4 of individual and of team points.
    int individualGamePoints = 0;
    int teamGamePoints = 0;
    BOOL League::*individualOn = nullptr;
    BOOL League::*teamOn = nullptr;
    BYTE League::*individualSeries = nullptr;
    BYTE League::*teamSeries = nullptr;
    BOOL League::*mostWinsCountsPoints = nullptr;
    BOOL League::*blindScoresCannotWin = nullptr;
    // Petersen points: the competition's switch and the table whose entry 4 is its pins per point.
    BOOL CPetersenPoints::*petersenOn = nullptr;
    std::array<BYTE, CPetersenPoints::kTableSize> CPetersenPoints::*pinsTable = nullptr;

    static const CompetitionSetup& Handicap();
    static const CompetitionSetup& Scratch();

    BYTE& PinsPerPoint(League& league) const {
        return (league.m_PetersenPoints.*pinsTable)[CPetersenPoints::kPinsPerPointEntry];
    }
};
