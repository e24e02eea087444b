// The list items of the layouts and the fixture displays: date, floating substitutes, outstanding
// matches, fixtures by round, free dates and team fixture lines.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "DrawnTexts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/CTime.h"
#include "platform/RecordingDc.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixTeam.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"
#include "support/RenderedPage.h"

namespace {

// Printing: no zoom. The recording context's default 10-point font is 100 twips a character.
class ListItemTest : public HeadlessUiTest {
protected:
    ListItemTest() { shown.m_Printing = TRUE; }

    template <typename T>
    void Place(T& item, int y = -1000) {
        item.m_Shown = &shown;
        item.m_X = 720;
        item.m_Y = y;
    }
    QString Html(CRepItem& item) {
        HtmlWriter html;
        item.WriteHTML(html);
        return html.Html();
    }

    ShownLeague shown;
    RecordingDc dc{true};
};

// ---- Date ----

TEST_F(ListItemTest, DateFormatsOfEveryCodeAndAboveFour) {
    const CTime saved(2025, 4, 3, 20, 15, 0);
    const struct {
        int code;
        const char* text;
    } cases[] = {{0, "03 04 25"},    {1, "04 03 25"},      {2, "03 Apr 25"},
                 {3, "03 Apr 2025"}, {4, "03 April 2025"}, {7, "03 April 2025"}};
    for (const auto& c : cases) EXPECT_EQ(FormatReportDate(c.code, saved), QString::fromLatin1(c.text)) << c.code;
}

TEST_F(ListItemTest, DateSpacesMoveTheLineAndANegativeSpaceBeforeShortensIt) {
    shown.m_LastSaved = CTime(2025, 4, 3, 20, 15, 0);
    CRepItem_Date date;
    Place(date);
    const int line = date.GetHeight(dc);
    EXPECT_EQ(line, -250);  // 125 % of a 200-twip font
    date.m_SpaceBefore = 10;
    EXPECT_EQ(date.GetHeight(dc), line);
    date.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"720,-1144 03 04 25"}));
    dc.Clear();
    date.m_SpaceBefore = -10;
    date.m_SpaceAfter = 5;
    EXPECT_EQ(date.GetHeight(dc), line - 72 + 144);
    date.m_Align = 2;
    date.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"10000,-856 03 04 25"}));
}

TEST_F(ListItemTest, DateOfALeagueNeverSavedDrawsAndWritesNothing) {
    shown.m_LastSaved = CTime();
    CRepItem_Date date;
    Place(date);
    date.Draw(dc, PrintInfo{});
    EXPECT_TRUE(PlacedTexts(dc).isEmpty());
    EXPECT_TRUE(Html(date).isEmpty());
    shown.m_LastSaved = CTime(2025, 4, 3, 20, 15, 0);
    date.m_Align = 1;
    EXPECT_TRUE(Html(date).startsWith(QStringLiteral("<div align=center>")));
    EXPECT_TRUE(Html(date).contains(QStringLiteral("03 04 25")));
}

// ---- Floating substitutes ----

class FloatersTest : public ListItemTest {
protected:
    // Five bowlers without a team, after one team of two.
    FloatersTest() {
        LeagueBuilder(shown).Teams(1, 2);
        for (int i = 0; i < 5; ++i) {
            const auto number = static_cast<WORD>(shown.m_Players.GetCount() + 1);
            auto* player = shown.m_Players.Emplace<CPlayer>(QStringLiteral("Sub %1").arg(i + 1), number);
            player->m_League = &shown;
            player->m_EnteringAverage = 1655;
            player->m_PhoneHome = QStringLiteral("555-%1").arg(i);
        }
        shown.m_NumFloatingSubs = shown.BuildFloatingSubsTeam();
    }
};

