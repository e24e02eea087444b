#include "evaluation/Standings.h"

#include <algorithm>
#include <vector>

#include "evaluation/MatchPoints.h"
#include "evaluation/RoundDates.h"
#include "evaluation/SeasonStatistics.h"
#include "evaluation/SlotWalk.h"
#include "evaluation/StandingsPass.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/PlayerStatus.h"
#include "league/SeasonHighs.h"

// Steps of this file alone.
// Takes one side into the pass (once; not when it has not bowled or bowled at or after the cut-off);
// `pass` is the standings pass that takes it, none for a side taken on its own.
static void ProcessFixtureSideA(League& league, CFixture* fixture, Competition competition, StandingsPass* pass);
static void ProcessFixtureSideB(League& league, CFixture* fixture, Competition competition, StandingsPass* pass);

namespace {

// The last round's window stays open this long after its date.
constexpr CTimeSpan kLastWindowLength(8640000);
// Room in the round date list beyond the league's rounds, for the entry after the last.
constexpr int kRoundDateSpare = 5;
// Member orders that keep the rosters as they stand: none, and the last round's order again.
constexpr BYTE kTeamOrderNone = 0;
constexpr BYTE kTeamOrderRepeatLastRound = 3;

BOOL& Counted(CFixture& f, int side) {
    return side == CFixture::kSideA ? f.m_CountedA : f.m_CountedB;
}

const CTime& DatePlayed(const CFixture& f, int side) {
    return side == CFixture::kSideA ? f.m_DatePlayedA : f.m_DatePlayedB;
}

bool BowledBefore(const CFixture& f, int side, CTime windowEnd) {
    return f.HasBowled(side) && DatePlayed(f, side) < windowEnd;
}

// The team's figures of the current competition before the round from which a filled vacancy counts:
// what the vacancy scored is dropped and the team starts from the points it was given.
void StartFilledVacancy(CTeam& team, Competition competition) {
    if (competition == Competition::Handicap) {
        team.m_GamesH = 0;
        team.m_PinsH = 0;
        team.m_HandicapPinsH = 0;
        team.m_DrawnH = 0;
        team.m_PyramidWonH = 0;
        team.m_PyramidLostH = 0;
        team.m_TeamHighs.fill(0);
        team.m_HighVenue.fill(0);
        team.m_WonH = team.m_StartPointsWon;
        team.m_LostH = team.m_StartPointsLost;
    } else {
        team.m_GamesS = 0;
        team.m_PinsS = 0;
        team.m_DrawnS = 0;
        team.m_PyramidWonS = 0;
        team.m_PyramidLostS = 0;
        for (int high : {SeasonHigh::GameScratch, SeasonHigh::SeriesScratch}) {
            team.m_TeamHighs[high] = 0;
            team.m_HighVenue[high] = 0;
        }
        team.m_WonS = team.m_StartPointsWon;
        team.m_LostS = team.m_StartPointsLost;
    }
}

// A handicap split clears the scratch highs as well.
void ClearPlayerHighs(CPlayer& player, Competition competition) {
    player.ClearHighs(Competition::Scratch);
    if (IsHandicap(competition)) player.ClearHighs(Competition::Handicap);
}

}  // namespace

RoundDates RoundDates::Build(const League& league) {
    RoundDates result;
    const int size = league.m_NumRounds + kRoundDateSpare;
    result.m_Dates.assign(size, CTime());
    // A round without a match 1 opens its window on the due date of its first fixture.
    std::vector<bool> hasMatchOne(size, false);
    std::vector<bool> dated(size, false);
    for (const CFixture* f : league.m_Fixtures) {
        if (!f->m_PlayedA || !f->m_PlayedB) result.m_SeasonComplete = false;
        const int round = f->m_Round;
        if (round >= size) continue;
        if (f->m_MatchNumber == 1) {
            result.m_Dates[round] = f->m_DateDue;
            hasMatchOne[round] = true;
            dated[round] = true;
        } else if (!dated[round]) {
            result.m_Dates[round] = f->m_DateDue;
            dated[round] = true;
        }
    }
    if (const CFixture* last = league.m_Fixtures.GetTail(); last && last->m_Round + 1 < size)
        result.m_Dates[last->m_Round + 1] = result.m_Dates[last->m_Round] + kLastWindowLength;
    return result;
}

CTime RoundDates::At(int round) const {
    return round >= 0 && round < static_cast<int>(m_Dates.size()) ? m_Dates[round] : CTime();
}

