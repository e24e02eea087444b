// The results summary: its two layouts, drawn and written as HTML.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "DrawnTexts.h"
#include "app/PageFaults.h"
#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

constexpr COLORREF kWin = RGB(0, 128, 0);
constexpr COLORREF kLose = RGB(128, 0, 0);

// A scratch league of four teams of two, three games; round 1 bowled, round 2 waiting.
class ResultSummaryTest : public HeadlessUiTest {
protected:
    ResultSummaryTest() {
        shown.m_Printing = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_GamesPerMatch = 3;
        LeagueBuilder b(shown);
        b.Teams(4, 2).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        shown.FindTeam(3)->m_Name = QStringLiteral("<b>&");
        for (BYTE m : {1, 2}) b.Played(1, m).RosterLineup(1, m);
        b.Scores(1, 1, 0, {{150, 160, 170}, {140, 150, 160}}).Scores(1, 1, 1, {{200, 150, 150}, {100, 100, 100}});
        b.Scores(1, 2, 0, {{150, 150, 150}, {150, 150, 150}}).Scores(1, 2, 1, {{100, 100, 100}, {100, 100, 100}});
        shown.CountFixturesPerRound();
        CFixture* first = shown.FindFixture(1, 1);
        first->m_ScratchPointsA = 8;
        first->m_ScratchPointsB = 8;
        first->m_DefaultedB = 0x04;  // game 2
        CFixture* second = shown.FindFixture(1, 2);
        second->m_ScratchPointsA = 16;
        for (CFixture* f : shown.m_Fixtures) f->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
        summary.m_Shown = &shown;
        summary.m_X = 720;
        summary.m_Y = -1000;
        summary.m_Round = 1;
        summary.m_ScratchPoints = TRUE;
        summary.m_WinFont.m_Colour = kWin;
        summary.m_LoseFont.m_Colour = kLose;
    }
    QString Html() {
        HtmlWriter html;
        summary.WriteHTML(html);
        return html.Html();
    }

    ShownLeague shown;
    RecordingDc dc{true};
    CRepItem_ResultSummary summary;
};

TEST_F(ResultSummaryTest, GameHeadingsMoveInForFourGames) {
    EXPECT_EQ(summary.GetHeight(dc), 3 * -250 + 2 * -230);
    summary.Draw(dc, PrintInfo{});
    QStringList texts = PlacedTexts(dc);
    EXPECT_EQ(texts[0], QStringLiteral("3310,-1000 Scr Results Summary for Round 1. 03 Apr 25 19:30."));
    EXPECT_TRUE(texts.contains(QStringLiteral("3328,-1250 G2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3832,-1250 G3")));
    EXPECT_FALSE(texts.filter(QStringLiteral(" G4")).size());
    dc.Clear();
    shown.m_GamesPerMatch = 4;
    summary.Draw(dc, PrintInfo{});
    texts = PlacedTexts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("3256,-1250 G2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3688,-1250 G3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4120,-1250 G4")));
}

TEST_F(ResultSummaryTest, TieShowsBothInTheWinFontAndADefaultedGameCarriesAStar) {
    summary.Draw(dc, PrintInfo{});
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("Team 1")), kWin);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("Team 2")), kWin);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("<b>&")), kWin);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("Team 4")), kLose);
    const QStringList texts = PlacedTexts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("7448,-1500 250*")));  // side B's game 2, right at 7848
    EXPECT_TRUE(texts.contains(QStringLiteral("8672,-1500 800*")));  // and its total
    EXPECT_TRUE(texts.contains(QStringLiteral("5272,-1500 4 ")));    // eight half points
    // Every name is a place to right-click.
    EXPECT_EQ(shown.FindTeam(1)->m_Rects.size(), 1);
}

TEST_F(ResultSummaryTest, UnplayedRoundSaysNoResultYet) {
    summary.m_Round = 2;
    summary.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc).filter(QStringLiteral("No Result yet.")).size(), 2);
    EXPECT_EQ(shown.FindTeam(1)->m_Rects.size(), 0);
}

