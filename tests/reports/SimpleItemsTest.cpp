#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_Text.h"
#include "reports/CRepItem_Title.h"
#include "reports/CRepItem_line.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"

namespace {

// The texts drawn and where, without the font and colour calls around them.
QStringList TextCalls(const RecordingDc& dc) {
    QStringList calls;
    for (const QString& line : dc.Log())
        if (line.startsWith(QStringLiteral("TextOut"))) calls << line;
    return calls;
}

// A league drawn at 100 % (printing) unless a test zooms it; fonts default to Arial 10 points, so the
// recording context draws 100 twips a character.
class ItemDrawTest : public HeadlessUiTest {
protected:
    ItemDrawTest() {
        shown.m_Printing = TRUE;
        shown.m_Zoom = TRUE;
        shown.m_ZoomPercent = 150;
        shown.m_LeagueName = QStringLiteral("Riverside");
        shown.m_ReportTitle = QStringLiteral("Standings");
    }
    void Zoom() { shown.m_Printing = FALSE; }

    void Place(CRepItem& item, int y = -720) {
        item.m_Shown = &shown;
        item.m_X = 720;
        item.m_Y = y;
    }

    ShownLeague shown;
    RecordingDc dc;
};

TEST_F(ItemDrawTest, LineTakesItsSpacesAndARuleCentredOnThePage) {
    CRepItem_line line;
    Place(line, -1000);
    EXPECT_EQ(line.GetHeight(dc), -216);
    line.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Log(), QStringList({"SelectPen solid 14 #000000", "MoveTo 1980,-1072", "LineTo 1980,-1072 9540,-1072",
                                     "SelectPen solid 0 #000000"}));

    // The zoomed screen draws what paper does; its context scales it all, the pen too.
    const QStringList paper = dc.Log();
    Zoom();
    dc.Clear();
    EXPECT_EQ(line.GetHeight(dc), -216);
    line.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Log(), paper);
}

TEST_F(ItemDrawTest, LineOutsideItsRangesDrawsAsStoredAndWritesSensibleHtml) {
    CRepItem_line line;
    Place(line);
    line.m_WidthPercent = 0;
    line.Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Log().isEmpty());
    EXPECT_EQ(line.GetHeight(dc), -216);
    HtmlWriter html;
    line.WriteHTML(html);

    line.m_WidthPercent = 150;
    line.m_Thickness = 7;
    line.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Log().first(), "SelectPen solid 98 #000000");
    line.WriteHTML(html);
    EXPECT_EQ(html.Html(), "<HR SIZE=1 WIDTH=\"1%\"></P></CENTER>\n<HR SIZE=1 WIDTH=\"100%\"></P></CENTER>\n");
}

TEST_F(ItemDrawTest, PageHeadingShowsTitleLeagueProgramPageAndSanction) {
    CRepItem_Heading heading;
    Place(heading);
    EXPECT_EQ(heading.GetHeight(dc), -560);
    EXPECT_EQ(shown.m_HeadingFont.m_TextHeight, -240);
    dc.Clear();
    heading.Draw(dc, PrintInfo{3, 7});
    // The page number stands centred under the title line: its twelve characters from 5160 to 6360.
    EXPECT_EQ(TextCalls(dc), QStringList({"TextOut 5310,-720 \"Standings\"", "TextOut 720,-720 \"Riverside\"",
                                          "TextOut 9700,-720 \"Quorvel 2.0\"", "TextOut 5160,-960 \"  (Page 3/7)\""}));

    // Centred wherever the association line leaves it the room; where that line needs it, the number ends
    // at the right edge, clear of the line.
    struct Case {
        QString association, sanction, expected;
        int pageX;
    };
    for (const Case& c : {Case{"NTBA", "", "NTBA", 5160}, Case{"", "77", "Sanction Number 77", 5160},
                          Case{"NTBA", "77", "NTBA Sanction Number 77", 5160},
                          // 44 characters end at 5160, where the centred number's blanks start; one more
                          // would reach into them.
                          Case{"Eastbridge and District Tenpin Bowling Assn.", "",
                               "Eastbridge and District Tenpin Bowling Assn.", 5160},
                          Case{"Eastbridge and District Tenpin Bowling Assns.", "",
                               "Eastbridge and District Tenpin Bowling Assns.", 9600},
                          Case{"Eastbridge Tenpin Association", "ETA-24-017",
                               "Eastbridge Tenpin Association Sanction Number ETA-24-017", 9600}}) {
        SCOPED_TRACE(c.expected.toStdString());
        shown.m_BowlingAssociation = c.association;
        shown.m_SanctionNumber = c.sanction;
        dc.Clear();
        heading.Draw(dc, PrintInfo{1, 1});
        EXPECT_EQ(TextCalls(dc).mid(3), QStringList({QStringLiteral("TextOut %1,-960 \"  (Page 1/1)\"").arg(c.pageX),
                                                     "TextOut 720,-960 \"" + c.expected + "\""}));
    }
}

