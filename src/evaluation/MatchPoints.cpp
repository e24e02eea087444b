#include "evaluation/MatchPoints.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>

#include "evaluation/CompetitionPoints.h"
#include "evaluation/StandingsPass.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// Games won and lost are counted in half games.
constexpr int kWholeGame = 2;
constexpr int kHalfGame = 1;

using SidePair = std::array<int, CFixture::kSides>;
using SideGameTotals = std::array<std::array<int, CFixture::kMaxGames>, CFixture::kSides>;

// Both sides are in the pass, the competition has not yet taken the match, and a position-round match
// belongs to this competition (the one whose standings set it, unless position games score in both).
bool IsDue(const League& league, CFixture& f, const CompetitionPoints& comp) {
    if (!f.m_PlayedA || !f.m_PlayedB || !f.m_CountedA || !f.m_CountedB) return false;
    if (comp.Done(f)) return false;
    if (f.m_PositionRound && !league.m_PositionGamesBoth) {
        const bool setFromScratch = f.m_PositionRoundScratch != FALSE;
        if (comp.Hcp() == setFromScratch) return false;
    }
    return true;
}

bool IsWithdrawn(const CTeam* team, const CFixture& f) {
    return team && team->m_Folded && f.m_Round > team->m_ScoreToRound;
}

// Each side's highest team game; the higher takes the competition's high-team-game points.
void AddHighTeamGamePoints(CFixture& f, const CompetitionPoints& comp, const GainRights& rights,
                           const SideGameTotals& gameTotals, int games) {
    if (!comp.HiTeamGamePointsOn() || games == 0) return;
    SidePair high{INT_MIN, INT_MIN};
    for (int side : kBothSides)
        for (int g = 0; g < games; ++g) high[side] = std::max(high[side], gameTotals[side][g]);
    const Duel duel = Settle(comp, high, {rights.game[kA][0], rights.game[kB][0]}, comp.HiTeamGamePoints());
    for (int side : kBothSides) comp.Bonus(f, side) += duel.award[side];
}

void CountGamesWonAndLost(const CFixture& f, const CompetitionPoints& comp, const std::array<SidePair, 4>& totals,
                          int games) {
    for (int g = 0; g < games; ++g) {
        for (int side : kBothSides) {
            const int mine = totals[g][side];
            const int theirs = totals[g][1 - side];
            int won = 0;
            int lost = 0;
            if (mine > theirs) {
                won = kWholeGame;
            } else if (mine < theirs) {
                lost = kWholeGame;
            } else if (mine == 0) {
                lost = kWholeGame;  // two blank games are lost by both teams
            } else {
                won = lost = kHalfGame;
            }
            comp.AddGames(TeamOf(f, side), won, lost);
        }
    }
}

// Team points of each game and the series, and the Petersen pinfall points with them.
void AddTeamPoints(League& league, CFixture& f, const CompetitionPoints& comp, const GainRights& rights,
                   const std::array<SidePair, 4>& totals, const SidePair& series, int games,
                   std::array<MatchPointRow, CFixture::kSides>& points) {
    CFixture::PointCells& cells = comp.Cells(f);
    // A side that is not paid has an award of 0, and its cell was cleared with the others.
    auto award = [&](const Duel& duel, int column) {
        for (int side : kBothSides) {
            points[side][column] += duel.award[side];
            cells[side][CompetitionPoints::kTeamCells + column] = CellValue(duel.award[side]);
        }
    };
    for (int g = 0; g < games; ++g)
        award(Settle(comp, totals[g], {rights.game[kA][g], rights.game[kB][g]}, comp.TeamGamePoints(g)), g);
    award(Settle(comp, series, {rights.series[kA], rights.series[kB]}, comp.TeamSeriesPoints()),
          CompetitionPoints::kSeries);

    if (!comp.PetersenOn()) return;
    for (int side : kBothSides) {
        if (!rights.series[side]) continue;
        const int pins = league.m_PetersenPoints.PinsToPoints(static_cast<WORD>(std::clamp(series[side], 0, 0xFFFF)),
                                                              comp.GetCompetition());
        points[side][CompetitionPoints::kSeries] += pins;
        // The series cell shows the pinfall points alone; the series points still count in the total.
        cells[side][CompetitionPoints::kTeamCells + CompetitionPoints::kSeries] = CellValue(pins);
    }
}

void ApplyDefaults(const League& league, const SideFlags& defaultedAll,
                   std::array<MatchPointRow, CFixture::kSides>& points) {
    for (int side : kBothSides)
        if (defaultedAll[side] && !league.m_DefaultingTeamCanGainPoints) points[side].fill(0);
    if (defaultedAll[kA] == defaultedAll[kB]) return;
    for (int side : kBothSides)
        if (defaultedAll[side]) points[side][CompetitionPoints::kSeries] -= league.m_DefaultPenalty;
}

