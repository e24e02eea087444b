// Writes the leagues the display walk opens: the every-item league of the tests (two divisions, bowlers on
// no team, a layout of each kind of table) with long names, teammates sharing a surname and an initial,
// letters beyond Latin-1, in both name orders:
//     quorvel_walk_league <folder>
// For each name order it writes <order>.tpb, and <order>-layout-<n>.tpb for each layout n (from 1), that
// layout first: a league opens on its first layout, which is the report a print from the command line
// prints. Then results.tpb, the sample league with games marked non-qualifying in its last round bowled, for
// the walk of the match result sheets at each zoom. Each file written is named on standard output with its
// layout, a tab between.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "league/CFixture.h"
#include "league/FixtureSlotFlags.h"
#include "reports/CRepForm.h"
#include "support/SavedSample.h"

namespace {

bool Write(CQuorvelDoc& doc, const QString& path, const QString& layout) {
    if (!doc.OnSaveDocument(path)) {
        std::fprintf(stderr, "quorvel_walk_league: %s: %s\n", qPrintable(path), qPrintable(doc.GetLastError()));
        return false;
    }
    std::printf("%s\t%s\n", qPrintable(path), qPrintable(layout));
    return true;
}

// The sample league as `make run` opens it, with a game of each side marked non-qualifying in every match of
// the last round bowled (the mark the Substitutes dialog sets): each sheet then shows a marked score beside
// its handicap score and the legend beside side B's totals.
void MarkLastRound(CQuorvelDoc& doc) {
    for (CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != doc.m_CurrentRound || !fixture->m_Played) continue;
        constexpr int kMarkedGame = 1;
        fixture->SlotFlags(CFixture::kSideA, 0) |=
            FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, kMarkedGame);
        fixture->SlotFlags(CFixture::kSideB, 2) |=
            FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, kMarkedGame);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The league must not take anything from this user's settings, nor leave anything in them.
    QTemporaryDir settingsDir;
    qputenv("QUORVEL_SETTINGS_DIR", settingsDir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 1 || arguments.front().startsWith(u'-')) {
        std::fprintf(stderr, "usage: quorvel_walk_league <folder>\n");
        return 2;
    }
    const QDir folder(arguments.front());
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "quorvel_walk_league: cannot make %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }

    for (const bool surnameFirst : {false, true}) {
        const QString order = surnameFirst ? QStringLiteral("surname-first") : QStringLiteral("forename-first");
        CQuorvelDoc doc;
        // The builder checks its names with the test framework's assertions: a failed one is a league
        // that is not what the walk means to show.
        BuildEveryItemLeague(doc, true, surnameFirst);
        if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) return 1;
        if (!Write(doc, folder.filePath(order + QStringLiteral(".tpb")), doc.m_ReportForms.GetHead()->m_Name)) return 1;
        for (int n = 0; n < doc.m_ReportForms.GetCount(); ++n) {
            // Each layout in turn to the head, then back to its place: the others keep their order.
            doc.m_ReportForms.Move(n, 0);
            const QString path = folder.filePath(QStringLiteral("%1-layout-%2.tpb").arg(order).arg(n + 1));
            const bool written = Write(doc, path, doc.m_ReportForms.GetHead()->m_Name);
            doc.m_ReportForms.Move(0, n);
            if (!written) return 1;
        }
    }
    CQuorvelDoc doc;
    doc.OnNewDocument();
    BuildSampleLeague(doc, SampleShape());
    MarkLastRound(doc);
    if (!Write(doc, folder.filePath(QStringLiteral("results.tpb")), doc.m_ReportForms.GetHead()->m_Name)) return 1;
    return 0;
}