// The league name and the title share the heading's line: a long league name is drawn whole and the title
// moves off the centre to follow it; when both are too wide they are narrowed alike, and only then cut. A
// long association line is information: the page number moves to the right edge and the line is drawn
// whole before it, its sanction number a mark that is whole or left out whole. What fits is drawn whole,
// and nothing moves.
TEST_F(ItemDrawTest, PageHeadingKeepsLongTextsOutOfTheCentredOnes) {
    CRepItem_Heading heading;
    Place(heading);
    shown.m_LeagueName = QStringLiteral("The Eastbridge and District Tuesday Evening Mixed Handicap League");
    shown.m_BowlingAssociation = QStringLiteral("Eastbridge Tenpin Association");
    shown.m_SanctionNumber = QStringLiteral("ETA-24-017");
    heading.Draw(dc, PrintInfo{1, 1});
    // The league name's 6500 twips end at 7220; the title follows a gap of 144 after it.
    EXPECT_EQ(TextCalls(dc),
              QStringList({"TextOut 7364,-720 \"Standings\"",
                           "TextOut 720,-720 \"The Eastbridge and District Tuesday Evening Mixed Handicap League\"",
                           "TextOut 9700,-720 \"Quorvel 2.0\"", "TextOut 9600,-960 \"  (Page 1/1)\"",
                           "TextOut 720,-960 \"Eastbridge Tenpin Association Sanction Number ETA-24-017\""}));

    // 90 characters and the title's 9 share the 8692 twips before the program's name: each narrowed to 87 %.
    shown.m_LeagueName = QString(90, QLatin1Char('L'));
    dc.Clear();
    heading.Draw(dc, PrintInfo{1, 1});
    QStringList drawn;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut && call.points[0].y() == -720)
            drawn << QStringLiteral("%1 %2 @%3").arg(call.points[0].x()).arg(call.text).arg(call.state.font.stretch);
    EXPECT_EQ(drawn,
              QStringList({"8694 Standings @87", "720 " + shown.m_LeagueName + " @87", "9700 Quorvel 2.0 @100"}));

    // An association too long for its line gives way before its sanction number.
    shown.m_BowlingAssociation = QString(100, QLatin1Char('A'));
    dc.Clear();
    heading.Draw(dc, PrintInfo{1, 1});
    EXPECT_TRUE(dc.Texts().last().endsWith(QStringLiteral("\u2026 Sanction Number ETA-24-017")))
        << dc.Texts().last().toStdString();

    // Exactly as wide as the room: whole.
    shown.m_BowlingAssociation = QString(44, QLatin1Char('A'));
    shown.m_SanctionNumber.clear();
    dc.Clear();
    heading.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(TextCalls(dc).last(), "TextOut 720,-960 \"" + shown.m_BowlingAssociation + "\"");
}

// A heading font typed past the largest size makes the program's name wider than the line, and it started left of
// the paper: it now keeps to the line as any text does, condensed, then cut at its end, ending at the right margin.
TEST_F(ItemDrawTest, PageHeadingKeepsTheProgramsNameOnThePaperPastTheLargestSize) {
    CRepItem_Heading heading;
    Place(heading);
    struct Case {
        int height;
        bool cut;
    };
    for (const Case& c : {Case{-2000, false}, Case{-2880, true}}) {
        SCOPED_TRACE(c.height);
        shown.m_HeadingFont.m_Height = c.height;
        shown.m_HeadingFont.m_TextHeight = 0;
        heading.GetHeight(dc);
        dc.Clear();
        heading.Draw(dc, PrintInfo{1, 1});
        const std::vector<RecordedCall>& calls = dc.Calls();
        const auto program = std::find_if(calls.begin(), calls.end(), [](const RecordedCall& call) {
            return call.operation == DcOperation::TextOut && call.text.startsWith(QStringLiteral("Quorvel"));
        });
        ASSERT_NE(program, calls.end());
        EXPECT_EQ(program->text.endsWith(QChar(0x2026)), c.cut) << program->text.toStdString();
        EXPECT_LT(program->state.font.stretch, 100);
        EXPECT_GE(program->points[0].x(), 720);
        dc.SelectFont(program->state.font);
        EXPECT_EQ(program->points[0].x() + dc.GetTextExtent(program->text).width(), 10800);
    }
}

