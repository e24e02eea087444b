#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "DrawnTexts.h"
#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "evaluation/Awards.h"
#include "evaluation/Rankings.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "platform/RecordingDc.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/stats/AwardsListLayout.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"

namespace {

const QString kCell = QStringLiteral("<font face='Arial'><font color='#000000'>%1</font></font>");

QString Left(const QString& text) {
    return QStringLiteral("<td align=left>") + kCell.arg(text) + "</td>\n";
}
QString Right(const QString& text) {
    return QStringLiteral("<td align=right>") + kCell.arg(text) + "</td>\n";
}
QString BoldLeft(const QString& text) {
    return QStringLiteral("<td align=left><b>") + kCell.arg(text) + "</b></td>\n";
}
// The table's title in the bold header font the tests give the item.
const QString kBoldTitle = QStringLiteral(
    "<P><div align=center>\n<font face='Arial'><font color='#000000'><b>\nAwards</font></font></b>\n</div>\n</P>");

// Two teams of two in a handicap league at round 12: Ann Archer and "<b>&" (female) on team 1, Cy Dent
// and Di Eve on team 2. Round 2's match was bowled by team 1 on Tuesday 10 March 2026 and by team 2 the
// day after. Award categories: 1 "High Game", 2 "A & B", 3 "Manual Prize" (given by hand), 7 "Unwon".
// Issued, in the award list's order (category, then round):
//   a  High Game     Ann     round 2  250 in game 2, average 180
//   h  High Game     Cy      round 4  255 in game 1, average 170
//   b  High Game     Ann     round 5  280 in game 1, average 182
//   c  High Game     Ann     round 9  260 in game 3, average 185
//   d  A & B         <b>&    round 2  610 series, average 190
//   e  Manual Prize  Cy      round 2  no game
//   f  Manual Prize  Di      round 2  game 2
//   g  (category 9, removed) Cy round 3, match 7 (no such match)
class AwardsItemsTest : public ::testing::Test {
protected:
    AwardsItemsTest() {
        LeagueBuilder b(shown);
        b.Teams(2, 2).Round(2, {{1, 2}}).Round(3, {{2, 1}}).RosterLineup(2, 1).Played(2, 1);
        shown.m_HandicapLeague = TRUE;
        shown.m_CurrentRound = 12;
        shown.m_Printing = TRUE;
        const char* names[] = {"Ann Archer", "<b>&", "Cy Dent", "Di Eve"};
        for (int i = 0; i < 4; ++i) shown.m_Players[i]->m_FullName = QString::fromLatin1(names[i]);
        shown.m_Players[1]->m_Status = PlayerStatus::Female;
        CFixture& round2 = *shown.FindFixture(2, 1);
        round2.m_DatePlayedA = CTime(2026, 3, 10, 19, 30, 0);
        round2.m_DatePlayedB = CTime(2026, 3, 11, 19, 30, 0);

        Category(1, "High Game", AwardRule::AbsoluteRange);
        Category(2, "A & B", AwardRule::AbsoluteRange);
        Category(3, "Manual Prize", AwardRule::Manual);
        Category(7, "Unwon", AwardRule::AbsoluteRange);
        a = Issue({1, 1, 2, 250, 2, 180, 1});
        h = Issue({1, 3, 4, 255, 1, 170, 1});
        b_ = Issue({1, 1, 5, 280, 1, 182, 1});
        c = Issue({1, 1, 9, 260, 3, 185, 1});
        d = Issue({2, 2, 2, 610, 0, 190, 1});
        e = Issue({3, 3, 2, 0, 0, 0, 0});
        f = Issue({3, 4, 2, 0, 2, 0, 0});
        g = Issue({9, 3, 3, 200, 1, 150, 1});
        g->m_MatchNumber = 7;
        awards.m_Shown = &shown;
        awards.m_SexFilter = 3;
        // A bold header: its lines are 127 % of 200 high, 254 twips.
        awards.m_HeaderFont.m_Bold = 1;
    }

