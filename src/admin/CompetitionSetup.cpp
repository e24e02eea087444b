#include "admin/CompetitionSetup.h"

#include "league/StandingsRule.h"

const CompetitionSetup& CompetitionSetup::Handicap() {
    static const CompetitionSetup setup = [] {
        CompetitionSetup s;
        s.handicap = TRUE;
        s.standingsShift = {StandingsRule::kHcapShift[0], StandingsRule::kHcapShift[1], StandingsRule::kHcapShift[2]};
        s.standingsDefault = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                              StandingsRule::HandicapPinfall};
        s.individualGamePoints = 12;
        s.teamGamePoints = 8;
        s.individualOn = &CQuorvelDoc::m_HcpIndividualPoints;
        s.teamOn = &CQuorvelDoc::m_HcpTeamPoints;
        s.individualSeries = &CQuorvelDoc::m_HcpIndividualSeriesPoints;
        s.teamSeries = &CQuorvelDoc::m_HcpTeamSeriesPoints;
        s.mostWinsCountsPoints = &CQuorvelDoc::m_MostWinsCountsPoints;
        s.blindScoresCannotWin = &CQuorvelDoc::m_BlindScoresCannotWinPoints;
        s.maxMatchPoints = &CQuorvelDoc::GetMaxMatchPointsHcap;
        s.maxBonusPoints = &CQuorvelDoc::GetMaxBonusPointsHcap;
        s.petersenOn = &CPetersenPoints::m_HandicapOn;
        s.pinsTable = &CPetersenPoints::m_TableD;
        return s;
    }();
    return setup;
}

const CompetitionSetup& CompetitionSetup::Scratch() {
    static const CompetitionSetup setup = [] {
        CompetitionSetup s;
        s.handicap = FALSE;
        s.standingsShift = {StandingsRule::kScratchShift[0], StandingsRule::kScratchShift[1],
                            StandingsRule::kScratchShift[2]};
        s.standingsDefault = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                              StandingsRule::ScratchPinfall};
        s.individualGamePoints = 4;
        s.teamGamePoints = 0;
        s.individualOn = &CQuorvelDoc::m_ScrIndividualPoints;
        s.teamOn = &CQuorvelDoc::m_ScrTeamPoints;
        s.individualSeries = &CQuorvelDoc::m_ScrIndividualSeriesPoints;
        s.teamSeries = &CQuorvelDoc::m_ScrTeamSeriesPoints;
        s.mostWinsCountsPoints = &CQuorvelDoc::m_MostWinsCountsPointsScratch;
        s.blindScoresCannotWin = &CQuorvelDoc::m_OptionFlagBit19;
        s.maxMatchPoints = &CQuorvelDoc::GetMaxMatchPointsScratch;
        s.maxBonusPoints = &CQuorvelDoc::GetMaxBonusPointsScratch;
        s.petersenOn = &CPetersenPoints::m_ScratchOn;
        s.pinsTable = &CPetersenPoints::m_TableC;
        return s;
    }();
    return setup;
}