TEST_F(ItemDrawTest, PageHeadingDrawsInItsFontAndLeavesTheContextAsItFoundIt) {
    shown.m_HeadingFont.m_Bold = 1;
    shown.m_HeadingFont.m_Colour = RGB(0, 0, 128);
    CRepItem_Heading heading;
    Place(heading);
    EXPECT_EQ(heading.GetHeight(dc), -568);  // 2 x 142 % of 200 twips; measuring selected the font
    // The same on the zoomed screen, whose context scales the page.
    Zoom();
    dc.Clear();
    EXPECT_EQ(heading.GetHeight(dc), -568);
    heading.Draw(dc, PrintInfo{1, 2});
    const QStringList log = dc.Log();
    EXPECT_EQ(log.first(), "SelectFont Arial -200 w700");
    EXPECT_EQ(log[1], "SetTextColour #000080");
    EXPECT_EQ(log[2], "TextOut 5310,-720 \"Standings\"");
    EXPECT_EQ(log[3], "TextOut 720,-720 \"Riverside\"");
    EXPECT_EQ(log.last(), "SelectFont Arial -200 w700");
    EXPECT_EQ(dc.TextColour(), RGB(0, 0, 0));
}

TEST_F(ItemDrawTest, PageHeadingFontThatCannotBeBuiltIsReported) {
    shown.m_HeadingFont.m_FaceName = QString(40, QLatin1Char('X'));
    shown.m_HeadingFont.m_TextHeight = -240;
    CRepItem_Heading heading;
    Place(heading);
    heading.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts().first(), "Standings");
    EXPECT_EQ(PendingReportNotices(),
              QStringList{QStringLiteral("System Error - Failed to create Hddr font in ri_head")});
}

TEST_F(ItemDrawTest, SubHeadingSitsBelowItsSpaceInItsAlignment) {
    CRepItem_SubHeading sub;
    Place(sub, -1000);
    sub.m_Text = QStringLiteral("Results");
    EXPECT_EQ(sub.GetHeight(dc), -374);  // 115 % of 200, and 144 twips of space
    struct Case {
        BYTE align;
        QString expected;
    };
    for (const Case& c : {Case{0, "TextOut 720,-1072 \"Results\""}, Case{1, "TextOut 5410,-1072 \"Results\""},
                          Case{2, "TextOut 10100,-1072 \"Results\""}, Case{7, "TextOut 720,-1072 \"Results\""}}) {
        sub.m_Align = c.align;
        dc.Clear();
        sub.Draw(dc, PrintInfo{});
        EXPECT_EQ(TextCalls(dc), QStringList(c.expected)) << int(c.align);
    }

    // Centred on the zoomed screen exactly as on paper: the screen's context scales the page.
    Zoom();
    sub.m_Align = 1;
    EXPECT_EQ(sub.GetHeight(dc), -374);
    dc.Clear();
    sub.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextCalls(dc), QStringList("TextOut 5410,-1072 \"Results\""));
}

// A sub-heading or a note's title keeps within the margins in every alignment: condensed, then shortened.
TEST_F(ItemDrawTest, SubHeadingsAndNoteTitlesKeepWithinTheMargins) {
    for (const int length : {120, 150})
        for (const BYTE align : {0, 1, 2, 7}) {
            CRepItem_SubHeading sub;
            Place(sub);
            sub.m_Text = QString(length, QLatin1Char('S'));
            sub.m_Align = align;
            CRepItem_Notes note;
            Place(note, -2000);
            note.m_Title = QString(length, QLatin1Char('N'));
            note.m_Text.clear();
            note.m_Align = align;
            dc.Clear();
            sub.Draw(dc, PrintInfo{});
            note.Draw(dc, PrintInfo{});
            int drawn = 0;
            for (const RecordedCall& call : dc.Calls()) {
                if (call.operation != DcOperation::TextOut) continue;
                ++drawn;
                RecordingDc measure;
                measure.SelectFont(call.state.font);
                EXPECT_GE(call.points[0].x(), 720) << length << " " << int(align);
                EXPECT_LE(call.points[0].x() + measure.GetTextExtent(call.text).width(), 10800)
                    << length << " " << int(align);
            }
            EXPECT_EQ(drawn, 2);
        }
}

