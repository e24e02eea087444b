#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <tuple>
#include <vector>

#include "DrawnTexts.h"
#include "ReportTestSupport.h"
#include "displays/Displays.h"
#include "league/CBonusPts.h"
#include "league/FontSlot.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_HcapTable.h"
#include "reports/stats/CRepItem_LeagueBonusPoints.h"
#include "reports/stats/CRepItem_LeaguePoints.h"
#include "shown/ShownLeague.h"
#include "support/GeneralFonts.h"
#include "support/LeagueBuilder.h"
#include "support/Overprints.h"

namespace {

// The default 10-point font on a RecordingDc: a character is 100 twips wide, a plain line 230 high, a
// bold one 234, and a handicap table counts its lines at 250.
constexpr int kCharWidth = 100;
constexpr int kDetailStep = -230;
constexpr int kBoldStep = -234;
constexpr int kCountedStep = -250;

const DrawnText* Find(const std::vector<DrawnText>& texts, const QString& text) {
    return FindDrawn(texts, text);
}

// A league of four to a team bowling three games, both competitions, points at their defaults.
class LeagueDetailsItemsTest : public ::testing::Test {
protected:
    LeagueDetailsItemsTest() {
        LeagueBuilder(shown).Teams(4, 4).Round(1, {{1, 2}, {3, 4}});
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_GamesPerMatch = 3;
        shown.m_Printing = TRUE;
    }

    template <typename T, typename... Args>
    std::unique_ptr<T> Item(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        item->m_Shown = &shown;
        item->m_X = 720;
        item->m_Y = -1000;
        return item;
    }

    std::vector<DrawnText> Draw(CRepItem& item) {
        RecordingDc dc(true);
        item.GetHeight(dc);
        item.Draw(dc, PrintInfo{1, 1});
        return DrawnTexts(dc);
    }

    ShownLeague shown;
};

TEST_F(LeagueDetailsItemsTest, PointsTableListsTheCompetitionsRules) {
    auto handicap = Item<CRepItem_LeaguePoints>(Competition::Handicap);
    const std::vector<DrawnText> expected = {
        {"Handicap Points  (Fours) ", {720, -1000}},
        {"Team - Points per game", {1440, -1000 + kDetailStep}},
        {"1, 1, 1", {5760 - 7 * kCharWidth, -1000 + kDetailStep}},
        {"Team - Points per series", {1440, -1000 + 2 * kDetailStep}},
        {"2", {5760 - kCharWidth, -1000 + 2 * kDetailStep}},
        {"Total Points per match - Handicap", {1440, -1000 + 3 * kDetailStep}},
        {"5", {5760 - kCharWidth, -1000 + 3 * kDetailStep}},
    };
    EXPECT_EQ(Draw(*handicap), expected);

    // The scratch table reads its own settings and is titled with one word.
    shown.m_ScrIndividualPoints = TRUE;
    shown.m_ScrTeamPoints = FALSE;
    shown.m_GamePoints[4] = 1;
    shown.m_ScrIndividualSeriesPoints = 6;
    auto scratch = Item<CRepItem_LeaguePoints>(Competition::Scratch);
    std::vector<QString> texts;
    for (const DrawnText& d : Draw(*scratch)) texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<QString>{"Points", "Individual - Points per game", QStringLiteral("\u00BD, 1, 1"),
                                           "Individual - Points per series", "3", "Total Points per match - Scratch",
                                           "22"}));  // (1 + 2 + 2 + 6) half points, four bowlers
}

TEST_F(LeagueDetailsItemsTest, PointsTableHeightCountsTheLinesOfItsSwitches) {
    struct Case {
        BOOL individual;
        BOOL team;
        int lines;
    };
    for (const Case& c : {Case{TRUE, TRUE, 7}, Case{FALSE, TRUE, 5}, Case{TRUE, FALSE, 5}, Case{FALSE, FALSE, 3}}) {
        shown.m_HcpIndividualPoints = c.individual;
        shown.m_HcpTeamPoints = c.team;
        shown.m_ScrIndividualPoints = !c.individual;
        shown.m_ScrTeamPoints = !c.team;
        RecordingDc dc(true);
        EXPECT_EQ(Item<CRepItem_LeaguePoints>(Competition::Handicap)->GetHeight(dc), c.lines * kDetailStep)
            << c.individual << c.team;
    }
    // With neither, the title and the total alone.
    shown.m_HcpIndividualPoints = FALSE;
    shown.m_HcpTeamPoints = FALSE;
    auto item = Item<CRepItem_LeaguePoints>(Competition::Handicap);
    EXPECT_EQ(Draw(*item).size(), 3u);
}

