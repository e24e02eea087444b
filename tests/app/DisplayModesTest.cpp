#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "admin/CDlg_Lane_Print_Dets.h"
#include "admin/CDlg_PlayerListDetails.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Rounds.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/DrawnTexts.h"
#include "reports/LayoutItemClasses.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/NoFaults.h"
#include "support/Showing.h"
#include "support/StoredBytes.h"

// Every display the menus offer, drawn page by page on the sample league and on a handicap-only league.
// Drawing is reading: a paint must leave the document's modes (the competition shown, the entering
// average cut-off, the split the standings pass waits for, the as-of cut-off) as it found them, and
// every page must show what it showed before the modes were kept by a guard (the recording kept in
// tests/data/golden; QUORVEL_UPDATE_GOLDEN=1 writes it again, for the diff to be read before committing).
namespace {

struct Modes {
    BOOL competition;
    BOOL cutoffReached;
    int split;
    BOOL asOfCutoff;
};

Modes ModesOf(const CQuorvelDoc& doc) {
    return {doc.m_HandicapCompetition, doc.m_EnteringAverageCutoffReached, doc.m_CurrentSplitIndex, doc.m_AsOfCutoff};
}

// The members that differ, by name; empty when none does.
QStringList Changed(const Modes& before, const Modes& after) {
    QStringList changed;
    if (before.competition != after.competition) changed << QStringLiteral("m_HandicapCompetition");
    if (before.cutoffReached != after.cutoffReached) changed << QStringLiteral("m_EnteringAverageCutoffReached");
    if (before.split != after.split) changed << QStringLiteral("m_CurrentSplitIndex");
    if (before.asOfCutoff != after.asOfCutoff) changed << QStringLiteral("m_AsOfCutoff");
    return changed;
}

// A layout holding one item of every class a layout may hold, the legacy standings once on each basis:
// the items that switch the competition shown, side by side with those that only read it.
std::unique_ptr<CRepForm> EveryItemOnBothBasesLayout() {
    auto form = EveryItemLayout();
    auto* handicap = form->m_Items.Emplace<CRepItem_Standings>();
    handicap->m_Basis = 1;
    return form;
}

// Items whose rounds or competition a lay-out works out from the league, each stored with a choice that
// differs from what it shows: a lay-out that wrote what it worked out back into them would show in the
// league's bytes.
std::unique_ptr<CRepForm> WorkedOutLayout() {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Worked out");
    auto* awards = form->m_Items.Emplace<CRepItem_Awards>();
    awards->m_AllRounds = FALSE;
    awards->m_CurrentRoundOnly = TRUE;
    awards->m_FromRound = 1;
    awards->m_ToRound = 2;
    auto* best = form->m_Items.Emplace<CRepItem_best>();
    best->m_CurrentRoundOnly = TRUE;
    best->m_ToRound = 2;
    auto* toCurrent = form->m_Items.Emplace<CRepItem_Analysis1>();
    toCurrent->m_AllRoundsToCurrent = 1;
    toCurrent->m_CurrentRoundOnly = 0;
    auto* open = form->m_Items.Emplace<CRepItem_Analysis1>();
    open->m_CurrentRoundOnly = 0;
    form->m_Items.Emplace<CRepItem_ResultSummary>()->m_Round = 1;
    form->m_Items.Emplace<CRepItem_ResultSummary>()->m_HandicapPoints = TRUE;
    form->m_Items.Emplace<CRepItem_Standings>()->m_Basis = 1;
    return form;
}

class DisplayModesTest : public HeadlessUiTest {
protected:
    DisplayModesTest() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    void OpenSample(bool handicapOnly) {
        BuildSampleLeague(doc, SampleShape());
        if (handicapOnly) {
            doc.m_ScratchLeague = FALSE;
            // Entering averages stop counting part way through the season: the cut-off is reached.
            doc.m_EnteringAverageCutoffRound = 4;
        }
        // As reading the file leaves it: the league's own competition shown.
        Show(doc, doc.m_HandicapLeague);
        // The date item shows when the league was last saved, which a league built here takes from the
        // clock: fixed, so that the recording does not change with the day the test runs.
        doc.m_LastSaved = CTime(2026, 12, 13, 12, 0, 0);
        doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
        doc.m_ReportForms.AddTail(EveryItemOnBothBasesLayout());
        Evaluate(doc);
        doc.m_Loading = FALSE;
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    // Paints every page of the display shown, as the screen would page through it, and appends what each
    // page drew to `drawn`. Each paint must leave the modes as it found them.
    void PaintEveryPage(const QString& name, QStringList& drawn) {
        view.m_CurrentPage = 1;
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            const Modes before = ModesOf(doc);
            RecordingDc dc;
            view.OnDraw(dc);
            const QStringList changed = Changed(before, ModesOf(doc));
            EXPECT_TRUE(changed.isEmpty()) << name.toStdString() << " page " << page << " changed "
                                           << changed.join(QStringLiteral(", ")).toStdString();
            drawn << QStringLiteral("== %1, page %2 of %3").arg(name).arg(page).arg(view.m_PageCount);
            drawn << PlacedTexts(dc);
        }
    }