TEST_F(ItemDrawTest, SubHeadingHtmlIsABlockInItsAlignment) {
    CRepItem_SubHeading sub;
    Place(sub);
    sub.m_Text = QStringLiteral("Fish & Chips");
    HtmlWriter html;
    for (BYTE align : {0, 1, 2}) {
        sub.m_Align = align;
        sub.WriteHTML(html);
    }
    const QString body =
        QStringLiteral("<font face='Arial'><font color='#000000'>Fish &amp; Chips</font></font></div>\n");
    EXPECT_EQ(html.Html(), "<div align=left>\n" + body + "<div align=center>\n" + body + "<div align=right>\n" + body);
}

TEST_F(ItemDrawTest, TextItemWithoutRoomIsDrawnWhereTheNextItemStarts) {
    CRepItem_Text visible;
    visible.m_Visible = TRUE;
    visible.m_Text = QStringLiteral("Juniors");
    CRepItem_Text roomless;
    roomless.m_Text = QStringLiteral("Age 12");
    roomless.m_AnchorX = 10800;
    roomless.m_Align = 2;
    // Laid out one after the other: the roomless item starts where the visible one's room ends.
    visible.m_Y = -720;
    roomless.m_Y = visible.m_Y + visible.GetHeight(dc);
    EXPECT_EQ(roomless.GetHeight(dc), 0);
    dc.Clear();
    visible.Draw(dc, PrintInfo{});
    roomless.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextCalls(dc), QStringList({"TextOut 720,-720 \"Juniors\"", "TextOut 10200,-950 \"Age 12\""}));
}

TEST_F(ItemDrawTest, TitleLineDrawsOnTheZoomedScreenAsOnPaper) {
    Zoom();
    CRepItem_Title title;
    Place(title);
    title.m_Text = QStringLiteral("Fixtures by Round");
    EXPECT_EQ(title.GetHeight(dc), -280);
    dc.Clear();
    title.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextCalls(dc), QStringList({"TextOut 4910,-720 \"Fixtures by Round\"", "TextOut 720,-720 \"Riverside\"",
                                          "TextOut 9700,-720 \"Quorvel 2.0\""}));
}

// A title that names a team keeps the team's name whole beside a league name that leaves it the room; where
// the league's name leaves too little, the title takes a line of its own under it rather than be cut to
// a start another team's name shares ("Fixtures for 'Harbourside T…").
TEST_F(ItemDrawTest, TitleNamingATeamTakesALineOfItsOwnRatherThanCutTheTeam) {
    LeagueBuilder(shown).Teams(2, 1);
    shown.m_Teams[0]->m_Name = QStringLiteral("Harbourside Tenpin A");
    shown.m_Teams[1]->m_Name = QStringLiteral("Harbourside Tenpin B");
    shown.m_LeagueName = QStringLiteral("Kingsbury and District Tuesday Mixed League");
    CRepItem_Title title;
    Place(title);
    title.m_Text = QStringLiteral("Fixtures for 'Harbourside Tenpin A'");
    title.m_TeamNumber = 1;
    const QString text = QStringLiteral("TextOut %1 \"Fixtures for 'Harbourside Tenpin A'\"");
    EXPECT_EQ(title.GetHeight(dc), -280);
    title.Draw(dc, PrintInfo{});
    EXPECT_TRUE(TextCalls(dc).contains(text.arg(QStringLiteral("5164,-720"))))
        << TextCalls(dc).join(u'\n').toStdString();

    shown.m_HeadingFont.m_Height = -360;
    shown.m_HeadingFont.m_Bold = 1;
    shown.m_HeadingFont.m_Italic = 1;
    const int height = title.GetHeight(dc);
    dc.Clear();
    title.Draw(dc, PrintInfo{});
    const QStringList calls = TextCalls(dc);
    ASSERT_EQ(calls.size(), 3) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls[0].contains(QStringLiteral("Kingsbury"))) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].contains(QStringLiteral("Quorvel"))) << calls[1].toStdString();
    // Whole, centred on the line under the league's name, inside the item's two lines.
    const int step = height / 2;
    EXPECT_EQ(calls[2], text.arg(QStringLiteral("%1,%2").arg(5760 - 35 * 180 / 2).arg(-720 + step)));
    EXPECT_LT(height, -2 * 360);
    EXPECT_EQ(Overprints(dc), QStringList());
}

