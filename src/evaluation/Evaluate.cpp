/*
 * Rebuilds a league's season figures from its stored results. Evaluate clears the counters of
 * bowlers and teams, counts the divisions, then runs and orders the standings of each competition
 * in use before awards and average busters are worked out. All steps share the League object and
 * write their results into it, so their order matters. EvaluateAsOfRound does the same after
 * moving the current round, while RecalculateAsOfDate runs only standings passes under a cutoff
 * date.
 */
#include "evaluation/Evaluate.h"

#include <algorithm>
#include <limits>

#include "evaluation/Awards.h"
#include "evaluation/RoundDates.h"
#include "evaluation/Standings.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/LeagueModes.h"
#include "league/PlayerStatus.h"

namespace {

constexpr int kTenths = 10;
constexpr BYTE kMaxCount = 0xFF;

void ResetPlayer(League& league, CPlayer& p) {
    p.m_League = &league;
    p.m_GamesS = p.m_GamesH = 0;
    p.m_PinsS = p.m_PinsH = 0;
    p.m_HandicapPins = 0;
    p.m_WinsS = p.m_WinsH = 0;
    p.m_HighGameScratch = p.m_HighGameHcap = 0;
    p.m_HighSeriesScratch = p.m_HighSeriesHcap = 0;
    p.m_HighVenue.fill(0);
    p.m_CalcHighGameScratch = p.m_CalcHighGameHcap = 0;
    p.m_CalcHighSeriesScratch = p.m_CalcHighSeriesHcap = 0;
    p.m_HighByGame = {};
    // These arrays are cleared only when the flag is set, so code that fills them must also set
    // it, or old figures survive the reset.
    if (p.m_VenueFiguresSet) {
        p.m_VenuePinsS.fill(0);
        p.m_VenueGamesS.fill(0);
        p.m_VenuePinsH.fill(0);
        p.m_VenueGamesH.fill(0);
        p.m_VenueFiguresSet = false;
    }
    p.m_GamesOverAverageH = p.m_GamesOverAverageS = 0;
    p.m_BlindGamesH = p.m_BlindGamesS = 0;
    p.m_AverageBusterPoints = p.m_RoundAverageBusterPoints = 0;
    p.m_DropBaseAverage = 0;
    p.m_HandicapRound = 0;
    p.m_WindowS.clear();
    p.m_WindowH.clear();
    p.m_RollingAverage = league.m_RollingAverage;
    p.m_WindowSize = league.m_RollingAverageGames;

    p.m_EnteringAverage = p.m_EnteringAverageStored;
    // Entering averages are in tenths: 1875 gives m_Average 187, the fraction cut off, and
    // m_StartAverage 187.5. A bowler whose status ignores the entering average starts from 0 and
    // gets no handicap here.
    const int entering = (p.m_Status & PlayerStatus::IgnoreEnteringAverage) ? 0 : p.m_EnteringAverage;
    // Until his first counted game a bowler stands on his entering average.
    p.m_Average = static_cast<WORD>(entering / kTenths);
    p.m_StartAverage = entering / double(kTenths);
    p.m_Handicap =
        entering != 0 ? HcpSettings::HandicapFromAverage(league, entering / double(kTenths), p.m_Status, 0) : 0;

    p.m_ImprovedBase = 0;
    const bool capWithoutFlag = league.m_ImprovementGamesCap[1] != 0 && league.m_ImprovementGamesFlag == 0;
    // The base stays 0 when it is locked or a games cap is set without its flag. Otherwise a
    // stored base wins, and a stored 0 falls back to the entering average in tenths, even for a
    // bowler whose status ignores it.
    if (!p.m_ImprovedBaseLocked && !capWithoutFlag)
        p.m_ImprovedBase = p.m_StoredImprovedBase != 0 ? p.m_StoredImprovedBase : p.m_EnteringAverage;
}

void ResetTeam(League& league, CTeam& t) {
    t.m_League = &league;
    t.m_GamesH = t.m_GamesS = 0;
    t.m_SeasonGamesH = t.m_SeasonGamesS = 0;
    t.m_Points = 0;
    t.m_WonH = t.m_WonS = 0;
    t.m_LostH = t.m_LostS = 0;
    t.m_DrawnS = t.m_DrawnH = 0;
    t.m_GamesLostS = t.m_GamesLostH = 0;
    t.m_GamesWonS = t.m_GamesWonH = 0;
    t.m_PinsS = t.m_PinsH = 0;
    t.m_HandicapPinsH = 0;
    // Stored in the league file, but always worked out again from the results.
    t.m_TeamHighs.fill(0);
    t.m_HighVenue.fill(0);
    t.m_PinsAgainstH = t.m_PinsAgainstS = 0;
    t.m_GamesAgainstH = t.m_GamesAgainstS = 0;
    t.m_BlindGamesH = t.m_BlindGamesS = 0;
    t.m_PyramidWonH = t.m_PyramidWonS = 0;
    t.m_PyramidLostH = t.m_PyramidLostS = 0;
}

// Division d's count, and before it the number of teams in the divisions before d, so that the
// standings items can turn a place in the league into a place in the division.
void BuildDivisionTables(League& league) {
    auto& tables = league.m_DivisionTables;
    tables.fill(0);
    if (!league.m_Divisions) return;
    // Cells below kBefore hold the team counts by division number; those from kBefore on hold the
    // teams in earlier divisions.
    constexpr int kBefore = EvaluationState::kDivisionCount;
    int counted = 0;
    for (const CTeam* team : league.m_Teams) {
        // Only the first m_NumTeams entries of the list are counted.
        if (counted++ >= league.m_NumTeams) break;
        // A division number beyond the tables has no place in them.
        if (team->m_Division < EvaluationState::kDivisionCount && tables[team->m_Division] < kMaxCount)
            ++tables[team->m_Division];
    }
    // Each total builds on the one before, so d must ascend. With 4, 6 and 5 teams in divisions 1
    // to 3, division 2 gets 4 and division 3 gets 10. Division 1 keeps its 0, and sums stop at 255
    // instead of wrapping.
    for (int d = 2; d < EvaluationState::kDivisionCount; ++d)
        tables[kBefore + d] = static_cast<BYTE>(std::min<int>(tables[kBefore + d - 1] + tables[d - 1], kMaxCount));
}

}  // namespace