TEST_F(ResultSummaryTest, RoundZeroTakesNoRoomAndWritesNothing) {
    summary.m_Round = 0;
    EXPECT_EQ(summary.GetHeight(dc), 0);
    summary.Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_TRUE(Html().isEmpty());
}

TEST_F(ResultSummaryTest, HandicapOnlyLeagueShowsHandicapFiguresWithoutChangingTheItem) {
    shown.m_ScratchLeague = FALSE;
    shown.m_HandicapLeague = TRUE;
    summary.Draw(dc, PrintInfo{});
    EXPECT_TRUE(PlacedTexts(dc)[0].contains(QStringLiteral("Hcp Results Summary")));
    EXPECT_FALSE(summary.m_HandicapPoints);
    EXPECT_TRUE(summary.ShowsHandicap());
}

TEST_F(ResultSummaryTest, MatchHighLayoutNamesTheBestSeries) {
    summary.m_WithMatchHigh = TRUE;
    summary.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("8380,-1250 Match High Series")));
    // Side B's first bowler scored 500, but his defaulted game 2 does not count: side A's 480 is best.
    EXPECT_TRUE(texts.contains(QStringLiteral("8280,-1500 Forename1 Surname1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("10368,-1500 480")));
}

// The best series of a match whose bowler the league no longer knows still counts, under "???", on
// the sheet and in the HTML alike.
TEST_F(ResultSummaryTest, MatchHighOfAnUnknownBowlerReadsQuestionMarks) {
    summary.m_WithMatchHigh = TRUE;
    shown.FindFixture(1, 1)->PlayerId(0, CFixture::kSideA, 0) = 99;
    summary.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^\\d+,-1500 \\?\\?\\?$"))).size(), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("10368,-1500 480")));
    const QString html = Html();
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral(">[?]{3}<"))));
    EXPECT_TRUE(html.contains(QStringLiteral(">480<")));
}

TEST_F(ResultSummaryTest, BasicHtml) {
    shown.m_GamesPerMatch = 1;
    summary.m_DetailFont.m_Colour = RGB(0, 0, 0);
    const QString html = Html();
    const QString expected = QStringLiteral(
        "<div align=center>\n<font face='Arial'><font color='#000000'>Scr Results Summary for Round "
        "1.</font></font></div>\n"
        "<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"100%\" ALIGN=\"center\">\n<TR>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Team</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>G1</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Tot</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Pts</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Team</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>G1</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Tot</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>Pts</font></font></td>\n"
        "</TR><TR>\n"
        "<td align=left><font face='Arial'><font color='#008000'>Team 1</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>290</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>290</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>4 </font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#008000'>Team 2</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>300</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>300</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>4 </font></font></td>\n"
        "</TR><TR>\n"
        "<td align=left><font face='Arial'><font color='#008000'>&lt;b&gt;&amp;</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>300</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>300</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>8 </font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#800000'>Team 4</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>200</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>200</font></font></td>\n"
        "<td align=left><font face='Arial'><font color='#000000'>0 </font></font></td>\n"
        "</TR></TABLE></CENTER>\n"
        "League Average Game 124.17   Round 1 Average Game 124.17  ");
    EXPECT_EQ(html, expected);
}

TEST_F(ResultSummaryTest, MatchHighHtmlOfAnUnplayedRound) {
    summary.m_WithMatchHigh = TRUE;
    summary.m_Round = 2;
    const QString html = Html();
    EXPECT_TRUE(html.contains(QStringLiteral("Match Hi Series")));
    EXPECT_EQ(html.count(QStringLiteral("<TD></TD>\n")), 2 * 6);
    EXPECT_TRUE(
        html.endsWith(QStringLiteral("</TABLE></CENTER>\nLeague Average Game 124.17Round 2 Average Game   0.00")));
}