// A page heading whose title names a team keeps it beside the league's name where it tells the team there,
// whole or cut to the end that tells it; where the league's name leaves too little even for that, the
// title takes a line of its own under it, the association's line below that, rather than be cut to
// "Results for Royal…", either team. A title that names no team keeps the heading's two lines.
TEST_F(ItemDrawTest, PageHeadingNamingATeamTakesALineOfItsOwnRatherThanCutTheTeam) {
    LeagueBuilder(shown).Teams(2, 1);
    shown.m_Teams[0]->m_Name = QStringLiteral("Royal Mail Eastbridge A");
    shown.m_Teams[1]->m_Name = QStringLiteral("Royal Mail Eastbridge B");
    shown.m_ReportTitle = QStringLiteral("Results for Royal Mail Eastbridge A");
    shown.m_BowlingAssociation = QStringLiteral("NTBA");
    shown.m_HeadingFont.m_Height = -360;
    shown.m_HeadingFont.m_Bold = 1;
    CRepItem_Heading heading;
    Place(heading);
    struct Case {
        const char* league;
        int fontHeight;
        WORD team;
        const char* title;
        int rows;
    };
    const char* const league = "Kingsbury and District Tuesday Mixed League";
    for (const Case& c : {Case{"Riverside", -360, 1, "Results for Royal Mail Eastbridge A", 2},
                          Case{league, -360, 1, "Results for Royal Mail\u2026A", 2},
                          Case{league, -480, 1, "Results for Royal Mail Eastbridge A", 3},
                          Case{league, -480, 0, "Results for Royal\u2026", 2}}) {
        SCOPED_TRACE(testing::Message() << c.fontHeight << " " << c.team);
        shown.m_LeagueName = QString::fromUtf8(c.league);
        shown.m_HeadingFont.m_Height = c.fontHeight;
        shown.m_HeadingFont.m_TextHeight = 0;
        heading.m_TeamNumber = c.team;
        const int height = heading.GetHeight(dc);
        EXPECT_EQ(height, c.rows * ReportLineStep(140, shown.m_HeadingFont));
        dc.Clear();
        heading.Draw(dc, PrintInfo{1, 1});
        const QStringList calls = TextCalls(dc);
        const QString title = QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.title));
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const QString& t) { return t.endsWith(title); }), 1)
            << calls.join(u'\n').toStdString();
        EXPECT_TRUE(calls.last().contains(QStringLiteral("NTBA"))) << calls.last().toStdString();
        EXPECT_EQ(Overprints(dc), QStringList());
    }
}

// ---- Secretary's note ----

TEST_F(ItemDrawTest, NoteMeasuresItsTitleAndEveryBodyLine) {
    CRepItem_Notes note;
    Place(note);
    EXPECT_EQ(note.GetHeight(dc), -490);

    note.m_Title.clear();
    EXPECT_EQ(note.GetHeight(dc), -250);
    note.m_Text.clear();
    EXPECT_EQ(note.GetHeight(dc), -250);  // an empty body still counts a line

    QStringList many;
    for (int i = 1; i <= 25; ++i) many << QStringLiteral("Line %1").arg(i);
    note.m_Title = QStringLiteral("Notice");
    note.m_Text = many.join(QStringLiteral("\r\n"));
    EXPECT_EQ(note.GetHeight(dc), -240 - 25 * 250);

    // A line too long for the page takes as many lines as it wraps to.
    note.m_Text = QString(120, QLatin1Char('w'));
    EXPECT_EQ(note.GetHeight(dc), -240 - 2 * 250);
}

