#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/RoundEdits.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/ReportTestSupport.h"
#include "reports/lists/CRepItem_Fiddles.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

const QString kHalf = QString(QChar(0xBD));

// Hawks v Owls in round 4 and Team 3 v Team 4 in round 5, in a league of both competitions.
class Fiddles : public ::testing::Test {
protected:
    Fiddles() {
        LeagueBuilder(shown).Teams(4, 1).Round(4, {{1, 2}}).Round(5, {{3, 4}});
        shown.m_Teams[0]->m_Name = QStringLiteral("Hawks");
        shown.m_Teams[1]->m_Name = QStringLiteral("Owls");
        shown.m_ScratchLeague = shown.m_HandicapLeague = TRUE;
    }
    QString Line(const std::array<int, 4>& adjust) {
        CFixture& f = *shown.m_Fixtures[0];
        f.m_PointsAdjust = adjust;
        CRepItem_Fiddles item;
        item.m_Shown = &shown;
        item.m_pFixture = &f;
        return item.LineText();
    }

    ShownLeague shown;
};

TEST_F(Fiddles, TheLineShowsTheCompetitionsAdjusted) {
    struct Case {
        const char* what;
        std::array<int, 4> adjust;
        QString line;
    };
    const Case cases[] = {
        {"scratch only, one side", {0, 0, 3, 0}, "Round 4  Hawks v Owls        Scr  1" + kHalf + " : 0 "},
        {"handicap only, a deduction", {0, -1, 0, 0}, "Round 4  Hawks v Owls        Hcp  0  : -" + kHalf},
        {"both", {2, 0, 0, 4}, "Round 4  Hawks v Owls        Hcp  1  : 0         Scr  0  : 2 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Line(c.adjust), c.line) << c.what;

    // Each competition in its own unit: Petersen points make the handicap figures hundredths.
    shown.m_ScratchLeague = FALSE;
    shown.m_PetersenPoints.m_HandicapOn = TRUE;
    EXPECT_EQ(Line({150, 0, 0, 0}), "Round 4  Hawks v Owls        Hcp  1.50 : 0.00");

    // A side that names no team shows no name.
    shown.m_Fixtures[0]->m_TeamB = 9;
    EXPECT_EQ(Line({1, 0, 0, 0}), "Round 4  Hawks v         Hcp  0.01 : 0.00");
}

// Teams of one night whose long names differ only at their end, on a line too long for the page even
// condensed: the round and the adjustments stay whole, the two teams share the room between them, each
// keeping the end that tells it from the others, and the line ends inside the right margin.
TEST_F(Fiddles, LongTeamsOfOneNightShareTheLineToldApart) {
    const QStringList names = {"Thursday Night Strike Force Reserves", "Thursday Night Strike Force Regulars",
                               "Thursday Night Strike Force A", "Thursday Night Strike Force B"};
    for (int t = 0; t < 4; ++t) shown.m_Teams[t]->m_Name = names[t];
    shown.m_Fixtures[0]->m_PointsAdjust = {2, 0, 0, 4};
    const QString whole = Line({2, 0, 0, 4});
    CRepItem_Fiddles item;
    item.m_Shown = &shown;
    item.m_pFixture = shown.m_Fixtures[0];
    RecordingDc dc;
    item.GetHeight(dc);
    item.m_Font.m_Height = -220;
    item.m_X = kReportLeftEdge;
    item.m_Y = -1500;
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    std::vector<RecordedCall> texts;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) texts.push_back(call);
    ASSERT_EQ(texts.size(), 5u) << dc.Texts().join(u'|').toStdString();
    EXPECT_EQ(texts[0].text, QStringLiteral("Round 4  "));
    EXPECT_TRUE(texts[1].text.endsWith(QStringLiteral("Reserves"))) << texts[1].text.toStdString();
    EXPECT_EQ(texts[2].text, QStringLiteral(" v "));
    EXPECT_TRUE(texts[3].text.endsWith(QStringLiteral("Regulars"))) << texts[3].text.toStdString();
    EXPECT_TRUE(whole.endsWith(texts[4].text));
    EXPECT_TRUE(texts[4].text.startsWith(QStringLiteral("        Hcp")));
    for (std::size_t i = 1; i < texts.size(); ++i) {
        RecordingDc measure;
        measure.SelectFont(texts[i - 1].state.font);
        EXPECT_EQ(texts[i].points.front().x(),
                  texts[i - 1].points.front().x() + measure.GetTextExtent(texts[i - 1].text).width());
    }
    RecordingDc measure;
    measure.SelectFont(texts.back().state.font);
    EXPECT_LE(texts.back().points.front().x() + measure.GetTextExtent(texts.back().text).width(), kReportRightEdge);
}

TEST_F(Fiddles, AMatchDeletedUnderTheReportDrawsNothing) {
    shown.m_Fixtures[1]->m_PointsAdjust = {0, 0, 1, 0};
    CRepItem_Fiddles item;
    item.m_Shown = &shown;
    item.m_pFixture = shown.m_Fixtures[1];
    RemoveRoundFixtures(shown, 5);
    RecordingDc dc;
    item.GetHeight(dc);
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    EXPECT_TRUE(dc.Texts().isEmpty());
}

// The points report stays on the screen while the secretary sets the league's fonts: the line measured
// again takes the general detail font as the league has it now, its height with it.
TEST_F(Fiddles, TheLineMeasuredAgainTakesTheLeaguesFontAsItIsNow) {
    auto& detail = shown.m_pFontSlots[FontSlot::GeneralDetail];
    detail = std::make_unique<CFontData>(SampleFont(1));
    shown.m_Fixtures[0]->m_PointsAdjust = {0, 0, 3, 0};
    CRepItem_Fiddles item;
    item.m_Shown = &shown;
    item.m_pFixture = shown.m_Fixtures[0];
    RecordingDc dc;
    const int before = item.GetHeight(dc);
    detail = std::make_unique<CFontData>(SampleFont(5));
    const int after = item.GetHeight(dc);
    EXPECT_TRUE(SameStoredFont(item.m_Font, SampleFont(5)));
    EXPECT_LT(after, before);  // taller, the heights running downwards
    dc.Clear();
    item.Draw(dc, PrintInfo{1, 1});
    ASSERT_FALSE(dc.Calls().empty());
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut) {
            EXPECT_EQ(call.state.font.faceName, SampleFont(5).m_FaceName);
        }
}