TEST_F(ResultSummaryTest, LayoutGivesEachSortItsRoundsBackwards) {
    shown.m_CurrentRound = 2;
    auto form = std::make_unique<CRepForm>();
    auto* first = form->m_Items.Emplace<CRepItem_ResultSummary>();
    auto* second = form->m_Items.Emplace<CRepItem_ResultSummary>();
    auto* handicap = form->m_Items.Emplace<CRepItem_ResultSummary>();
    handicap->m_HandicapPoints = TRUE;
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    LayoutReport(shown, dc);
    EXPECT_EQ(first->ShownRound(), 2);
    EXPECT_EQ(second->ShownRound(), 1);
    EXPECT_EQ(handicap->ShownRound(), 2);
    // The rounds are the lay-out's; the records keep the round they were read with.
    for (const auto* summary : {first, second, handicap}) EXPECT_EQ(summary->m_Round, 0);
}

// Fixtures and summaries mixed in one layout: each sort keeps its own sequence of rounds, whatever stands
// between its items. The league has two rounds; a round past either end shows nothing.
TEST_F(ResultSummaryTest, LayoutGivesFixturesAndSummariesTheirOwnRounds) {
    struct Case {
        BYTE current;
        std::vector<int> fixtures;  // the three fixtures items, in list order
        std::vector<int> scratch;   // the two scratch summaries
        int handicap;
    };
    const std::vector<Case> cases = {
        {0, {1, 2, 0}, {0, 0}, 0},
        {1, {2, 0, 0}, {1, 0}, 1},
        {2, {0, 0, 0}, {2, 1}, 2},  // the last round is current: no fixtures at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        shown.m_CurrentRound = c.current;
        auto form = std::make_unique<CRepForm>();
        auto* fixtures1 = form->m_Items.Emplace<CRepItem_FixWeek>();
        auto* scratch1 = form->m_Items.Emplace<CRepItem_ResultSummary>();
        auto* fixtures2 = form->m_Items.Emplace<CRepItem_FixWeek>();
        auto* handicap = form->m_Items.Emplace<CRepItem_ResultSummary>();
        handicap->m_HandicapPoints = TRUE;
        auto* scratch2 = form->m_Items.Emplace<CRepItem_ResultSummary>();
        auto* fixtures3 = form->m_Items.Emplace<CRepItem_FixWeek>();
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
        LayoutReport(shown, dc);
        EXPECT_EQ((std::vector<int>{fixtures1->m_Round, fixtures2->m_Round, fixtures3->m_Round}), c.fixtures);
        EXPECT_EQ((std::vector<int>{scratch1->ShownRound(), scratch2->ShownRound()}), c.scratch);
        EXPECT_EQ(handicap->ShownRound(), c.handicap);
    }
}