TEST_F(ItemDrawTest, NoteShowsEveryCharacterOfItsBody) {
    struct Case {
        QString text;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"One\r\nTwo\r\nOK", {"One", "Two", "OK"}},   {"One\r\nTwo\r\n", {"One", "Two"}},
        {"One\r\nTwo\r\nA", {"One", "Two", "A"}},     {"One\r\n\r\nTwo", {"One", "", "Two"}},
        {"One\nTwo\rThree", {"One", "Two", "Three"}}, {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(CRepItem_Notes::SplitLines(c.text), c.lines) << c.text.toStdString();

    CRepItem_Notes note;
    Place(note, -1000);
    note.m_Title.clear();
    note.m_Text = QStringLiteral("One\r\nTwo\r\nOK");
    EXPECT_EQ(note.GetHeight(dc), -750);
    dc.Clear();
    note.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextCalls(dc),
              QStringList({"TextOut 720,-1000 \"One\"", "TextOut 720,-1250 \"Two\"", "TextOut 720,-1500 \"OK\""}));
}

TEST_F(ItemDrawTest, NoteDrawsNoBodyForAnEmptyText) {
    CRepItem_Notes note;
    Place(note);
    note.m_Text.clear();
    note.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), QStringList("Title"));
}

TEST_F(ItemDrawTest, NoteWrapsLongLinesWithinTheRoomItMeasured) {
    CRepItem_Notes note;
    Place(note, -1000);
    note.m_Text = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b'));
    note.m_CentreText = TRUE;
    const int height = note.GetHeight(dc);
    dc.Clear();
    note.Draw(dc, PrintInfo{});
    const QStringList calls = TextCalls(dc);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0], "TextOut 720,-1000 \"Title\"");
    EXPECT_TRUE(calls[1].startsWith("TextOut 2760,-1240 "));
    EXPECT_TRUE(calls[2].startsWith("TextOut 2760,-1490 "));
    // The last line drawn ends within the note's room.
    EXPECT_GE(-1490 - 250, -1000 + height);
}

// On the zoomed screen as on paper: the screen's context scales the page.
TEST_F(ItemDrawTest, NoteTitleAlignsOnThePageAtEveryZoom) {
    Zoom();
    CRepItem_Notes note;
    Place(note, -1080);
    note.m_Title = QString(20, QLatin1Char('T'));  // 2000 twips wide
    struct Case {
        BYTE align;
        int x;
    };
    for (const Case& c : {Case{0, 720}, Case{1, 4760}, Case{2, 8800}}) {
        note.m_Align = c.align;
        dc.Clear();
        note.Draw(dc, PrintInfo{});
        EXPECT_EQ(TextCalls(dc).first(), QStringLiteral("TextOut %1,-1080 \"%2\"").arg(c.x).arg(note.m_Title));
        EXPECT_EQ(TextCalls(dc).last(), "TextOut 720,-1320 \"Text\"");
    }
    EXPECT_EQ(note.GetHeight(dc), -240 - 250);
}

TEST_F(ItemDrawTest, NoteHtmlCentresTheTitleAndWritesBodyLinesLeft) {
    CRepItem_Notes note;
    Place(note);
    note.m_Align = 1;
    note.m_CentreText = TRUE;
    note.m_Title = QStringLiteral("AGM");
    note.m_Text = QStringLiteral("Fees <due>\r\nBring pens");
    HtmlWriter html;
    note.WriteHTML(html);
    const QString open = QStringLiteral("<font face='Arial'><font color='#000000'>");
    const QString close = QStringLiteral("</font></font></div>\n");
    EXPECT_EQ(html.Html(), "<P><div align=center>\n" + open + "AGM" + close + "</P><BR><div align=left>\n" + open +
                               "Fees &lt;due&gt;" + close + "<BR><div align=left>\n" + open + "Bring pens" + close +
                               "<BR>");
}

// ---- League officers ----

class OfficersTest : public ItemDrawTest {
protected:
    OfficersTest() {
        shown.m_PresidentName = QStringLiteral("Ann");
        shown.m_PresidentPhone = QStringLiteral("555");
        shown.m_SecretaryName = QStringLiteral("Bob");
        shown.m_VicePresidentName = QString();
        shown.m_VicePresidentPhone = QStringLiteral("777");
    }
};

TEST_F(OfficersTest, TwoRowsOfLabelsAndEntries) {
    CRepItem_Officers officers;
    Place(officers);
    EXPECT_EQ(officers.GetHeight(dc), -560);
    dc.Clear();
    officers.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextCalls(dc), QStringList({
                                 "TextOut 720,-720 \"President\"",
                                 "TextOut 1764,-720 \"Ann  (555)\"",
                                 "TextOut 9900,-720 \"Secretary\"",
                                 "TextOut 9456,-720 \"Bob\"",
                                 "TextOut 720,-980 \"Vice Pres.\"",
                                 "TextOut 1864,-980 \"  (777)\"",
                                 "TextOut 9900,-980 \"Treasurer\"",
                             }));
}

