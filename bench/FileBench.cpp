#include <benchmark/benchmark.h>

#include "BenchLeague.h"
#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"

namespace {

constexpr int kRepetitions = 10;

QByteArray SavedLeague(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

void SaveLeague(benchmark::State& state, const BenchLeagueShape& shape) {
    CQuorvelDoc doc;
    BuildOpenedLeague(doc, shape);
    qsizetype bytes = 0;
    for (auto _ : state) bytes = SavedLeague(doc).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Reading includes everything a File > Open does after the file is in memory: the records, the player
// database link and the evaluation of the league.
void LoadLeague(benchmark::State& state, const BenchLeagueShape& shape) {
    QByteArray bytes;
    {
        CQuorvelDoc source;
        BuildOpenedLeague(source, shape);
        bytes = SavedLeague(source);
    }
    CQuorvelDoc doc;
    for (auto _ : state) {
        doc.DeleteContents();
        Archive ar(bytes);
        doc.Serialize(ar);
    }
    state.counters["players"] = doc.m_Players.GetCount();
}

}  // namespace

void RegisterFileBenchmarks() {
    RegisterForBothLeagues("Save", SaveLeague, kRepetitions);
    RegisterForBothLeagues("Load", LoadLeague, kRepetitions);
}