TEST_F(Fiddles, MeasuresAndDrawsOneLineInTheGeneralDetailFont) {
    shown.m_pFontSlots[FontSlot::GeneralDetail] = std::make_unique<CFontData>(SampleFont(1));
    shown.m_Fixtures[0]->m_PointsAdjust = {0, 0, 3, 0};
    shown.m_Zoom = TRUE;
    shown.m_ZoomPercent = 150;
    // On paper and on the zoomed screen alike: the screen's context scales what the item draws.
    struct Case {
        BOOL printing;
        int height;      // (115 + 2 bold + 2 underline) x the font's height / 100, truncated
        int fontHeight;  // the font's own
    };
    for (const Case& c : {Case{TRUE, -261, -220}, Case{FALSE, -261, -220}}) {
        SCOPED_TRACE(c.printing);
        shown.m_Printing = c.printing;
        CRepItem_Fiddles item;
        item.m_Shown = &shown;
        item.m_pFixture = shown.m_Fixtures[0];
        RecordingDc dc;
        EXPECT_EQ(item.GetHeight(dc), c.height);
        EXPECT_TRUE(SameStoredFont(item.m_Font, SampleFont(1)));
        item.m_X = 720;
        item.m_Y = -1500;
        dc.Clear();
        item.Draw(dc, PrintInfo{1, 1});
        ASSERT_EQ(dc.Texts(), QStringList({"Round 4  Hawks v Owls        Scr  1" + kHalf + " : 0 "}));
        for (const RecordedCall& call : dc.Calls()) {
            if (call.operation != DcOperation::TextOut && call.operation != DcOperation::TextOutClipped) continue;
            EXPECT_EQ(call.points.front(), QPoint(720, -1500));
            EXPECT_EQ(call.state.font.faceName, "Face 1");
            EXPECT_EQ(call.state.font.height, c.fontHeight);
        }
    }
}

// The report of three adjusted matches, laid out and drawn as the general items display does it, to a
// picture (kept in the build folder when asked for or failing).
TEST_F(Fiddles, TheReportRendersToAnImage) {
    LeagueBuilder(shown).Round(6, {{2, 3}});
    shown.m_pFontSlots[FontSlot::GeneralDetail] = std::make_unique<CFontData>();
    shown.m_Fixtures[0]->m_PointsAdjust = {0, 0, 3, 0};
    shown.m_Fixtures[1]->m_PointsAdjust = {2, -2, 0, 0};
    shown.m_Fixtures[2]->m_PointsAdjust = {0, 1, 4, 4};
    shown.m_ReportTitle = QStringLiteral("3 matches with points 'adjusted'.");
    shown.m_Printing = TRUE;
    for (CFixture* f : shown.m_Fixtures)
        shown.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem_Fiddles>()->m_pFixture = f;

    QImage image = BlankReportPage();
    {
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        const int pages = LayoutGeneralItems(shown, dc);
        EXPECT_EQ(pages, 1);
        DrawGeneralItemsPage(shown, dc, PrintInfo{1, pages});
    }
    const KeptPage kept(image, QStringLiteral("points-adjustments-page1.png"));

    // Each line left ink where the layout put it, one under the other.
    int previousY = 0;
    for (CRepItem* item : shown.DisplayItems(DisplayMode::GeneralItems)) {
        if (!dynamic_cast<CRepItem_Fiddles*>(item)) continue;
        EXPECT_LT(item->m_Y, previousY);
        previousY = item->m_Y;
        int ink = 0;
        for (int y = RenderPixels(-item->m_Y); y < RenderPixels(-item->m_Y + 200); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ++ink;
        EXPECT_GT(ink, 0) << item->m_Y;
    }
}

}  // namespace