// An entry takes the room the other entry of its row leaves; a telephone number is whole or left out whole,
// the name before it giving way first.
TEST_F(OfficersTest, AnEntryTakesTheRoomTheOtherLeavesAndKeepsItsTelephoneWhole) {
    shown.m_PresidentName = QStringLiteral("Bartholomew Fitzwilliam-Hughes");
    shown.m_PresidentPhone = QStringLiteral("01632 960201");
    shown.m_SecretaryPhone.clear();
    shown.m_VicePresidentName = QStringLiteral("Maximiliana Quillington-Ravensworth");
    shown.m_VicePresidentPhone = QStringLiteral("01632 960202");
    shown.m_TreasurerName = QStringLiteral("Alexandrina Worthington-Featherstonehaugh");
    shown.m_TreasurerPhone = QStringLiteral("07700 900461");
    CRepItem_Officers officers;
    Place(officers);
    officers.Draw(dc, PrintInfo{});
    // Beside "Bob" the president's 46 characters are drawn whole, past the centre line.
    EXPECT_EQ(TextCalls(dc)[1], "TextOut 1764,-720 \"Bartholomew Fitzwilliam-Hughes  (01632 960201)\"");
    // The second row's entries need more than the 7604 twips between the labels even narrowed, and each
    // more than half of them: both names give way to their initials and surnames, never cut, and both
    // numbers stay whole.
    const QStringList texts = dc.Texts();
    EXPECT_EQ(texts[5], QStringLiteral("M. Quillington-Ravensworth  (01632 960202)"));
    EXPECT_EQ(texts[7], QStringLiteral("A. Worthington-Featherstonehaugh  (07700 900461)"));
    EXPECT_EQ(Overprints(dc), QStringList());
}

// Where a name beside its label would keep less than its initial and surname (72 points: "President" leaves
// 2880 twips, "M. Pell" needs 3780 even narrowed), each officer's label takes a line of its own and the name
// the line below it, from the label's edge, its number below the name where the line cannot hold both. At 36
// points the name keeps its place beside the label, at its initial and surname. A name the whole line cannot
// hold even at its initial and surname keeps as much of its start as fits, its first word whole.
TEST_F(OfficersTest, ANameThatWouldNotStayReadableBesideItsLabelGoesBelowIt) {
    shown.m_PresidentPhone = QStringLiteral("01632 960201");
    shown.m_SecretaryName = QStringLiteral("Harriet Callow");
    shown.m_SecretaryPhone = QStringLiteral("01632 960203");
    struct Case {
        int height;
        const char* president;
        QStringList firstRow;
    };
    const Case cases[] = {
        {-720,
         "Marjorie Pell",
         {"TextOut 720,-720 \"President\"", "TextOut 4320,-720 \"M. Pell  (01632 960201)\"",
          "TextOut 7560,-1656 \"Secretary\"", "TextOut 2160,-1656 \"Harriet Callow\"",
          "TextOut 2160,-2592 \"(01632 960203)\"", "TextOut 720,-3528 \"Vice Pres.\""}},
        {-1440,
         "Marjorie Pell",
         {"TextOut 720,-720 \"President\"", "TextOut 720,-2592 \"Marjorie Pell\"",
          "TextOut 720,-4464 \"(01632 960201)\"", "TextOut 4320,-6336 \"Secretary\"",
          "TextOut 720,-8208 \"Harriet Callow\"", "TextOut 720,-10080 \"(01632 960203)\""}},
        {-1440,
         "Bartholomew Fitzwilliam-Hughes",
         {"TextOut 720,-720 \"President\"", "TextOut 720,-2592 \"Bartholomew Fitz…\"",
          "TextOut 720,-4464 \"(01632 960201)\"", "TextOut 4320,-6336 \"Secretary\"",
          "TextOut 720,-8208 \"Harriet Callow\"", "TextOut 720,-10080 \"(01632 960203)\""}},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(std::to_string(at.height) + " " + at.president);
        shown.m_PresidentName = QString::fromUtf8(at.president);
        shown.m_HeadingFont.m_Height = static_cast<std::int16_t>(at.height);
        CRepItem_Officers officers;
        Place(officers);
        dc.Clear();
        officers.Draw(dc, PrintInfo{});
        EXPECT_EQ(TextCalls(dc).mid(0, 6), at.firstRow);
        EXPECT_EQ(Overprints(dc), QStringList());
    }
}

