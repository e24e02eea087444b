#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CQuorvelView.h"
#include "app/CommandRouter.h"
#include "gui/ViewPrinter.h"
#include "league/CQuorvelDoc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"

namespace {

constexpr int kRunTimeoutMs = 60000;

// A league file whose report layout runs over `pages` pages, saved by the program.
QString SaveLeague(const QString& path, int pages) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
    doc.m_LeagueName = QStringLiteral("Riverside Tuesday League");
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Standings");
    form->m_Items.Emplace<CRepItem_Officers>();
    for (int i = 1; i < pages; ++i) {
        form->m_Items.Emplace<CRepItem_Page>();
        form->m_Items.Emplace<CRepItem_Officers>();
    }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    EXPECT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
    return path;
}

// The pages the report of a league file lays out for the printer, counted in this process.
int PrintedPagesOf(const QString& path) {
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view(doc, router);
    EXPECT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
    view.OnInitialUpdate();
    return ViewPrinter::PreparePages(view);
}

TEST(CommandLinePrint, ThePrintToSwitchWritesEveryPageOfTheCurrentReportToThePdf) {
    QTemporaryDir dir;
    const QString league = SaveLeague(dir.filePath(QStringLiteral("golden.tpb")), 3);
    const int expected = PrintedPagesOf(league);
    ASSERT_EQ(expected, 3);

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QProcess quorvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    quorvel.setProcessEnvironment(environment);
    quorvel.start(QStringLiteral(QUORVEL_BUILD_DIR "/src/quorvel"), {QStringLiteral("/pt"), league, pdf});
    ASSERT_TRUE(quorvel.waitForFinished(kRunTimeoutMs));
    EXPECT_EQ(quorvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quorvel.exitCode(), 0) << quorvel.readAllStandardError().toStdString();
    EXPECT_EQ(PdfPageCount(pdf), expected);

    // A league that cannot be read ends the run with an error and writes nothing.
    const QString missing = dir.filePath(QStringLiteral("missing.tpb"));
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    quorvel.start(QStringLiteral(QUORVEL_BUILD_DIR "/src/quorvel"), {QStringLiteral("/pt"), missing, none});
    ASSERT_TRUE(quorvel.waitForFinished(kRunTimeoutMs));
    EXPECT_NE(quorvel.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(none));
}

}  // namespace