TEST_F(LeagueDetailsItemsTest, PointsTableShowsHalfPointsAndTheLeaguesGames) {
    shown.m_GamePoints[8] = shown.m_GamePoints[9] = shown.m_GamePoints[10] = 3;
    const std::vector<DrawnText> threeGames = Draw(*Item<CRepItem_LeaguePoints>(Competition::Handicap));
    const QString half = QString(QChar(0xBD));
    EXPECT_NE(Find(threeGames, "1" + half + ", 1" + half + ", 1" + half), nullptr);
    EXPECT_NE(Find(threeGames, "6" + half), nullptr);  // 9 half points of games and 4 of the series

    shown.m_GamesPerMatch = 2;
    shown.m_GamePoints[8] = shown.m_GamePoints[9] = 2;
    EXPECT_NE(Find(Draw(*Item<CRepItem_LeaguePoints>(Competition::Handicap)), "1, 1"), nullptr);

    // A games count no league has is read as four games; the points array has no more.
    shown.m_GamesPerMatch = 9;
    EXPECT_NE(Find(Draw(*Item<CRepItem_LeaguePoints>(Competition::Handicap)), "1, 1, 1" + half + ", 1"), nullptr);
    // A team size no league has gives no size word.
    shown.m_PlayersPerTeam = 7;
    EXPECT_EQ(Draw(*Item<CRepItem_LeaguePoints>(Competition::Handicap)).front().text, "Handicap Points ");
}

TEST_F(LeagueDetailsItemsTest, PointsTablesCopyTheGeneralFontsOnFirstUse) {
    shown.m_pFontSlots[FontSlot::GeneralDetail] = std::make_unique<CFontData>(SampleFont(3));
    shown.m_pFontSlots[FontSlot::GeneralHeader] = std::make_unique<CFontData>(SampleFont(2));
    auto points = Item<CRepItem_LeaguePoints>(Competition::Handicap);
    auto bonus = Item<CRepItem_LeagueBonusPoints>();
    Draw(*points);
    RecordingDc dc(true);
    bonus->GetHeight(dc);
    EXPECT_TRUE(SameStoredFont(points->m_DetailFont, SampleFont(3)));
    EXPECT_TRUE(SameStoredFont(points->m_HeaderFont, SampleFont(2)));
    EXPECT_TRUE(SameStoredFont(bonus->m_DetailFont, SampleFont(3)));
    CFontData boldHeader = SampleFont(2);
    boldHeader.m_Bold = 1;
    EXPECT_TRUE(SameStoredFont(bonus->m_HeaderFont, boldHeader));

    // Once measured, an item keeps its fonts though the defaults change.
    *shown.m_pFontSlots[FontSlot::GeneralDetail] = SampleFont(5);
    Draw(*points);
    EXPECT_TRUE(SameStoredFont(points->m_DetailFont, SampleFont(3)));
}

TEST_F(LeagueDetailsItemsTest, BonusPointsCentreTheTitleAndEveryRule) {
    for (int i = 0; i < 3; ++i) shown.m_BonusRules.Emplace<CBonusPts>()->m_Points = static_cast<BYTE>(2 * (i + 1));
    auto bonus = Item<CRepItem_LeagueBonusPoints>();
    RecordingDc dc(true);
    EXPECT_EQ(bonus->GetHeight(dc), kBoldStep + 4 * kDetailStep);

    const std::vector<DrawnText> texts = Draw(*bonus);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Bonus Points");
    int y = -1000 + kBoldStep;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QString description;
        if (i > 0) {
            shown.m_BonusRules[static_cast<int>(i - 1)]->GetDescription(description);
            EXPECT_EQ(texts[i].text, description);
            EXPECT_EQ(texts[i].at.y(), y);
            y += kDetailStep;
        }
        // Each line centred on the page's centre line.
        EXPECT_EQ(texts[i].at.x(), 5760 - static_cast<int>(texts[i].text.size()) * kCharWidth / 2) << i;
    }
}