namespace {

bool PointsDone(const CFixture& f, Competition competition) {
    return competition == Competition::Handicap ? f.m_HandicapPointsDone : f.m_ScratchPointsDone;
}

// A fixture and its place in the fixture list, which decides the order wherever the dates leave one.
struct Listed {
    int index;
    CFixture* fixture;
};

// The sides of one letter that had bowled when the pass began, in the order the windows take them:
// by date played, equal dates in list order. A window takes the sides bowled before its end that are
// not yet counted, exactly as CollectPlayedFixtures finds them, without walking the whole list for
// every round: a counted side stays counted for the rest of the pass, so it is dropped for good.
class BowledSides {
public:
    BowledSides(const ObjectList<CFixture>& fixtures, int side) : m_Side(side) {
        for (CFixture* f : fixtures)
            if (f->HasBowled(side)) m_Sorted.push_back(f);
        auto byDate = [side](const CFixture* x, const CFixture* y) {
            return DatePlayed(*x, side) < DatePlayed(*y, side);
        };
        // The fixture list is usually in the order the sides were bowled already.
        if (!std::is_sorted(m_Sorted.begin(), m_Sorted.end(), byDate))
            std::stable_sort(m_Sorted.begin(), m_Sorted.end(), byDate);
    }

    void Collect(CTime windowEnd, std::vector<CFixture*>& list) {
        while (m_Next < m_Sorted.size() && DatePlayed(*m_Sorted[m_Next], m_Side) < windowEnd)
            m_Open.push_back(m_Sorted[m_Next++]);
        std::erase_if(m_Open, [this](CFixture* f) { return Counted(*f, m_Side); });
        list.clear();
        for (CFixture* f : m_Open) {
            if (!(DatePlayed(*f, m_Side) < windowEnd)) break;
            list.push_back(f);
        }
    }

private:
    const int m_Side;
    std::vector<CFixture*> m_Sorted;
    std::size_t m_Next = 0;
    std::vector<CFixture*> m_Open;  // taken from m_Sorted and not yet counted, still in order
};

// The fixtures of each round number in list order, and those of earlier rounds whose points the
// competition has not yet taken: the only ones the sweep after a window can still change.
class RoundIndex {
public:
    static constexpr int kRoundNumbers = 256;  // a fixture's round is one byte

    explicit RoundIndex(const ObjectList<CFixture>& fixtures) : m_ByRound(kRoundNumbers) {
        int index = 0;
        for (CFixture* f : fixtures) m_ByRound[f->m_Round].push_back({index++, f});
        m_Awaiting = m_ByRound[0];
    }

    const std::vector<Listed>& Round(int round) const {
        static const std::vector<Listed> kNone;
        return round >= 0 && round < kRoundNumbers ? m_ByRound[round] : kNone;
    }

    // The round before `round` joins the earlier rounds, in list order.
    void OpenRound(int round, Competition competition) {
        std::vector<Listed> joining;
        for (const Listed& l : Round(round - 1))
            if (!PointsDone(*l.fixture, competition)) joining.push_back(l);
        const auto middle = m_Awaiting.insert(m_Awaiting.end(), joining.begin(), joining.end());
        std::inplace_merge(m_Awaiting.begin(), middle, m_Awaiting.end(),
                           [](const Listed& x, const Listed& y) { return x.index < y.index; });
    }

    std::vector<Listed>& Awaiting() { return m_Awaiting; }

private:
    std::vector<std::vector<Listed>> m_ByRound;
    std::vector<Listed> m_Awaiting;
};

}  // namespace

