#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/EveryPageFixture.h"
#include "platform/RecordingDc.h"
#include "reports/DrawnTexts.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/HighScoreTableItem.h"

// The high-score tables of bowlers and teams and the venues' own high scores, at every size the font
// chooser offers, beside venues of every length.
namespace {

using namespace every_page;

using EveryPageHighScoresTest = EveryPageFitsTest;

// Venues of every length a secretary may type, shown beside the names: one character of each kind ("X",
// a CJK ideograph, an emoji outside the basic plane), none at all, and a long one; the league's nights
// taking them in turn, so that high scores stand at each of them.
void GiveVenuesOfEveryLength(ShownLeague& shown) {
    const QStringList names = {QStringLiteral("X"), QStringLiteral("\u9928"), QStringLiteral("\U0001F3B3"), QString(),
                               QStringLiteral("St. John's Wood Tenpin & Family Leisure Centre")};
    ASSERT_GE(shown.m_Venues.GetCount(), 1);
    const std::array<BYTE, 4> lanes = shown.m_Venues[0]->m_Options;
    while (shown.m_Venues.GetCount() < names.size()) {
        auto* venue = shown.m_Venues.Emplace<CVenue>();
        venue->m_Id = static_cast<BYTE>(shown.m_Venues.GetCount());
        venue->m_Options = lanes;
    }
    std::vector<BYTE> ids;
    for (int v = 0; v < names.size(); ++v) {
        shown.m_Venues[v]->m_Texts[0] = names[v];
        ids.push_back(shown.m_Venues[v]->m_Id);
    }
    for (CFixture* fixture : shown.m_Fixtures) fixture->m_VenueId = ids[fixture->m_Round % ids.size()];
    shown.m_ShowVenueInReports = TRUE;
}

// The high-score tables at one size: bowlers' high games and series beside their venues, scratch and
// handicap; the ranked bowlers of every other statistic under their filters; teams' games and series
// beside their venues and their averages and pinfalls; the round's highs of bowlers and teams.
void AddHighScoreTables(ShownLeague& shown, CRepForm& form, int points) {
    using P = CRepItem_HiPlayers;
    using T = CRepItem_HiTeam;
    auto add = [&](HighScoreTableItem* table, std::array<BYTE, 4> stats, std::array<BYTE, 4> basis) {
        table->m_Shown = &shown;
        table->ApplyDefaultFonts();
        table->m_NumberToList = 6;
        table->m_ColStat = stats;
        table->m_ColBasis = basis;
        if (points == 0) return;
        SetPoints(table->m_HeaderFont, points);
        SetPoints(table->m_DetailFont, points);
    };
    auto* venues = form.m_Items.Emplace<P>();
    add(venues, {P::Game, P::Game, P::Series, P::Series}, {0, 1, 0, 1});
    venues->m_ColSex = {3, 3, 3, 3};
    auto* ranked = form.m_Items.Emplace<P>();
    add(ranked, {P::Average, P::MostImproved, P::PctWins, P::Game1}, {1, 0, 1, 0});
    ranked->m_ColSex = {0, 1, 3, 2};
    ranked->m_ColCategory = {2, 0, 0, 1};
    add(form.m_Items.Emplace<T>(), {T::Game, T::Game, T::Series, T::Series}, {0, 1, 0, 1});
    add(form.m_Items.Emplace<T>(), {T::Average, T::PinFall, T::Average, T::PinFall}, {0, 0, 1, 1});
    auto* round = form.m_Items.Emplace<CRepItem_HiWeek>();
    add(round, {0, 1, 0, 1}, {1, 0, 0, 1});
    round->m_ColSex = {3, 3, 3, 3};
    round->m_ColTeam = {FALSE, FALSE, TRUE, TRUE};
}

// The high-score tables of bowlers and teams, and the venues' own high scores, at every size the font
// chooser offers, beside venues of one character, of none and of many, under long bowlers' names and
// teams that share long beginnings: each table as tall as its fonts make it (no row over its heading,
// none below the margin), every figure whole, and no name printed so that it could be another's.
TEST_F(EveryPageHighScoresTest, HighScoreTablesKeepTheirRowsAndNamesAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveTeamsLongBeginnings(doc);
    GiveVenuesOfEveryLength(doc);
    Evaluate(doc);
    checkToldApart = true;
    checkTeamsAlike = true;
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("High scores at every size");
    for (const int points : kTableFontSizes) AddHighScoreTables(doc, *form, points);
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.ShowDisplay(DisplayMode::CurrentReport);
    QStringList faults = CheckEveryPage(QStringLiteral("high scores"), kPostedRule, QStringLiteral("high-scores"));
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0) {
            SetPoints(doc.m_VenueHeaderFont, points);
            SetPoints(doc.m_VenueDetailFont, points);
        }
        EXPECT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_REPORT));
        const QString name = QStringLiteral("venue high scores %1 pt").arg(points);
        faults << CheckEveryPage(name, kPostedRule, QStringLiteral("high-scores"));
        // A venue's rows print the date beside the name: read without it, the name still tells its bowler.
        static const QRegularExpression date(QStringLiteral("\\s+\\(?\\d\\d [A-Z][a-z][a-z] \\d\\d\\)?$"));
        for (int page = 1; page <= view.m_PageCount; ++page) {
            std::vector<PaintedText> texts = PageTexts(page);
            for (PaintedText& text : texts) text.text.remove(date);
            for (const QString& fault : ToldApartFaults(doc, texts))
                faults << QStringLiteral("%1, page %2: %3").arg(name).arg(page).arg(fault);
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

// A high-score table whose names need more room than its columns side by side leave them at its fonts
// prints its columns in blocks, each below the one before and carried over to a page of its own where the
// page is full: every block starts at the table's left edge, as its first block does, never alone in a
// column's place in the middle of the line.
TEST_F(EveryPageHighScoresTest, HighScoreBlocksStartWhereTheirTableStarts) {
    OpenEveryItemLeague(true);
    GiveTeamsLongBeginnings(doc);
    GiveVenuesOfEveryLength(doc);
    Evaluate(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("High scores in blocks");
    for (const int points : kTableFontSizes) AddHighScoreTables(doc, *form, points);
    CRepForm& shown = *doc.m_ReportForms.AddTail(std::move(form));
    doc.m_pCurrentReport = &shown;
    view.ShowDisplay(DisplayMode::CurrentReport);
    // The view lays the report out as it draws a page.
    PageTexts(1);
    // The left edge of what an item draws, as its layout placed it.
    auto leftEdge = [](CRepItem& item) {
        RecordingDc dc;
        item.Draw(dc, PrintInfo{item.m_Page, item.m_Page});
        int left = kReportRightEdge;
        for (const DrawnText& text : DrawnTexts(dc)) left = std::min(left, text.at.x());
        return left;
    };
    int carried = 0;
    for (int i = 0; i + 1 < shown.m_Items.GetCount(); ++i) {
        auto* first = dynamic_cast<HighScoreTableItem*>(shown.m_Items[i]);
        if (!first || first->m_Generated || !shown.m_Items[i + 1]->m_Generated) continue;
        const std::string table =
            first->FullHeading(0).toStdString() + " at " + std::to_string(first->m_DetailFont.m_PointSize) + " pt";
        EXPECT_EQ(leftEdge(*first), kReportLeftEdge) << table;
        for (int b = i + 1; b < shown.m_Items.GetCount() && shown.m_Items[b]->m_Generated; ++b) {
            CRepItem& block = *shown.m_Items[b];
            carried += block.m_Page != first->m_Page ? 1 : 0;
            EXPECT_EQ(leftEdge(block), kReportLeftEdge) << table << ", a block on page " << block.m_Page;
        }
    }
    // The largest sizes print tables in blocks, some of them carried over.
    EXPECT_GT(carried, 0);
}

}  // namespace