TEST_F(LeagueDetailsItemsTest, HandicapTableListsEveryAverageFromFiftyToTwoTwentyFour) {
    auto table = Item<CRepItem_HcapTable>(CRepItem_HcapTable::kCombined);
    RecordingDc dc(true);
    // 176 entries counted, seven to a line: 25 wraps, then two lines more and one.
    EXPECT_EQ(table->GetHeight(dc), 28 * kCountedStep);

    const std::vector<DrawnText> texts = Draw(*table);
    ASSERT_EQ(texts.size(), 1u + 175u);
    EXPECT_EQ(texts[0], (DrawnText{"All Bowlers Handicap = 75% of 200,  Minimum = 0,  Maximum = 100,", {1080, -1000}}));
    const int top = -1000 + kDetailStep;
    EXPECT_EQ(texts[1], (DrawnText{"50 : 112", {1080, top}}));
    // Averages whose handicap is one off the maximum or the minimum are listed like any other.
    EXPECT_EQ(texts[1 + 17], (DrawnText{"67 : 99", {1080 + 3 * 1440, top + 2 * kDetailStep}}));
    EXPECT_EQ(texts[1 + 18].text, "68 : 99");
    EXPECT_EQ(texts[1 + 148].text, "198 : 1");
    EXPECT_EQ(texts[1 + 150].text, "200 : 0");
    EXPECT_EQ(texts.back(), (DrawnText{"224 : -18", {9720, top + 24 * kDetailStep}}));
    std::vector<int> firstLine;
    for (int i = 1; i <= 7; ++i) firstLine.push_back(texts[static_cast<std::size_t>(i)].at.x());
    EXPECT_EQ(firstLine, (std::vector<int>{1080, 2520, 3960, 5400, 6840, 8280, 9720}));
}

TEST_F(LeagueDetailsItemsTest, HandicapTablesOfSeparateRowsReadTheirOwnSettings) {
    // Every slot of every array distinct, so that a row that read another's slot shows it.
    shown.m_HcpCombined = FALSE;
    shown.m_HcpBasis = {200, 210, 220, 230};  // Combined, Male, Female, Junior
    shown.m_HcpPercent = {75, 80, 85, 90};    // Combined, Female, Junior, Male
    shown.m_HcpMin = {1, 2, 3, 4};            // Combined, Female, Male, Junior
    shown.m_HcpMax = {101, 102, 103, 104};    // Combined, Female, Male, Junior
    struct Case {
        BYTE category;
        QString heading;
        QString fifty;
    };
    const std::vector<Case> cases = {
        {CRepItem_HcapTable::kMale, "Male Handicap = 90% of 210,  Minimum = 3,  Maximum = 103,", "50 : 144"},
        {CRepItem_HcapTable::kFemale, "Female Handicap = 80% of 220,  Minimum = 2,  Maximum = 102,", "50 : 136"},
        {CRepItem_HcapTable::kJunior, "Junior Handicap = 85% of 230,  Minimum = 4,  Maximum = 104,", "50 : 153"},
    };
    for (const Case& c : cases) {
        const std::vector<DrawnText> texts = Draw(*Item<CRepItem_HcapTable>(c.category));
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.heading);
        EXPECT_EQ(texts[1].text, c.fifty);
    }
}

TEST_F(LeagueDetailsItemsTest, HandicapTableOfAnUnknownCategoryShowsNothing) {
    auto table = Item<CRepItem_HcapTable>(3);
    RecordingDc dc(true);
    EXPECT_EQ(table->GetHeight(dc), -200);
    EXPECT_TRUE(Draw(*table).empty());
}