    struct Won {
        WORD category, player, round, score, game, average;
        BYTE rule;
    };
    void Category(WORD id, const char* description, BYTE rule) {
        auto* category = shown.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = id;
        category->m_Description = QString::fromLatin1(description);
        category->m_RuleType = rule;
    }
    CAwardData* Issue(const Won& won) {
        auto award = std::make_unique<CAwardData>();
        award->m_AwardId = won.category;
        award->m_PlayerNumber = won.player;
        award->m_Round = won.round;
        award->m_MatchNumber = 1;
        award->m_Score = won.score;
        award->m_Game = won.game;
        award->m_Average = won.average;
        award->m_RuleType = won.rule;
        if (won.rule != AwardRule::Manual) {
            auto copy = std::make_unique<CAwardData>();
            *copy = *award;
            InsertAwardDataWork(shown, std::move(copy));
        }
        return InsertAwardData(shown, std::move(award));
    }

    // The generated lines of the individual list, each drawn below the last from -1000 down: the title
    // and the captions in the header font, 254 high, the awards in the detail font, 250.
    void DrawList() {
        rows.RemoveAll();
        awards.ExpandRows(rows);
        dc.Clear();
        int y = -1000;
        for (CRepItem* row : rows) {
            row->m_Y = y;
            const int height = row->GetHeight(dc);
            EXPECT_EQ(height, dynamic_cast<CRepItem_AwardsHeading*>(row) ? -254 : -250);
            row->Draw(dc, PrintInfo{1, 1});
            y += height;
        }
    }
    // The list prepared on the recording context, each line drawn below the last from -1000 down.
    void PrepareAndDraw() {
        rows.RemoveAll();
        awards.Prepare(shown, rows, &dc);
        dc.Clear();
        int y = -1000;
        for (CRepItem* row : rows) {
            row->m_Y = y;
            y += row->GetHeight(dc);
            row->Draw(dc, PrintInfo{1, 1});
        }
    }
    // The awards listed, each as "player/score/round" (the highest-only list lists the work list's copies).
    QStringList Listed() {
        rows.RemoveAll();
        awards.ExpandRows(rows);
        QStringList listed;
        for (CRepItem* row : rows)
            if (auto* detail = dynamic_cast<CRepItem_AwardsDetail*>(row)) listed << Key(*detail->m_pAward);
        return listed;
    }
    static QString Key(const CAwardData& award) {
        return QStringLiteral("%1/%2/%3").arg(award.m_PlayerNumber).arg(award.m_Score).arg(award.m_Round);
    }
    QString Html(CRepItem& item) {
        HtmlWriter html;
        item.WriteHTML(html);
        return html.Html();
    }

    ShownLeague shown;
    CRepItem_Awards awards;
    ObjectList<CRepItem> rows;
    RecordingDc dc{true};
    CAwardData *a, *h, *b_, *c, *d, *e, *f, *g;
};

TEST_F(AwardsItemsTest, TheListDrawsItsTitleCaptionsAndOneLinePerAward) {
    DrawList();
    // Title and captions, then the eight awards.
    ASSERT_EQ(rows.GetCount(), 10);
    const QString title = QStringLiteral("All Awards  (All)   Round 1 thru Round 12");
    EXPECT_EQ(WhereDrawn(dc, title), QPoint(5760 - RecordedWidth(title) / 2, -1000));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Name")), QPoint(1152, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Award")), QPoint(4032, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Date")), QPoint(7920 - 400, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Score")), QPoint(9072 - 500, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Avg")), QPoint(10080 - 300, -1254));

    // Ann's 250 in game 2 of round 2, which her team bowled on the Tuesday.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Ann Archer")), QPoint(1152, -1508));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("High Game")), QPoint(4032, -1508));
    const QString tuesday = QStringLiteral("Tue Mar 10 2026");
    EXPECT_EQ(WhereDrawn(dc, tuesday), QPoint(7920 - RecordedWidth(tuesday), -1508));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("250 (2)")), QPoint(9072 - 700, -1508));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("180")), QPoint(10080 - 300, -1508));
    // A series shows its score alone (the fifth award); team 2 bowled round 2 on the Wednesday.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("610")).y(), -1508 - 250 * 4);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Wed Mar 11 2026")).y(), -1508 - 250 * 5);
}