// The most points a side can take in a match of the competition, in half points, given its most bonus.
int MostPoints(const League& league, const CompetitionPoints& comp, int maxBonus) {
    const int games = LeagueGames(league);
    int total = 0;
    if (comp.TeamPointsOn()) {
        for (int g = 0; g < games; ++g) total += comp.TeamGamePoints(g);
        total += comp.TeamSeriesPoints();
    }
    if (comp.IndividualPointsOn()) {
        int perPosition = comp.IndividualSeriesPoints();
        for (int g = 0; g < games; ++g) perPosition += comp.IndividualGamePoints(g);
        total += perPosition * std::clamp<int>(league.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
    }
    return total + maxBonus;
}

// The most points a match can give in each competition ([0] handicap, [1] scratch), in its units.
// In hundredths that is the half points times 50, so an odd count (a half-point bonus rule, say) ends
// in 50: nine half points are 450, the 4½ points a side can win. Adding half the pins per point for the
// odd half instead would add pins to hundredths (nine half points at 30 pins a point would give 415),
// and a side winning every point would be shown losing some and winning more than all of them.
std::array<int, 2> MatchMaxima(const League& league, const CompetitionPoints& comp) {
    const std::array<int, 2> maxBonus = MaxBonusPointsOfBoth(league);
    const CompetitionPoints other(league, comp.Hcp() ? Competition::Scratch : Competition::Handicap);
    const CompetitionPoints& hcp = comp.Hcp() ? comp : other;
    const CompetitionPoints& scratch = comp.Hcp() ? other : comp;
    return {hcp.InUnits(MostPoints(league, hcp, maxBonus[0])),
            scratch.InUnits(MostPoints(league, scratch, maxBonus[1]))};
}

}  // namespace

int MaxMatchPoints(const League& league, Competition competition) {
    return MostPoints(league, CompetitionPoints(league, competition), GetMaxBonusPoints(league, competition));
}

void ComputeMatchPoints(League& league, CFixture* fixture, Competition competition, StandingsPass* pass) {
    if (!fixture) return;
    CFixture& f = *fixture;
    const CompetitionPoints comp(league, competition);
    if (!IsDue(league, f, comp)) return;

    const SideFlags defaultedAll{f.HasDefaultedAllGames(kA) != FALSE, f.HasDefaultedAllGames(kB) != FALSE};
    const GainRights rights = RightsOf(league, f, defaultedAll);
    const int games = LeagueGames(league);

    f.AssignHandicaps();
    // Every game total of the match, found once: the bonus rules, the high game and the team points all
    // compare them. Scratch totals ignore the handicaps just assigned; those with handicap include them.
    std::optional<CFixture::MatchGameTotals> found;
    if (pass) found = pass->TakeGameTotals(f);
    const CFixture::MatchGameTotals gameTotals = found ? *found : f.GameTotalsOfBothSides();
    const SideGameTotals& compTotals = comp.Hcp() ? gameTotals.withHcp : gameTotals.scratch;
    f.m_SoloBonusA = {};
    f.m_SoloBonusB = {};
    f.m_BonusA = {};
    f.m_BonusB = {};
    f.m_SoloBonusCopy = {};

    // In a league of both competitions the bonus rules count in the scratch competition only.
    SidePair ruleBonus{};
    const bool bothCompetitions = league.m_HandicapLeague && league.m_ScratchLeague;
    if (league.m_BonusRules.GetCount() > 0 && (!bothCompetitions || !comp.Hcp()))
        PayBonusRules(league, f, gameTotals, ruleBonus[kA], ruleBonus[kB], competition);

    auto storeBonus = [&] {
        for (int side : kBothSides) comp.Bonus(f, side) = ruleBonus[side];
    };
    for (int side : kBothSides) {
        const CTeam* team = TeamOf(f, side);
        if (!IsWithdrawn(team, f)) continue;
        storeBonus();
        comp.Done(f) = TRUE;
        if (team->m_DeductPointsFromOpponents) return;
    }
    storeBonus();

    AddHighTeamGamePoints(f, comp, rights, compTotals, games);

    comp.Cells(f) = {};
    std::array<MatchPointRow, CFixture::kSides> points{};
    if (comp.IndividualPointsOn()) {
        // The individual duels add to the accumulators of the competition being evaluated only.
        std::array<MatchPointRow, CFixture::kSides> other{};
        if (comp.Hcp())
            CalcIndividualPoints(league, fixture, other[kA], other[kB], points[kA], points[kB], competition);
        else
            CalcIndividualPoints(league, fixture, points[kA], points[kB], other[kA], other[kB], competition);
    }

    std::array<SidePair, CFixture::kMaxGames> totals{};
    SidePair series{};
    for (int g = 0; g < games; ++g)
        for (int side : kBothSides) {
            totals[g][side] = compTotals[side][g];
            series[side] += totals[g][side];
        }
    CountGamesWonAndLost(f, comp, totals, games);
    if (comp.TeamPointsOn()) AddTeamPoints(league, f, comp, rights, totals, series, games, points);
    ApplyDefaults(league, defaultedAll, points);

    SidePair sum{};
    for (int side : kBothSides) {
        comp.GamePoints(f, side) = points[side];
        sum[side] = std::accumulate(points[side].begin(), points[side].end(), 0);
        comp.Total(f, side) += sum[side];
    }
    if (sum[kA] != 0 && sum[kA] == sum[kB])
        for (int side : kBothSides) comp.AddDrawn(TeamOf(f, side));

    CalcAllPointsBonus(league, fixture, points[kA], points[kB], competition);

    // Points lost are the match maximum less the points won, both in the competition's own unit. A
    // competition whose points are in hundredths (its Petersen switch, or either switch in a league of
    // both competitions) has its maximum brought into hundredths too, so that the subtraction never
    // mixes half points with hundredths; a competition in half points keeps its maximum in half points.
    league.m_PositionRoundWork = pass && pass->matchMaxima ? *pass->matchMaxima : MatchMaxima(league, comp);
    if (pass) pass->matchMaxima = league.m_PositionRoundWork;
    const int maximum = league.m_PositionRoundWork[comp.Hcp() ? 0 : 1];
    for (int side : kBothSides) {
        int& total = comp.Total(f, side);
        total += comp.Bonus(f, side) + comp.Adjust(f, side);
        comp.AddPoints(TeamOf(f, side), total, maximum - total);
    }
    comp.Done(f) = TRUE;
}