// Teams whose names differ only at their end, at 24 points: side by side there is no room for the forms that
// tell them apart even with the figures condensed, so the table gives way. Four teams of one night print a
// side a line; four whose first word alone is wider than the room beside one side's figures print each name
// on a line of its own (the layout with the match high has no such line: it is left out for them). Every
// team printed so that it reads as itself alone, every figure whole, nothing past the margins, everything
// inside the height measured.
TEST_F(ResultSummaryTest, AtLargeFontsTeamsThatDifferAtTheirEndAreStillToldApart) {
    struct League {
        const char* what;
        QStringList names;
        bool nameALine;
    };
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious-Strikers");
    const std::vector<League> leagues = {
        {"one night",
         {QStringLiteral("Thursday Night Strike Force A"), QStringLiteral("Thursday Night Strike Force B"),
          QStringLiteral("Thursday Night Strike Force C"), QStringLiteral("Thursday Night Strike Force Reserves")},
         false},
        {"a long first word", {word + " A", word + " B", word + " C", word + " D"}, true},
    };
    for (CFontData* font : {&summary.m_HeaderFont, &summary.m_DetailFont, &summary.m_WinFont, &summary.m_LoseFont}) {
        font->m_Height = -480;
        font->m_PointSize = 24;
    }
    for (const League& league : leagues)
        for (const BOOL matchHigh : {FALSE, TRUE}) {
            if (league.nameALine && matchHigh) continue;
            SCOPED_TRACE(
                QStringLiteral("%1, %2")
                    .arg(QLatin1String(league.what), matchHigh ? QStringLiteral("match high") : QStringLiteral("games"))
                    .toStdString());
            for (int t = 1; t <= 4; ++t) shown.FindTeam(t)->m_Name = league.names[t - 1];
            summary.m_WithMatchHigh = matchHigh;
            dc.Clear();
            const int height = summary.GetHeight(dc);
            summary.Draw(dc, PrintInfo{});
            QStringList printed;
            std::vector<int> nameLines;
            std::vector<int> lines;
            for (const RecordedCall& call : dc.Calls()) {
                if (call.operation != DcOperation::TextOut) continue;
                const QPoint at = call.points.front();
                const int width =
                    static_cast<int>(call.text.size()) * (-call.state.font.height / 2) * call.state.font.stretch / 100;
                EXPECT_LE(at.x() + width, 10800) << call.text.toStdString();
                EXPECT_GE(at.x(), 720) << call.text.toStdString();
                // Its line, a row of the detail font at the least, inside the height measured.
                EXPECT_GE(at.y() - 480 * 115 / 100, summary.m_Y + height) << call.text.toStdString();
                lines.push_back(at.y());
                if (call.text.startsWith(league.names.front().left(8))) {
                    printed << call.text;
                    nameLines.push_back(at.y());
                }
            }
            // Figures whole: the totals of round 1 as they are.
            for (const QString& total : {QStringLiteral("930"), QStringLiteral("800*"), QStringLiteral("900")}) {
                const QRegularExpression whole(QStringLiteral(" %1$").arg(QRegularExpression::escape(total)));
                EXPECT_FALSE(PlacedTexts(dc).filter(whole).isEmpty()) << total.toStdString();
            }
            ASSERT_EQ(printed.size(), 4);
            for (const QString& text : printed) {
                const QString start = text.section(u'\u2026', 0, 0);
                const QString end = text.contains(u'\u2026') ? text.section(u'\u2026', 1) : QString();
                QStringList readAs;
                for (const QString& name : league.names)
                    if (text.contains(u'\u2026') ? name.startsWith(start) && name.endsWith(end) : name == text)
                        readAs << name;
                EXPECT_EQ(readAs.size(), 1) << text.toStdString() << " reads as " << readAs.join(", ").toStdString();
            }
            // A name on a line of its own shares it with nothing.
            if (league.nameALine) {
                for (const int y : nameLines) {
                    EXPECT_EQ(std::count(lines.begin(), lines.end(), y), 1) << y;
                }
            }
        }
}

