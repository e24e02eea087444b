#pragma once

#include "league/CFixture.h"
#include "platform/CTime.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"

// The league the player and team sheet tests draw: two teams of four bowling three games, printing,
// both competitions, five rounds of team 1 (side A) against team 2 a week apart. Rounds 1 to 4 are
// bowled by both sides with the members in roster order (round 4 is current); round 5 is to come.
// Nobody has a score yet.
inline CTime SheetNight(int round) {
    return CTime(2025, 1, 7 * round, 19, 0, 0);
}

inline void BuildSheetLeague(ShownLeague& shown) {
    shown.m_Printing = TRUE;
    shown.m_GamesPerMatch = 3;
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_LeagueName = QStringLiteral("Tuesday League");
    LeagueBuilder build(shown);
    build.Teams(2, 4);
    for (BYTE round = 1; round <= 5; ++round) {
        build.Fixture(round, 1, 2);
        CFixture& f = *shown.FindFixture(round, 1);
        f.m_DateDue = SheetNight(round);
        f.m_DatePlayed = SheetNight(round);
        if (round == 5) continue;
        build.Played(round, 1).RosterLineup(round, 1);
        f.m_DatePlayedA = SheetNight(round);
        f.m_DatePlayedB = SheetNight(round);
    }
    shown.m_CurrentRound = 4;
}

// A season longer than a page's rows: two teams of one bowling one game, 62 rounds a week apart, team 1
// (side A) bowling 150 in each of the first 61; round 61 is current.
inline void BuildLongSeason(ShownLeague& shown) {
    constexpr int kRounds = 62;
    shown.m_Printing = TRUE;
    shown.m_GamesPerMatch = 1;
    LeagueBuilder build(shown);
    build.Teams(2, 1);
    for (int round = 1; round <= kRounds; ++round) {
        const auto r = static_cast<BYTE>(round);
        build.Fixture(r, 1, 2);
        CFixture& f = *shown.FindFixture(r, 1);
        f.m_DateDue = SheetNight(1) + CTimeSpan(7 * round, 0, 0, 0);
        if (round == kRounds) continue;
        build.Played(r, 1).RosterLineup(r, 1);
        f.m_DatePlayedA = f.m_DateDue;
        f.m_Score[0][0][0] = 150;
    }
    shown.m_CurrentRound = kRounds - 1;
}