TEST_F(FloatersTest, FiveTwoPerLineTakeThreeRowsAndTheFifthSitsLeft) {
    ASSERT_EQ(shown.m_NumFloatingSubs, 5);
    CRepItem_Floaters floaters;
    floaters.m_TwoPerLine = 1;
    Place(floaters);
    EXPECT_EQ(floaters.GetHeight(dc), 5 * -230);  // title, captions, three rows
    floaters.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("864,-1920 Sub 5")));
    EXPECT_TRUE(texts.contains(QStringLiteral("6624,-1690 Sub 4")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2724,-1460 165")));  // entering average, right-aligned at 3024
    // Every drawn name is a place to right-click.
    EXPECT_EQ(shown.FindPlayer(7)->m_Rects.size(), 1);
}

TEST_F(FloatersTest, ScratchOnlyLeagueShowsNAOnThePageAndNaInHtml) {
    shown.m_ScratchLeague = TRUE;
    CRepItem_Floaters floaters;
    Place(floaters);
    EXPECT_EQ(floaters.GetHeight(dc), 7 * -230);
    floaters.Draw(dc, PrintInfo{});
    EXPECT_TRUE(PlacedTexts(dc).contains(QStringLiteral("5316,-1460 N/A")));
    const QString html = Html(floaters);
    EXPECT_TRUE(html.contains(QStringLiteral(">n/a<")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</TABLE></CENTER>\n")));
}

TEST_F(FloatersTest, NoneGivesTheTitleAloneAndAnUnknownMemberIsSkipped) {
    shown.m_pFloatingSubsTeam->m_Members.prepend(999);
    CRepItem_Floaters floaters;
    Place(floaters);
    floaters.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc).filter(QStringLiteral("Sub ")).size(), 5);
    shown.m_NumFloatingSubs = 0;
    EXPECT_EQ(floaters.GetHeight(dc), -230);
    EXPECT_FALSE(Html(floaters).contains(QStringLiteral("<TABLE")));
}

// Two substitutes whose names differ only at their end, with long numbers, at every size from 10 pt to 24 pt,
// one and two a line: where the numbers stand (beside the figures, on the line below the name, or a line
// each with their captions), how many print across, and the names printed, pinned size by size, so that a
// change to how the list chooses shows here.
TEST_F(FloatersTest, TwoOfOneBeginningTakeTheirFormSizeBySize) {
    struct Case {
        int points;
        const char* one;
        const char* two;
    };
    const Case cases[] = {
        {10, "beside, one a line: C. Montgomery-Smith | C. Montgomery-Jones",
         "beside, two across: C. Montgomery-Smith | C. Montgomery-Jones"},
        // Below the least room a name keeps, the numbers go below the names; the names give way by the bowler
        // rule down to the letters that tell the two apart.
        {12, "below, one a line: C. Montg\u2026-Smith | C. Montg\u2026-Jones",
         "below, two across: C. Montgomery-Sm\u2026 | C. Montgomery-Jo\u2026"},
        {14, "below, one a line: C. Mo\u2026-Smith | C. Mo\u2026-Jones",
         "below, two across: C. Mont\u2026-Smith | C. Mont\u2026-Jones"},
        {16, "below, one a line: C. M\u2026Smith | C. M\u2026Jones",
         "below, two across: C. M\u2026-Smith | C. M\u2026-Jones"},
        {18, "below, one a line: C. M\u2026ith | C. M\u2026nes", "below, two across: C. M\u2026mith | C. M\u2026ones"},
        {20, "below, one a line: C. M\u2026th | C. M\u2026es", "below, two across: C. M\u2026ith | C. M\u2026nes"},
        {22, "below, one a line: C. M\u2026h | C. M\u2026s", "below, two across: C. M\u2026th | C. M\u2026es"},
        // The three numbers no longer share a line inside the margins; the figures move right for the names.
        {24, "a line each, one a line: Christopher Montgomery-Smith | Christopher Montgomery-Jones",
         "below, two across: C. M\u2026h | C. M\u2026s"},
    };
    const char* names[][2] = {{"Christopher", "Montgomery-Smith"}, {"Christopher", "Montgomery-Jones"}};
    for (int i = 0; i < 2; ++i) {
        CPlayer* player = shown.m_Players[2 + i];
        player->m_Forename = QString::fromLatin1(names[i][0]);
        player->m_Surname = QString::fromLatin1(names[i][1]);
        player->m_FullName = player->m_Forename + u' ' + player->m_Surname;
        player->m_PhoneHome = QStringLiteral("(01632) 96012%1").arg(i);
        player->m_PhoneWork = QStringLiteral("(01632) 96045%1").arg(i);
        player->m_PhoneMobile = QStringLiteral("07700 90012%1").arg(i);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        for (const BYTE twoPerLine : {BYTE{0}, BYTE{1}}) {
            CRepItem_Floaters floaters;
            floaters.m_TwoPerLine = twoPerLine;
            for (CFontData* font : {&floaters.m_HeaderFont, &floaters.m_DetailFont}) {
                font->m_Height = static_cast<std::int16_t>(-20 * c.points);
                font->m_PointSize = static_cast<BYTE>(c.points);
            }
            Place(floaters);
            dc.Clear();
            floaters.GetHeight(dc);
            floaters.Draw(dc, PrintInfo{});
            // The two names, the line of each and of the first one's home number, and the captions' lines.
            QString printed[2];
            int nameY[2] = {0, 0};
            int homeY = 0;
            std::vector<int> captionLines;
            for (const DrawnText& text : DrawnTexts(dc)) {
                if (text.text.startsWith(u'C')) {
                    const int sub = printed[0].isEmpty() ? 0 : 1;
                    printed[sub] = text.text;
                    nameY[sub] = text.at.y();
                }
                if (text.text == QLatin1String("(01632) 960120")) homeY = text.at.y();
                if (text.text == QLatin1String("Home")) captionLines.push_back(text.at.y());
            }
            const QString numbers = homeY == nameY[0] ? QStringLiteral("beside")
                                    : std::count(captionLines.begin(), captionLines.end(), homeY) > 0
                                        ? QStringLiteral("a line each")
                                        : QStringLiteral("below");
            const QString across = nameY[0] == nameY[1] ? QStringLiteral("two across") : QStringLiteral("one across");
            const QString taken =
                QStringLiteral("%1, %2: %3 | %4")
                    .arg(numbers, twoPerLine ? across : QStringLiteral("one a line"), printed[0], printed[1]);
            EXPECT_EQ(taken.toStdString(), twoPerLine ? c.two : c.one);
        }
    }
}

// Numbers a line each under 6-point captions with 14-point rows: each caption is drawn in the rows' font, so
// the number starts past it as measured there, and a number a substitute has not is left out with its caption.
TEST_F(FloatersTest, StackedNumbersStandPastTheirCaptionsAndAMissingOneIsLeftOut) {
    CPlayer* all = shown.m_Players[2];
    all->m_PhoneHome = QStringLiteral("+972 (0)3 555 7777 ext 12");
    all->m_PhoneWork = QStringLiteral("+972 (0)3 555 8888 ext 34");
    all->m_PhoneMobile = QStringLiteral("+972 (0)52 555 9999 ext 5");
    shown.m_Players[3]->m_PhoneHome.clear();
    shown.m_Players[4]->m_PhoneHome.clear();
    shown.m_Players[4]->m_PhoneMobile = QStringLiteral("054-555-0101");
    CRepItem_Floaters floaters;
    floaters.m_HeaderFont.m_Height = -120;
    floaters.m_DetailFont.m_Height = -280;
    Place(floaters);
    const int height = floaters.GetHeight(dc);
    floaters.Draw(dc, PrintInfo{});
    const std::vector<DrawnText> texts = DrawnTexts(dc);
    QStringList captions;
    int lowest = 0;
    for (const DrawnText& caption : texts) {
        lowest = std::min(lowest, caption.at.y());
        if (caption.text != u"Home" && caption.text != u"Work" && caption.text != u"Mobile") continue;
        // Stacked numbers carry their captions in their rows: the heading's line has none of these.
        const auto number = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) {
            return t.at.y() == caption.at.y() && t.at.x() > caption.at.x();
        });
        if (number == texts.end()) {
            captions << caption.text;
            continue;
        }
        captions << caption.text + u' ' + number->text;
        EXPECT_GT(number->at.x(), caption.at.x() + RecordedWidth(caption.text, 280))
            << caption.text.toStdString() << " overprints " << number->text.toStdString();
    }
    EXPECT_EQ(captions,
              QStringList({"Home +972 (0)3 555 7777 ext 12", "Work +972 (0)3 555 8888 ext 34",
                           "Mobile +972 (0)52 555 9999 ext 5", "Mobile 054-555-0101", "Home 555-3", "Home 555-4"}));
    // The item is as tall as the lines it drew: the substitute with no number takes his name's line alone.
    EXPECT_EQ(lowest + ReportLineStep(115, floaters.m_DetailFont), floaters.m_Y + height);
}

