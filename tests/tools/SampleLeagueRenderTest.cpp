#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "sample/SampleLeague.h"
#include "support/Overprints.h"
#include "support/RenderedPage.h"
#include "support/SavedSample.h"

namespace {

constexpr int kDpi = 96;
constexpr int kPageWidthTwips = 11520;
constexpr int kPageHeightTwips = 16560;

int Pixels(int twips) {
    return RenderPixels(twips, kDpi);
}

// The sample league as `make run` opens it: written, then read back from its file.
void OpenSample(CQuorvelDoc& doc, const QTemporaryDir& dir) {
    const QString error = OpenSavedSample(doc, dir.filePath(QStringLiteral("SampleLeague.tpb")));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

// A white page for the report at a zoom percentage (a zoomed screen page is larger than paper).
QImage BlankPage(int zoomPercent = 100) {
    return BlankImage(Pixels(kPageWidthTwips * zoomPercent / 100), Pixels(kPageHeightTwips * zoomPercent / 100), kDpi);
}

// The texts drawn on the line where `text` was drawn, the text itself included.
QStringList OverprintsOnLineOf(const RecordingDc& dc, const QString& text) {
    QStringList found;
    for (const QString& pair : Overprints(dc))
        if (pair.contains(text)) found << pair;
    return found;
}

// Page 1 of the sample league's report shows its standings and its players: every team's name is drawn
// on it. The page is also kept in the build folder for a person to look at, when asked for.
TEST(SampleLeagueRender, PageOneShowsTheStandingsAndThePlayers) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    ASSERT_NE(doc.m_pCurrentReport, nullptr);

    RecordingDc recording;
    const int pages = LayoutReport(doc, recording);
    ASSERT_GE(pages, 1);
    recording.Clear();
    DrawReportPage(doc, recording, PrintInfo{1, pages});
    const QStringList texts = recording.Texts();
    for (const CTeam* team : doc.m_Teams) EXPECT_TRUE(texts.contains(team->m_Name)) << team->m_Name.toStdString();
    const CPlayer* first = doc.FindPlayer(doc.m_Teams[0]->m_Members.value(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(first->m_Surname); }));

    QImage image = BlankPage();
    // A printed page: no screen zoom.
    doc.m_Printing = TRUE;
    {
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        const int imagePages = LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{1, imagePages});
    }
    KeepPage(image, QStringLiteral("sample-league-page1.png"));
}

// The sample's first page, through the real metrics, as it is printed: headed with its layout's name,
// the heading's second line holding the association and its sanction number whole (the page number
// moves to the right edge to make room), and every captain listed with "(c)" after the name. Nothing is
// condensed or shortened. The top of the page is written to the build folder to be looked at.
TEST(SampleLeagueRender, TheFirstPageShowsTheSanctionNumberAndEveryCaptainWhole) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    doc.m_Printing = TRUE;
    QImage image = BlankPage();
    std::vector<PaintedText> painted;
    int pages = 0;
    {
        TextKeepingDc dc(image, true);
        pages = LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{1, pages});
        painted = dc.painted;
    }
    const KeptPage kept(image.copy(0, 0, image.width(), Pixels(1800)), QStringLiteral("sample-heading.png"));
    auto find = [&](const QString& text) -> const PaintedText* {
        for (const PaintedText& p : painted)
            if (p.text == text) return &p;
        return nullptr;
    };
    EXPECT_NE(find(QStringLiteral("Weekly Report")), nullptr);
    const PaintedText* association = find(QStringLiteral("Eastbridge Tenpin Association Sanction Number ETA-24-017"));
    ASSERT_NE(association, nullptr);
    EXPECT_EQ(association->stretch, kFontStretchNormal);
    const PaintedText* page = find(QStringLiteral("  (Page 1/%1)").arg(pages));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ink.right() + 1, kReportRightEdge) << "the page number ends at the right edge";
    EXPECT_LT(association->ink.right(), page->ink.left());

    int captainsListed = 0;
    for (const CTeam* team : doc.m_Teams) {
        const CPlayer* captain = doc.FindPlayer(team->m_Captain);
        ASSERT_NE(captain, nullptr);
        for (const PaintedText& p : painted) {
            if (!p.text.contains(captain->m_FullName)) continue;
            ++captainsListed;
            EXPECT_TRUE(p.text.endsWith(captain->m_FullName + QStringLiteral(" (c)"))) << p.text.toStdString();
            // The default player table's name column is a quarter of the line: a captain's name and its
            // mark fit it narrowed by a few per cent at most.
            EXPECT_GE(p.stretch, 90) << p.text.toStdString();
        }
    }
    EXPECT_GT(captainsListed, 0);
}