    // Every display of the menus, then every layout of the league as the current report.
    QStringList PaintEveryDisplay(const QString& league) {
        QStringList drawn;
        for (const DisplayCase& display : DisplayCases()) {
            SCOPED_TRACE(display.name);
            if (display.answers) display.answers(host);
            EXPECT_TRUE(router.Dispatch(display.command));
            EXPECT_EQ(doc.m_DisplayMode, display.shows);
            PaintEveryPage(QStringLiteral("%1: %2").arg(league, QLatin1String(display.name)), drawn);
        }
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            PaintEveryPage(QStringLiteral("%1: layout %2").arg(league, form->m_Name), drawn);
        }
        return drawn;
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// Where two files first differ, for a message that points at the byte; -1 when they are the same.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? -1 : common;
}

void ExpectGolden(const QString& file, const QStringList& drawn) {
    const QString text = drawn.join(u'\n') + u'\n';
    QFile golden(QStringLiteral(QUORVEL_TEST_DATA_DIR "/golden/") + file);
    if (qEnvironmentVariableIsSet("QUORVEL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(text.toUtf8());
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
    const QStringList actual = text.split(u'\n');
    // Line by line, with the page it belongs to, so that a difference names the page that changed.
    QString page;
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        if (expected[i].startsWith(QStringLiteral("== "))) page = expected[i];
        ASSERT_EQ(actual[i], expected[i]) << page.toStdString() << ", line " << i + 1;
    }
    EXPECT_EQ(actual.size(), expected.size());
}

TEST_F(DisplayModesTest, EveryDisplayOfTheSampleLeagueLeavesTheModesAndDrawsItsPages) {
    OpenSample(false);
    ExpectGolden(QStringLiteral("display-modes-sample.txt"), PaintEveryDisplay(QStringLiteral("sample")));
}

TEST_F(DisplayModesTest, EveryDisplayOfAHandicapLeagueLeavesTheModesAndDrawsItsPages) {
    OpenSample(true);
    ExpectGolden(QStringLiteral("display-modes-handicap.txt"), PaintEveryDisplay(QStringLiteral("handicap")));
}

// Drawing is reading: every page of every display painted, printed and, where the display exports,
// written as HTML leaves every stored byte of the league and its modified mark as it found them, the
// first lay-out of each report layout included. What the commands themselves store (the recap sheets'
// style, the items per page) is taken before the drawing.
TEST_F(DisplayModesTest, PaintingPrintingAndExportingEveryDisplayChangeNothingStored) {
    // A save stamps its time: with the clock fixed, two saves of the same league are the same bytes.
    const ScopedFixedClock clock(CTime(2025, 6, 1, 12, 0, 0).GetTime());
    const auto drawAll = [this](const QString& name) {
        const QByteArray before = StoredBytes(doc);
        const BOOL modified = doc.IsModified();
        const auto expectUnchanged = [&](const char* step) {
            EXPECT_EQ(FirstDifference(before, StoredBytes(doc)), -1)
                << name.toStdString() << ": a stored byte changed by the " << step;
            EXPECT_EQ(doc.IsModified(), modified) << name.toStdString() << ", " << step;
        };
        QStringList drawn;
        PaintEveryPage(name, drawn);
        expectUnchanged("paint");
        RecordingDc printer(true);
        const int pages = view.OnPreparePrinting(printer);
        for (int page = 1; page <= pages; ++page) view.OnPrint(printer, page);
        view.OnEndPrinting();
        expectUnchanged("print");
        if (CanExportReportHtml(doc)) {
            EXPECT_FALSE(BuildReportHtml(doc).isEmpty()) << name.toStdString();
        }
        expectUnchanged("export");
    };
    QTemporaryDir dir;
    for (const bool handicapOnly : {false, true}) {
        const QString league = handicapOnly ? QStringLiteral("handicap") : QStringLiteral("sample");
        doc.DeleteContents();
        OpenSample(handicapOnly);
        doc.m_ReportForms.AddTail(WorkedOutLayout());
        // As the secretary has it: the league read from its file.
        const QString path = dir.filePath(league + QStringLiteral(".tpb"));
        ASSERT_TRUE(doc.OnSaveDocument(path));
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        doc.m_Loading = FALSE;
        view.OnInitialUpdate();
        for (const DisplayCase& display : DisplayCases()) {
            if (display.answers) display.answers(host);
            ASSERT_TRUE(router.Dispatch(display.command)) << display.name;
            drawAll(QStringLiteral("%1: %2").arg(league, QLatin1String(display.name)));
        }
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            drawAll(QStringLiteral("%1: layout %2").arg(league, form->m_Name));
        }
        // Team details as a league stores them whose items a page the lay-out reads as one.
        ASSERT_FALSE(doc.DisplayItems(DisplayMode::ItemList).IsEmpty());
        doc.m_RecapSheetsPerPage = 7;
        view.ShowDisplay(DisplayMode::ItemList);
        drawAll(QStringLiteral("%1: team details, 7 a page").arg(league));
    }
}

// Writing a page as HTML is drawing it: the displays that export leave the modes as a paint does.
TEST_F(DisplayModesTest, ExportingADisplayAsHtmlLeavesTheModes) {
    for (const bool handicapOnly : {false, true}) {
        SCOPED_TRACE(handicapOnly ? "handicap" : "sample");
        doc.DeleteContents();
        OpenSample(handicapOnly);
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            const Modes before = ModesOf(doc);
            EXPECT_FALSE(BuildReportHtml(doc).isEmpty());
            EXPECT_TRUE(NoFaults(Changed(before, ModesOf(doc)))) << form->m_Name.toStdString();
        }
        AcceptRound(host);
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_BY_ROUND));
        const Modes before = ModesOf(doc);
        EXPECT_FALSE(BuildReportHtml(doc).isEmpty());
        EXPECT_TRUE(NoFaults(Changed(before, ModesOf(doc)))) << "results";
    }
}

}  // namespace