// ---- Outstanding matches ----

TEST_F(ListItemTest, OutstandingHeadingTakesNoRoomWhenNothingIsOutstanding) {
    CRepItem_LateGames heading;
    Place(heading);
    EXPECT_EQ(heading.GetHeight(dc), 0);
    EXPECT_TRUE(Html(heading).isEmpty());
    heading.m_AlwaysPrintHeading = 1;
    EXPECT_EQ(heading.GetHeight(dc), -244);  // 120 % + bold
    heading.m_Align = 1;
    heading.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"4810,-1000 Outstanding Matches"}));
}

TEST_F(ListItemTest, OutstandingRowShowsRoundDateAndTeams) {
    LeagueBuilder(shown).Teams(2, 1).Fixture(4, 1, 2).Fixture(4, 1, 9);
    shown.m_Fixtures[0]->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
    CRepItem_LateGames row;
    row.m_Generated = TRUE;
    row.m_pFixture = shown.m_Fixtures[0];
    Place(row);
    EXPECT_EQ(row.GetHeight(dc), -230);
    row.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc),
              QStringList({"4800,-1000 Team 1", "6120,-1000 Team 2", "5710,-1000 v", "720,-1000 Rnd  4 - Apr 03 25"}));
    EXPECT_TRUE(Html(row).contains(QStringLiteral("Team 1 v Team 2")));
    row.m_pFixture = shown.m_Fixtures[1];
    EXPECT_TRUE(Html(row).contains(QStringLiteral("Team 1 v ??? Team not known! ???")));
}

