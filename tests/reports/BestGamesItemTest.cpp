#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureSlotFlags.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CBest.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

std::string Lines(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toStdString();
}

// Two teams of three, three games a match, two rounds played; printed, so at 100 %. The scores of
// round 1 (series in brackets):
//   side A: player 1 200 210 220 (630), player 2 150 160 170 (480), player 3 100 100 100 (300)
//   side B: player 4 220 190 180 (590), player 5 140 140 140 (420), player 6 120 130 110 (360)
// Round 2 has the same line-ups; player 1 bowls 240 in game 1, every other score is 100.
class BestGamesItemTest : public HeadlessUiTest {
protected:
    BestGamesItemTest() {
        shown.m_GamesPerMatch = 3;
        LeagueBuilder(shown).Teams(2, 3).Round(1, {{1, 2}}).Round(2, {{1, 2}});
        shown.m_Printing = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_CurrentRound = 2;
        for (BYTE round : {BYTE(1), BYTE(2)}) LeagueBuilder(shown).RosterLineup(round, 1).Played(round, 1);
        LeagueBuilder(shown)
            .Scores(1, 1, 0, {{200, 210, 220}, {150, 160, 170}, {100, 100, 100}})
            .Scores(1, 1, 1, {{220, 190, 180}, {140, 140, 140}, {120, 130, 110}})
            .Scores(2, 1, 0, {{240, 100, 100}, {100, 100, 100}, {100, 100, 100}})
            .Scores(2, 1, 1, {{100, 100, 100}, {100, 100, 100}, {100, 100, 100}});
        shown.FindFixture(1, 1)->m_DatePlayedA = shown.FindFixture(1, 1)->m_DatePlayedB = CTime(2024, 9, 3, 19, 0, 0);
        shown.FindFixture(2, 1)->m_DatePlayedA = shown.FindFixture(2, 1)->m_DatePlayedB = CTime(2024, 9, 10, 19, 0, 0);
    }

    CRepItem_best* AddBest(WORD count, BYTE game, BYTE twoColumns = 0) {
        if (!shown.m_pCurrentReport) shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::make_unique<CRepForm>());
        auto* item = shown.m_pCurrentReport->m_Items.Emplace<CRepItem_best>();
        item->m_Shown = &shown;
        item->m_NumberToList = count;
        item->m_Game = game;
        item->m_TwoColumns = twoColumns;
        item->m_FromRound = 1;
        item->m_ToRound = 2;
        return item;
    }

    // Lays the report out and draws its pages (or one page alone, as a print of that page does): the
    // texts below the page heading, each as `x,y "text"`, page by page.
    std::vector<QStringList> DrawPages(int onlyPage = 0) {
        RecordingDc dc(true);
        const int pages = LayoutReport(shown, dc);
        std::vector<QStringList> drawn;
        for (int page = 1; page <= pages; ++page) {
            if (onlyPage && page != onlyPage) continue;
            dc.Clear();
            DrawReportPage(shown, dc, PrintInfo{page, pages});
            QStringList texts;
            for (const RecordedCall& call : dc.Calls())
                if (!call.text.isEmpty() && call.points.at(0).y() < -720)
                    texts << QStringLiteral("%1,%2 \"%3\"")
                                 .arg(call.points.at(0).x())
                                 .arg(call.points.at(0).y())
                                 .arg(call.text);
            drawn.push_back(texts);
        }
        return drawn;
    }
    QStringList DrawReport() { return DrawPages().at(0); }

    QStringList Scores(const CRepItem_best& item) {
        QStringList scores;
        for (const CBest& b : item.List())
            scores << (b.m_pPlayer ? QStringLiteral("%1 %2").arg(b.m_Score).arg(b.m_pPlayer->m_Number)
                       : b.m_pTeam ? QStringLiteral("%1 T%2").arg(b.m_Score).arg(b.m_pTeam->m_Number)
                                   : QStringLiteral("-"));
        return scores;
    }

    ShownLeague shown;
};

TEST_F(BestGamesItemTest, ListsKeepTheBestScoresInOrderFirstMetFirst) {
    CRepItem_best& games = *AddBest(5, 1);
    games.Prepare();
    // 220 of player 1 (round 1, side A) is met before player 4's 220 (side B).
    EXPECT_EQ(Lines(Scores(games)), Lines({"240 1", "220 1", "220 4", "210 1", "200 1"}));

    CRepItem_best& series = *AddBest(3, 0);
    series.m_FromRound = series.m_ToRound = 1;
    series.Prepare();
    EXPECT_EQ(Lines(Scores(series)), Lines({"630 1", "590 4", "480 2"}));

    // Fewer scores than N: the rest of the list is empty. A first round after the last lists nothing.
    CRepItem_best& none = *AddBest(2, 0);
    none.m_FromRound = 2;
    none.m_ToRound = 1;
    none.Prepare();
    EXPECT_EQ(Lines(Scores(none)), Lines({"-", "-"}));
}

