#include <algorithm>
#include <numeric>

#include "evaluation/CompetitionPoints.h"
#include "evaluation/MatchPoints.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr int kSeries = CompetitionPoints::kSeries;
constexpr int kColumns = CompetitionPoints::kColumns;
// In CFixture::m_BonusA/B and in a side's half of m_SoloBonusCopy: where the running totals start.
constexpr int kTeamRunningTotals = 5;
constexpr int kCopyRunningTotals = 30;

using SideBonus = std::array<int*, CFixture::kSides>;

bool Has(const CBonusPts& rule, BYTE bits) {
    return (rule.m_Rules & bits) != 0;
}

std::array<std::array<WORD, kColumns>, CFixture::kMaxPlayersPerTeam>& SoloCells(CFixture& f, int side) {
    return side == kA ? f.m_SoloBonusA : f.m_SoloBonusB;
}
std::array<WORD, 10>& TeamCells(CFixture& f, int side) {
    return side == kA ? f.m_BonusA : f.m_BonusB;
}

// A position takes part in series rules only when no slot flag of any game is set.
bool IsPlainSlot(const CFixture& f, int side, int position) {
    using namespace FixtureSlotFlags;
    constexpr DWORD kAnyFlag =
        AllGames(NonQualifying) | AllGames(Blind) | AllGames(ExcludeFromHighs) | AllGames(Substitute);
    return (f.SlotFlags(side, position) & kAnyFlag) == 0;
}

// A position's series over the games the fixture holds, in 16 bits as the rules compare it.
WORD PositionSeries(const CFixture& f, int side, int position) {
    const int games = std::clamp<int>(f.m_GamesPerMatch, 0, CFixture::kMaxGames);
    WORD series = 0;
    for (int g = 0; g < games; ++g) series = static_cast<WORD>(series + f.m_Score[g][side][position]);
    return series;
}

WORD AverageOf(const CFixture& f, int side, int position, int game) {
    return static_cast<WORD>(std::clamp(f.m_Average[game][side][position], 0, 0xFFFF));
}

// A solo over-average or equals-average value: its cell and the copy take it.
void SetSoloCell(CFixture& f, int side, int position, int column, int value) {
    SoloCells(f, side)[position][column] = static_cast<WORD>(value);
    f.m_SoloBonusCopy[side][position * kColumns + column] = static_cast<WORD>(value);
}

// The running totals of a column, and their copy, grow by the values paid in it (in 16 bits, as cell by cell).
void AddToRunningTotals(CFixture& f, int side, int column, int paid) {
    WORD& running = TeamCells(f, side)[kTeamRunningTotals + column];
    running = static_cast<WORD>(running + paid);
    WORD& runningCopy = f.m_SoloBonusCopy[side][kCopyRunningTotals + column];
    runningCopy = static_cast<WORD>(runningCopy + paid);
}

using SideGameTotals = std::array<std::array<int, CFixture::kMaxGames>, CFixture::kSides>;

void ApplyAverageRule(const League& league, const CBonusPts& rule, CFixture& f, const SideGameTotals& gameTotals,
                      int games, const SideBonus& bonus, Competition competition) {
    if (Has(rule, BonusRule::Team)) {
        for (int side : kBothSides)
            *bonus[side] += rule.CalcFixtureBonus(side == kB, &f, gameTotals[side], competition);
        return;
    }
    // The rule and the league's margin are the same for every bowler of the match: taken once into a local,
    // which the stores into the cells cannot touch.
    const CBonusPts::SoloTest test = rule.PrepareSoloTest(league, competition);
    auto soloBonus = [&test](const CPlayer* bowler, WORD score, WORD average) -> int {
        if (!bowler || bowler->m_RobotNumber != 0) return 0;
        return test.Bonus(score, average);
    };
    const int players = FixturePositions(f);
    // Column by column, so that each column's running totals are added to once.
    for (int side : kBothSides) {
        int paid = 0;
        if (Has(rule, BonusRule::Series)) {
            for (int i = 0; i < players; ++i) {
                if (!IsPlainSlot(f, side, i)) continue;
                const int value =
                    soloBonus(f.m_pPlayer[side][0][i], PositionSeries(f, side, i), AverageOf(f, side, i, 0));
                SetSoloCell(f, side, i, kSeries, value);
                paid += value;
            }
            AddToRunningTotals(f, side, kSeries, paid);
        } else {
            const BYTE defaulted = f.Defaulted(side);
            for (int g = 0; g < games; ++g) {
                if (defaulted & DefaultedGames::ForGame(g)) continue;
                int paidInGame = 0;
                for (int i = 0; i < players; ++i) {
                    const int value =
                        soloBonus(f.m_pPlayer[side][g][i], f.m_Score[g][side][i], AverageOf(f, side, i, g));
                    SetSoloCell(f, side, i, g, value);
                    paidInGame += value;
                }
                AddToRunningTotals(f, side, g, paidInGame);
                paid += paidInGame;
            }
        }
        *bonus[side] += paid;
    }
}