TEST_F(AwardsItemsTest, ManualAwardsShowTheirGameAndGoneCategoriesAndMatchesShowWhatIsLeft) {
    struct Case {
        CAwardData* award;
        QStringList drawn;
    };
    const Case cases[] = {
        // No game: no score and no average.
        {e, {"Cy Dent", "Manual Prize", "Wed Mar 11 2026"}},
        // Its game where the score would stand, still no average.
        {f, {"Di Eve", "Manual Prize", "Wed Mar 11 2026", "2"}},
        // Its category removed, its match gone: no date.
        {g, {"Cy Dent", "Award Removed!", "200 (1)", "150"}},
    };
    for (const Case& c : cases) {
        CRepItem_AwardsDetail line;
        line.m_Shown = &shown;
        line.m_pAward = c.award;
        dc.Clear();
        line.Draw(dc, PrintInfo{1, 1});
        EXPECT_EQ(dc.Texts(), c.drawn);
    }
    // A category marked deleted is removed as well.
    shown.m_AwardDefinitions[2]->m_Extra1 = 1;
    CRepItem_AwardsDetail line;
    line.m_Shown = &shown;
    line.m_pAward = e;
    dc.Clear();
    line.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(dc.Texts().value(1), "Award Removed!");
    awards.m_AllAwards = FALSE;
    awards.m_AwardId = 3;
    rows.RemoveAll();
    awards.ExpandRows(rows);
    EXPECT_EQ(static_cast<CRepItem_AwardsHeading*>(rows[0])->m_Text, "Award Removed!  (All)   Round 1 thru Round 12");
}

TEST_F(AwardsItemsTest, ThreeWinsOfOneCategoryListThreeTimesOnceFirstOrHighest) {
    awards.m_AllAwards = FALSE;
    awards.m_AwardId = 1;
    EXPECT_EQ(Listed(), (QStringList{Key(*a), Key(*h), Key(*b_), Key(*c)}));
    awards.m_FirstAwardOnly = TRUE;
    EXPECT_EQ(Listed(), (QStringList{Key(*a), Key(*h)}));  // Ann's earliest
    awards.m_HighestAwardOnly = TRUE;
    EXPECT_EQ(Listed(), (QStringList{Key(*b_), Key(*h)}));  // Ann's 280, from the work list
    // Sex filters are read by their low two bits: 5 is 1, the women.
    awards.m_AllAwards = TRUE;
    awards.m_SexFilter = 5;
    EXPECT_EQ(Listed(), QStringList{Key(*d)});
}

TEST_F(AwardsItemsTest, ListLinesWriteTablesOfTheirOwnWithLeagueTextEscaped) {
    CRepItem_AwardsHeading title;
    title.m_IsTitle = 1;
    title.m_Text = QStringLiteral("A & B  (All)   Round 2");
    EXPECT_EQ(Html(title),
              QStringLiteral("<P><div align=center>\n") + kCell.arg("A &amp; B  (All)   Round 2") + "</div>\n</P>");

    CRepItem_AwardsHeading captions;
    EXPECT_EQ(Html(captions), QStringLiteral("<CENTER><TABLE COLS=5 WIDTH=80% >\n<TR>\n") + Left("Name") +
                                  Left("Award") + Right("Date") + Right("Score") + Right("Avg.") +
                                  "</TR>\n</TABLE></CENTER>\n\n");

    CRepItem_AwardsDetail line;
    line.m_Shown = &shown;
    line.m_pAward = d;
    const QString start = QStringLiteral("<CENTER><TABLE COLS=5 WIDTH=80% >\n<TR> ");
    const QString end = QStringLiteral("</TR>\n</TABLE></CENTER>\n\n");
    EXPECT_EQ(Html(line), start + Left("&lt;b&gt;&amp;") + Left("A &amp; B") + Right("Tue Mar 10 2026") + Right("610") +
                              Right("190") + end);
    // A manual award of no game: blank score and average cells.
    line.m_pAward = e;
    EXPECT_EQ(Html(line), start + Left("Cy Dent") + Left("Manual Prize") + Right("Wed Mar 11 2026") + Right(" ") +
                              Right(" ") + end);
    // Gone category and match: no date.
    line.m_pAward = g;
    EXPECT_EQ(Html(line),
              start + Left("Cy Dent") + Left("Award Removed!") + Right("") + Right("200 (1)") + Right("150") + end);
}