TEST_F(BestGamesItemTest, TwoColumnsOfFiveMakeThreeRows) {
    AddBest(5, 1, 1);
    const QStringList texts = DrawReport();
    // The page heading and the title, then rows: 1 to 3 on the left, 4 and 5 on the right, "No Data!" in the right half
    // of the third.
    EXPECT_EQ(Lines(texts.mid(2)), Lines({"1052,-1530 \"1\"",       "1296,-1530 \"Forename1 Surname1\"",
                                          "3388,-1530 \"  240\"",   "4284,-1530 \"Sep 10 24\"",
                                          "6380,-1530 \"4\"",       "6624,-1530 \"Forename1 Surname1\"",
                                          "8716,-1530 \"  210\"",   "9612,-1530 \"Sep 03 24\"",
                                          "1052,-1760 \"2\"",       "1296,-1760 \"Forename1 Surname1\"",
                                          "3388,-1760 \"  220\"",   "4284,-1760 \"Sep 03 24\"",
                                          "6380,-1760 \"5\"",       "6624,-1760 \"Forename1 Surname1\"",
                                          "8716,-1760 \"  200\"",   "9612,-1760 \"Sep 03 24\"",
                                          "1052,-1990 \"3\"",       "1296,-1990 \"Forename4 Surname4\"",
                                          "3388,-1990 \"  220\"",   "4284,-1990 \"Sep 03 24\"",
                                          "8416,-1990 \"No Data!\""}));
}

TEST_F(BestGamesItemTest, RowsBeyondTheListSayThereIsNoData) {
    CRepItem_best& best = *AddBest(14, 0, 1);
    best.m_FromRound = best.m_ToRound = 1;
    const QStringList texts = DrawReport();
    // Six series in round 1: rows 1 to 6 hold them on the left, the rest read "No Team Data!" on the left
    // and "No Data!" on the right.
    EXPECT_EQ(texts.filter(QRegularExpression("\"No Team Data!\"$")).size(), 1);
    EXPECT_EQ(texts.filter(QRegularExpression("\"No Data!\"$")).size(), 7);
}

// The rows are copies of their item: a copy that took the item's list along, even for a moment, made
// the largest list a file may ask for (16,383 entries, one row each) hold gigabytes.
TEST_F(BestGamesItemTest, RowsOfTheLongestListCarryNoCopyOfIt) {
    constexpr WORD kLongest = 16383;
    CRepItem_best& best = *AddBest(kLongest, 1);
    PrepareReport(shown, nullptr);
    ASSERT_EQ(best.List().size(), std::size_t{kLongest});
    int rows = 0;
    for (CRepItem* item : shown.m_pCurrentReport->m_Items) {
        auto* row = dynamic_cast<CRepItem_best*>(item);
        if (!row || !row->m_Generated) continue;
        ++rows;
        EXPECT_EQ(row->List().capacity(), 0u) << "row " << row->m_RowIndex;
        if (row->List().capacity() != 0) break;
    }
    EXPECT_EQ(rows, kLongest);

    // A copy of the item in the layout editor takes its settings, not its worked-out list.
    CRepItem_best copy;
    copy.CopyFrom(best);
    EXPECT_EQ(copy.m_NumberToList, kLongest);
    EXPECT_TRUE(copy.List().empty());
}

TEST_F(BestGamesItemTest, TitlesAndTheCurrentRound) {
    CRepItem_best best;
    best.m_Shown = &shown;
    best.m_ToRound = 12;
    EXPECT_EQ(best.TitleText(), "Best 50 Scratch Series by any Bowler  from Round 1 to Round 12.");
    best.m_Teams = TRUE;
    best.m_Game = 1;
    best.m_ScoreKind = 2;
    best.m_NumberToList = 0;
    EXPECT_EQ(best.TitleText(), "Best 0 Over Avg. Game by Team  from Round 1 to Round 12.");
    best.m_Teams = FALSE;
    best.m_Sex = 5;  // read by its low two bits
    best.m_ScoreKind = 1;
    best.m_CurrentRoundOnly = TRUE;
    shown.m_CurrentRound = 7;
    best.Prepare();
    EXPECT_EQ(best.TitleText(), "Best 0 Handicap Game by Female Bowlers  in Round 7.");
    EXPECT_EQ(std::make_pair(best.FirstRound(), best.LastRound()), std::make_pair(WORD(7), WORD(7)));
    // The stored range stays as entered, for when the box is cleared again.
    EXPECT_EQ(std::make_pair(best.m_FromRound, best.m_ToRound), std::make_pair(WORD(1), WORD(12)));
}