// The right end of a drawn text, measured in the font it was drawn in.
int RightOf(const RecordedCall& call) {
    RecordingDc measure;
    measure.SelectFont(call.state.font);
    return call.points.front().x() + measure.GetTextExtent(call.text).width();
}

// Long teams of one night and of one club, differing only at their end, keep to their sides of "v": the
// first clear of the round and date, the second inside the right margin, each cut where it must be so
// that it keeps what tells it from the other teams.
TEST_F(ListItemTest, OutstandingRowKeepsLongTeamsToTheirSidesToldApart) {
    const QString club =
        QStringLiteral("The Eastbridge and Harbourside District Veterans' Tenpin Bowling and Social Club, Section ");
    LeagueBuilder(shown).Teams(4, 1).Fixture(4, 1, 2);
    shown.m_Teams[0]->m_Name = QStringLiteral("Thursday Night Strike Force Reserves");
    shown.m_Teams[1]->m_Name = club + QStringLiteral("North");
    shown.m_Teams[2]->m_Name = QStringLiteral("Thursday Night Strike Force Regulars");
    shown.m_Teams[3]->m_Name = club + QStringLiteral("South");
    shown.m_Fixtures[0]->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
    CRepItem_LateGames row;
    row.m_Generated = TRUE;
    row.m_pFixture = shown.m_Fixtures[0];
    Place(row);
    row.Draw(dc, PrintInfo{});
    std::vector<RecordedCall> texts;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) texts.push_back(call);
    ASSERT_EQ(texts.size(), 4u);
    const RecordedCall& first = texts[0];
    const RecordedCall& second = texts[1];
    const RecordedCall& when = texts[3];
    EXPECT_EQ(when.text, QStringLiteral("Rnd  4 - Apr 03 25"));
    EXPECT_TRUE(first.text.startsWith(QStringLiteral("Thursday"))) << first.text.toStdString();
    // "Res" tells the first from "Thursday Night Strike Force Regulars", wherever the cut falls.
    EXPECT_TRUE(first.text.contains(QStringLiteral("Res"))) << first.text.toStdString();
    EXPECT_TRUE(second.text.startsWith(QStringLiteral("The"))) << second.text.toStdString();
    EXPECT_TRUE(second.text.endsWith(QStringLiteral("North"))) << second.text.toStdString();
    EXPECT_GT(first.points.front().x(), RightOf(when));
    EXPECT_EQ(RightOf(first), 5400);
    EXPECT_EQ(second.points.front().x(), 6120);
    EXPECT_LE(RightOf(second), kReportRightEdge);
}

// ---- Fixtures by round ----

