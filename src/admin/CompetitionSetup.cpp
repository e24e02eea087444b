/*
 * Builds the two tables that tell the shared set-up pages where a competition's settings live, one
 * for handicap and one for scratch. Each table holds bit shifts, array offsets and pointers to
 * members instead of values, so a page applies them to whichever league it is editing. Both are
 * built on first use and handed out as const references, which a page may keep for the whole run.
 */
#include "admin/CompetitionSetup.h"

#include "league/League.h"
#include "league/StandingsRule.h"

const CompetitionSetup& CompetitionSetup::Handicap() {
    // The lambda runs once, at the first call; later calls return the same object.
    static const CompetitionSetup setup = [] {
        CompetitionSetup s;
        s.competition = Competition::Handicap;
        s.standingsShift = {StandingsRule::kHcapShift[0], StandingsRule::kHcapShift[1], StandingsRule::kHcapShift[2]};
        s.standingsDefault = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                              StandingsRule::HandicapPinfall};
        // The individual and team offsets of both functions, 12, 8, 4 and 0, lie four apart, one
        // entry for each of games 1 to 4, so no two blocks overlap.
        s.individualGamePoints = 12;
        s.teamGamePoints = 8;
        s.individualOn = &LeagueSettings::m_HcpIndividualPoints;
        s.teamOn = &LeagueSettings::m_HcpTeamPoints;
        s.individualSeries = &LeagueSettings::m_HcpIndividualSeriesPoints;
        s.teamSeries = &LeagueSettings::m_HcpTeamSeriesPoints;
        s.mostWinsCountsPoints = &LeagueSettings::m_MostWinsCountsPoints;
        s.blindScoresCannotWin = &LeagueSettings::m_BlindScoresCannotWinPoints;
        s.petersenOn = &CPetersenPoints::m_HandicapOn;
        s.pinsTable = &CPetersenPoints::m_TableD;
        return s;
    }();
    return setup;
}

const CompetitionSetup& CompetitionSetup::Scratch() {
    static const CompetitionSetup setup = [] {
        CompetitionSetup s;
        s.competition = Competition::Scratch;
        s.standingsShift = {StandingsRule::kScratchShift[0], StandingsRule::kScratchShift[1],
                            StandingsRule::kScratchShift[2]};
        s.standingsDefault = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                              StandingsRule::ScratchPinfall};
        s.individualGamePoints = 4;
        s.teamGamePoints = 0;
        s.individualOn = &LeagueSettings::m_ScrIndividualPoints;
        s.teamOn = &LeagueSettings::m_ScrTeamPoints;
        s.individualSeries = &LeagueSettings::m_ScrIndividualSeriesPoints;
        s.teamSeries = &LeagueSettings::m_ScrTeamSeriesPoints;
        // Handicap and scratch need different members here, or a tick on one competition's page
        // would change the other's setting.
        s.mostWinsCountsPoints = &LeagueSettings::m_MostWinsCountsPointsScratch;
        s.blindScoresCannotWin = &LeagueSettings::m_OptionFlagBit19;
        s.petersenOn = &CPetersenPoints::m_ScratchOn;
        s.pinsTable = &CPetersenPoints::m_TableC;
        return s;
    }();
    return setup;
}