// The list laid out for a context at large fonts, each set on its own and both together: its figure
// columns move and condense as far as every award stays whole beside them, and take a line below the
// winner and the award where they cannot; a winner who cannot be told apart beside his award takes a line
// of his own. No caption or figure runs into another or past the margin, every figure, award and winner is
// drawn whole, and each line below the captions stands a whole line apart.
// An award too long for its room beside the dates is cut once for the column, before the widest date of the
// list, whatever the width of its own: a row whose match has gone, its date empty, cuts it as the others do.
// It was cut after each row's own date, the same award three ways down the list.
TEST_F(AwardsItemsTest, AnAwardTooLongIsCutAlikeOnEveryRow) {
    shown.m_AwardDefinitions[0]->m_Description = QStringLiteral("Series 650 and over in every game of a night");
    CAwardData* gone = Issue({1, 3, 6, 240, 1, 150, 1});
    gone->m_MatchNumber = 7;
    PrepareAndDraw();
    QStringList cuts;
    for (const QString& placed : PlacedTexts(dc))
        if (placed.contains(QStringLiteral(" Series 650"))) cuts << placed.section(u' ', 1);
    // Ann's three, Cy's, and Cy's of the match that has gone.
    ASSERT_EQ(cuts.size(), 5);
    EXPECT_TRUE(cuts.front().endsWith(u'\u2026')) << cuts.front().toStdString();
    EXPECT_EQ(cuts.count(cuts.front()), 5) << cuts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(AwardsItemsTest, TheListGivesWayAtLargeFontsAndNothingOverprints) {
    using Way = AwardsListLayout::Way;
    struct Case {
        int header;  // character heights
        int detail;
        Way way;
        int stretch;
        int ends[3];         // where the dates, scores and averages end
        bool alike = false;  // Ann and Cy renamed to names a cut leaves alike
    };
    const Case cases[] = {
        // As set.
        {200, 200, Way::OneLine, 100, {7920, 9072, 10080}},
        // "Score" and "Avg" at 240 a letter push their columns right, an em apart, to the margin.
        {480, 200, Way::OneLine, 100, {7920, 7920 + 480 + 1200, 7920 + 480 + 1200 + 480 + 720}},
        // Beside "Award Removed!" whole, the figures fit only condensed to 85 %: 15 letters of 180, then 7.
        {200, 360, Way::OneLine, 85, {4032 + 2070 + 2295, 4032 + 2070 + 2295 + 360 + 1071, 10647}},
        // Not even at 75 %: the figures go below, moved left from the margin an em apart.
        {200, 480, Way::FiguresBelow, 100, {10800 - 720 - 480 - 1680 - 480, 10800 - 720 - 480, 10800}},
        {480, 480, Way::FiguresBelow, 100, {10800 - 720 - 480 - 1680 - 480, 10800 - 720 - 480, 10800}},
        // "Archibald Sm…" beside the award would read as either: each winner on a line of his own, the award
        // and the figures below him from 1152, at 95 % beside "Award Removed!" whole.
        {200, 480, Way::NameALine, 95, {10800 - 684 - 480 - 1596 - 480, 10800 - 684 - 480, 10800}, true},
        // Not even below him beside the award: the award on a line of its own, the figures on the next at 90 %
        // (324 a letter), from the margin back an em apart.
        {200, 720, Way::FiguresALine, 90, {10800 - 972 - 720 - 2268 - 720, 10800 - 972 - 720, 10800}, true},
        // Nor the figures together on a line at 75 %: the date alone on a line, where it ends as set unless its
        // 15 letters of 480 from 1152 take it further; the score and the average below it, from the margin back.
        {200, 960, Way::DateALine, 100, {1152 + 7200, 10800 - 1440 - 960, 10800}, true},
    };
    const QString figures[] = {"Tue Mar 10 2026", "Wed Mar 11 2026", "250 (2)", "280 (1)", "610", "200 (1)", "190"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        const QString ann = c.alike ? QStringLiteral("Archibald Smythe") : QStringLiteral("Ann Archer");
        const QString cy = c.alike ? QStringLiteral("Archibald Smith") : QStringLiteral("Cy Dent");
        shown.m_Players[0]->m_FullName = ann;
        shown.m_Players[2]->m_FullName = cy;
        const QString texts[] = {"High Game", "A & B", "Manual Prize", "Award Removed!", ann, cy};
        for (auto [font, height] :
             {std::pair{&awards.m_HeaderFont, c.header}, std::pair{&awards.m_DetailFont, c.detail}}) {
            font->m_Height = static_cast<std::int16_t>(-height);
            font->m_PointSize = static_cast<BYTE>(height / 20);
            font->m_ScreenHeight = 0;
            font->m_TextHeight = 0;
        }
        PrepareAndDraw();
        ASSERT_EQ(rows.GetCount(), 10);
        const AwardsListLayout& layout = static_cast<CRepItem_AwardsHeading*>(rows[1])->m_Layout;
        EXPECT_EQ(layout.way, c.way);
        EXPECT_EQ(layout.figureStretch, c.stretch);
        EXPECT_EQ((std::vector<int>{layout.dateRight, layout.scoreRight, layout.averageRight}),
                  (std::vector<int>{c.ends[0], c.ends[1], c.ends[2]}));
        EXPECT_EQ(Overprints(dc), QStringList());
        for (const QString& text : figures) EXPECT_NE(WhereDrawn(dc, text), QPoint(-1, -1)) << text.toStdString();
        for (const QString& text : texts) EXPECT_NE(WhereDrawn(dc, text), QPoint(-1, -1)) << text.toStdString();
        EXPECT_EQ(PastTheMargins(dc), QStringList());
        // The captions and each award take the lines the way gives them; the score stands on the last.
        const int lines = c.way == Way::OneLine ? 1 : c.way == Way::DateALine ? 4 : c.way == Way::FiguresALine ? 3 : 2;
        const int awardLine = c.way == Way::OneLine || c.way == Way::FiguresBelow ? 0 : 1;
        const int dateLine = c.way == Way::OneLine ? 0 : c.way == Way::FiguresALine || c.way == Way::DateALine ? 2 : 1;
        const int captionLine = lines * (-c.header * 127 / 100);
        const int line = -c.detail * 125 / 100;
        const int first = -1000 - c.header * 127 / 100 + captionLine;
        EXPECT_EQ(WhereDrawn(dc, ann).y(), first);
        EXPECT_EQ(WhereDrawn(dc, QStringLiteral("High Game")).y(), first + awardLine * line);
        EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Tue Mar 10 2026")).y(), first + dateLine * line);
        EXPECT_EQ(WhereDrawn(dc, QStringLiteral("250 (2)")).y(), first + (lines - 1) * line);
        EXPECT_EQ(WhereDrawn(dc, cy).y(), first + lines * line);
    }
}

// An award whose lines under the captions are taller than the room a page gives keeps the lines that fit, and
// carries the rest on in a part of its own that opens the next page under the captions again: each text drawn once
// over the two parts, each part's lines from its own top, and the award written once to HTML. A page that holds the
// award whole, or not even the captions and a line of it, breaks nothing.
TEST_F(AwardsItemsTest, AnAwardTallerThanThePageCarriesItsLinesOnUnderTheCaptions) {
    CRepItem_AwardsDetail line;
    line.m_Shown = &shown;
    line.m_pAward = a;
    line.m_Layout.way = AwardsListLayout::Way::DateALine;
    line.m_Font.m_Height = -960;         // lines of 1200
    line.m_CaptionFont.m_Height = -200;  // lines of 250
    line.CarryCaptions(true);
    ASSERT_EQ(line.GetHeight(dc), -4 * 250 - 4 * 1200);
    for (const int room : {-4 * 250 - 4 * 1200, -4 * 250 - 1199}) EXPECT_FALSE(line.BreakOff(dc, room)) << room;

    std::unique_ptr<CRepItem> rest = line.BreakOff(dc, -4 * 250 - 2 * 1200 - 100);
    ASSERT_TRUE(rest);
    auto& carried = dynamic_cast<CRepItem_AwardsDetail&>(*rest);
    EXPECT_TRUE(carried.CarriesAwardOn());
    EXPECT_FALSE(line.CarriesAwardOn());
    EXPECT_EQ(line.GetHeight(dc), -4 * 250 - 2 * 1200);
    EXPECT_TRUE(carried.CarryCaptions(true));
    EXPECT_EQ(carried.GetHeight(dc), -4 * 250 - 2 * 1200);

    const QStringList captions = {"Name", "Award", "Date", "Score", "Avg"};
    struct Part {
        CRepItem_AwardsDetail* item;
        QStringList drawn;  // below the captions, top down
    };
    const Part parts[] = {{&line, {"Ann Archer", "High Game"}}, {&carried, {"Tue Mar 10 2026", "250 (2)", "180"}}};
    for (const Part& part : parts) {
        part.item->m_Y = -1000;
        dc.Clear();
        part.item->Draw(dc, PrintInfo{1, 1});
        EXPECT_EQ(dc.Texts(), captions + part.drawn);
        // Its first line stands below the captions' four, the next a line below it.
        EXPECT_EQ(WhereDrawn(dc, part.drawn[0]).y(), -1000 - 4 * 250);
        EXPECT_EQ(WhereDrawn(dc, part.drawn[1]).y(), -1000 - 4 * 250 - 1200);
    }
    EXPECT_TRUE(Html(line).contains(QStringLiteral("Ann Archer")));
    EXPECT_EQ(Html(carried), QString());
}

// ---- The Hi Awards table ----

class HiAwardsTest : public AwardsItemsTest {
protected:
    HiAwardsTest() {
        awards.m_IndividualStyle = FALSE;
        awards.m_ColumnAwardId = {1, 2, 7, 42};
        awards.m_ColumnSex = {3, 1, 3, 3};
        awards.m_Y = -1000;
    }
    void Draw() {
        awards.PrepareTable();
        awards.GetHeight(dc);
        dc.Clear();
        awards.Draw(dc, PrintInfo{1, 1});
    }
};

TEST_F(HiAwardsTest, ColumnsRankTheBowlersByTheirCountOfTheAward) {
    Draw();
    // Title, captions and three rows, 125 % of 200 each, and one line more below the rows.
    EXPECT_EQ(awards.GetHeight(dc), -254 * 2 - 250 * 4);
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Awards")), QPoint(5760 - 300, -1000));
    // Four columns 2232 wide: at 720, 5616 - 2232, 5904 and 10800 - 2232.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("High Game")), QPoint(720, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("All")), QPoint(720 + 2232 - 300, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("A & B")), QPoint(3384, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("F")), QPoint(3384 + 2232 - 100, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("Unwon")), QPoint(5904, -1254));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("No Award")), QPoint(8568, -1254));
    // Ann holds three High Games, Cy one; the women's A & B is "<b>&"'s.
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("  3 Ann Archer")), QPoint(720, -1508));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("  1 Cy Dent")), QPoint(720, -1758));
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("  1 <b>&")), QPoint(3384, -1508));
    EXPECT_EQ(DrawnTexts(dc).size(), 1u + 8u + 3u);
    // Each name drawn leaves its rectangle first in the bowler's list.
    ASSERT_FALSE(shown.m_Players[0]->m_Rects.isEmpty());
    EXPECT_EQ(shown.m_Players[0]->m_Rects.first(), QRect(QPoint(720, -1508), QPoint(2720, -1708)));
    EXPECT_TRUE(shown.m_Players[3]->m_Rects.isEmpty());
    // The league runs the handicap competition alone: the table shows it.
    EXPECT_TRUE(shown.m_HandicapCompetition);

    // On the screen zoomed to 150 %, the places and the rectangles are the page's: the screen's context
    // scales them with the text.
    shown.m_Printing = FALSE;
    shown.m_Zoom = TRUE;
    shown.m_ZoomPercent = 150;
    awards.m_Y = -1500;
    dc.Clear();
    awards.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("  3 Ann Archer")), QPoint(720, -1500 - 508));
    EXPECT_EQ(shown.m_Players[0]->m_Rects.first(), QRect(QPoint(720, -2008), QPoint(2720, -2208)));
}