// A row whose names stand below their labels is taller than many a page's room at 72 points: a page may end
// between its two officers, never between an officer's label and his name. The part kept and the part carried
// on draw every text once between them, each starting at its own top.
TEST_F(OfficersTest, ARowOfNamesBelowLabelsBreaksBetweenItsOfficers) {
    shown.m_PresidentName = QStringLiteral("Marjorie Pell");
    shown.m_SecretaryName = QStringLiteral("Harriet Callow");
    shown.m_SecretaryPhone = QStringLiteral("01632 960203");
    shown.m_HeadingFont.m_Height = -1440;
    CRepItem_Officers whole;
    Place(whole);
    dc.Clear();
    whole.Draw(dc, PrintInfo{});
    const QStringList every = dc.Texts();
    // Below its label the name takes its initial to keep its number on its line.
    ASSERT_EQ(every.mid(0, 3), QStringList({"President", "M. Pell  (555)", "Secretary"}));
    // Room for the President's two lines (2016 + 1872 twips) and not for his row's five.
    const int room = -6000;
    CRepItem_Officers kept;
    Place(kept);
    std::unique_ptr<CRepItem> rest = kept.BreakOff(dc, room);
    ASSERT_NE(rest, nullptr);
    EXPECT_GE(kept.GetHeight(dc), room);
    rest->m_Shown = &shown;
    rest->m_X = 720;
    rest->m_Y = -720;
    dc.Clear();
    kept.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), every.mid(0, 2));
    dc.Clear();
    rest->Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), every.mid(2));
    EXPECT_EQ(TextCalls(dc).first(), "TextOut 4320,-720 \"Secretary\"");
    // The part carried on writes no second table of the officers.
    HtmlWriter html;
    rest->WriteHTML(html);
    EXPECT_EQ(html.Html(), QString());
}

// The page heading's font, not the current layout's, on paper and on the zoomed screen alike: the screen's
// context scales the page.
TEST_F(OfficersTest, FontComesFromThePageHeadingAtEveryZoom) {
    CRepForm form;
    form.m_HeadingFont.m_Italic = 1;
    shown.m_pCurrentReport = &form;
    shown.m_HeadingFont.m_Bold = 1;
    CRepItem_Officers officers;
    Place(officers, -1080);
    QStringList paper;
    for (const bool zoomed : {false, true}) {
        if (zoomed) Zoom();
        EXPECT_EQ(officers.GetHeight(dc), -568);
        dc.Clear();
        officers.Draw(dc, PrintInfo{});
        if (!zoomed) paper = dc.Log();
    }
    EXPECT_EQ(dc.Log(), paper);
    EXPECT_EQ(dc.Log().first(), "SelectFont Arial -200 w700");
    EXPECT_EQ(TextCalls(dc)[0], "TextOut 720,-1080 \"President\"");
}

TEST_F(OfficersTest, HtmlHasNamesButNoTelephones) {
    ShownLeague empty;
    CRepItem_Officers officers;
    officers.m_Shown = &empty;
    HtmlWriter html;
    officers.WriteHTML(html);
    const QString open = QStringLiteral("<font face='Arial'><font color='#000000'>");
    const QString close = QStringLiteral("</font></font>");
    EXPECT_EQ(html.Html(), "<CENTER><TABLE COLS=2 WIDTH=\"100%\" >\n<TR><td align=left>" + open +
                               "President&nbsp;&nbsp;" + close + "</td>\n<td align=right>" + open +
                               "&nbsp;&nbsp;Secretary" + close + "</td>\n</TR>\n<TR><td align=left>" + open +
                               "Vice Pres.&nbsp;&nbsp;" + close + "</td>\n<td align=right>" + open +
                               "&nbsp;&nbsp;Treasurer" + close + "</td>\n</TR>\n</TABLE></CENTER>\n");

    empty.m_PresidentName = QStringLiteral("A&B");
    html.Clear();
    officers.WriteHTML(html);
    EXPECT_TRUE(html.Html().contains("President&nbsp;&nbsp;A&amp;B"));
}

}  // namespace
