#include <benchmark/benchmark.h>

#include "BenchLeague.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Get_Score.h"
#include "league/CFixture.h"
#include "platform/DialogDriver.h"

namespace {

constexpr int kRepetitions = 15;

// Leaving a score cell of a match half way through the season whose sides bowled on different dates:
// the sheet works the points of both competitions out again, each after recomputing the standings as of
// each side's date.
void LeaveScoreCell(benchmark::State& state, const BenchLeagueShape& shape) {
    CQuorvelDoc doc;
    BuildOpenedLeague(doc, shape);
    CFixture* match = nullptr;
    for (CFixture* f : doc.m_Fixtures) {
        if (f->m_Round == shape.rounds / 2 && f->m_PlayedA && f->m_PlayedB) {
            match = f;
            break;
        }
    }
    if (!match) {
        state.SkipWithError("no played match half way through the season");
        return;
    }
    match->m_DatePlayedB = match->m_DatePlayedA + CTimeSpan(1, 0, 0, 0);

    CDlg_Get_Score sheet({shape.playersPerTeam, true}, doc);
    sheet.m_Shown = &doc;
    sheet.m_pFixture = match;
    sheet.StartModal(nullptr);
    DialogDriver user(sheet);
    const int cells[] = {ScoreSheet::kSideA.cell[0][0], ScoreSheet::kSideA.cell[0][1]};
    int next = 1;
    // Each click into the other cell makes the cell left commit its score and refresh the sheet.
    for (auto _ : state) {
        user.Focus(cells[next]);
        next = 1 - next;
    }
    sheet.EndDialog(IDCANCEL);
    sheet.FinishModal();
}

}  // namespace

void RegisterScoreEntryBenchmarks() {
    RegisterForBothLeagues("LeaveScoreCell", LeaveScoreCell, kRepetitions);
}
