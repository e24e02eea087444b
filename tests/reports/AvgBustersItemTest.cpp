/*
 * Checks how a ranking of bowlers by average-buster points is drawn and written to HTML. The
 * fixture holds a league of five bowlers and one report item pointing at it; a test sets the
 * item's options or the bowlers' data, prepares the item, measures it and draws it on a recording
 * context, then compares texts and positions exactly. Heights and y values are negative down the
 * page. Html() does no preparing of its own, so it shows what the last Prepare() found.
 */
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "league/CPlayer.h"
#include "platform/RecordingDc.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"

namespace {

// One arg() call fills both %1 markers, so Name(2) is "Forename2 Surname2" and no two bowlers
// share a text to search for.
QString Name(int number) {
    return QStringLiteral("Forename%1 Surname%1").arg(number);
}

// Five bowlers whose season points rank them P2 (30), P4 (20), P1 (12), P5 (7), P3 (-5), and whose
// current-round points rank them the other way round.
class AvgBustersTest : public ::testing::Test {
protected:
    AvgBustersTest() {
        LeagueBuilder(shown).Teams(1, 5);
        shown.m_Printing = TRUE;
        shown.m_CurrentRound = 4;
        const int season[] = {12, 30, -5, 20, 7};
        for (int i = 0; i < 5; ++i) {
            shown.m_Players[i]->m_AverageBusterPoints = season[i];
            // Negating the season points gives -12, -30, 5, -20 and -7, so the round order is P3,
            // P5, P1, P4, P2, and a mix-up of the two rankings shows at once.
            shown.m_Players[i]->m_RoundAverageBusterPoints = -season[i];
        }
        item.m_Shown = &shown;
        item.m_Y = -1000;
    }

    void Draw() {
        item.Prepare();
        item.GetHeight(dc);
        // Clearing after the measuring leaves only this drawing's texts to be counted and located.
        dc.Clear();
        item.Draw(dc, PrintInfo{1, 1});
    }
    QString Html() {
        HtmlWriter html;
        item.WriteHTML(html);
        return html.Html();
    }

    // Declared ahead of the item that keeps a pointer to it, so the league is destroyed after the
    // item.
    ShownLeague shown;
    CRepItem_AvgBusters item;
    RecordingDc dc{true};
};

TEST_F(AvgBustersTest, FiveShownTakeThreeLinesTheLastWithItsLeftEntryOnly) {
    item.m_NumberToList = 5;
    Draw();
    EXPECT_EQ(item.m_ShownCount, 5);
    // The title (115 % of 200) and three lines.
    EXPECT_EQ(item.GetHeight(dc), -230 - 3 * 230);
    const QString title = QStringLiteral("Top Average Busters");
    EXPECT_EQ(WhereDrawn(dc, title), QPoint(5760 - RecordedWidth(title) / 2, -1000));
    EXPECT_EQ(WhereDrawn(dc, Name(2)), QPoint(1440, -1230));
    // Points end at a right edge, 5040 for the left entry and 10080 for the right. Two characters
    // of 100 each start 200 before it.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("30")), QPoint(5040 - 200, -1230));
    EXPECT_EQ(WhereDrawn(dc, Name(4)), QPoint(6480, -1230));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("20")), QPoint(10080 - 200, -1230));
    EXPECT_EQ(WhereDrawn(dc, Name(1)), QPoint(1440, -1460));
    EXPECT_EQ(WhereDrawn(dc, Name(5)), QPoint(6480, -1460));
    EXPECT_EQ(WhereDrawn(dc, Name(3)), QPoint(1440, -1690));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("-5")), QPoint(5040 - 200, -1690));
    // The title, five names and five points.
    EXPECT_EQ(DrawnTexts(dc).size(), 11u);
}

