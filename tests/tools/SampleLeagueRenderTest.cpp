#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "league/CQuorvelDoc.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "sample/SampleLeague.h"

namespace {

constexpr int kDpi = 96;
constexpr double kInchesPerMetre = 39.3701;
constexpr int kTwipsPerInch = 1440;
constexpr int kPageWidthTwips = 11520;
constexpr int kPageHeightTwips = 16560;

int Pixels(int twips) {
    return twips * kDpi / kTwipsPerInch;
}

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

    QImage image(Pixels(kPageWidthTwips), Pixels(kPageHeightTwips), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kDpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    // A printed page: no screen zoom.
    doc.m_Printing = TRUE;
    {
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        const int imagePages = doc.LayoutReport(dc);
        doc.DrawReportPage(dc, PrintInfo{1, imagePages});
    }
    EXPECT_TRUE(
        image.save(QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(QStringLiteral("sample-league-page1.png"))));
}

}  // namespace