class FixturesTest : public ListItemTest {
protected:
    FixturesTest() {
        LeagueBuilder(shown).Teams(14, 1).ByeTeam();
        shown.m_StartLane = 1;
        shown.BuildLaneTable(0);
    }
    // The round's seven matches, the bye match (team 15) second when asked.
    void SevenMatches(bool byeSecond) {
        LeagueBuilder b(shown);
        b.Fixture(3, 1, 2);
        if (byeSecond) b.Fixture(3, 13, 15);
        b.Round(3, {{3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
        if (!byeSecond) b.Fixture(3, 13, 14);
        shown.CountFixturesPerRound();
        for (CFixture* f : shown.m_Fixtures) f->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
    }
};

// Every text drawn lies between the margins, measured in the face it was drawn in.
void ExpectInsideMargins(const RecordingDc& dc) {
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        RecordingDc measure;
        measure.SelectFont(call.state.font);
        const int left = call.points[0].x();
        EXPECT_GE(left, 720) << call.text.toStdString();
        EXPECT_LE(left + measure.GetTextExtent(call.text).width(), 10800) << call.text.toStdString();
    }
}

TEST_F(FixturesTest, ThreeColumnsLayOutThreeThreeAndOneAndTheHtmlFillsTheRow) {
    SevenMatches(false);
    shown.m_FixtureColumns = 3;
    CRepItem_FixWeek week;
    week.m_Round = 3;
    Place(week);
    EXPECT_EQ(week.GetHeight(dc), -230 + 3 * -230);
    week.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    EXPECT_EQ(texts[0], QStringLiteral("720,-1000 Round 3   Thu 03 Apr 25 at 07:30 PM"));
    // Three matches a line, the seventh alone on the third; the columns stand left to right.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Team 2")).y(), -1230);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Team 12")).y(), -1460);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Team 13")).y(), -1690);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("14")).y(), -1690);  // pair 7: lanes 13 and 14
    EXPECT_LT(WhereDrawn(dc, QStringLiteral("Team 1")).x(), WhereDrawn(dc, QStringLiteral("Team 3")).x());
    EXPECT_LT(WhereDrawn(dc, QStringLiteral("Team 3")).x(), WhereDrawn(dc, QStringLiteral("Team 5")).x());
    ExpectInsideMargins(dc);
    const QString html = Html(week);
    EXPECT_EQ(html.count(QStringLiteral("<TR>")), 1 + 3);
    // The last row holds one match and two empty ones, two cells each: as many cells as a full row.
    const qsizetype lastRow = html.lastIndexOf(QStringLiteral("<TR>"));
    const QString last = html.mid(lastRow, html.indexOf(QStringLiteral("</TR>"), lastRow) - lastRow);
    EXPECT_EQ(last.count(QStringLiteral("<TD"), Qt::CaseInsensitive), 6) << qPrintable(last);
    EXPECT_TRUE(last.contains(QStringLiteral(">Team 13 13</font>"))) << qPrintable(last);
}

// Between two columns the second team of one and the first team of the next share the room: each whole
// when both fit, else each keeps half (12 characters of 100 twips in three columns, 22 in two) and is
// shortened at its edge. The line's outer names reach the page's edges. Nothing overprints.
TEST_F(FixturesTest, LongTeamNamesStayInTheirSlots) {
    SevenMatches(false);
    const QString longName = QStringLiteral("Thunder Pins of Eastbridge Vale");  // 31 characters
    shown.m_Teams[1]->m_Name = longName;
    shown.m_Teams[2]->m_Name = longName;
    shown.m_Teams[3]->m_Name = QStringLiteral("Midnight Gutters");
    CRepItem_FixWeek week;
    week.m_Round = 3;
    Place(week);
    // Team 1 v team 2 opens the first line, team 3 v team 4 follows, then team 5. In one and two columns
    // the long names print whole; in three they are condensed, and shortened where that is not enough.
    for (int columns : {3, 2, 1}) {
        shown.m_FixtureColumns = columns;
        dc.Clear();
        week.Draw(dc, PrintInfo{});
        int longNames = 0;
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation != DcOperation::TextOut || !call.text.startsWith(QStringLiteral("Thunder Pins")))
                continue;
            ++longNames;
            if (columns < 3)
                EXPECT_EQ(call.text, longName) << columns;
            else
                EXPECT_LT(call.state.font.stretch, kFontStretchNormal) << columns;
        }
        EXPECT_EQ(longNames, 2) << columns;
        EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Midnight Gutters")).y(), columns == 1 ? -1460 : -1230) << columns;
        EXPECT_EQ(Overprints(dc), QStringList()) << columns;
        ExpectInsideMargins(dc);
    }
}

