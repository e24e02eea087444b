#include <algorithm>

#include "evaluation/Awards.h"
#include "evaluation/PlayerFilters.h"
#include "evaluation/RoundDates.h"
#include "evaluation/SlotWalk.h"
#include "evaluation/Standings.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/LeagueModes.h"
#include "league/PlayerStatus.h"

namespace {

constexpr int kTenths = 10;
constexpr CTimeSpan kBeyondSchedule(8640000);  // 100 days
constexpr int kSplitStartEntries = 12;
constexpr BYTE kMaxCount = 0xFF;
const char* const kNoJuniorCategory = "No Cat. for Age.";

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
    const int entering = (p.m_Status & PlayerStatus::IgnoreEnteringAverage) ? 0 : p.m_EnteringAverage;
    // Until his first counted game a bowler stands on his entering average.
    p.m_Average = static_cast<WORD>(entering / kTenths);
    p.m_StartAverage = entering / double(kTenths);
    p.m_Handicap = entering != 0 ? league.ComputeHandicapFromAverage(entering / double(kTenths), p.m_Status, 0) : 0;

    p.m_ImprovedBase = 0;
    const bool capWithoutFlag = league.m_ImprovementGamesCap[1] != 0 && league.m_ImprovementGamesFlag == 0;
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
    constexpr int kBefore = EvaluationState::kDivisionCount;
    int counted = 0;
    for (const CTeam* team : league.m_Teams) {
        if (counted++ >= league.m_NumTeams) break;
        // A division number beyond the tables has no place in them.
        if (team->m_Division < EvaluationState::kDivisionCount && tables[team->m_Division] < kMaxCount)
            ++tables[team->m_Division];
    }
    for (int d = 2; d < EvaluationState::kDivisionCount; ++d)
        tables[kBefore + d] = static_cast<BYTE>(std::min<int>(tables[kBefore + d - 1] + tables[d - 1], kMaxCount));
}

}  // namespace

void League::Evaluate() {
    if (m_CurrentRound == 0) m_CurrentRound = 1;
    ResetSeasonStatistics();
    BuildDivisionTables(*this);

    {
        // Each competition's pass runs in its own competition; the one shown stays shown.
        ScopedLeagueMode competition(m_HandicapCompetition);
        if (m_HandicapLeague) {
            competition.Set(Competition::Handicap);
            ComputeStandings(*this, m_CurrentRound);
            OrderStandingsHcap(*this);
        }
        if (m_ScratchLeague) {
            competition.Set(Competition::Scratch);
            ComputeStandings(*this, m_CurrentRound);
            OrderStandingsScratch(*this);
        }
    }

    EvaluateAwards(*this, m_CurrentRound);
    ComputeAwardPositions(*this);
    ComputeAverageBusterPoints(*this);
    RankAverageBuster(*this);
}

void League::ResetSeasonStatistics() {
    m_EnteringAverageCutoffReached = FALSE;
    for (CPlayer* player : m_Players) ResetPlayer(*this, *player);
    for (CTeam* team : m_Teams) ResetTeam(*this, *team);
}

void League::RecalculateAsOfDate(CTime cutoff) {
    m_AsOfCutoffTime = cutoff;
    const ScopedLeagueMode asOf(m_AsOfCutoff, TRUE);

    const BOOL current = m_HandicapCompetition ? Competition::Handicap : Competition::Scratch;
    if (m_RecalcFrequency > 1) {
        // The other competition first, the one shown second; each adds to what the one before left.
        ScopedLeagueMode shown(m_HandicapCompetition);
        const BOOL order[] = {!current, current};
        for (BOOL competition : order) {
            const BOOL runs = competition == Competition::Handicap ? m_HandicapLeague : m_ScratchLeague;
            if (!runs) continue;
            shown.Set(competition);
            ComputeStandings(*this, m_CurrentRound - 1);
        }
    }

    const RoundDates dates = RoundDates::Build(*this);
    m_SeasonComplete = dates.m_SeasonComplete ? TRUE : FALSE;
    int round = 1;
    while (round <= m_NumRounds && !(dates.At(round) > cutoff)) ++round;
    if (round > m_NumRounds) round = m_NumRounds;
    ComputeStandings(*this, std::max(round - 1, 0));
}

void League::AssignJuniorCategories() {
    // With no categories left every junior still loses the old one: no report may name a category
    // that is gone.
    const int year = m_JuniorAgeDate.GetYear();
    const int month = m_JuniorAgeDate.GetMonth();
    const int day = m_JuniorAgeDate.GetDay();
    for (CPlayer* player : m_Players) {
        const bool junior = player->m_Status & PlayerStatus::Junior;
        if (player->m_RobotNumber != 0 || (player->m_Status & PlayerStatus::Resigned) || !junior) continue;
        const int age = PlayerFilters::JuniorAge(*player, year, month, day);
        player->m_JuniorCategory = 0;
        player->m_JuniorCategoryName = QString::fromLatin1(kNoJuniorCategory);
        if (age == 0) continue;
        for (const CJuniorCategory* category : m_JuniorCategories) {
            if (category->m_MinAge <= age && age <= category->m_MaxAge) {
                player->m_JuniorCategory = category->m_Id;
                player->m_JuniorCategoryName = category->m_Name;
                break;
            }
        }
    }
}

void League::UpdateSplitSeasonState() {
    m_SplitsActive = FALSE;
    m_NumSplits = 0;
    if (m_LegacySplits) {
        m_SplitsActive = TRUE;
        m_NumSplits = m_LegacySplitCount;
    }
    if (m_SplitsEnabled) {
        m_SplitsActive = TRUE;
        // Every entry is looked at: a zero entry does not end the count.
        m_NumSplits +=
            static_cast<int>(std::count_if(m_SplitStartRounds.begin(), m_SplitStartRounds.begin() + kSplitStartEntries,
                                           [](BYTE start) { return start != 0; }));
    }
}

void League::CountFixturesPerRound() {
    m_FixturesPerRound.fill(0);
    m_MatchesPerRound.fill(0);
    for (const CFixture* f : m_Fixtures) {
        // The counts are bytes: a round of more fixtures than that stays at the most a byte holds.
        BYTE& fixtures = m_FixturesPerRound[f->m_Round];
        if (fixtures < kMaxCount) ++fixtures;
        BYTE& matches = m_MatchesPerRound[f->m_Round];
        if (!SlotWalk::IsByeMatch(*f) && matches < kMaxCount) ++matches;
    }
}

void League::GetRoundDate(WORD round, CTime& date) const {
    for (const CFixture* f : m_Fixtures) {
        if (f->m_Round == round) {
            date = f->m_DateDue;
            return;
        }
    }
    // A league without fixtures has no dates at all.
    const CFixture* last = m_Fixtures.GetTail();
    date = last ? last->m_DateDue + kBeyondSchedule : CTime();
}