// A range rule pays its points once for every value of its kind within the range.
void ApplyRangeRule(const League& league, const CBonusPts& rule, const CFixture& f, const SideGameTotals& gameTotals,
                    int games, const SideBonus& bonus, Competition competition) {
    const int points = rule.AwardedPoints(league, competition);
    auto pay = [&](int side, int value) {
        if (rule.m_From <= value && value <= rule.m_To) *bonus[side] += points;
    };
    const bool series = Has(rule, BonusRule::Series);
    // A team's series is its match total: the games the fixture holds.
    const int fixtureGames = std::clamp<int>(f.m_GamesPerMatch, 0, CFixture::kMaxGames);
    for (int side : kBothSides) {
        if (Has(rule, BonusRule::Team)) {
            if (series)
                pay(side, std::accumulate(gameTotals[side].begin(), gameTotals[side].begin() + fixtureGames, 0));
            else
                for (int g = 0; g < games; ++g) pay(side, gameTotals[side][g]);
            continue;
        }
        for (int i = 0; i < FixturePositions(f); ++i) {
            if (series) {
                if (IsPlainSlot(f, side, i)) pay(side, PositionSeries(f, side, i));
                continue;
            }
            for (int g = 0; g < games; ++g) pay(side, f.m_Score[g][side][i]);
        }
    }
}

}  // namespace

void PayBonusRules(League& league, CFixture& f, const CFixture::MatchGameTotals& totals, int& bonusA, int& bonusB,
                   Competition competition) {
    bonusA = 0;
    bonusB = 0;
    const SideBonus bonus{&bonusA, &bonusB};
    const int games = LeagueGames(league);
    for (CBonusPts* rule : league.m_BonusRules) {
        rule->m_League = &league;
        // Winning all points is settled after the match; handicap rules are not applied.
        if (Has(*rule, BonusRule::WinningAllPoints | BonusRule::Handicap)) continue;
        if (Has(*rule, BonusRule::OverAverageBy | BonusRule::EqualsAverage))
            ApplyAverageRule(league, *rule, f, totals.scratch, games, bonus, competition);
        else
            ApplyRangeRule(league, *rule, f, totals.scratch, games, bonus, competition);
    }
}

void CalcBonusPoints(League& league, CFixture* fixture, int& bonusA, int& bonusB, Competition competition) {
    bonusA = 0;
    bonusB = 0;
    if (!fixture) return;
    PayBonusRules(league, *fixture, fixture->GameTotalsOfBothSides(), bonusA, bonusB, competition);
}

void CalcAllPointsBonus(League& league, CFixture* fixture, const MatchPointRow& pointsA, const MatchPointRow& pointsB,
                        Competition competition) {
    if (!fixture) return;
    // The bonus joins the competition being evaluated, whose match totals take its bonus fields.
    const CompetitionPoints comp(league, competition);
    // When exactly one side scored nothing, the other side won every point.
    auto payIfShutOut = [&](int a, int b, int points) {
        if ((a == 0) == (b == 0)) return;
        comp.Bonus(*fixture, a == 0 ? kB : kA) += points;
    };
    for (const CBonusPts* rule : league.m_BonusRules) {
        if (!Has(*rule, BonusRule::WinningAllPoints)) continue;
        if (Has(*rule, BonusRule::Team)) {
            payIfShutOut(std::accumulate(pointsA.begin(), pointsA.end(), 0),
                         std::accumulate(pointsB.begin(), pointsB.end(), 0), rule->AwardedPoints(league, competition));
            continue;
        }
        for (int g = 0; g < CFixture::kMaxGames; ++g)
            payIfShutOut(pointsA[g], pointsB[g], rule->AwardedPoints(league, competition));
    }
}

std::array<int, 2> MaxBonusPointsOfBoth(const League& league) {
    const int games = LeagueGames(league);
    const int players = std::clamp<int>(league.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
    int handicap = 0;
    int scratch = 0;
    for (const CBonusPts* rule : league.m_BonusRules) {
        if (Has(*rule, BonusRule::WinningAllPoints)) continue;
        const int perMatch = Has(*rule, BonusRule::Series) ? 1 : games;
        const int most = rule->m_Points * perMatch * (Has(*rule, BonusRule::Team) ? 1 : players);
        if (Has(*rule, BonusRule::OverAverageBy)) handicap += most;
        if (Has(*rule, BonusRule::OverAverageBy | BonusRule::EqualsAverage)) scratch += most;
    }
    return {handicap, scratch};
}

int GetMaxBonusPoints(const League& league, Competition competition) {
    return MaxBonusPointsOfBoth(league)[IsHandicap(competition) ? 0 : 1];
}