// Names in larger or smaller fonts than the figures', in every form the table takes: the figures on a name's
// line stand on its baseline (a text's top less its ascent, which the recording context makes the em), and
// every text stays inside the height measured.
TEST_F(ResultSummaryTest, FiguresStandOnTheirNamesBaselineWhateverTheNamesSize) {
    struct Sizes {
        int detail;
        int win;
        int lose;
    };
    const Sizes sizes[] = {{10, 16, 14}, {10, 24, 20}, {18, 10, 12}};
    for (const Sizes& size : sizes)
        for (const BOOL matchHigh : {FALSE, TRUE})
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message() << size.detail << "/" << size.win << "/" << size.lose
                                                << (matchHigh ? " match high" : "") << (stacked ? " long names" : ""));
                for (int t = 1; t <= 4; ++t)
                    shown.FindTeam(t)->m_Name = stacked ? QStringLiteral("Thursday Night Strike Force %1").arg(t)
                                                        : QStringLiteral("Team %1").arg(t);
                summary.m_DetailFont.m_Height = static_cast<std::int16_t>(-20 * size.detail);
                summary.m_WinFont.m_Height = static_cast<std::int16_t>(-20 * size.win);
                summary.m_LoseFont.m_Height = static_cast<std::int16_t>(-20 * size.lose);
                summary.m_WithMatchHigh = matchHigh;
                dc.Clear();
                const int height = summary.GetHeight(dc);
                summary.Draw(dc, PrintInfo{});
                std::vector<const RecordedCall*> names;
                std::vector<const RecordedCall*> figures;
                int lowest = 0;
                const QRegularExpression figure(QStringLiteral("^[0-9*]+$"));
                for (const RecordedCall& call : dc.Calls()) {
                    if (call.operation != DcOperation::TextOut && call.operation != DcOperation::TextOutClipped)
                        continue;
                    const int em = -call.state.font.height;
                    lowest = std::min(lowest, call.points.front().y() - em - em / 4);
                    if (call.state.textColour == kWin || call.state.textColour == kLose) names.push_back(&call);
                    if (call.state.font.height == summary.m_DetailFont.m_Height && figure.match(call.text).hasMatch())
                        figures.push_back(&call);
                }
                EXPECT_GE(lowest, summary.m_Y + height);
                auto baseline = [](const RecordedCall* call) {
                    return call->points.front().y() + call->state.font.height;
                };
                int beside = 0;
                for (const RecordedCall* number : figures)
                    for (const RecordedCall* name : names) {
                        // On one line where the two stand side by side: their letters above the baseline meet.
                        if (baseline(number) > name->points.front().y() || baseline(name) > number->points.front().y())
                            continue;
                        ++beside;
                        EXPECT_EQ(baseline(number), baseline(name))
                            << number->text.toStdString() << " beside " << name->text.toStdString();
                    }
                EXPECT_GT(beside, 0);
            }
}

