#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "admin/CDlg_Lane_Print_Dets.h"
#include "admin/CDlg_PlayerListDetails.h"
#include "app/CDlg_SelectRound.h"
#include "app/CDlg_Select_Players.h"
#include "app/CDlg_Select_Rounds.h"
#include "app/CDlg_Select_Team.h"
#include "app/CDlg_Select_Teams.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "designer/CDlg_ScoresheetStyle.h"
#include "league/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/DisplayMode.h"
#include "reports/DrawnTexts.h"
#include "reports/LayoutItemClasses.h"
#include "reports/ReportHtmlExport.h"
#include "reports/stats/CRepItem_Standings.h"
#include "sample/SampleLeague.h"
#include "support/HeadlessUiTest.h"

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
std::unique_ptr<CRepForm> EveryItemLayout() {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Every item");
    for (const LayoutItemClass& kind : LayoutItemClasses()) form->m_Items.AddTail(kind.make());
    auto* handicap = form->m_Items.Emplace<CRepItem_Standings>();
    handicap->m_Basis = 1;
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
        doc.m_HandicapCompetition = doc.m_HandicapLeague;
        doc.m_ReportForms.AddTail(doc.CreateDefaultReport());
        doc.m_ReportForms.AddTail(EveryItemLayout());
        doc.Evaluate();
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
            EXPECT_EQ(doc.m_DisplayMode, static_cast<BYTE>(display.shows));
            PaintEveryPage(QStringLiteral("%1: %2").arg(league, QLatin1String(display.name)), drawn);
        }
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(CQuorvelDoc::kDisplayCurrentReport);
            PaintEveryPage(QStringLiteral("%1: layout %2").arg(league, form->m_Name), drawn);
        }
        return drawn;
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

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

// Writing a page as HTML is drawing it: the displays that export leave the modes as a paint does.
TEST_F(DisplayModesTest, ExportingADisplayAsHtmlLeavesTheModes) {
    for (const bool handicapOnly : {false, true}) {
        SCOPED_TRACE(handicapOnly ? "handicap" : "sample");
        doc.DeleteContents();
        OpenSample(handicapOnly);
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(CQuorvelDoc::kDisplayCurrentReport);
            const Modes before = ModesOf(doc);
            EXPECT_FALSE(BuildReportHtml(doc).isEmpty());
            EXPECT_EQ(Changed(before, ModesOf(doc)).join(u' ').toStdString(), "") << form->m_Name.toStdString();
        }
        AcceptRound(host);
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_BY_ROUND));
        const Modes before = ModesOf(doc);
        EXPECT_FALSE(BuildReportHtml(doc).isEmpty());
        EXPECT_EQ(Changed(before, ModesOf(doc)).join(u' ').toStdString(), "") << "results";
    }
}

}  // namespace
