#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/CQuorvelDoc.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "sample/SampleLeague.h"
#include "support/RenderedPage.h"

namespace {

constexpr int kDpi = 96;

template <typename T>
T* AddFirst(CQuorvelDoc& doc, int index) {
    auto* item = static_cast<T*>(doc.m_pCurrentReport->m_Items.InsertAt(index, std::make_unique<T>()));
    item->m_Shown = &doc;
    item->ApplyDefaultFonts();
    return item;
}

// The sample league with one high-score item of each kind put at the top of its report, saved, and
// opened again from its file.
void OpenSampleWithHighScores(CQuorvelDoc& doc, const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("HighScores.tpb"));
    {
        CQuorvelDoc writer;
        writer.OnNewDocument();
        BuildSampleLeague(writer, SampleShape());
        // The layout the league opens with, as the view would make it.
        if (writer.m_ReportForms.IsEmpty()) writer.m_ReportForms.AddTail(CreateDefaultReport(writer));
        writer.m_pCurrentReport = writer.m_ReportForms.GetHead();
        auto* players = AddFirst<CRepItem_HiPlayers>(writer, 0);
        players->m_ColStat = {CRepItem_HiPlayers::Game, CRepItem_HiPlayers::Series, CRepItem_HiPlayers::Average,
                              CRepItem_HiPlayers::PctWins};
        players->m_ColSex = {3, 3, 0, 1};
        auto* teams = AddFirst<CRepItem_HiTeam>(writer, 1);
        teams->m_ColStat = {0, 1, 2, 3};
        teams->m_ColBasis = {0, 1, 0, 1};
        auto* week = AddFirst<CRepItem_HiWeek>(writer, 2);
        week->m_ColStat = {0, 1, 0, 0};
        week->m_ColSex = {3, 3, 3, 3};
        week->m_ColTeam = {FALSE, FALSE, TRUE, FALSE};
        week->m_ColUnused = {0, 0, 0, 1};
        auto* best = AddFirst<CRepItem_best>(writer, 3);
        best->m_NumberToList = 10;
        best->m_TwoColumns = 1;
        best->m_Game = 1;
        best->m_FromRound = 1;
        best->m_ToRound = 12;
        ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
    }
    ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
}

// Page 1 of the sample league's report with the four high-score items, kept in the build folder for a
// person to look at when asked for. Every table drew its headings and rows, every best-games row its two entries.
TEST(HighScoreRender, SampleLeaguePageWithEveryHighScoreItem) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSampleWithHighScores(doc, dir);
    ASSERT_NE(doc.m_pCurrentReport, nullptr);
    doc.m_Printing = TRUE;

    // Straight after opening, with no page shown yet, the export equals one made after a page was shown.
    const QByteArray before = BuildReportHtml(doc);

    RecordingDc recording(true);
    const int pages = LayoutReport(doc, recording);
    ASSERT_GE(pages, 1);
    recording.Clear();
    DrawReportPage(doc, recording, PrintInfo{1, pages});
    const QStringList texts = recording.Texts();
    for (const char* heading :
         {"High Game Scr (All)", "High Team PinFall Hcp", "Rnd 12 Hi Series Scr (All)", "Rnd 12 Hi Team Game Scr.",
          "Best 10 Scratch Game by any Bowler  from Round 1 to Round 12."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_FALSE(texts.contains(QStringLiteral("None Qualified")));
    EXPECT_EQ(texts.filter(QStringLiteral("No Data!")).size(), 0);
    EXPECT_EQ(BuildReportHtml(doc), before);

    QImage image = BlankReportPage(kDpi);
    ASSERT_GT(DrawFirstReportPage(doc, image), 0);
    KeepPage(image, QStringLiteral("high-scores-page1.png"));
}

}  // namespace