void ComputeStandings(League& league, int lastRound, Competition competition) {
    const RoundDates dates = RoundDates::Build(league);
    league.m_SeasonComplete = dates.m_SeasonComplete ? TRUE : FALSE;

    for (CFixture* f : league.m_Fixtures) {
        f->m_CountedA = f->m_CountedB = FALSE;
        f->m_StatsAddedA = f->m_StatsAddedB = FALSE;
        if (competition == Competition::Handicap) {
            f->m_HandicapPointsDone = FALSE;
            f->m_HandicapBonusA = f->m_HandicapBonusB = 0;
            f->m_HandicapPointsA = f->m_HandicapPointsB = 0;
        } else {
            f->m_ScratchPointsDone = FALSE;
            f->m_ScratchBonusA = f->m_ScratchBonusB = 0;
            f->m_ScratchPointsA = f->m_ScratchPointsB = 0;
        }
        f->m_League = &league;
        f->m_TeamHandicapA.fill(0);
        f->m_TeamHandicapB.fill(0);
    }
    StandingsPass pass;

    auto addGames = [&](CFixture* f) { AccumulatePlayerStats(league, f, competition); };
    auto processSide = [&league, &pass, competition](CFixture* f, int side) {
        side == CFixture::kSideA ? ProcessFixtureSideA(league, f, competition, &pass)
                                 : ProcessFixtureSideB(league, f, competition, &pass);
    };

    league.m_CurrentSplitIndex = 1;
    int nextLegacySplit = league.m_LegacySplitLength + 1;
    BowledSides bowledA(league.m_Fixtures, CFixture::kSideA);
    BowledSides bowledB(league.m_Fixtures, CFixture::kSideB);
    RoundIndex rounds(league.m_Fixtures);
    std::vector<CFixture*> sidesA;
    std::vector<CFixture*> sidesB;
    for (int round = 1; round <= lastRound; ++round) {
        const CTime windowEnd = dates.At(round + 1);
        if (round > 1) rounds.OpenRound(round, competition);

        if (league.m_SplitsActive && league.m_CurrentSplitIndex < league.m_NumSplits) {
            // Only the next split's start is looked for: the starts must increase.
            bool splitStarts = false;
            if (league.m_SplitsEnabled) {
                splitStarts = league.m_CurrentSplitIndex < static_cast<int>(league.m_SplitStartRounds.size()) &&
                              round == league.m_SplitStartRounds[league.m_CurrentSplitIndex];
            } else if (league.m_LegacySplits && round == nextLegacySplit) {
                splitStarts = true;
                nextLegacySplit += league.m_LegacySplitLength;
            }
            if (splitStarts) {
                ResetSplitTotals(league, competition);
                if (league.m_ResetPlayerStatsEachSplit)
                    for (CPlayer* player : league.m_Players) player->ResetStatistics(competition);
                ++league.m_CurrentSplitIndex;
            }
        }

        // The sides bowled in this window, in the order they were bowled; at equal times side B first.
        bowledA.Collect(windowEnd, sidesA);
        bowledB.Collect(windowEnd, sidesB);
        auto a = sidesA.begin();
        auto b = sidesB.begin();
        while (a != sidesA.end() || b != sidesB.end()) {
            const bool takeB = a == sidesA.end() || (b != sidesB.end() && (*a)->m_DatePlayedA >= (*b)->m_DatePlayedB);
            CFixture* f = takeB ? *b++ : *a++;
            const int other = takeB ? CFixture::kSideA : CFixture::kSideB;
            processSide(f, takeB ? CFixture::kSideB : CFixture::kSideA);
            if (BowledBefore(*f, other, windowEnd)) {
                processSide(f, other);
                ComputeMatchPoints(league, f, competition, &pass);
            }
            addGames(f);
        }

        // In list order: the matches of earlier rounds take their points once their second side is in
        // (a side counted in a later window), and the sides of this round not yet taken are.
        std::vector<Listed>& awaiting = rounds.Awaiting();
        const std::vector<Listed>& current = rounds.Round(round);
        auto early = awaiting.begin();
        auto now = current.begin();
        while (early != awaiting.end() || now != current.end()) {
            if (now == current.end() || (early != awaiting.end() && early->index < now->index)) {
                CFixture* f = (early++)->fixture;
                if (f->m_CountedA && f->m_CountedB) ComputeMatchPoints(league, f, competition, &pass);
                continue;
            }
            CFixture* f = (now++)->fixture;
            if (f->m_CountedA && f->m_CountedB) continue;
            const bool bowledA = BowledBefore(*f, CFixture::kSideA, windowEnd);
            const bool bowledB = BowledBefore(*f, CFixture::kSideB, windowEnd);
            if (bowledA) ProcessFixtureSideA(league, f, competition, &pass);
            if (bowledB) ProcessFixtureSideB(league, f, competition, &pass);
            addGames(f);
            if (bowledA && bowledB) ComputeMatchPoints(league, f, competition, &pass);
        }
        std::erase_if(awaiting, [competition](const Listed& l) { return PointsDone(*l.fixture, competition); });

        const bool handicapsDue =
            league.m_RecalcFrequency == 1 || (league.m_RecalcFrequency > 1 && round % league.m_RecalcFrequency == 0);
        if (competition == Competition::Handicap && handicapsDue) {
            for (CPlayer* player : league.m_Players) {
                // Bowlers brought up to date after their own match of this round keep that figure.
                if ((player->m_Status & PlayerStatus::Resigned) || player->m_RobotNumber != 0 ||
                    player->m_HandicapRound == round)
                    continue;
                const double average = player->CalcAverage(Competition::Handicap, league.m_GamesWithEnteringAverage);
                player->m_Handicap =
                    HcpSettings::HandicapFromAverage(league, average, player->m_Status, player->m_GamesH);
            }
        }
    }

    if (league.m_PyramidScoring) ComputePyramidPoints(league, lastRound, competition);
    if (league.m_TeamOrder != kTeamOrderNone && league.m_TeamOrder != kTeamOrderRepeatLastRound)
        for (CTeam* team : league.m_Teams) team->SortMembers(competition);
}