TEST_F(HiAwardsTest, PlacesFollowTheNumberOfColumnsInUse) {
    struct Case {
        std::array<BOOL, 4> unused;
        std::vector<int> lefts;
    };
    const Case cases[] = {
        {{FALSE, TRUE, TRUE, TRUE}, {5760 - 1116}},
        {{FALSE, FALSE, TRUE, TRUE}, {3840 - 1116, 7680 - 1116}},
        {{TRUE, FALSE, FALSE, FALSE}, {4644 - 2232 - 1440, 4644, 4644 + 2232 + 1440}},
    };
    const char* captions[] = {"High Game", "A & B", "Unwon", "No Award"};
    for (const Case& c : cases) {
        awards.m_ColumnUnused = c.unused;
        Draw();
        std::size_t k = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            if (c.unused[i]) continue;
            EXPECT_EQ(WhereDrawn(dc, QString::fromLatin1(captions[i])), QPoint(c.lefts[k++], -1254)) << captions[i];
        }
    }
}

TEST_F(HiAwardsTest, EveryColumnNotUsedDrawsTheTitleButMeasuresTheWholeTable) {
    awards.m_ColumnUnused = {TRUE, TRUE, TRUE, TRUE};
    Draw();
    EXPECT_EQ(dc.Texts(), QStringList{"Awards"});
    EXPECT_EQ(awards.GetHeight(dc), -254 * 2 - 250 * 4);
    EXPECT_EQ(Html(awards), kBoldTitle);
    awards.m_PrintTitle = FALSE;
    EXPECT_EQ(awards.GetHeight(dc), -254 - 250 * 4);

    // No more rows than bowlers, however many are asked for.
    awards.m_NumberToList = 65535;
    awards.PrepareTable();
    EXPECT_EQ(awards.m_NumberToList, 65535);
    EXPECT_EQ(awards.GetHeight(dc), -254 - 250 * (4 + 1));

    // The individual list is 0 high and draws and writes nothing itself.
    awards.m_IndividualStyle = TRUE;
    EXPECT_EQ(awards.GetHeight(dc), 0);
    dc.Clear();
    awards.Draw(dc, PrintInfo{1, 1});
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_TRUE(Html(awards).isEmpty());
}

