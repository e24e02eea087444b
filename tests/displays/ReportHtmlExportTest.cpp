/*
 * Builds the HTML page for whatever a league document is displaying and compares it with the
 * expected text. The fixture's document has one report form; marker items put on its list show
 * which items the export writes, in what order, and where it opens and closes tables around them.
 * Real standings and statistics items take their place where their own markup matters.
 * BuildReportHtml gives the bytes, WriteReportHtml puts the same bytes into a file, and
 * ExportReportHtml first asks the host for a file name.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>

#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/CQuorvelDoc.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "shown/DisplayMode.h"
#include "shown/ShownCompetition.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

// An item that writes its kind as a marker, and for the results switches the competition shown as the
// result items do.
class MarkerItem : public CRepItem {
public:
    explicit MarkerItem(RepItemKind kind, QString marker = {}) : CRepItem(kind), m_Marker(std::move(marker)) {}
    void WriteHTML(HtmlWriter& html) override {
        // The marker ends in a bare line feed, but the pages expected below have CR LF there, so
        // the writer converts it. A sub-heading with marker a comes out as [13a].
        html.Markup(QStringLiteral("[%1%2]\n").arg(m_Kind).arg(m_Marker));
        // Leaves the league on the other competition, so the export itself has to put back the one
        // that was shown. An item with no league attached only writes its marker.
        if (m_Shown) ShowCompetition(*m_Shown, !m_Shown->m_HandicapCompetition);
    }

private:
    QString m_Marker;
};

class ReportHtmlExportTest : public HeadlessUiTest {
protected:
    ReportHtmlExportTest() {
        doc.m_LeagueName = QStringLiteral("Riverside Tuesday");
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Standings");
        // The form list takes over the form and hands back a pointer to it, so the current report
        // points into the document's own list.
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
        doc.m_DisplayMode = DisplayMode::CurrentReport;
    }

    void Add(RepItemKind kind, const QString& marker = {}) {
        doc.m_pCurrentReport->m_Items.AddTail(std::make_unique<MarkerItem>(kind, marker));
    }
    QString Html() { return QString::fromLatin1(BuildReportHtml(doc)); }
    // The part of the page after the header table, up to the end of the body.
    QString Body() {
        const QString page = Html();
        const QString headerEnd = QStringLiteral("</TABLE></CENTER>\r\n");
        // Tables in the body close with the same text as the header table, so only the first match
        // marks the end of the header.
        const int start = page.indexOf(headerEnd) + headerEnd.size();
        return page.mid(start, page.indexOf(QStringLiteral("</BODY>")) - start);
    }

    CQuorvelDoc doc;
    QTemporaryDir dir;
};

TEST(ReportHtmlFileName, TitlesThatCannotNameAFileAreOfferedAsReport) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Standings"), QStringLiteral("Standings.htm")},
        {QStringLiteral("Week 3 Results"), QStringLiteral("Week 3 Results.htm")},
        {QStringLiteral("Rounds 1/2"), QStringLiteral("Report.htm")},
        {QStringLiteral("Final."), QStringLiteral("Report.htm")},
        {QStringLiteral("a@b"), QStringLiteral("Report.htm")},
        {QStringLiteral("a~b"), QStringLiteral("Report.htm")},
        {QStringLiteral("Men's"), QStringLiteral("Report.htm")},
        {QStringLiteral("Time: 7pm"), QStringLiteral("Report.htm")},
        {QStringLiteral("a;b"), QStringLiteral("Report.htm")},
        {QStringLiteral("\"Best\""), QStringLiteral("Report.htm")},
        {QStringLiteral("a\\b"), QStringLiteral("Report.htm")},
        {QString(), QStringLiteral("Report.htm")},
    };
    // A title is used whole or not at all: forbidden characters are not dropped or replaced, so
    // Rounds 1/2 gives Report.htm and not a shortened name. A dot at the end and an empty title
    // lead to the same fallback, while spaces and digits are kept.
    for (const auto& [title, name] : cases) EXPECT_EQ(DefaultHtmlFileName(title), name) << title.toStdString();
}

TEST_F(ReportHtmlExportTest, TheTitleIsTheLayoutsNameOrForResultsTheResultsTitle) {
    doc.m_ResultsTitle = QStringLiteral("Results for Round 3");
    EXPECT_EQ(HtmlReportTitle(doc), QStringLiteral("Standings"));
    doc.m_DisplayMode = DisplayMode::Results;
    EXPECT_EQ(HtmlReportTitle(doc), QStringLiteral("Results for Round 3"));
    // The page's own title is the layout's name in every display.
    EXPECT_TRUE(Html().contains(QStringLiteral("<TITLE>Standings</TITLE>\r\n")));
    // Fixtures take the layout's name even though a results title is still set.
    doc.m_DisplayMode = DisplayMode::Fixtures;
    EXPECT_EQ(HtmlReportTitle(doc), QStringLiteral("Standings"));
}

TEST_F(ReportHtmlExportTest, HeadAndHeaderTableAsWritten) {
    // The hex digits reach the page in the same order, so the high byte is red, the reverse of a
    // Windows COLORREF.
    doc.m_HtmlBackColour = 0xC0FFEE;
    // The name goes into an attribute held in double quotes, so its own quotes have to be escaped
    // or they would end the attribute early.
    doc.m_HtmlBackgroundImage = QStringLiteral("bg \"1\".png");
    const QString expected = QStringLiteral(
        "<HTML>\r\n"
        "<HEAD>\r\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
        "<META NAME=\"GENERATOR\" CONTENT=\"Quorvel Tenpin Bowling League manager\">\r\n"
        "<META NAME=\"KeyWords\" CONTENT=\"Quorvel Tenpin Bowling League Report\">\r\n"
        "<TITLE>Standings</TITLE>\r\n"
        "</HEAD>\r\n"
        "\r\n<BODY TEXT=\"#000000\" BGCOLOR=\"#C0FFEE\" LINK=\"#0000EE\" VLINK=\"#009900\" ALINK=\"#66FFFF\" "
        "BACKGROUND=\"bg &quot;1&quot;.png\" >\r\n"
        "<CENTER><TABLE BORDER=0 COLS=3 WIDTH=\"100%\" >\r\n"
        "<TR>\r\n"
        "<td align=left><font face='Arial'><font color='#000000'>Riverside Tuesday</font></font></td>\r\n"
        "<td align=center><font face='Arial'><font color='#000000'>Standings</font></font></td\r\n>"
        "<td align=right><font face='Arial'><font color='#000000'>Quorvel 2.0</font></font></td>\r\n"
        "</TR>\r\n"
        "</TABLE></CENTER>\r\n"
        "</BODY>\r\n"
        "</HTML>\r\n");
    // Compared as one string, so spaces and line breaks count too, even the break inside one
    // closing tag. The report has no items, so the body ends right after the header table.
    EXPECT_EQ(Html(), expected);
}

TEST_F(ReportHtmlExportTest, TheSecondHeaderRowHoldsTheAssociationAndTheSanctionNumber) {
    struct Case {
        QString association;
        QString sanction;
        QString row;  // empty: no second row
    };
    // The four ways of having or lacking the two texts. With both, a single space joins them; the
    // label appears only with a sanction number, and with neither text the row is left out
    // altogether.
    const std::vector<Case> cases = {
        {QString(), QString(), QString()},
        {QStringLiteral("NTBA"), QString(), QStringLiteral("NTBA")},
        {QString(), QStringLiteral("S-1042"), QStringLiteral("Sanction Number  S-1042")},
        {QStringLiteral("NTBA"), QStringLiteral("S-1042"), QStringLiteral("NTBA Sanction Number  S-1042")},
    };
    for (const Case& c : cases) {
        doc.m_BowlingAssociation = c.association;
        doc.m_SanctionNumber = c.sanction;
        const QString page = Html();
        // The report has no items, so the rows counted are those of the header table alone.
        EXPECT_EQ(page.count(QStringLiteral("<TR>")), c.row.isEmpty() ? 1 : 2) << c.row.toStdString();
        if (!c.row.isEmpty()) {
            const QString cell =
                QStringLiteral(
                    "</TR>\r\n<TR>\r\n<td align=left><font face='Arial'><font color='#000000'>%1</font>"
                    "</font></td>\r\n</TR>\r\n</TABLE></CENTER>\r\n")
                    .arg(c.row);
            EXPECT_TRUE(page.contains(cell)) << c.row.toStdString();
        }
    }
}

TEST_F(ReportHtmlExportTest, LeagueTextIsEscapedAndTheProgramsMarkupIsNot) {
    // U+0141 and U+017A lie outside Latin-1 and become 321 and 378. U+00F3 would fit into one
    // byte, but it is written as a number too, 243.
    doc.m_LeagueName = QStringLiteral("Pins <&> Needles \u0141\u00F3d\u017A");
    doc.m_pCurrentReport->m_Name = QStringLiteral("<b>Table</b>");
    const QByteArray bytes = BuildReportHtml(doc);
    const QString page = QString::fromLatin1(bytes);
    EXPECT_TRUE(page.contains(QStringLiteral("'>Pins &lt;&amp;&gt; Needles &#321;&#243;d&#378;</font>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>&lt;b&gt;Table&lt;/b&gt;</TITLE>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<&>")));
    // Every line ends in CR LF.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}

// A web host may serve the page as UTF-8 whatever its head declares: every character beyond ASCII is a
// numeric reference, so a browser reads the same names and half points either way. The page is read here
// by Qt's own HTML reader, decoded both ways.
TEST_F(ReportHtmlExportTest, ThePageIsAsciiAndReadsTheSameAsLatin1OrUtf8) {
    LeagueBuilder(doc).Teams(2, 1).Round(1, {{1, 2}});
    doc.m_ScratchLeague = TRUE;
    doc.m_CurrentRound = 1;
    doc.m_NumRounds = 10;
    doc.m_LeagueName = QStringLiteral("Caf\u00E9 League \u2013 Tuesday");
    CTeam& oberg = *doc.m_Teams.GetAt(0);
    oberg.m_Name = QStringLiteral("\u00D6berg");
    oberg.m_WonS = 3;  // 1½ points
    oberg.m_LostS = 1;
    auto* standings = doc.m_pCurrentReport->m_Items.Emplace<CRepItem_Standings>();
    standings->m_StandingsKind = CRepItem_Standings::kPointsTable;

    const QByteArray bytes = BuildReportHtml(doc);
    // Where char is signed, a byte of 0x80 or more is negative and would pass a plain comparison;
    // the cast makes it count as 128 or more.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // U+00D6 is 214 in decimal and U+00BD, the half sign, is 189. The 3 stored above as points won
    // prints as 1½.
    EXPECT_TRUE(bytes.contains("&#214;berg"));
    EXPECT_TRUE(bytes.contains("1&#189;"));
    // Bytes below 0x80 mean the same in both encodings, so the two decoded pages must yield the
    // same names once the reader resolves the references.
    for (const QString& page : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
        QTextDocument shown;
        shown.setHtml(page);
        const QString text = shown.toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("\u00D6berg"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1\u00BD")));
        EXPECT_TRUE(text.contains(QStringLiteral("Caf\u00E9 League \u2013 Tuesday")));
    }
}

TEST_F(ReportHtmlExportTest, PlayerStatisticsRowsShareOneTableClosedBeforeTheNextItem) {
    Add(RepItemKind::SubHeading, QStringLiteral("a"));
    Add(RepItemKind::CustomPlayerStats, QStringLiteral("head"));
    Add(RepItemKind::CustomPlayerStats, QStringLiteral("row"));
    Add(RepItemKind::PageHeading);  // generated headings are left out
    Add(RepItemKind::CustomPlayerStats, QStringLiteral("row"));
    Add(RepItemKind::SubHeading, QStringLiteral("b"));
    Add(RepItemKind::CustomPlayerStats, QStringLiteral("head"));
    // Statistics items write rows only, so the export opens a table before the first and closes it
    // when an item of another kind or the end of the list comes. The page heading is neither
    // written nor treated as such an item, so the table runs on across it.
    EXPECT_EQ(Body(), QStringLiteral("[13a]\r\n"
                                     "<CENTER><TABLE WIDTH=\"100%\">\r\n"
                                     "[19head]\r\n[19row]\r\n[19row]\r\n"
                                     "</TABLE></CENTER>\r\n"
                                     "[13b]\r\n"
                                     "<CENTER><TABLE WIDTH=\"100%\">\r\n"
                                     "[19head]\r\n"
                                     "</TABLE></CENTER>\r\n"));
}

TEST_F(ReportHtmlExportTest, TheRowsOfARealPlayerStatisticsItemStandInOneTable) {
    LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
    auto* stats = doc.m_pCurrentReport->m_Items.Emplace<CRepItem_CustomPlayerStats>();
    stats->m_Shown = &doc;
    stats->m_DefaultsPending = TRUE;
    stats->m_ListByTeam = 1;
    stats->SetDefaultColumns();
    // An item of another kind follows the statistics, so the table has to be closed before it and
    // not merely at the end.
    doc.m_pCurrentReport->m_Items.Emplace<CRepItem_SubHeading>();
    RecordingDc dc(true);
    doc.m_Printing = TRUE;
    LayoutReport(doc, dc);
    const QString body = Body();
    const QString open = QStringLiteral("<CENTER><TABLE WIDTH=\"100%\">\r\n");
    const QString close = QStringLiteral("</TABLE></CENTER>\r\n");
    ASSERT_EQ(body.count(open), 1) << body.toStdString();
    EXPECT_EQ(body.count(close), 1);
    EXPECT_TRUE(body.startsWith(open));
    // The rows stand between the two, the sub-heading's block after them.
    EXPECT_GT(body.indexOf(close), body.lastIndexOf(QStringLiteral("</TR>")));
    // A search that finds nothing gives -1, which is below the position of the closing text, so a
    // missing sub-heading fails here as well.
    EXPECT_GT(body.indexOf(QStringLiteral("<div")), body.indexOf(close));
}

TEST_F(ReportHtmlExportTest, CustomStandingsOpenTheirOwnTableAndTheExportClosesIt) {
    Add(RepItemKind::CustomStandings, QStringLiteral("head"));
    Add(RepItemKind::CustomStandings, QStringLiteral("row"));
    Add(RepItemKind::CustomPlayerStats);
    Add(RepItemKind::CustomStandings, QStringLiteral("head"));
    // The markers write no table of their own, so the expected text shows closings after the 18s
    // without openings: those are left to the custom standings item. For the 19s the export writes
    // both. A direct change from one kind to the other closes the first table before the next
    // begins.
    EXPECT_EQ(Body(), QStringLiteral("[18head]\r\n[18row]\r\n"
                                     "</TABLE></CENTER>\r\n"
                                     "<CENTER><TABLE WIDTH=\"100%\">\r\n"
                                     "[19]\r\n"
                                     "</TABLE></CENTER>\r\n"
                                     "[18head]\r\n"
                                     "</TABLE></CENTER>\r\n"));
}

TEST_F(ReportHtmlExportTest, ResultsAndFixturesGoInABorderedTableAndLeaveTheCompetitionAsItWas) {
    doc.DisplayItems(DisplayMode::Results)
        .AddTail(std::make_unique<MarkerItem>(RepItemKind::Result, QStringLiteral("r1")));
    doc.DisplayItems(DisplayMode::Fixtures)
        .AddTail(std::make_unique<MarkerItem>(RepItemKind::FixTeam, QStringLiteral("f1")));
    // Starts from the handicap competition, so a switch left behind by an item would show as FALSE
    // after the export.
    Show(doc, TRUE);
    doc.m_DisplayMode = DisplayMode::Results;
    EXPECT_EQ(Body(), QStringLiteral("<CENTER><TABLE  BORDER=\"1\" WIDTH=\"99%\">\r\n[25r1]\r\n</TABLE></CENTER>\r\n"));
    EXPECT_TRUE(doc.m_HandicapCompetition);
    doc.m_DisplayMode = DisplayMode::Fixtures;
    // A fixture list item writes a table of its own, so each sits in a row and cell of the list's table.
    EXPECT_EQ(Body(), QStringLiteral("<CENTER><TABLE  BORDER=\"1\" WIDTH=\"99%\">\r\n<TR><TD>[26f1]\r\n</TD></TR>\r\n"
                                     "</TABLE></CENTER>\r\n"));
}

TEST_F(ReportHtmlExportTest, ExportingTwiceWritesTheSameBytes) {
    Add(RepItemKind::SubHeading, QStringLiteral("a"));
    Add(RepItemKind::CustomPlayerStats);
    const QString first = dir.filePath(QStringLiteral("first.htm"));
    const QString second = dir.filePath(QStringLiteral("second.htm"));
    QString error;
    ASSERT_TRUE(WriteReportHtml(doc, first, &error)) << error.toStdString();
    ASSERT_TRUE(WriteReportHtml(doc, second, &error)) << error.toStdString();
    // Opened below without the Text flag, which on Windows would turn CR LF into LF and hide a
    // difference in the line ends.
    QFile a(first);
    QFile b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    EXPECT_EQ(bytes, b.readAll());
    EXPECT_EQ(bytes, BuildReportHtml(doc));
    // Exporting only reads the league, so the document must not count as changed afterwards.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ReportHtmlExportTest, TheExportAsksForTheFileAndSaysWhatWentWrong) {
    // Another display is refused before anything is asked.
    doc.m_DisplayMode = DisplayMode::LeagueDetails;
    // Expected messages and file answers are given to the host before the call, because the export
    // asks for them while it runs.
    host.ExpectMessage(QStringLiteral("Only Standings and results available in HTML!"));
    ExportReportHtml(doc);
    EXPECT_TRUE(host.FileRequests().empty());

    doc.m_DisplayMode = DisplayMode::CurrentReport;
    const QString path = dir.filePath(QStringLiteral("Standings.htm"));
    host.ExpectSaveFile(path);
    ExportReportHtml(doc);
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].defaultName, QStringLiteral("Standings.htm"));
    EXPECT_EQ(host.FileRequests()[0].defaultExtension, QStringLiteral("htm"));
    // The filter has the form used by MFC: descriptions and patterns separated by bars, with two
    // bars at the end.
    EXPECT_EQ(host.FileRequests()[0].filter, QStringLiteral("HTML Files (*.htm) | *.htm | All Files (*.*) | *.* ||"));
    EXPECT_TRUE(QFile::exists(path));

    // Cancelled: nothing written. A folder that is not there: said so.
    host.ExpectSaveFile(std::nullopt);
    // An empty answer stands for a cancelled dialog. No message is expected for it, so the export
    // has to end quietly.
    ExportReportHtml(doc);
    host.ExpectSaveFile(dir.filePath(QStringLiteral("missing/Standings.htm")));
    host.ExpectMessage(QStringLiteral("Unable to open HTML file!\n\n%1: No such file or directory")
                           .arg(dir.filePath(QStringLiteral("missing/Standings.htm"))));
    ExportReportHtml(doc);
    // The export must not create the missing folder in order to make the path work.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/Standings.htm"))));
}

}  // namespace