void Evaluate(League& league) {
    if (league.m_CurrentRound == 0) league.m_CurrentRound = 1;
    // The reset comes before any pass, so that evaluating twice does not count results twice.
    ResetSeasonStatistics(league);
    BuildDivisionTables(league);

    // Each competition the league runs has a pass and an order of its own; the competition shown is
    // left as it is.
    if (league.m_HandicapLeague) {
        ComputeStandings(league, league.m_CurrentRound, Competition::Handicap);
        OrderStandings(league, Competition::Handicap);
    }
    if (league.m_ScratchLeague) {
        ComputeStandings(league, league.m_CurrentRound, Competition::Scratch);
        OrderStandings(league, Competition::Scratch);
    }

    EvaluateAwards(league, league.m_CurrentRound);
    ComputeAwardPositions(league);
    ComputeAverageBusterPoints(league);
    RankAverageBuster(league);
}

void EvaluateAsOfRound(League& league, int round) {
    // Clamped before the cast to a byte: 300 becomes 255, where a bare cast would give 44.
    league.m_CurrentRound = static_cast<BYTE>(std::clamp(round, 1, static_cast<int>(std::numeric_limits<BYTE>::max())));
    Evaluate(league);
}

void ResetSeasonStatistics(League& league) {
    league.m_EnteringAverageCutoffReached = FALSE;
    for (CPlayer* player : league.m_Players) ResetPlayer(league, *player);
    for (CTeam* team : league.m_Teams) ResetTeam(league, *team);
}

void RecalculateAsOfDate(League& league, CTime cutoff, Competition competition) {
    league.m_AsOfCutoffTime = cutoff;
    // The guard is a named local so that it lasts until the function returns and covers every pass
    // below.
    const ScopedLeagueMode asOf(league.m_AsOfCutoff, TRUE);

    if (league.m_RecalcFrequency > 1) {
        // The other competition first, the one asked for second; each adds to what the one before left.
        const Competition other = IsHandicap(competition) ? Competition::Scratch : Competition::Handicap;
        for (Competition each : {other, competition}) {
            const BOOL runs = IsHandicap(each) ? league.m_HandicapLeague : league.m_ScratchLeague;
            if (!runs) continue;
            ComputeStandings(league, league.m_CurrentRound - 1, each);
        }
    }

    const RoundDates dates = RoundDates::Build(league);
    league.m_SeasonComplete = dates.m_SeasonComplete ? TRUE : FALSE;
    // Finds the first round dated later than the cutoff; a round dated exactly at the cutoff is
    // stepped over.
    int round = 1;
    while (round <= league.m_NumRounds && !(dates.At(round) > cutoff)) ++round;
    if (round > league.m_NumRounds) round = league.m_NumRounds;
    // If round 5 is the first after the cutoff, the pass gets 4. If no round is later, it gets
    // m_NumRounds - 1, and never less than 0.
    ComputeStandings(league, std::max(round - 1, 0), competition);
}