TEST_F(FixturesTest, AByeMatchTakesNoLanesAndOmitLanesDrawsAV) {
    SevenMatches(true);
    shown.m_FixtureColumns = 1;
    CRepItem_FixWeek week;
    week.m_Round = 3;
    Place(week);
    EXPECT_EQ(week.GetHeight(dc), -230 + 7 * -230);
    week.Draw(dc, PrintInfo{});
    // The third match takes pair 2.
    EXPECT_TRUE(PlacedTexts(dc).contains(QStringLiteral("5588,-1460 3")));
    EXPECT_TRUE(PlacedTexts(dc).contains(QStringLiteral("5832,-1460 4")));
    EXPECT_FALSE(Html(week).contains(QStringLiteral("BYE")));
    dc.Clear();
    week.m_OmitLanes = TRUE;
    week.m_OmitTime = TRUE;
    week.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc)[0], QStringLiteral("720,-1000 Round 3   Thu 03 Apr 25"));
    EXPECT_TRUE(PlacedTexts(dc).contains(QStringLiteral("5710,-1230 v")));
    EXPECT_TRUE(Html(week).contains(QStringLiteral(">Team 1</font>")));
}

TEST_F(FixturesTest, RoundZeroAndColumnsOutOfRange) {
    SevenMatches(false);
    CRepItem_FixWeek week;
    week.m_Round = 0;
    Place(week);
    EXPECT_EQ(week.GetHeight(dc), 0);
    EXPECT_TRUE(Html(week).isEmpty());
    week.m_Round = 3;
    shown.m_FixtureColumns = 9;
    EXPECT_EQ(week.GetHeight(dc), -230 + 7 * -230);
}

TEST_F(FixturesTest, UnsetPositionRoundIsOneHeadingHigh) {
    LeagueBuilder(shown).Fixture(5, 0, 0).Fixture(5, 0, 0);
    shown.CountFixturesPerRound();
    for (CFixture* f : shown.m_Fixtures) {
        f->m_PositionRound = TRUE;
        f->m_PositionRoundScratch = TRUE;
    }
    CRepItem_FixWeek week;
    week.m_Round = 5;
    Place(week);
    EXPECT_EQ(week.GetHeight(dc), -230);
    week.Draw(dc, PrintInfo{});
    ASSERT_EQ(PlacedTexts(dc).size(), 1);
    EXPECT_TRUE(PlacedTexts(dc)[0].endsWith(QStringLiteral(" Position Round Scratch")));
}

// Round 1 at a venue whose lanes start at 11, round 2 on the league's own lanes from 1. The lane table
// is shared, so each round must build it for its own venue, whatever was drawn before it.
class FixturesAtVenuesTest : public FixturesTest {
protected:
    FixturesAtVenuesTest() {
        auto* venue = shown.m_Venues.Emplace<CVenue>();
        venue->m_Id = 3;
        venue->m_Texts[0] = QStringLiteral("Far Lanes");
        venue->m_Options[CVenue::kStartLane] = 11;
        LeagueBuilder(shown).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        for (CFixture* f : shown.m_Fixtures) {
            f->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
            if (f->m_Round == 1) f->m_VenueId = 3;
        }
        shown.CountFixturesPerRound();
        shown.m_FixtureColumns = 1;
    }
    // What a round's item draws, in order: lanes and names of each match line.
    QStringList DrawnRound(int round) {
        CRepItem_FixWeek week;
        week.m_Round = static_cast<BYTE>(round);
        Place(week);
        dc.Clear();
        week.Draw(dc, PrintInfo{});
        return PlacedTexts(dc);
    }
    QString RoundHtml(int round) {
        CRepItem_FixWeek week;
        week.m_Round = static_cast<BYTE>(round);
        Place(week);
        return Html(week);
    }
};

