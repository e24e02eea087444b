#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "league/CQuorvelDoc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "sample/SampleLeague.h"
#include "support/RenderedPage.h"

namespace {

constexpr int kDpi = 96;
constexpr int kPageWidthTwips = 11520;
constexpr int kPageHeightTwips = 16560;

// The sample league as `make run` opens it: written, then read back from its file.
void OpenSample(CQuorvelDoc& doc, const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("SampleLeague.tpb"));
    {
        CQuorvelDoc writer;
        writer.OnNewDocument();
        BuildSampleLeague(writer, SampleShape());
        ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
    }
    ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
}

// Page 1 of the sample league's report shows its standings and its players: every team's name is drawn
// on it. The page is also written to the build folder for a person to look at.
TEST(SampleLeagueRender, PageOneShowsTheStandingsAndThePlayers) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    ASSERT_NE(doc.m_pCurrentReport, nullptr);

    RecordingDc recording;
    const int pages = doc.LayoutReport(recording);
    ASSERT_GE(pages, 1);
    recording.Clear();
    doc.DrawReportPage(recording, PrintInfo{1, pages});
    const QStringList texts = recording.Texts();
    for (const CTeam* team : doc.m_Teams) EXPECT_TRUE(texts.contains(team->m_Name)) << team->m_Name.toStdString();
    const CPlayer* first = doc.FindPlayer(doc.m_Teams[0]->m_Members.value(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(first->m_Surname); }));

    QImage image = BlankReportPage(kDpi);
    // A printed page: no screen zoom.
    doc.m_Printing = TRUE;
    ASSERT_GT(DrawFirstReportPage(doc, image), 0);
    EXPECT_TRUE(image.save(RenderedPagePath(QStringLiteral("sample-league-page1.png"))));
}

}  // namespace