namespace {

int CollectPlayedFixtures(const ObjectList<CFixture>& fixtures, std::vector<CFixture*>& list, CTime windowEnd,
                          int side) {
    list.clear();
    for (CFixture* f : fixtures)
        if (!Counted(*f, side) && BowledBefore(*f, side, windowEnd)) list.push_back(f);
    // Sides bowled at the same time keep their order in the fixture list.
    std::stable_sort(list.begin(), list.end(), [side](const CFixture* x, const CFixture* y) {
        return DatePlayed(*x, side) < DatePlayed(*y, side);
    });
    return static_cast<int>(list.size());
}

}  // namespace

int CollectPlayedFixturesA(League& league, std::vector<CFixture*>& list, CTime windowEnd) {
    return CollectPlayedFixtures(league.m_Fixtures, list, windowEnd, CFixture::kSideA);
}

int CollectPlayedFixturesB(League& league, std::vector<CFixture*>& list, CTime windowEnd) {
    return CollectPlayedFixtures(league.m_Fixtures, list, windowEnd, CFixture::kSideB);
}

namespace {

void ProcessFixtureSide(League& league, CFixture& f, int side, Competition competition, StandingsPass* pass) {
    league.m_EnteringAverageCutoffReached =
        league.m_EnteringAverageCutoffRound != 0 && f.m_Round >= league.m_EnteringAverageCutoffRound ? TRUE : FALSE;

    // A match against a BYE team is finished as soon as it is met, with nothing to count.
    if (f.IsByeMatch()) {
        f.m_CountedA = f.m_CountedB = TRUE;
        f.m_PlayedA = f.m_PlayedB = 1;
        f.m_ScratchPointsDone = f.m_HandicapPointsDone = TRUE;
        return;
    }
    if (Counted(f, side) || !f.HasBowled(side)) return;
    if (league.m_AsOfCutoff && DatePlayed(f, side) >= league.m_AsOfCutoffTime) return;

    CTeam* team = side == CFixture::kSideA ? f.m_pTeamA : f.m_pTeamB;
    if (team && team->m_StartRound != 0 && team->m_StartRound == f.m_Round) StartFilledVacancy(*team, competition);

    side == CFixture::kSideA ? ProcessSideA(league, &f, competition, pass)
                             : ProcessSideB(league, &f, competition, pass);
    Counted(f, side) = TRUE;

    // Two sides that bowled together are one event.
    if (side == CFixture::kSideA && f.m_PlayedB && f.m_DatePlayedB == f.m_DatePlayedA)
        ProcessFixtureSide(league, f, CFixture::kSideB, competition, pass);
}

}  // namespace

static void ProcessFixtureSideA(League& league, CFixture* fixture, Competition competition, StandingsPass* pass) {
    if (fixture) ProcessFixtureSide(league, *fixture, CFixture::kSideA, competition, pass);
}

static void ProcessFixtureSideB(League& league, CFixture* fixture, Competition competition, StandingsPass* pass) {
    if (fixture) ProcessFixtureSide(league, *fixture, CFixture::kSideB, competition, pass);
}

void ResetSplitTotals(League& league, Competition competition) {
    // Season games, drawn matches, pyramid points and blind games run on across splits.
    for (CTeam* team : league.m_Teams) {
        if (competition == Competition::Handicap) {
            team->m_WonH = team->m_LostH = 0;
            team->m_PinsH = 0;
            team->m_HandicapPinsH = 0;
            team->m_GamesH = 0;
            team->m_PinsAgainstH = team->m_GamesAgainstH = 0;
            team->m_GamesLostH = team->m_GamesWonH = 0;
            if (league.m_ResetHighStatsEachSplit) {
                team->m_TeamHighs.fill(0);
                team->m_HighVenue.fill(0);
            }
        } else {
            team->m_WonS = team->m_LostS = 0;
            team->m_PinsS = 0;
            team->m_GamesS = 0;
            team->m_PinsAgainstS = team->m_GamesAgainstS = 0;
            team->m_GamesLostS = team->m_GamesWonS = 0;
            if (league.m_ResetHighStatsEachSplit) {
                for (int high : {SeasonHigh::GameScratch, SeasonHigh::SeriesScratch}) {
                    team->m_TeamHighs[high] = 0;
                    team->m_HighVenue[high] = 0;
                }
            }
        }
    }
    if (league.m_ResetHighStatsEachSplit)
        for (CPlayer* player : league.m_Players) ClearPlayerHighs(*player, competition);
}