// A 30-character team name in the three-column fixture list and a 40-character bowler in the player
// statistics keep to their columns; the pages are written to the build folder to be looked at.
TEST(SampleLeagueRender, LongNamesKeepToTheirColumns) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    doc.m_Printing = TRUE;
    CTeam* thunder = nullptr;
    for (CTeam* team : doc.m_Teams)
        if (team->m_Name.startsWith(QStringLiteral("Thunder"))) thunder = team;
    ASSERT_NE(thunder, nullptr);
    thunder->m_Name = QStringLiteral("Eastbridge Thunder Pins Social");  // 30 characters
    CPlayer* bowler = doc.FindPlayer(thunder->m_Members.value(0));
    ASSERT_NE(bowler, nullptr);
    bowler->m_Forename = QStringLiteral("Bartholomew");
    bowler->m_Surname = QStringLiteral("Fitzwilliam-Montgomery Smyth");
    bowler->MakeFullName();
    ASSERT_EQ(bowler->m_FullName.size(), 40);

    // The next round's fixtures, three to a line.
    doc.m_FixtureColumns = 3;
    CRepItem_FixWeek week;
    week.m_Shown = &doc;
    week.m_Round = static_cast<WORD>(doc.m_CurrentRound + 1);
    week.m_X = 720;
    week.m_Y = -720;
    RecordingDc recording(true);
    week.Draw(recording, PrintInfo{});
    for (const RecordedCall& call : recording.Calls()) {
        if (call.operation == DcOperation::TextOut && call.text == thunder->m_Name) {
            EXPECT_LT(call.state.font.stretch, kFontStretchNormal) << "drawn whole only when condensed";
        }
    }
    EXPECT_EQ(Overprints(recording), QStringList());
    QImage fixtures = BlankPage();
    {
        QtReportDc dc(fixtures, true);
        week.Draw(dc, PrintInfo{});
    }
    KeepPage(fixtures.copy(0, 0, fixtures.width(), Pixels(3000)), QStringLiteral("sample-fixtures-3-columns.png"));

    // The player statistics of the report: the page that lists the bowler.
    const int pages = LayoutReport(doc, recording);
    int shownOn = 0;
    for (int page = 1; page <= pages && shownOn == 0; ++page) {
        recording.Clear();
        DrawReportPage(doc, recording, PrintInfo{page, pages});
        for (const RecordedCall& call : recording.Calls())
            if (call.operation == DcOperation::TextOut && call.text.contains(QStringLiteral("Fitzwilliam"))) {
                shownOn = page;
                // Condensed, or shortened as well: never drawn at its full width over the next column; and
                // too long even condensed, it keeps its surname's start, the forename going to its initial.
                EXPECT_TRUE(call.state.font.stretch < kFontStretchNormal || !call.text.contains(bowler->m_FullName))
                    << call.text.toStdString();
                EXPECT_TRUE(call.text.contains(QStringLiteral("B. Fitzwilliam"))) << call.text.toStdString();
                EXPECT_EQ(OverprintsOnLineOf(recording, call.text), QStringList());
            }
    }
    ASSERT_NE(shownOn, 0);
    QImage statistics = BlankPage();
    {
        QtReportDc dc(statistics, true);
        LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{shownOn, pages});
    }
    KeepPage(statistics, QStringLiteral("sample-long-player-name.png"));
}

// The team graph of the sample's first team on the zoomed screen and on paper, for a person to look at.
TEST(SampleLeagueRender, TeamGraphRendersAtTheDefaultZoomAndOnPaper) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    CRepItem_TeamGraphic graph;
    graph.m_Shown = &doc;
    graph.m_pTeam = doc.m_Teams[0];
    graph.m_X = 720;
    graph.m_Y = -720;
    for (int zoom : {100, 150}) {
        doc.m_Printing = zoom == 100 ? TRUE : FALSE;
        doc.m_Zoom = TRUE;
        doc.m_ZoomPercent = zoom;
        QImage image = BlankPage(zoom);
        {
            // The screen's context scales the page by the zoom, as the view's does.
            QtReportDc dc(image, false, doc.ScreenScale());
            graph.Draw(dc, PrintInfo{});
        }
        KeepPage(image, QStringLiteral("sample-team-graph-%1.png").arg(zoom));
    }
}

// A page exported to HTML for the league's web site holds nothing of the secretary's machine: no path,
// no link to a local file; the program's name is plain text.
TEST(SampleLeagueRender, HtmlExportHoldsNoPathOfTheMachine) {
    QTemporaryDir dir;
    CQuorvelDoc doc;
    OpenSample(doc, dir);
    ASSERT_TRUE(CanExportReportHtml(doc));
    const QString page = QString::fromLatin1(BuildReportHtml(doc));
    EXPECT_TRUE(page.contains(QStringLiteral(">Quorvel 2.0<")));
    for (const QString& local :
         {QStringLiteral("/home"), QStringLiteral("file:"), QStringLiteral("HREF"), QDir::homePath(), dir.path()})
        EXPECT_FALSE(page.contains(local, Qt::CaseInsensitive)) << local.toStdString();
}

}  // namespace