TEST_F(LeagueDetailsItemsTest, DisplayShowsOfficersPointsBonusAndSeparateHandicapRows) {
    shown.m_PresidentName = QStringLiteral("Ann Carter");
    shown.m_BonusRules.Emplace<CBonusPts>();
    shown.m_HcpCombined = FALSE;
    shown.m_HcpCategory = {TRUE, TRUE, FALSE};
    RecordingDc dc(true);
    const int pages = LayoutLeagueDetails(shown, dc);
    EXPECT_EQ(pages, 2);  // each handicap table is 28 lines high
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        RecordingDc drawn(true);
        DrawLeagueDetailsPage(shown, drawn, PrintInfo{page, pages});
        texts += drawn.Texts();
    }
    auto at = [&](const QString& text) { return texts.contains(text) ? texts.indexOf(text) : texts.size(); };
    EXPECT_EQ(texts.front(), "League Setup Details");
    EXPECT_LT(at("Ann Carter"), at("Handicap Points  (Fours) "));
    EXPECT_LT(at("Handicap Points  (Fours) "), at("Points"));
    EXPECT_LT(at("Total Points per match - Scratch"), at("Bonus Points"));
    EXPECT_LT(at("Bonus Points"), at("Male Handicap = 75% of 200,  Minimum = 0,  Maximum = 100,"));
    EXPECT_LT(at("Male Handicap = 75% of 200,  Minimum = 0,  Maximum = 100,"),
              at("Female Handicap = 75% of 200,  Minimum = 0,  Maximum = 100,"));
    EXPECT_EQ(at("Junior Handicap = 75% of 200,  Minimum = 0,  Maximum = 100,"), texts.size());
}

// The general fonts at the largest size the font chooser offers and beyond it: the points table's values
// move to a column of their own a blank after the widest caption, or below their captions where not even
// that keeps within the margin; the handicap table takes fewer entries a line and its heading a line a
// clause where they must; the bonus rules keep within the margins. Nothing runs into anything or passes the
// margins, and every line drawn stands inside the height the item counts.
TEST_F(LeagueDetailsItemsTest, LargeGeneralFontsGiveWayInsteadOfOverprinting) {
    shown.m_BonusRules.Emplace<CBonusPts>()->m_Points = 2;
    // Handicaps of three figures and below nought: the widest entries a table may hold.
    shown.m_HcpBasis = {220, 220, 220, 220};
    shown.m_HcpPercent = {90, 90, 90, 90};
    shown.m_HcpMax = {300, 300, 300, 300};
    for (const int points : {24, 36}) {
        SCOPED_TRACE(points);
        SetGeneralFontsTo(shown, points);
        std::vector<std::unique_ptr<CRepItem>> items;
        items.push_back(Item<CRepItem_LeaguePoints>(Competition::Handicap));
        items.push_back(Item<CRepItem_HcapTable>(CRepItem_HcapTable::kCombined));
        items.push_back(Item<CRepItem_LeagueBonusPoints>());
        for (const std::unique_ptr<CRepItem>& item : items) {
            SCOPED_TRACE(item->GetName().toStdString());
            RecordingDc dc(true);
            const int height = item->GetHeight(dc);
            dc.Clear();
            item->Draw(dc, PrintInfo{1, 1});
            // Three quarters of a blank apart at the least: a word space between two texts.
            EXPECT_EQ(InkOverprints(dc, RecordedWidth(QStringLiteral(" "), 20 * points) * 3 / 4), QStringList{});
            EXPECT_EQ(PastTheMargins(dc), QStringList{});
            for (const DrawnText& text : DrawnTexts(dc))
                EXPECT_GT(text.at.y() - 20 * points, item->m_Y + height) << text.text.toStdString();
        }
        // The points table's values end in one column: at 24 points right of where they stand at the default
        // size, at 36 each below its caption.
        RecordingDc dc(true);
        auto table = Item<CRepItem_LeaguePoints>(Competition::Handicap);
        table->GetHeight(dc);
        dc.Clear();
        table->Draw(dc, PrintInfo{1, 1});
        std::vector<int> valueEnds;
        for (const QString& value : {QStringLiteral("1, 1, 1"), QStringLiteral("2"), QStringLiteral("5")})
            valueEnds.push_back(WhereDrawn(dc, value).x() + RecordedWidth(value, 20 * points));
        EXPECT_EQ(valueEnds, std::vector<int>(3, valueEnds.front()));
        if (points == 24) {
            EXPECT_GT(valueEnds.front(), 5760);
        } else {
            // Below its caption: a line lower than the caption's.
            EXPECT_LT(WhereDrawn(dc, QStringLiteral("5")).y(),
                      WhereDrawn(dc, QStringLiteral("Total Points per match - Handicap")).y());
        }
    }
}

}  // namespace