TEST_F(FixturesAtVenuesTest, EachRoundDrawsTheLanesOfItsOwnVenue) {
    const QStringList alone = DrawnRound(2);
    EXPECT_TRUE(alone.contains(QStringLiteral("5588,-1230 1")));
    EXPECT_TRUE(alone.contains(QStringLiteral("5832,-1230 2")));
    EXPECT_TRUE(alone.contains(QStringLiteral("5588,-1460 3")));

    const QStringList first = DrawnRound(1);
    EXPECT_TRUE(first.contains(QStringLiteral("5488,-1230 11")));
    EXPECT_TRUE(first.contains(QStringLiteral("5832,-1460 14")));
    EXPECT_EQ(DrawnRound(2), alone) << "round 2 after round 1, as Display by Round draws them";

    EXPECT_TRUE(RoundHtml(1).contains(QStringLiteral(">Team 1 11</font>")));
    const QString html = RoundHtml(2);
    EXPECT_TRUE(html.contains(QStringLiteral(">Team 1 1</font>"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral(">4 Team 4</font>"))) << qPrintable(html);
}

TEST_F(FixturesAtVenuesTest, TeamLinesTakeTheLanesOfTheirOwnRound) {
    // Team 1's list under Display by Team: round 1 at the venue, then round 2 at home.
    QStringList lanes;
    for (BYTE round : {1, 2, 1, 2}) {
        CRepItem_FixTeam line;
        line.m_pFixture = shown.FindFixture(round, 1);
        line.m_TeamNumber = 1;
        Place(line);
        dc.Clear();
        line.Draw(dc, PrintInfo{});
        for (const QString& text : PlacedTexts(dc))
            if (text.startsWith(QStringLiteral("6")) && !text.contains(QStringLiteral("Team"))) lanes << text;
    }
    EXPECT_EQ(lanes, QStringList({"6190,-1000 11", "6570,-1000 12", "6290,-1000 1", "6570,-1000 2", "6190,-1000 11",
                                  "6570,-1000 12", "6290,-1000 1", "6570,-1000 2"}));
}

TEST_F(ListItemTest, FreeDateLine) {
    CRepItem_FreeWeek free;
    free.m_Date = CTime(2025, 12, 25, 12, 0, 0);
    free.m_Reason = QStringLiteral("Christmas & Co");
    Place(free);
    EXPECT_EQ(free.GetHeight(dc), -250);
    free.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), QStringList({"720,-1000 Free Date - Thu 25 Dec 2025   Christmas & Co"}));
    EXPECT_TRUE(Html(free).contains(QStringLiteral("Christmas &amp; Co")));
}

// ---- Team fixture lines ----

TEST_F(FixturesTest, TeamLineDrawsTheListedTeamInTheDetailFont) {
    SevenMatches(true);
    CRepItem_FixTeam line;
    line.m_pFixture = shown.FindFixture(3, 3);  // teams 3 v 4, after the bye match
    line.m_ByeMatchesBefore = 1;
    line.m_TeamNumber = 4;
    line.m_HeaderFont.m_Bold = 1;
    Place(line);
    EXPECT_EQ(line.GetHeight(dc), -234);
    line.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    EXPECT_EQ(texts[0], QStringLiteral("720,-1000 Rnd  3 Thu 03 Apr 25 at 07:30 PM"));
    EXPECT_TRUE(texts.contains(QStringLiteral("6290,-1000 3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("6570,-1000 4")));
    // The opponent (side A) is in the bold header font, the listed team in the plain detail font.
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        if (call.text == QStringLiteral("Team 3")) {
            EXPECT_EQ(call.state.font.weight, 700);
        }
        if (call.text == QStringLiteral("Team 4")) {
            EXPECT_EQ(call.state.font.weight, 400);
        }
    }
    EXPECT_EQ(shown.FindTeam(4)->m_Rects.size(), 1);
}

TEST_F(FixturesTest, TeamLineOfAPositionRoundShowsItsCompetition) {
    LeagueBuilder(shown).Fixture(9, 1, 2);
    CFixture* f = shown.FindFixture(9, 1);
    f->m_PositionRound = TRUE;
    CRepItem_FixTeam line;
    line.m_pFixture = f;
    line.m_TeamNumber = CRepItem_FixTeam::kNoParticularTeam;
    line.m_OmitLanes = TRUE;
    Place(line);
    line.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc).size(), 2);
    EXPECT_TRUE(PlacedTexts(dc)[1].endsWith(QStringLiteral("Position Round - Handicap")));
}

