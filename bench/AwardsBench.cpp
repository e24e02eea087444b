#include <benchmark/benchmark.h>

#include <tuple>

#include "BenchLeague.h"
#include "evaluation/Awards.h"
#include "league/CAwards.h"
#include "league/League.h"

namespace {

constexpr int kRepetitions = 15;

// Every game and every series of the season wins an award: the most results the merge of the award
// evaluation ever has to order. A walk of the results per award would take minutes on the largest league;
// the merge is meant to take a few tens of milliseconds.
void EvaluateAwardsEveryGameWins(benchmark::State& state, const BenchLeagueShape& shape) {
    League league;
    BuildBenchLeague(league, shape);
    for (const auto& [id, series, high] : {std::tuple{1, 0, 300}, {2, 1, 1200}}) {
        auto* award = league.m_AwardDefinitions.Emplace<CAwards>();
        award->m_Id = static_cast<WORD>(id);
        award->m_RuleType = AwardRule::AbsoluteRange;
        award->m_Series = static_cast<BYTE>(series);
        award->m_Low = 0;
        award->m_High = static_cast<WORD>(high);
    }
    for (auto _ : state) EvaluateAwards(league, shape.rounds);
    state.counters["awards"] = league.m_AwardResults.GetCount();
}

}  // namespace

void RegisterAwardsBenchmarks() {
    RegisterForBothLeagues("EvaluateAwards", EvaluateAwardsEveryGameWins, kRepetitions);
}
