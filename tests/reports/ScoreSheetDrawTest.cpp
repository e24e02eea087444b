// The recap score sheet drawn: lanes, names, marks, both layouts, its height, and pages rendered.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DrawnTexts.h"
#include "ReportTestSupport.h"
#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

// Six teams of three plus a BYE team, both competitions, three games; round 13 of 18 waits, with the
// BYE match first.
class ScoreSheetDrawTest : public HeadlessUiTest {
protected:
    ScoreSheetDrawTest() {
        shown.m_Printing = TRUE;
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_GamesPerMatch = 3;
        shown.m_LeagueName = QStringLiteral("Riverside");
        LeagueBuilder b(shown);
        b.Teams(6, 3).ByeTeam();
        b.Round(13, {{7, 1}, {2, 3}, {4, 5}}).Round(14, {{6, 1}, {3, 2}, {5, 4}});
        shown.m_NumRounds = 18;
        shown.m_StartLane = 1;
        for (CPlayer* p : shown.m_Players) p->m_Handicap = 10 + p->m_Number;
        for (CFixture* f : shown.m_Fixtures) f->m_DateDue = CTime(2025, 4, 3, 19, 30, 0);
        match = shown.FindFixture(13, 2);
        sheet = std::make_unique<CRepItem_ScoreSheet>(&shown);
        sheet->m_pFixture = match;
        sheet->m_ByeMatchesBefore = 1;
        sheet->m_X = 720;
        sheet->m_Y = -720;
        sheet->m_Generated = TRUE;
    }
    QStringList Draw() {
        dc.Clear();
        sheet->GetHeight(dc);
        dc.Clear();
        sheet->Draw(dc, PrintInfo{});
        return dc.Texts();
    }
    // The recap display showing the match's sheet alone, a copy of `sheet`, one sheet a page.
    void ShowOneSheetAPage() {
        auto& sheets = shown.DisplayItems(DisplayMode::RecapSheets);
        sheets.RemoveAll();
        auto* s = sheets.Emplace<CRepItem_ScoreSheet>(&shown);
        s->CopyFrom(*sheet);
        s->m_Generated = TRUE;
        s->m_pFixture = match;
        s->m_SheetsPerPage = 1;
    }
    // The team headings ("Lane 1  …") of one page of the recap display laid out in `pages`, which prints under
    // the sheet's title with every point on the paper.
    QStringList DrawnPageHeadings(int page, int pages) {
        SCOPED_TRACE(page);
        dc.Clear();
        DrawRecapSheetsPage(shown, dc, PrintInfo{page, pages});
        for (const RecordedCall& call : dc.Calls()) {
            for (const QPoint& p : call.points) EXPECT_GE(p.y(), -15840) << call.text.toStdString();
            if (call.operation == DcOperation::TextOut) {
                EXPECT_GE(call.points[0].y() - 230, -15840);
            }
        }
        const QStringList texts = dc.Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Round 13/18")));
        return texts.filter(QRegularExpression(QStringLiteral("^Lane ")));
    }

    ShownLeague shown;
    RecordingDc dc{true};
    CFixture* match = nullptr;
    std::unique_ptr<CRepItem_ScoreSheet> sheet;
};

TEST_F(ScoreSheetDrawTest, NameColumnWidthsByGames) {
    const int sideBySide[] = {3480, 2940, 2400, 1860};
    const int stacked[] = {4140, 3492, 3060, 3204};
    const int units[] = {1080, 864, 720, 576};
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(CRepItem_ScoreSheet::SideBySideNameWidth(g), sideBySide[g - 1]) << g;
        EXPECT_EQ(CRepItem_ScoreSheet::StackedNameWidth(g), stacked[g - 1]) << g;
        EXPECT_EQ(CRepItem_ScoreSheet::StackedColumnUnit(g), units[g - 1]) << g;
    }
}

TEST_F(ScoreSheetDrawTest, AByeMatchEarlierInTheRoundMovesTheLanesDownAPair) {
    const QStringList texts = Draw();
    EXPECT_TRUE(texts.contains(QStringLiteral("Round 13/18  Lanes 1/2")));
    sheet->m_OverrideLane = 7;
    EXPECT_TRUE(Draw().contains(QStringLiteral("Round 13/18  Lanes 7/8")));
    sheet->m_SideBySide = 0;
    const QStringList stacked = Draw();
    EXPECT_TRUE(stacked.contains(QStringLiteral("Lane 7  Team 2")));
    EXPECT_TRUE(stacked.contains(QStringLiteral("Lane 8  Team 3")));
    EXPECT_TRUE(stacked.contains(QStringLiteral("Round 13/18")));
}

