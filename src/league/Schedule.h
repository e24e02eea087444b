#pragma once

#include <QString>
#include <array>

#include "platform/CTime.h"

class League;

// How often the league meets: the index the user picks in "Set Fixture List".
enum RoundInterval { kWeekly = 0, kFortnightly = 1, kEveryFourWeeks = 2 };

// Days between league nights, by RoundInterval.
inline constexpr std::array<int, 3> kRoundIntervalDays{7, 14, 28};

// The season the user chose: how many rounds, how often, from when, and how many rounds a night.
struct ScheduleChoice {
    int rounds = 0;
    int frequency = kWeekly;  // RoundInterval
    CTime start;              // date and local time of round 1
    int roundsPerDate = 1;    // 0 counts as 1
};

// Builds the round dates and fixtures of the season chosen, appending to both lists.
void BuildSchedule(League& league, const ScheduleChoice& choice);
// Appends rounds first to last, going on with the pairing table where a season of first - 1 rounds,
// positionRounds of them position rounds, left it; round first is dated start. Slots name the teams
// by their place in the team list, so teams added later take the next slots.
void ExtendSchedule(League& league, int first, int last, int positionRounds, const CTime* start);
// Appends `rounds` rounds from round first on, reading the pairing table from its beginning.
void ExtendScheduleRestart(League& league, int first, int rounds, int unused, const CTime* start);
// Why a round of the league cannot be dated `to` (moved there, or made there), in words for the user; empty
// when it can. A league keeps its round dates in the years the date pickers keep to (1900 to 9999), which the
// league reader takes: a date past the last picked day is refused on every league, and a date before the
// first on every league but one whose rounds an earlier build dated before it (back to 1752), which the
// reader keeps: that league takes dates from its earliest round date on, no further out than it already is.
// A command that moves or makes round dates asks this of each before it changes any, so it either keeps
// every date it makes to that or changes nothing. The later rounds and squads of a night are timed past
// their round's date by at most kFurthestMatchPastItsRound, which the reader takes too.
QString RoundDateRefusal(const League& league, const CTime& to);
// The same for the nights BuildSchedule would date for the season chosen, of a league that holds no dates yet.
QString ScheduleDateRefusal(const ScheduleChoice& choice);
// The same for the round dates ExtendSchedule (or ExtendScheduleRestart) would make for rounds first
// to last from start.
QString ExtensionDateRefusal(const League& league, int first, int last, const CTime& start);
// Times every match from match 1 of its round, adding the squad delays when sessions are split.
void AssignMatchTimes(League& league);