TEST_F(HiAwardsTest, WhatPreparationFoundIsWhatEveryOutputShows) {
    awards.PrepareTable();
    // A later item's ranking takes the positions and counts over.
    RankPlayersByAwardCount(shown, 3, PlayerStatus::CategoryMask, 4);
    dc.Clear();
    awards.Draw(dc, PrintInfo{1, 1});
    EXPECT_EQ(WhereDrawn(dc, QStringLiteral("  3 Ann Archer")), QPoint(720, -1508));

    const QString expected =
        kBoldTitle + "<CENTER><TABLE COLS=4 WIDTH=\"100%\">\n<TR>\n" + BoldLeft("High Game All") +
        BoldLeft("A &amp; B F") + BoldLeft("Unwon All") + BoldLeft("No Award All") + "</TR>\n<TR>\n" +
        Left("  3 Ann Archer") + Left("  1 &lt;b&gt;&amp;") + "<TD></TD>\n<TD></TD>\n</TR>\n<TR>\n" +
        Left("  1 Cy Dent") +
        "<TD></TD>\n<TD></TD>\n<TD></TD>\n</TR>\n<TR>\n<TD></TD>\n<TD></TD>\n<TD></TD>\n<TD></TD>\n"
        "</TR>\n</TABLE></CENTER>\n\n";
    EXPECT_EQ(Html(awards), expected);
}