// Two clubs' teams told apart only at the end of their names, in one team's list at fonts from the
// chooser's largest down: the round and date, the lanes and the names never over one another, the lanes a
// blank from the names, and every name printed so that it reads as its own team only.
class TeamLineAtLargeFontsTest : public ListItemTest {
protected:
    TeamLineAtLargeFontsTest() {
        LeagueBuilder(shown).Teams(4, 1).Fixture(12, 1, 3);
        const char* names[] = {"Harbourside Tenpin A", "Harbourside Tenpin B", "Thursday Night Strike Force A",
                               "Thursday Night Strike Force B"};
        for (int t = 0; t < 4; ++t) shown.m_Teams[t]->m_Name = QString::fromLatin1(names[t]);
        shown.m_Fixtures[0]->m_DateDue = CTime(2024, 11, 19, 18, 30, 0);
        shown.m_StartLane = 19;
        shown.BuildLaneTable(0);
        line.m_pFixture = shown.m_Fixtures[0];
        line.m_TeamNumber = 3;
        Place(line);
    }

    // The teams whose names a printed text could be: the whole name, or one that starts with what the text
    // keeps before its "…" and ends with what it keeps after.
    QStringList ReadAs(const QString& printed) const {
        const qsizetype dots = printed.indexOf(QChar(u'\u2026'));
        QStringList teams;
        for (const CTeam* team : shown.m_Teams) {
            const QString& name = team->m_Name;
            if (dots < 0 ? name == printed
                         : name.size() >= printed.size() && name.startsWith(printed.left(dots)) &&
                               name.endsWith(printed.mid(dots + 1)))
                teams << name;
        }
        return teams;
    }

    CRepItem_FixTeam line;
};

TEST_F(TeamLineAtLargeFontsTest, DateLanesAndNamesKeepApartAndEveryTeamToldApart) {
    const struct {
        const char* name;
        bool header;  // the opponent's font, else the listed team's with the date and lanes
        std::int16_t height;
        bool boldItalic;
    } cases[] = {{"opponent at 24 pt", true, -480, false},
                 {"date, lanes and listed team at 24 pt", false, -480, false},
                 {"date, lanes and listed team at 18 pt bold italic", false, -360, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line.m_HeaderFont = CFontData();
        line.m_DetailFont = CFontData();
        CFontData& font = c.header ? line.m_HeaderFont : line.m_DetailFont;
        font.m_Height = c.height;
        font.m_Bold = c.boldItalic ? 1 : 0;
        font.m_Italic = c.boldItalic ? 1 : 0;
        dc.Clear();
        const int height = line.GetHeight(dc);
        line.Draw(dc, PrintInfo{});
        // Half a blank of the default font at the least between any two texts of a line.
        EXPECT_EQ(Overprints(dc, 50), QStringList());
        ExpectInsideMargins(dc);
        int dateRow = 0;
        int namesRow = 0;
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation != DcOperation::TextOut) continue;
            const int y = call.points[0].y();
            // Inside the item's height, a line of its font high.
            EXPECT_GE(y - std::abs(call.state.font.height), line.m_Y + height) << call.text.toStdString();
            if (call.text.startsWith(QStringLiteral("Rnd"))) {
                EXPECT_EQ(call.text, QStringLiteral("Rnd 12 Tue 19 Nov 24 at 06:30 PM"));
                dateRow = y;
            } else if (call.text.startsWith(QStringLiteral("Harbour")) ||
                       call.text.startsWith(QStringLiteral("Thurs"))) {
                EXPECT_EQ(ReadAs(call.text).size(), 1) << call.text.toStdString();
                namesRow = y;
            }
        }
        // Beside these names the date leaves too little room: it takes a row of its own above them.
        EXPECT_GT(dateRow, namesRow);
    }
    // At the list's own fonts the line stays one row.
    line.m_HeaderFont = CFontData();
    line.m_DetailFont = CFontData();
    EXPECT_EQ(line.GetHeight(dc), -230);
}

}  // namespace
