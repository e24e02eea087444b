// Writes the leagues the display walk opens: the every-item league of the tests (two divisions, bowlers on
// no team, a layout of each kind of table) with long names, teammates sharing a surname and an initial,
// letters beyond Latin-1, in both name orders:
//     quorvel_walk_league <folder>
// For each name order it writes <order>.tpb, and <order>-layout-<n>.tpb for each layout n (from 1), that
// layout first: a league opens on its first layout, which is the report a print from the command line
// prints. Each file written is named on standard output with its layout, a tab between.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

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
    return 0;
}