// ---- The four items in a report ----

// A report layout of the four items: the round analysis of rounds 1 to 12, the average busters, the
// awards list and the Hi Awards table.
struct PrizesLayout {
    CRepItem_Analysis1* analysis;
    CRepItem_AvgBusters* busters;
    CRepItem_Awards* list;
    CRepItem_Awards* table;
};

PrizesLayout AddPrizesLayout(ShownLeague& shown) {
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Prizes");
    PrizesLayout items{};
    items.analysis = form->m_Items.Emplace<CRepItem_Analysis1>();
    items.analysis->m_CurrentRoundOnly = 0;
    items.analysis->m_RowEnabled[0] = 1;
    items.analysis->m_RowMeasure[0] = 2;
    items.busters = form->m_Items.Emplace<CRepItem_AvgBusters>();
    items.busters->m_NumberToList = 4;
    items.list = form->m_Items.Emplace<CRepItem_Awards>();
    items.list->m_SexFilter = 3;
    items.table = form->m_Items.Emplace<CRepItem_Awards>();
    items.table->m_IndividualStyle = FALSE;
    items.table->m_ColumnAwardId = {1, 2, 3, 7};
    items.table->m_ColumnSex = {3, 3, 3, 3};
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    shown.m_DisplayMode = DisplayMode::CurrentReport;
    return items;
}