TEST_F(BestGamesItemTest, ASubstituteWhoBowledOnlyGameTwoIsOfferedThatGame) {
    CFixture& fixture = *shown.FindFixture(1, 1);
    CPlayer& sub = *shown.m_Players.Emplace<CPlayer>(QStringLiteral("Sam Sub"), WORD(7));
    sub.m_League = &shown;
    fixture.SlotFlags(CFixture::kSideB, 2) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, 1);
    fixture.m_pSubstitute[CFixture::kSideB][1][2] = &sub;
    fixture.SubstituteId(1, CFixture::kSideB, 2) = 7;
    fixture.m_SubstituteScore[1][CFixture::kSideB][2] = 290;
    CRepItem_best& games = *AddBest(2, 1);
    games.m_ToRound = 1;
    games.Prepare();
    EXPECT_EQ(Lines(Scores(games)), Lines({"290 7", "220 1"}));
    // His one game is no series; the regular bowler's series still counts, no flag marking his games.
    CRepItem_best& series = *AddBest(6, 0);
    series.m_ToRound = 1;
    series.Prepare();
    EXPECT_EQ(Lines(Scores(series)), Lines({"630 1", "590 4", "480 2", "420 5", "360 6", "300 3"}));
}

TEST_F(BestGamesItemTest, TeamListsOverAverageTakeTheSidesTeamAverages) {
    CFixture& fixture = *shown.FindFixture(1, 1);
    fixture.m_TeamAverageA = {400, 400, 400, 0, 0};
    fixture.m_TeamAverageB = {500, 500, 500, 0, 0};
    CRepItem_best& best = *AddBest(3, 1);
    best.m_Teams = TRUE;
    best.m_ScoreKind = 2;
    best.m_ToRound = 1;
    best.Prepare();
    // Side A: 450 470 490 less 400; side B: 480 460 430 less 500.
    EXPECT_EQ(Lines(Scores(best)), Lines({"90 T1", "70 T1", "50 T1"}));
    best.m_Game = 0;
    best.Prepare();
    EXPECT_EQ(Lines(Scores(best)), Lines({"210 T1", "-", "-"}));  // side B's -130 is no score to list
}

TEST_F(BestGamesItemTest, TwoItemsKeepTheirOwnListsAcrossPagesAndAPagePrintedAlone) {
    // 36 games in two rounds: the first list's rows 37 to 70 read "No Data!", the last run onto page 2, where
    // the team list follows: series 1410 (team 1, round 1), 1370 (team 2), 1040 (team 1, round 2).
    AddBest(70, 1);
    CRepItem_best& teams = *AddBest(3, 0);
    teams.m_Teams = TRUE;
    const std::vector<QStringList> pages = DrawPages();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList& page2 = pages[1];
    EXPECT_FALSE(page2.filter("\"No Data!\"").isEmpty()) << Lines(page2);
    EXPECT_EQ(page2.filter("\"Team ").size(), 3);
    EXPECT_EQ(page2.filter("Forename").size(), 0);
    EXPECT_TRUE(pages[0].contains("3600,-1530 \"Forename1 Surname1\""));
    EXPECT_TRUE(pages[0].filter("Team ").isEmpty());
    EXPECT_EQ(Lines(Scores(teams)), Lines({"1410 T1", "1370 T2", "1040 T1"}));
    // Page 2 printed alone shows what it shows in the whole job.
    EXPECT_EQ(Lines(DrawPages(2).at(0)), Lines(page2));
}

TEST_F(BestGamesItemTest, HtmlOfTheItemAndItsRows) {
    shown.m_Players.GetAt(0)->m_FullName = QStringLiteral("<b>&");
    AddBest(2, 1);
    PrepareReport(shown, nullptr);
    HtmlWriter html;
    for (CRepItem* item : shown.m_pCurrentReport->m_Items) item->WriteHTML(html);
    const std::string cell = "<font face='Arial'><font color='#000000'>";
    const std::string end = "</font></font></td>\n";
    EXPECT_EQ(html.Html().toStdString(),
              "<div align=center>\n" + cell +
                  "Best 2 Scratch Game by any Bowler  from Round 1 to Round 2.</font></font></div>\n" +
                  "<center><table width=60%>\n<tr>\n<td align=right>" + cell + "1" + end + "<td align=left>" + cell +
                  "&lt;b&gt;&amp;" + end + "<td align=right>" + cell + "  240" + end + "<td align=right>" + cell +
                  "Sep 10 24" + end + "</tr>\n<tr>\n<td align=right>" + cell + "2" + end + "<td align=left>" + cell +
                  "&lt;b&gt;&amp;" + end + "<td align=right>" + cell + "  220" + end + "<td align=right>" + cell +
                  "Sep 03 24" + end + "</tr>\n</TABLE></CENTER>\n");
}

}  // namespace