TEST_F(AvgBustersTest, NothingToListIsTheTitleAloneAndOneShownIsOneBuster) {
    item.m_NumberToList = 0;
    Draw();
    EXPECT_EQ(item.GetHeight(dc), -230);
    ASSERT_EQ(DrawnTexts(dc).size(), 1u);
    EXPECT_EQ(DrawnTexts(dc)[0].text, "Top Average Buster");
    EXPECT_FALSE(Html().contains(QStringLiteral("<TABLE")));

    item.m_NumberToList = 1;
    Draw();
    EXPECT_EQ(item.GetHeight(dc), -460);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Top Average Buster")).y(), -1000);
    EXPECT_EQ(WhereDrawn(dc, Name(2)), QPoint(1440, -1230));

    // More asked for than the ranking places: the placed ones only (robots and resigned bowlers are not).
    shown.m_Players[0]->m_RobotNumber = 1;
    shown.m_Players[4]->m_Status |= PlayerStatus::Resigned;
    // With P1 and P5 out of the ranking, P2, P4 and P3 remain, so asking for 100 shows 3.
    item.m_NumberToList = 100;
    Draw();
    EXPECT_EQ(item.m_ShownCount, 3);
}

TEST_F(AvgBustersTest, TheRoundFlagDrawsTheRoundWhileTheHtmlListsTheSeason) {
    item.m_NumberToList = 2;
    item.m_CurrentRoundOnly = TRUE;
    Draw();
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Top Average Busters for Round 4")).y(), -1000);
    // Round points: P3 5, P5 -7.
    EXPECT_EQ(WhereDrawn(dc, Name(3)), QPoint(1440, -1230));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("5")), QPoint(5040 - 100, -1230));
    EXPECT_EQ(WhereDrawn(dc, Name(5)), QPoint(6480, -1230));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("-7")).y(), -1230);

    const QString cell = QStringLiteral("<font face='Arial'><font color='#000000'>%1</font></font>");
    auto row = [&](int points, int number) {
        return QStringLiteral("<TR><td align=right>") + cell.arg(points) + "</td>\n<td align=left>" +
               cell.arg(Name(number)) + "</td>\n</TR>";
    };
    // The flag is still set here, yet the expected title names no round and the rows are the
    // season's first two, P2 with 30 and P4 with 20.
    const QString expected = QStringLiteral(
                                 "<div align=center>\n<font face='Arial'><font color='#000000'>"
                                 "Top Average Busters</font></font></div>\n"
                                 "<CENTER><TABLE WIDTH=\"50%\">\n") +
                             row(30, 2) + row(20, 4) + "</TABLE></CENTER>\n";
    EXPECT_EQ(Html(), expected);
}

TEST_F(AvgBustersTest, APlaceNobodyHoldsShowsNone) {
    // At -400 points P3 has no season place; the round ranking still places five.
    shown.m_Players[2]->m_AverageBusterPoints = -400;
    item.m_NumberToList = 5;
    Draw();
    EXPECT_EQ(item.m_ShownCount, 5);
    // The fifth entry falls on the third line at the left: -1000 less the title and two lines of
    // 230 is -1690.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("None")), QPoint(1440, -1690));
    // WhereDrawn gives (-1, -1) for a text that was not drawn.
    EXPECT_EQ(WhereDrawn(dc, Name(3)), QPoint(-1, -1));
    const QString html = Html();
    EXPECT_TRUE(
        html.contains(QStringLiteral(">?</font></font></td>\n<td align=left><font face='Arial'><font "
                                     "color='#000000'>None</font></font></td>\n</TR></TABLE>")));
}

TEST_F(AvgBustersTest, WhatPreparationFoundIsWhatEveryOutputShows) {
    item.m_NumberToList = 2;
    shown.m_Players[1]->m_FullName = QStringLiteral("<b>&");
    item.Prepare();
    // Another item ranks after this one's preparation, and the points change before the drawing.
    for (CPlayer* p : shown.m_Players) {
        p->m_AvgBusterPosition = 0;
        p->m_AverageBusterPoints = 0;
    }
    // The steps are called one by one because the fixture's Draw() would prepare again and rank
    // the zeroed points.
    item.GetHeight(dc);
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("<b>&")), QPoint(1440, -1230));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("30")).y(), -1230);
    const QString html = Html();
    EXPECT_TRUE(html.contains(QStringLiteral(">&lt;b&gt;&amp;<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">30<")));
}

}  // namespace