TEST_F(AwardsItemsTest, AFontThatCannotBeBuiltWaitsUntilThePageIsDrawn) {
    const PrizesLayout items = AddPrizesLayout(shown);
    const QString tooLong(CFontData::kMaxFaceNameLength + 1, u'x');
    items.analysis->m_HeaderFont.m_FaceName = tooLong;
    items.busters->m_DetailFont.m_FaceName = tooLong;
    items.list->m_DetailFont.m_FaceName = tooLong;
    items.table->m_HeaderFont.m_FaceName = tooLong;
    const int pages = LayoutReport(shown, dc);
    dc.Clear();
    DrawReportPage(shown, dc, PrintInfo{1, pages});
    // Every item still drew its text, in the font the context held; the strict host saw no box.
    const QStringList texts = dc.Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Scratch League Statistics for Round 1 thru round 12")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Top Average Busters")));
    EXPECT_TRUE(texts.contains(QStringLiteral("  3 Ann Archer")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Manual Prize")));
    EXPECT_EQ(PendingReportNotices(), QStringList{QStringLiteral("Major system error. Unable to create a Font.")});
    DiscardReportNotices();
}

TEST_F(AwardsItemsTest, AnExportStraightAfterOpeningIsThePageTheScreenShows) {
    AddPrizesLayout(shown);
    const int season[] = {5, 9, 2, 7};
    for (int i = 0; i < 4; ++i) shown.m_Players[i]->m_AverageBusterPoints = season[i];

    const QByteArray exported = BuildReportHtml(shown);
    const QString page = QString::fromLatin1(exported);
    EXPECT_TRUE(page.contains(QStringLiteral("Scratch League Statistics for Round 1 thru round 12")));
    EXPECT_TRUE(page.contains(kCell.arg("&lt;b&gt;&amp;")));            // the busters' leader, escaped
    EXPECT_TRUE(page.contains(kCell.arg("  3 Ann Archer")));            // the table's first row
    EXPECT_TRUE(page.contains(kCell.arg("A &amp; B")));                 // a line of the list
    EXPECT_EQ(page.count(QStringLiteral("<CENTER><TABLE COLS=5")), 9);  // captions and eight lines

    LayoutReport(shown, dc);
    DrawReportPage(shown, dc, PrintInfo{1, 1});
    EXPECT_EQ(BuildReportHtml(shown), exported);
}

}  // namespace