TEST_F(ScoreSheetDrawTest, APairOutsideTheLaneTablePrintsAQuestionMark) {
    sheet->m_ByeMatchesBefore = 5;
    EXPECT_TRUE(Draw().contains(QStringLiteral("Round 13/18  Lanes ?/?")));
}

TEST_F(ScoreSheetDrawTest, FilledInNamesAreTheRosterWithHandicapsAndAverages) {
    sheet->m_FillInNames = TRUE;
    const QStringList texts = Draw();
    for (const char* name : {"Forename4 Surname4", "Forename5 Surname5", "Forename6 Surname6", "Forename7 Surname7",
                             "Forename8 Surname8", "Forename9 Surname9"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(texts.contains(QStringLiteral("14")));  // player 4's handicap
    EXPECT_TRUE(texts.contains(QStringLiteral("Hcp")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Avg")));
    // No cut-off round: no "e" before an average.
    for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QLatin1Char('e'))) << qPrintable(t);
}

TEST_F(ScoreSheetDrawTest, EnteringAverageMarkBeforeTheCutOffRound) {
    sheet->m_FillInNames = TRUE;
    CPlayer* p = shown.FindPlayer(4);
    p->m_EnteringAverage = 1650;
    p->m_EnteringAverageStored = 1650;
    shown.m_GamesWithEnteringAverage = 9;
    shown.m_EnteringAverageCutoffRound = 15;
    shown.m_RecapSheetRound = 13;
    const QStringList before = Draw();
    const bool marked = std::any_of(before.begin(), before.end(), [](const QString& t) { return t.startsWith('e'); });
    shown.m_RecapSheetRound = 15;
    const QStringList after = Draw();
    const bool markedAfter =
        std::any_of(after.begin(), after.end(), [](const QString& t) { return t.startsWith('e'); });
    EXPECT_EQ(marked, p->GetEnteringAverage(FALSE) != 0);
    EXPECT_FALSE(markedAfter);
}

TEST_F(ScoreSheetDrawTest, ASideThatHasBowledShowsMatchPlayedInEveryLayout) {
    match->m_PlayedA = 1;
    for (BYTE sideBySide : {1, 0}) {
        sheet->m_SideBySide = sideBySide;
        const QStringList texts = Draw();
        EXPECT_EQ(texts.count(QStringLiteral("Match Played")), 1);
        EXPECT_EQ(texts.count(QStringLiteral("Signed")), 1);
    }
}

TEST_F(ScoreSheetDrawTest, ScratchOnlyLeagueHasTwoTotalRowsAndOneNameCell) {
    shown.m_HandicapLeague = FALSE;
    QStringList texts = Draw();
    EXPECT_FALSE(texts.contains(QStringLiteral("Hcp")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Total Hcp")));
    EXPECT_EQ(texts.count(QStringLiteral("Points Scr")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Pts")), 2);
    sheet->m_SideBySide = 0;
    texts = Draw();
    EXPECT_EQ(texts.count(QStringLiteral("Pts SCR")), 2);
}

TEST_F(ScoreSheetDrawTest, StackedHatchesTheCellsThatDoNotApply) {
    sheet->m_SideBySide = 0;
    Draw();
    int hatched = 0;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::FillRect && call.fillBrush.style == BrushStyle::DiagonalCross) ++hatched;
    EXPECT_EQ(hatched, 2 * 3 * 2);  // three rows of two cells, for each team
}

TEST_F(ScoreSheetDrawTest, LastRoundPrintsNoOpponentsAndOpponentsLineOtherwise) {
    sheet->m_PrintNextOpponents = 1;
    // Team 2 is side B of round 14's second match (lanes 3 and 4), team 3 its side A.
    QStringList texts = Draw();
    EXPECT_TRUE(texts.contains(QStringLiteral("Opponents next round: Team 3 - Lane 3 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Opponents next round: Team 2 - Lane 4 ")));
    match->m_Round = 18;
    texts = Draw();
    EXPECT_TRUE(texts.filter(QStringLiteral("Opponents")).isEmpty());
}

// A team whose next match is against the BYE team has no lanes to go to: the line names the BYE team alone.
TEST_F(ScoreSheetDrawTest, NextOpponentsAgainstTheByeTeamShowNoLane) {
    sheet->m_PrintNextOpponents = 1;
    // Round 14: team 2 plays team 3; the BYE team plays team 2 instead.
    CFixture* next = shown.FindFixture(14, 2);
    ASSERT_NE(next, nullptr);
    next->m_TeamA = 7;
    const QString bye = shown.FindTeam(7)->m_Name;
    const QStringList opponents = Draw().filter(QStringLiteral("Opponents next round: "));
    EXPECT_TRUE(opponents.contains(QStringLiteral("Opponents next round: ") + bye))
        << opponents.join(u'|').toStdString();
    EXPECT_TRUE(opponents.filter(bye + QStringLiteral(" - Lane")).isEmpty()) << opponents.join(u'|').toStdString();
}

// Teams whose long names differ only in their last letter: the half's room cuts the opponent's name in its
// middle, keeping the letter that tells it from the others, and the lane whole.
TEST_F(ScoreSheetDrawTest, NextOpponentsOfOneNightAreToldApart) {
    for (int t = 0; t < 6; ++t)
        shown.m_Teams[t]->m_Name =
            QStringLiteral("Thursday Night Strike Force of the Eastbridge League %1").arg(QChar(u'A' + t));
    sheet->m_PrintNextOpponents = 1;
    const QStringList opponents = Draw().filter(QStringLiteral("Opponents next round: "));
    ASSERT_EQ(opponents.size(), 2);
    for (const auto& [opponent, lane] : {std::pair{u'C', 3}, std::pair{u'B', 4}}) {
        const QString end = QStringLiteral("%1 - Lane %2 ").arg(QChar(opponent)).arg(lane);
        const QStringList line = opponents.filter(end);
        ASSERT_EQ(line.size(), 1) << end.toStdString() << " in " << opponents.join(u'|').toStdString();
        EXPECT_TRUE(line.front().startsWith(QStringLiteral("Opponents next round: Thursday")));
        EXPECT_TRUE(line.front().endsWith(end));
        EXPECT_TRUE(line.front().contains(QChar(u'\u2026')));
    }
}

TEST_F(ScoreSheetDrawTest, PrefilledHalfPlayedSheetLeavesTheMatchAsItWas) {
    shown.m_TeamHandicap = TRUE;
    sheet->m_PrintTeamAverage = TRUE;
    sheet->m_FillInNames = TRUE;
    match->m_PlayedA = 1;
    const QByteArray before = StoreRecord(*match);
    const QStringList texts = Draw();
    EXPECT_EQ(StoreRecord(*match), before);
    EXPECT_EQ(texts.filter(QStringLiteral(" [Avg ")).size(), 2);
}

TEST_F(ScoreSheetDrawTest, HeightHoldsEveryRowOfBothLayouts) {
    sheet->m_PrintNextOpponents = 1;
    sheet->m_PrintLanes = 1;
    sheet->m_FillInNames = TRUE;
    shown.m_OfficerTeams = {2, 0};
    for (BYTE sideBySide : {1, 0}) {
        sheet->m_SideBySide = sideBySide;
        const int height = sheet->GetHeight(dc);
        const QStringList texts = Draw();
        int lowest = 0;
        for (const RecordedCall& call : dc.Calls()) {
            for (const QPoint& p : call.points) lowest = std::min(lowest, p.y());
            if (call.operation == DcOperation::TextOut) lowest = std::min(lowest, call.points[0].y() - 230);
        }
        EXPECT_GE(lowest, -720 + height) << int(sideBySide);
        EXPECT_TRUE(texts.contains(QStringLiteral("Secretary on lane 1 ")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Treasurer's lane unknown")));
    }
}

// The title's texts as drawn, in the header font: the date, the league and the round, by their text.
struct TitleTexts {
    QPoint date, league, round;
    QString leagueText;
    int dateWidth = 0, roundWidth = 0, leagueWidth = 0;
};

// The title gives way by rows, never by cutting the date or the round: at the style's font all three share
// one row; with a league's name too long to keep whole between the date and the round, and with the header
// font at 24 pt, the league's name takes a row of its own above them, whole; the date and the round stay
// whole and a blank apart, and the grid starts below the title's last row.
TEST_F(ScoreSheetDrawTest, TheTitleGivesTheLeaguesNameARowOfItsOwnBeforeCuttingIt) {
    const QString longName = QStringLiteral(
        "The Eastbridge and Harbourside Thursday Evening Mixed Handicap League of the Tenpin Bowling Clubs");
    struct Case {
        QString league;
        int headerHeight;  // twips, as the style's font stores it
        bool ownRow;
    };
    const Case cases[] = {{QStringLiteral("Riverside"), 0, false},
                          {longName, 0, true},
                          {QStringLiteral("Riverside"), -480, true},
                          {QStringLiteral("Eastbridge Thursday Evening Mixed League"), -480, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league.toStdString() + " " + std::to_string(c.headerHeight));
        shown.m_LeagueName = c.league;
        if (c.headerHeight != 0) sheet->m_HeaderFont.m_Height = c.headerHeight;
        sheet->m_SideBySide = 0;
        const QStringList texts = Draw();
        const QString date = QStringLiteral("03 Apr 25  07:30 PM");
        ASSERT_TRUE(texts.contains(date));
        ASSERT_TRUE(texts.contains(QStringLiteral("Round 13/18")));
        TitleTexts title;
        int gridTop = 0;
        int blank = 0;
        RecordingDc measuring{true};
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation != DcOperation::TextOut) continue;
            measuring.SelectFont(call.state.font);
            const int width = measuring.GetTextExtent(call.text).width();
            if (call.text == date) {
                title.date = call.points[0];
                title.dateWidth = width;
                blank = measuring.GetTextExtent(QStringLiteral(" ")).width();
            } else if (call.text == QStringLiteral("Round 13/18")) {
                title.round = call.points[0];
                title.roundWidth = width;
            } else if (call.text.startsWith(c.league.left(3))) {
                title.league = call.points[0];
                title.leagueText = call.text;
                title.leagueWidth = width;
            } else if (call.text.startsWith(QStringLiteral("Lane ")) && gridTop == 0) {
                gridTop = call.points[0].y();
            }
        }
        EXPECT_EQ(title.leagueText, c.league);
        EXPECT_EQ(title.date.y(), title.round.y());
        EXPECT_GE(title.round.x() - (title.date.x() + title.dateWidth), blank);
        EXPECT_EQ(title.league.y() > title.date.y(), c.ownRow);
        if (!c.ownRow) {
            EXPECT_GE(title.league.x() - (title.date.x() + title.dateWidth), blank);
            EXPECT_GE(title.round.x() - (title.league.x() + title.leagueWidth), blank);
        }
        EXPECT_LT(gridTop, title.date.y());
        EXPECT_GE(title.league.x(), 720);
        EXPECT_LE(title.round.x() + title.roundWidth, 720 + 10080);
    }
}

// At a header font so large that the title's date and time are wider than the sheet, they are condensed; where
// even that is too wide, the time takes a row of its own below the date. Each stays whole and on the paper, the
// round too. Before, the date was drawn whole as it stood and ran past the right edge.
TEST_F(ScoreSheetDrawTest, TheTitlesDateGivesWayRatherThanRunOffThePaper) {
    shown.m_LeagueName = QStringLiteral("Riverside");
    sheet->m_SideBySide = 0;
    struct Case {
        int headerHeight;
        QStringList texts;  // the title's date and round, top to bottom
    };
    const Case cases[] = {
        {-1200, {QStringLiteral("03 Apr 25  07:30 PM"), QStringLiteral("Round 13/18")}},
        {-1440, {QStringLiteral("03 Apr 25"), QStringLiteral("07:30 PM"), QStringLiteral("Round 13/18")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerHeight);
        sheet->m_HeaderFont.m_Height = c.headerHeight;
        Draw();
        RecordingDc measuring{true};
        int above = 0;
        for (const QString& text : c.texts) {
            SCOPED_TRACE(text.toStdString());
            const auto& calls = dc.Calls();
            const auto call = std::find_if(calls.begin(), calls.end(), [&](const RecordedCall& recorded) {
                return recorded.operation == DcOperation::TextOut && recorded.text == text;
            });
            ASSERT_NE(call, calls.end());
            measuring.SelectFont(call->state.font);
            const QPoint at = call->points[0];
            EXPECT_GE(at.x(), 720);
            EXPECT_LE(at.x() + measuring.GetTextExtent(text).width(), 720 + 10080);
            if (above != 0) {
                EXPECT_LT(at.y(), above);
            }
            above = at.y();
        }
    }
}

// Side by side at a header font whose half of the sheet cannot hold a team's name in a form no other team
// of the league has, the sheet is stacked: the heading names every team told apart, its lane before it.
TEST_F(ScoreSheetDrawTest, AHeadingTooNarrowToTellTeamsApartStacksTheSheet) {
    for (int t = 0; t < 6; ++t)
        shown.m_Teams[t]->m_Name = QStringLiteral("Thursday Night Strike Force %1").arg(QChar(u'A' + t));
    sheet->m_SideBySide = 1;
    sheet->m_HeaderFont.m_Height = -480;
    const QStringList large = Draw();
    EXPECT_TRUE(large.contains(QStringLiteral("Round 13/18")));
    for (const QChar team : {u'B', u'C'}) {
        const QStringList heading = large.filter(QStringLiteral("Lane "));
        EXPECT_TRUE(std::any_of(heading.begin(), heading.end(), [&](const QString& text) {
            return text.endsWith(team) && text.contains(u'T');
        })) << heading.join(u'|').toStdString();
    }
}

// Side by side, a team's name too long to stand whole before the heading row's captions, even condensed,
// takes a row of its own across its half rather than be cut; the sheet stays side by side, and a name too
// long even for its half prints the sheet stacked, whole on a row across the sheet.
TEST_F(ScoreSheetDrawTest, ASideBySideHeadingTakesARowOfItsOwnAcrossItsHalfBeforeItIsCut) {
    sheet->m_SideBySide = 1;
    sheet->m_FillInNames = TRUE;
    struct Case {
        QString name;
        bool sideBySide;
    };
    const Case cases[] = {
        {QStringLiteral("Thursday Night Strike Force B"), true},
        {QStringLiteral("The Eastbridge and Harbourside District Veterans' Tenpin Bowling Club North"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        shown.FindTeam(match->m_TeamA)->m_Name = c.name;
        const QStringList texts = Draw();
        EXPECT_EQ(texts.contains(QStringLiteral("Round 13/18  Lanes 1/2")), c.sideBySide);
        const QString heading = c.sideBySide ? c.name : QStringLiteral("Lane 1  ") + c.name;
        EXPECT_TRUE(texts.contains(heading)) << texts.join(u'|').toStdString();
    }
}

// A sheet whose grid fits a page but whose note below it does not runs on: the grid prints on the first
// page and the note from the top of the second, every line of both inside the margins.
TEST_F(ScoreSheetDrawTest, ASheetTallerThanAPageRunsItsNoteOnToTheNextPage) {
    sheet->m_PlayerLines = 25;
    sheet->m_PrintNote = 1;
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << QStringLiteral("Note line %1").arg(i);
    sheet->m_pNote->m_Text = lines.join(QStringLiteral("\r\n"));
    ShowOneSheetAPage();
    const int pages = LayoutRecapSheets(shown, dc);
    ASSERT_EQ(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        dc.Clear();
        DrawRecapSheetsPage(shown, dc, PrintInfo{page, pages});
        const QStringList texts = dc.Texts();
        EXPECT_EQ(texts.contains(QStringLiteral("Total Scr")), page == 1);
        EXPECT_EQ(texts.contains(QStringLiteral("Note line 40")), page == 2);
        int highest = -16560;
        for (const RecordedCall& call : dc.Calls())
            if (call.operation == DcOperation::TextOut) {
                EXPECT_GE(call.points[0].y() - 230, -15840) << call.text.toStdString();
                highest = std::max(highest, call.points[0].y());
            }
        EXPECT_LE(highest, -720);
        EXPECT_GT(highest, -1440);
    }
}

// A stacked sheet whose grid alone is taller than a page prints its first team on the sheet's page and its
// second, under the title again, at the top of the next: each team's heading once, every rule and text on
// the paper.
TEST_F(ScoreSheetDrawTest, AStackedGridTallerThanAPageRunsItsSecondTeamOnUnderTheTitle) {
    sheet->m_SideBySide = 0;
    sheet->m_PlayerLines = 20;
    ShowOneSheetAPage();
    const int pages = LayoutRecapSheets(shown, dc);
    ASSERT_EQ(pages, 2);
    QStringList headings;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lanes = DrawnPageHeadings(page, pages);
        ASSERT_EQ(lanes.size(), 1) << lanes.join(u'|').toStdString();
        headings << lanes.front();
    }
    EXPECT_NE(headings[0], headings[1]);
}

// A grid too long for two pages (the most lines the style's box takes) splits over as many as it needs, laid
// out once and drawn page by page: every page under the title again, each team's heading on every page its
// block goes on to, each team's total rows once, after its last line, and every rule and text on the paper.
TEST_F(ScoreSheetDrawTest, AGridLongerThanTwoPagesSplitsOverAsManyAsItNeeds) {
    sheet->m_PlayerLines = 255;
    for (const BYTE sideBySide : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(sideBySide));
        sheet->m_SideBySide = sideBySide;
        ShowOneSheetAPage();
        const int pages = LayoutRecapSheets(shown, dc);
        // 255 lines of 286 twips a team: some 5 pages each.
        EXPECT_GE(pages, 10);
        int totals = 0;
        QStringList headings;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lanes = DrawnPageHeadings(page, pages);
            EXPECT_FALSE(lanes.isEmpty()) << page;
            headings << lanes;
            totals += static_cast<int>(dc.Texts().count(QStringLiteral("Total Scr")));
        }
        EXPECT_EQ(totals, 2);
        headings.removeDuplicates();
        EXPECT_EQ(headings.size(), 2) << headings.join(u'|').toStdString();
    }
}

// Stacked, a total row's text and its label too wide together for a row across the sheet ("Signed" and "Total
// Scr" in bowler lines of 88 points, each character half its size wide here) put the text whole on a row of its
// own above the label's, and the sheet says it took that form; at 72 points the two share their row and it says
// not. Every page of the split grid is read, each team's pair on the page its total row stands on.
TEST_F(ScoreSheetDrawTest, AStackedTotalTextTooWideBesideItsLabelTakesARowOfItsOwnAbove) {
    sheet->m_SideBySide = 0;
    struct Case {
        int points;
        bool ownRow;
    };
    for (const Case c : {Case{72, false}, Case{88, true}}) {
        SCOPED_TRACE(c.points);
        sheet->m_NameFont.m_Height = -20 * c.points;
        ShowOneSheetAPage();
        const int pages = LayoutRecapSheets(shown, dc);
        const auto* shownSheet =
            dynamic_cast<const CRepItem_ScoreSheet*>(shown.DisplayItems(DisplayMode::RecapSheets).GetHead());
        ASSERT_NE(shownSheet, nullptr);
        int pairs = 0;
        for (int page = 1; page <= pages; ++page) {
            dc.Clear();
            DrawRecapSheetsPage(shown, dc, PrintInfo{page, pages});
            std::vector<int> texts;
            std::vector<int> labels;
            for (const RecordedCall& call : dc.Calls()) {
                if (call.text == QStringLiteral("Signed")) texts.push_back(call.points[0].y());
                if (call.text == QStringLiteral("Total Scr")) labels.push_back(call.points[0].y());
            }
            ASSERT_EQ(texts.size(), labels.size()) << page;
            std::sort(texts.begin(), texts.end());
            std::sort(labels.begin(), labels.end());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (c.ownRow) {
                    EXPECT_GT(texts[i], labels[i]) << page;
                } else {
                    EXPECT_EQ(texts[i], labels[i]) << page;
                }
            }
            pairs += static_cast<int>(texts.size());
        }
        EXPECT_EQ(pairs, 2);
        EXPECT_EQ(shownSheet->TextOwnRowTaken(), c.ownRow);
    }
}

// Draws the recap display's first page into an image, kept in the build folder when pages are asked for.
void RenderRecapPage(ShownLeague& shown, const char* file) {
    const int pages = RenderPageToPng(file, [&](ReportDc& dc) {
        const int n = LayoutRecapSheets(shown, dc);
        DrawRecapSheetsPage(shown, dc, PrintInfo{1, n});
        return n;
    });
    EXPECT_GE(pages, 1);
}

TEST_F(ScoreSheetDrawTest, RecapPagesRenderInBothLayouts) {
    for (BYTE sideBySide : {1, 0}) {
        shown.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
        for (BYTE m : {2, 3}) {
            auto* s = shown.DisplayItems(DisplayMode::RecapSheets).Emplace<CRepItem_ScoreSheet>(&shown);
            s->CopyFrom(*sheet);
            s->m_Generated = TRUE;
            s->m_pFixture = shown.FindFixture(13, m);
            s->m_FillInNames = TRUE;
            s->m_PrintNextOpponents = 1;
            s->m_SideBySide = sideBySide;
            s->m_SheetsPerPage = 2;
        }
        RenderRecapPage(shown, sideBySide ? "recap-side-by-side.png" : "recap-stacked.png");
    }
}

}  // namespace