// A title too wide for the margins at its size keeps its date and time whole, or leaves the time out whole,
// then the date too, before anything of it is cut: it used to be cut in the middle of its time. On the
// recording context a character is half as wide as the font is high.
TEST_F(ResultSummaryTest, ATitleTooWideLeavesItsTimeOutWholeThenItsDate) {
    struct Case {
        int height;
        const char* title;
    };
    const Case cases[] = {
        {-400, "Scr Results Summary for Round 1. 03 Apr 25 19:30."},
        {-600, "Scr Results Summary for Round 1. 03 Apr 25."},
        {-800, "Scr Results Summary for Round 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        summary.m_HeaderFont.m_Height = static_cast<std::int16_t>(c.height);
        summary.m_HeaderFont.m_TextHeight = 0;
        RecordingDc drawn(true);
        summary.GetHeight(drawn);
        summary.Draw(drawn, PrintInfo{});
        const QStringList titles = PlacedTexts(drawn).filter(QStringLiteral(" Scr Results Summary"));
        ASSERT_EQ(titles.size(), 1);
        EXPECT_EQ(titles.front().section(u' ', 1), QLatin1String(c.title));
    }
}

// A loser's font in a typewriter face whose cell is much taller than its size, the last match lost: the
// averages below the table, and the next item below them, keep clear of its cells in every form the table
// takes.
TEST_F(ResultSummaryTest, ATallCellFaceOnTheLastLineKeepsTheAveragesClear) {
    SetTallCellFace(summary.m_LoseFont);
    for (const BOOL matchHigh : {FALSE, TRUE})
        for (const bool stacked : {false, true}) {
            SCOPED_TRACE(testing::Message() << (matchHigh ? "match high" : "basic") << (stacked ? ", long names" : ""));
            for (int t = 1; t <= 4; ++t)
                shown.FindTeam(t)->m_Name = stacked ? QStringLiteral("Thursday Night Strike Force %1").arg(t)
                                                    : QStringLiteral("Team %1").arg(t);
            summary.m_WithMatchHigh = matchHigh;
            QImage image = BlankReportPage();
            TextKeepingDc page(image, true);
            summary.GetHeight(page);
            summary.Draw(page, PrintInfo{1, 1});
            EXPECT_EQ(PageFaults(page.painted, TextRule{}), QStringList{});
            EXPECT_EQ(TextsBelowItsHeight(summary, CFontData{}), QStringList{});
        }
}

// Two teams of one club meeting, their names alike up to their last word, at every size from 10 pt to 24 pt:
// the form the table takes (a match a line, a side a line, a name a line; the stretch of its figures) and
// the names it prints, pinned size by size, so that a change to how the table chooses shows here.
TEST_F(ResultSummaryTest, TwoTeamsOfOneClubTakeTheirFormSizeBySize) {
    struct Case {
        int points;
        const char* form;
        const char16_t* first;
        const char16_t* second;
    };
    const Case cases[] = {
        // Where the stored columns hold the names' told-apart forms, a match a line.
        {10, "a match a line at 100 %", u"Harbourside Tenpin\u2026Reds", u"Harbourside\u2026Blues"},
        // Where they do not, a side a line keeps the size chosen, the names whole and the figures at full
        // stretch, before anything condenses.
        {12, "a side a line at 100 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        {14, "a side a line at 100 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        {16, "a side a line at 100 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        // Where even that cannot, the names whole where the figures need not condense for them, or where
        // condensing them gives that room; else cut to the forms that tell them apart.
        {18, "a side a line at 100 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        {20, "a side a line at 100 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        {22, "a side a line at 85 %", u"Harbourside Tenpin Social Club Reds", u"Harbourside Tenpin Social Club Blues"},
        {24, "a side a line at 100 %", u"Harbourside Tenpin\u2026Reds", u"Harbourside Tenpin\u2026Blues"},
    };
    shown.FindTeam(1)->m_Name = QStringLiteral("Harbourside Tenpin Social Club Reds");
    shown.FindTeam(2)->m_Name = QStringLiteral("Harbourside Tenpin Social Club Blues");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        for (CFontData* font :
             {&summary.m_HeaderFont, &summary.m_DetailFont, &summary.m_WinFont, &summary.m_LoseFont}) {
            font->m_Height = static_cast<std::int16_t>(-20 * c.points);
            font->m_PointSize = static_cast<BYTE>(c.points);
            font->m_TextHeight = 0;
        }
        dc.Clear();
        summary.GetHeight(dc);
        summary.Draw(dc, PrintInfo{});
        // The two names of the first match, the lines they and the first match's figures stand on.
        QString printed[2];
        int nameY[2] = {0, 0};
        std::vector<int> figureLines;
        int figureStretch = 0;
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation != DcOperation::TextOut) continue;
            const int y = call.points.front().y();
            // Side A's name is drawn before side B's.
            if (call.text.startsWith(QLatin1String("Harbo"))) {
                const int side = printed[0].isEmpty() ? 0 : 1;
                if (printed[side].isEmpty()) {
                    printed[side] = call.text;
                    nameY[side] = y;
                }
            }
            // The first match's totals: 930 and 800*, a defaulted game among them.
            if (call.text == QLatin1String("930") || call.text == QLatin1String("800*")) {
                figureLines.push_back(y);
                figureStretch = call.state.font.stretch;
            }
        }
        auto hasFigures = [&](int y) { return std::count(figureLines.begin(), figureLines.end(), y) > 0; };
        const QString form = nameY[0] == nameY[1]   ? QStringLiteral("a match a line")
                             : hasFigures(nameY[0]) ? QStringLiteral("a side a line")
                                                    : QStringLiteral("a name a line");
        const QString taken = QStringLiteral("%1 at %2 %").arg(form).arg(figureStretch);
        EXPECT_EQ(taken.toStdString(), c.form);
        EXPECT_EQ(printed[0], QString::fromUtf16(c.first));
        EXPECT_EQ(printed[1], QString::fromUtf16(c.second));
    }
}

}  // namespace
