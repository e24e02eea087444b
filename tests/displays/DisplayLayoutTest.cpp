/*
 * Checks how the report and the built-in displays paginate, by comparing the kind, page and y of
 * their items with worked-out figures. The fixture holds one league and one recording context; a
 * test typically adds items to one of the league's lists, runs the matching lay-out function and
 * reads the placements back from that same list. Lay-outs may insert headings, titles or rows into
 * the list, so an index counts those as well as the items added. Y runs down the page as negative
 * twips from -720 at the top, and heights are negative too.
 */
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <tuple>
#include <vector>

#include "displays/Displays.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CBonusPts.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/PlayerStatus.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Heading.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_Title.h"
#include "reports/CRepItem_line.h"
#include "reports/PrintInfo.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_AccItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/CRepItem_Treas2.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/DisplayMode.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

// An item of a chosen height that counts how often it is measured and drawn.
class SizedItem : public CRepItem {
public:
    // The default kind, HiTeam, is the 5 that kSized names. Tests of the built-in displays pass
    // the kind that display normally holds, since a lay-out may treat kinds differently, as the
    // fixtures one does.
    explicit SizedItem(int height, RepItemKind kind = RepItemKind::HiTeam) : CRepItem(kind), m_Height(height) {}
    int GetHeight(ReportDc&) override {
        ++m_Measured;
        return m_Height;
    }
    void Draw(ReportDc&, const PrintInfo&) override { ++m_Drawn; }

    // GetHeight returns this at every measurement, so a test can change it between two lay-outs
    // and see the item move.
    int m_Height;
    // Neither counter is ever reset, so after two lay-outs an item measured once in each stands at
    // 2.
    int m_Measured = 0;
    int m_Drawn = 0;
};

// Where a lay-out put each item: kind, page and y.
using Placement = std::tuple<int, int, int>;
// Copies the figures out of the items, so a result kept from one lay-out can be compared with the
// list after the next has changed it. Inserted headings and rows are included, in list order.
std::vector<Placement> Placements(const ObjectList<CRepItem>& items) {
    std::vector<Placement> placed;
    for (const CRepItem* item : items) placed.emplace_back(item->m_Kind, item->m_Page, item->m_Y);
    return placed;
}

constexpr int kHeading = 1;  // kind of a page heading
constexpr int kSized = 5;    // kind of the sized items
// The page heading in the default 10-point font is 560 twips high, so a page's first item starts here.
constexpr int kBelowHeading = -1280;
// The treasurer's and the accounts' headings are bold: 568 twips.
constexpr int kBelowBoldHeading = -1288;

class DisplayLayoutTest : public ::testing::Test {
protected:
    // Starts as a printed report named Weekly with no items. The zoom of 150 is set although
    // printing is on, so a test that turns to the zoomed screen has a real enlargement to show
    // that placements ignore it.
    DisplayLayoutTest() {
        shown.m_Printing = TRUE;
        shown.m_ZoomPercent = 150;
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Weekly");
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    }

    // Gives the live list, not a copy. It goes through m_pCurrentReport, so it must not be called
    // once a test has set that to null.
    ObjectList<CRepItem>& Layout() { return shown.m_pCurrentReport->m_Items; }
    // Builds the item, hands its ownership to the list and returns a plain pointer to it. The
    // pointer holds for as long as the list keeps the item; tests use it across several lay-outs,
    // which relies on lay-outs leaving the added items in place and replacing only what they
    // inserted themselves.
    template <typename T, typename... Args>
    T* Add(ObjectList<CRepItem>& items, Args&&... args) {
        return static_cast<T*>(items.AddTail(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    ShownLeague shown;
    RecordingDc dc{true};
};

// The first item runs from -1280 to -2280. The second is given -15840 + 2280 = -13560, so it ends
// exactly on the limit of -15840 and stays on page 1. One twip more ends it at -15841, and it
// moves to page 2 under a heading of its own.
TEST_F(DisplayLayoutTest, ItemEndingOnTheBottomLimitStaysAndOneTwipLowerMoves) {
    Add<SizedItem>(Layout(), -1000);
    auto* exact = Add<SizedItem>(Layout(), -15840 - (kBelowHeading - 1000));
    EXPECT_EQ(LayoutReport(shown, dc), 1);
    EXPECT_EQ(exact->m_Page, 1);
    EXPECT_EQ(exact->m_Y + exact->m_Height, -15840);

    exact->m_Height -= 1;
    EXPECT_EQ(LayoutReport(shown, dc), 2);
    EXPECT_EQ(Placements(Layout()),
              (std::vector<Placement>{
                  {kHeading, 1, -720}, {kSized, 1, kBelowHeading}, {kHeading, 2, -720}, {kSized, 2, kBelowHeading}}));
    // The title printed in the headings is the name of the current report form.
    EXPECT_EQ(shown.m_ReportTitle, "Weekly");
}

// A page item takes no height: it is placed at the top of the page it opens, at the same -720 as
// the heading that follows it. With one standing first, page 1 holds nothing, not even a heading,
// yet still counts, so two breaks make three pages.
TEST_F(DisplayLayoutTest, NewPageFirstLeavesPageOneEmpty) {
    Add<CRepItem_Page>(Layout());
    auto* item = Add<SizedItem>(Layout(), -1000);
    auto* second = Add<CRepItem_Page>(Layout());
    Add<SizedItem>(Layout(), -1000);
    EXPECT_EQ(LayoutReport(shown, dc), 3);
    EXPECT_EQ(Placements(Layout()), (std::vector<Placement>{{8, 2, -720},
                                                            {kHeading, 2, -720},
                                                            {kSized, 2, kBelowHeading},
                                                            {8, 3, -720},
                                                            {kHeading, 3, -720},
                                                            {kSized, 3, kBelowHeading}}));
    EXPECT_EQ(second->m_Page, 3);
    // Drops whatever the lay-out recorded, so that the next check sees only what drawing page 1
    // adds.
    dc.Clear();
    DrawReportPage(shown, dc, PrintInfo{1, 3});
    EXPECT_TRUE(dc.Calls().empty());
    DrawReportPage(shown, dc, PrintInfo{2, 3});
    // Only the item on the requested page is drawn, and the page's first text is the title in its
    // heading.
    EXPECT_EQ(item->m_Drawn, 1);
    EXPECT_EQ(dc.Texts().first(), "Weekly");
}

// On the zoomed screen a New Page still breaks the page: the screen paginates as the printer does.
TEST_F(DisplayLayoutTest, NewPageBreaksTheZoomedScreenPageToo) {
    // Turning printing off and zoom on together selects the zoomed screen. The expected three
    // pages are those of the printed case above.
    shown.m_Printing = FALSE;
    shown.m_Zoom = TRUE;
    Add<CRepItem_Page>(Layout());
    Add<SizedItem>(Layout(), -1000);
    auto* second = Add<CRepItem_Page>(Layout());
    auto* last = Add<SizedItem>(Layout(), -1000);
    EXPECT_EQ(LayoutReport(shown, dc), 3);
    EXPECT_EQ(second->m_Page, 3);
    EXPECT_EQ(last->m_Page, 3);
}

// An empty form counts as one page and gets no heading, so its list stays empty. The null form
// comes last because Layout() cannot be used after it.
TEST_F(DisplayLayoutTest, EmptyLayoutIsOnePageAndNoLayoutToo) {
    EXPECT_EQ(LayoutReport(shown, dc), 1);
    EXPECT_TRUE(Layout().IsEmpty());
    shown.m_pCurrentReport = nullptr;
    EXPECT_EQ(LayoutReport(shown, dc), 1);
}

TEST_F(DisplayLayoutTest, PreparedTwiceGivesTheSamePages) {
    // Heights grow from 1000 to 2443 twips and add up to 68860, while a page has 14560 below its
    // heading, so the items spread over several pages with uneven room left on each. A second run
    // that kept old headings or positions would show up as different placements.
    for (int i = 0; i < 40; ++i) Add<SizedItem>(Layout(), -1000 - 37 * i);
    const int pages = LayoutReport(shown, dc);
    const auto first = Placements(Layout());
    EXPECT_GT(pages, 2);
    EXPECT_EQ(LayoutReport(shown, dc), pages);
    EXPECT_EQ(Placements(Layout()), first);
    // Every item is measured once a lay-out.
    EXPECT_EQ(static_cast<SizedItem*>(Layout()[1])->m_Measured, 2);
}

// The zoomed screen is the page, larger: it pages as paper does, every page starting with a heading at the
// page's top, and its context scales the whole page.
TEST_F(DisplayLayoutTest, TheZoomedScreenPagesAsPaperDoes) {
    // The first item ends at -1280 - 12000 = -13280. The second would end at -19280, past -15840,
    // so it starts page 2.
    Add<SizedItem>(Layout(), -12000);
    Add<SizedItem>(Layout(), -6000);
    const int pages = LayoutReport(shown, dc);
    const auto paper = Placements(Layout());
    // The heading is 560 twips high.
    EXPECT_EQ(paper, (std::vector<Placement>{
                         {kHeading, 1, -720}, {kSized, 1, -1280}, {kHeading, 2, -720}, {kSized, 2, -1280}}));
    shown.m_Printing = FALSE;
    shown.m_Zoom = TRUE;
    RecordingDc screen;
    EXPECT_EQ(LayoutReport(shown, screen), pages);
    EXPECT_EQ(Placements(Layout()), paper);
    // The heading's x stays at 720 with the zoom at 150 percent: positions are kept unscaled.
    EXPECT_EQ(Layout()[0]->m_X, 720);
}

// Each item of a kind takes the next round after the item of that kind before it. Fixture lists
// count forward from the round after the current one, giving 3 and 4 when round 2 is current.
// Summaries count back from the current round, giving 2, 1 and 0.
TEST_F(DisplayLayoutTest, SuccessiveItemsShowSuccessiveRounds) {
    shown.m_NumRounds = 5;
    shown.m_CurrentRound = 2;
    // A league without scratch shows every summary as handicap, so this one runs both.
    shown.m_ScratchLeague = TRUE;
    auto* fixtures1 = Add<CRepItem_FixWeek>(Layout());
    auto* fixtures2 = Add<CRepItem_FixWeek>(Layout());
    auto* handicap1 = Add<CRepItem_ResultSummary>(Layout());
    handicap1->m_HandicapPoints = TRUE;
    auto* handicap2 = Add<CRepItem_ResultSummary>(Layout());
    handicap2->m_HandicapPoints = TRUE;
    // Scratch and handicap summaries are counted apart. This one starts again at round 2, and the
    // handicap summary after it goes on to 0 as if it were not there.
    auto* scratch = Add<CRepItem_ResultSummary>(Layout());
    auto* handicap3 = Add<CRepItem_ResultSummary>(Layout());
    handicap3->m_HandicapPoints = TRUE;
    LayoutReport(shown, dc);
    EXPECT_EQ(fixtures1->m_Round, 3);
    EXPECT_EQ(fixtures2->m_Round, 4);
    EXPECT_EQ(handicap1->ShownRound(), 2);
    EXPECT_EQ(handicap2->ShownRound(), 1);
    EXPECT_EQ(scratch->ShownRound(), 2);
    EXPECT_EQ(handicap3->ShownRound(), 0);  // before the first round

    // A fixture list that would pass the last round gets 0. With round 5 of 5 current even the
    // first has none left; with round 4 current the first gets 5 and the second 0.
    shown.m_CurrentRound = 5;
    LayoutReport(shown, dc);
    EXPECT_EQ(fixtures1->m_Round, 0);
    EXPECT_EQ(fixtures2->m_Round, 0);
    shown.m_CurrentRound = 4;
    LayoutReport(shown, dc);
    EXPECT_EQ(fixtures1->m_Round, 5);
    EXPECT_EQ(fixtures2->m_Round, 0);
}

// A match is outstanding until both sides have bowled. The item counts the outstanding matches,
// byes included, but a row is made only for those between two real teams, so the count and the
// number of rows differ.
TEST_F(DisplayLayoutTest, PreparationListsOutstandingMatchesAndCountsByeMatchesToo) {
    LeagueBuilder(shown).Teams(3, 2).ByeTeam().Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
    shown.m_Fixtures.GetAt(0)->m_PlayedA = 1;  // round 1, 1 v 2: team 2 still to bowl
    shown.m_CurrentRound = 1;
    shown.m_EnteringAverageCutoffRound = 1;
    // This item stays in the list as the pattern: the rows are inserted right after it and take
    // over its settings, which the font size of 12 shows.
    auto* late = Add<CRepItem_LateGames>(Layout());
    late->m_DetailFont.m_PointSize = 12;
    Add<SizedItem>(Layout(), -500);
    PrepareReport(shown, nullptr);
    EXPECT_EQ(late->m_OutstandingCount, 2);  // 1 v 2 and 3 v BYE
    // The item, one row for 1 v 2 and the sized item behind it. PrepareReport puts in no page
    // headings, so nothing else is counted.
    ASSERT_EQ(Layout().GetCount(), 3);
    auto* row = dynamic_cast<CRepItem_LateGames*>(Layout()[1]);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_Generated);
    EXPECT_EQ(row->m_pFixture, shown.m_Fixtures.GetAt(0));
    EXPECT_EQ(row->m_DetailFont.m_PointSize, 12);
    // The cutoff round is the current round itself, and that already counts as reached.
    EXPECT_TRUE(shown.m_EnteringAverageCutoffReached);

    // The next preparation replaces the rows; later rounds do not count.
    shown.m_CurrentRound = 2;
    PrepareReport(shown, nullptr);
    // Round 2 adds 1 v 3 and 2 v the bye to the two from round 1. Only 1 v 2 and 1 v 3 get rows,
    // so the list holds the two added items and two rows; keeping the old row would make it five.
    EXPECT_EQ(late->m_OutstandingCount, 4);
    EXPECT_EQ(Layout().GetCount(), 2 + 2);
}

// Basis 0 is scratch and 1 is handicap. With both competitions running the stored choice is shown,
// with one running that one is shown whatever was chosen, and with neither it is handicap.
TEST_F(DisplayLayoutTest, LegacyStandingsShowACompetitionTheLeagueRuns) {
    struct Case {
        bool scratch, handicap;
        BYTE basis, shownBasis;
    };
    const std::vector<Case> cases = {
        {true, true, 1, 1},  {true, true, 0, 0},   {true, false, 1, 0},
        {false, true, 0, 1}, {false, false, 1, 1}, {false, false, 0, 1},
    };
    auto* standings = Add<CRepItem_Standings>(Layout());
    for (const Case& c : cases) {
        shown.m_ScratchLeague = c.scratch;
        shown.m_HandicapLeague = c.handicap;
        standings->m_Basis = c.basis;
        LayoutReport(shown, dc);
        // The basis is cast to int because a BYTE would be written to the message as a character.
        EXPECT_EQ(standings->ShownBasis(), c.shownBasis) << c.scratch << c.handicap << int(c.basis);
        EXPECT_EQ(standings->m_Basis, c.basis) << "the stored basis stays as chosen";
    }
}

TEST_F(DisplayLayoutTest, PreparationSetsRangesAndMakesTableRows) {
    shown.m_CurrentRound = 6;
    auto* awards = Add<CRepItem_Awards>(Layout());
    awards->m_CurrentRoundOnly = TRUE;
    auto* best = Add<CRepItem_best>(Layout());
    // Five entries in two columns need three rows, of 2, 2 and 1, hence the row indexes 0, 1 and 2
    // below.
    best->m_NumberToList = 5;
    best->m_TwoColumns = 1;
    auto* allRounds = Add<CRepItem_Analysis1>(Layout());
    allRounds->m_AllRoundsToCurrent = 1;
    allRounds->m_CurrentRoundOnly = 0;
    auto* open = Add<CRepItem_Analysis1>(Layout());
    open->m_CurrentRoundOnly = 0;
    open->m_ToRound = 3;
    // The second pass shows that the work can be repeated: rows are replaced, not added to, and a
    // range worked out in the first pass has not been written back as if it had been entered.
    for (int pass = 0; pass < 2; ++pass) {
        LayoutReport(shown, dc);
        // The ranges counted are worked out; the stored ones stay as entered.
        const auto covered = [](const CRepItem_Analysis1& a) {
            return std::make_pair(a.CoveredRounds().first, a.CoveredRounds().last);
        };
        // All rounds up to the current one gives 1 to 6. For the other item the stored start of 0
        // counts as round 1, while the entered end of 3 is kept, giving 1 to 3.
        EXPECT_EQ(covered(*allRounds), std::make_pair(WORD(1), WORD(6)));
        EXPECT_EQ(covered(*open), std::make_pair(WORD(1), WORD(3)));
        EXPECT_EQ(std::make_pair(open->m_FromRound, open->m_ToRound), std::make_pair(WORD(0), WORD(3)));
        EXPECT_EQ(std::make_pair(allRounds->m_FromRound, allRounds->m_ToRound), std::make_pair(WORD(0), WORD(0)));
        EXPECT_EQ(std::make_pair(awards->m_FromRound, awards->m_ToRound), std::make_pair(WORD(0), WORD(0)));
        EXPECT_EQ(allRounds->m_Shown, &shown);
        // The item that was added and the rows made from it are of the same class, so m_Generated
        // is what tells them apart.
        std::vector<int> rows;
        for (const CRepItem* item : Layout())
            if (auto* row = dynamic_cast<const CRepItem_best*>(item); row && row->m_Generated)
                rows.push_back(row->m_RowIndex);
        EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(DisplayLayoutTest, LegacyPlayerStatisticsByTeamFillRowsOfTwoOrThree) {
    // Five teams of one bowler give teams 1 to 5 and players 1 to 5, so the free bowler below
    // takes the next number, 6.
    LeagueBuilder(shown).Teams(5, 1);
    shown.m_Teams.GetAt(2)->m_Folded = TRUE;
    // A bowler without a team: the preparation makes the floating substitutes' team of such players.
    CPlayer* free = shown.m_Players.Emplace<CPlayer>(QStringLiteral("Free Agent"), WORD(6));
    free->m_League = &shown;
    free->m_Status = PlayerStatus::Female;
    auto* stats = Add<CRepItem_PlayerStats>(Layout());
    stats->m_ByTeam = TRUE;
    auto rows = [&] {
        std::vector<std::vector<int>> all;
        for (const CRepItem* item : Layout()) {
            auto* row = dynamic_cast<const CRepItem_PlayerStats*>(item);
            if (!row || !row->m_Generated) continue;
            // Only the first m_RowCount ids belong to the row. The count has to be used, since 0
            // is itself an id here, that of the floating substitutes' team, and cannot mark the
            // end.
            all.emplace_back(row->m_RowIds.begin(), row->m_RowIds.begin() + row->m_RowCount);
        }
        return all;
    };
    PrepareReport(shown, nullptr);
    // Three teams go in a row when two columns are not asked for. Team 3 has folded and is
    // skipped, the floating substitutes come last as 0, and an empty row closes the list.
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{1, 2, 4}, {5, 0}, {}}));
    EXPECT_EQ(shown.m_NumFloatingSubs, 1);
    ASSERT_NE(shown.m_pFloatingSubsTeam, nullptr);
    EXPECT_EQ(shown.m_pFloatingSubsTeam->m_Members, QVector<WORD>{6});
    // The players are counted by category as the preparation starts: six active, one of them female.
    EXPECT_EQ(shown.m_CategoryCounts[3][0], 6);
    // The total of six takes in the bowler of the folded team as well as the one without a team.
    EXPECT_EQ(shown.m_CategoryCounts[1][0], 1);

    // Two columns make rows of two. Turning off m_FloatingSubsAsTeam takes away the 0 entry,
    // although the bowler still has no team.
    stats->m_TwoColumns = TRUE;
    shown.m_FloatingSubsAsTeam = FALSE;
    PrepareReport(shown, nullptr);
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{1, 2}, {4, 5}, {}}));

    // Once the free bowler joins a team there are no floating substitutes to show.
    shown.m_FloatingSubsAsTeam = TRUE;
    // The setting is on again, so it is the lack of floating bowlers that keeps the 0 entry out
    // this time. The rows come out the same as before, for a different reason.
    free->m_TeamNumber = 1;
    PrepareReport(shown, nullptr);
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{1, 2}, {4, 5}, {}}));
    EXPECT_EQ(shown.m_NumFloatingSubs, 0);
    EXPECT_EQ(shown.m_CategoryCounts[1][0], 1);
}

// ---- Built-in displays ----

TEST_F(DisplayLayoutTest, ItemListPutsOneToFourItemsInFixedSlots) {
    for (int i = 0; i < 5; ++i) Add<SizedItem>(shown.DisplayItems(DisplayMode::ItemList), -100);
    // Four slots share 16560 twips, 4140 each, so they start at -720, -4860, -9000 and -13140, and
    // the fifth item opens page 2. The items are only 100 high: the slot sets the position, not
    // the item's height.
    shown.m_RecapSheetsPerPage = 4;
    EXPECT_EQ(LayoutItemList(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::ItemList)),
              (std::vector<Placement>{
                  {kSized, 1, -720}, {kSized, 1, -4860}, {kSized, 1, -9000}, {kSized, 1, -13140}, {kSized, 2, -720}}));
    // A stored byte outside 2 to 4 lays out one a page, and stays as the league stores it.
    shown.m_RecapSheetsPerPage = 7;
    EXPECT_EQ(LayoutItemList(shown, dc), 5);
    EXPECT_EQ(shown.m_RecapSheetsPerPage, 7);
    // Fixed slots need no heights, so the items are never measured in either lay-out.
    EXPECT_EQ(static_cast<SizedItem*>(shown.DisplayItems(DisplayMode::ItemList)[0])->m_Measured, 0);
    shown.DisplayItems(DisplayMode::ItemList).RemoveAll();
    // An empty item list is no pages at all, where an empty report is one.
    EXPECT_EQ(LayoutItemList(shown, dc), 0);
}

TEST_F(DisplayLayoutTest, FixturesByRoundGetAHeadingAndATitleOnEveryPage) {
    // The first list starts at -1560, below heading and title, and ends at -8560. The second ends
    // at -15560, inside the limit, and the third would end at -22560, so it goes to page 2, which
    // repeats both heading and title.
    for (int i = 0; i < 3; ++i) Add<SizedItem>(shown.DisplayItems(DisplayMode::Fixtures), -7000, RepItemKind::FixWeek);
    EXPECT_EQ(LayoutFixtures(shown, dc), 2);
    EXPECT_EQ(shown.m_ReportTitle, "Fixture List");
    // Heading 560 and title 280 high.
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::Fixtures)), (std::vector<Placement>{{kHeading, 1, -720},
                                                                                             {24, 1, -1280},
                                                                                             {10, 1, -1560},
                                                                                             {10, 1, -8560},
                                                                                             {kHeading, 2, -720},
                                                                                             {24, 2, -1280},
                                                                                             {10, 2, -1560}}));
    EXPECT_EQ(static_cast<CRepItem_Title*>(shown.DisplayItems(DisplayMode::Fixtures)[1])->m_Text, "Fixtures by Round");
    EXPECT_EQ(LayoutFixtures(shown, dc), 2);
    // Three lists, two headings and two titles. The second lay-out has replaced the four inserted
    // items instead of adding four more.
    EXPECT_EQ(shown.DisplayItems(DisplayMode::Fixtures).GetCount(), 7);

    // The lists by team have titles of their own, and a page break starts each team.
    shown.DisplayItems(DisplayMode::Fixtures).RemoveAll();
    // With lists of this kind no heading or title is inserted and the first list starts at the
    // very top, -720. The break between them is placed on the page it opens.
    Add<SizedItem>(shown.DisplayItems(DisplayMode::Fixtures), -300, RepItemKind::FixTeam);
    Add<CRepItem_Page>(shown.DisplayItems(DisplayMode::Fixtures));
    Add<SizedItem>(shown.DisplayItems(DisplayMode::Fixtures), -300, RepItemKind::FixTeam);
    EXPECT_EQ(LayoutFixtures(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::Fixtures)),
              (std::vector<Placement>{{26, 1, -720}, {8, 2, -720}, {26, 2, -720}}));
}

// Each result is followed by 600 twips of space. The first starts at -1280, the second at -1280 -
// 6000 - 600 = -7880, and the third would start at -14480 and overrun the page, so it moves to
// page 2. No results still give one page.
TEST_F(DisplayLayoutTest, ResultsLeaveAGapAfterEveryResult) {
    EXPECT_EQ(LayoutResults(shown, dc), 1);
    for (int i = 0; i < 3; ++i) Add<SizedItem>(shown.DisplayItems(DisplayMode::Results), -6000, RepItemKind::Result);
    EXPECT_EQ(LayoutResults(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::Results)),
              (std::vector<Placement>{{kHeading, 1, -720},
                                      {25, 1, kBelowHeading},
                                      {25, 1, kBelowHeading - 6600},
                                      {kHeading, 2, -720},
                                      {25, 2, kBelowHeading}}));
    EXPECT_EQ(LayoutResults(shown, dc), 2);
    EXPECT_EQ(shown.DisplayItems(DisplayMode::Results).GetCount(), 5);

    // Handicap is shown before drawing, and the item below switches to scratch while it is drawn.
    // Drawing a page must put the earlier competition back, or the rest of the program would go on
    // with the wrong one.
    Show(shown, TRUE);
    struct Switcher : SizedItem {
        Switcher() : SizedItem(-100) {}
        void Draw(ReportDc&, const PrintInfo&) override { ShowCompetition(*m_Shown, false); }
    };
    // It lands on page 2 below the third result, at -7880, which is why page 2 is the one drawn:
    // on page 1 it would not run and the check would prove nothing.
    Add<Switcher>(shown.DisplayItems(DisplayMode::Results));
    LayoutResults(shown, dc);
    DrawResultsPage(shown, dc, PrintInfo{2, 2});
    EXPECT_TRUE(shown.m_HandicapCompetition);
}

TEST_F(DisplayLayoutTest, LeagueDetailsListsTheSetUpOfTheCompetitionsRun) {
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_BonusRules.Emplace<CBonusPts>();
    // With the combined table off there is a table for each category switched on, here the first
    // and the third. They are the two entries of kind 31, and the 1 between them is the heading of
    // page 2.
    shown.m_HcpCombined = FALSE;
    shown.m_HcpCategory = {TRUE, FALSE, TRUE};
    // A handicap table is 28 lines high: the second starts a page of its own, under a heading.
    EXPECT_EQ(LayoutLeagueDetails(shown, dc), 2);
    EXPECT_TRUE(shown.m_Printing);
    std::vector<int> kinds;
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::LeagueDetails)) kinds.push_back(item->m_Kind);
    EXPECT_EQ(kinds, (std::vector<int>{1, 11, 30, 30, 40, 31, 1, 31}));
    EXPECT_FALSE(shown.DisplayItems(DisplayMode::LeagueDetails)[0]->m_Generated);

    // The heading takes its text from m_ReportTitle, so drawing sets this display's own title for
    // the time of the page and restores the old one. Another value is put there first to make the
    // restoring visible.
    shown.m_ReportTitle = QStringLiteral("Before");
    RecordingDc drawn;
    DrawLeagueDetailsPage(shown, drawn, PrintInfo{1, 1});
    EXPECT_EQ(drawn.Texts().first(), "League Setup Details");
    EXPECT_EQ(shown.m_ReportTitle, "Before");
}

// The list pairs its bowlers in the order of their names, whatever ranking ran before it: a print or a
// paint of another display ranks them by its own figures between the command and the next lay-out.
TEST_F(DisplayLayoutTest, PlayerListPairsActivePlayersInNameOrderWhateverRankedThemBefore) {
    // Two teams of three give six players, one for each surname below. The names are out of order
    // on purpose, and the ranks set in the loop follow the list, so pairing by rank would give
    // different neighbours.
    LeagueBuilder(shown).Teams(2, 3);
    const char* const surnames[] = {"Nettleton", "Cobbold", "Ambler", "Orchard", "Ashdown", "Birchall"};
    for (int i = 0; i < shown.m_Players.GetCount(); ++i) {
        CPlayer* player = shown.m_Players.GetAt(i);
        player->m_Surname = QString::fromLatin1(surnames[i]);
        player->MakeFullName();
        // As a ranking by another figure left them: in the list's order.
        player->m_RankPosition = i + 1;
    }
    // The flag is added to the status, leaving its other bits alone. It takes Orchard out and
    // leaves five names, an odd number, so the last card has an empty right half.
    shown.m_Players.GetAt(3)->m_Status |= PlayerStatus::Resigned;
    // The league's column choices are passed on to every card made; some of the switches on the
    // first card are checked at the end.
    shown.m_PlayerListColumns = {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, TRUE};
    EXPECT_EQ(LayoutPlayerList(shown, dc), 1);
    EXPECT_EQ(shown.m_ReportTitle, "Player Details");
    ASSERT_EQ(shown.DisplayItems(DisplayMode::PlayerDetails).GetCount(), 4);  // a heading and three lines of cards
    auto card = [&](int i) {
        // Index 0 is the page heading, so cards start at 1. The item is looked up afresh at each
        // call because a new lay-out may replace the cards.
        return static_cast<CRepItem_AllPlayer*>(shown.DisplayItems(DisplayMode::PlayerDetails)[i]);
    };
    auto surname = [](const CPlayer* player) { return player ? player->m_Surname : QStringLiteral("(none)"); };
    // Ambler, Ashdown, Birchall, Cobbold, Nettleton; Orchard has resigned.
    EXPECT_EQ(surname(card(1)->m_pPlayerLeft), "Ambler");
    EXPECT_EQ(surname(card(1)->m_pPlayerRight), "Ashdown");
    EXPECT_EQ(surname(card(2)->m_pPlayerLeft), "Birchall");
    EXPECT_EQ(surname(card(2)->m_pPlayerRight), "Cobbold");
    EXPECT_EQ(surname(card(3)->m_pPlayerLeft), "Nettleton");
    EXPECT_EQ(card(3)->m_pPlayerRight, nullptr);
    // Laid out again after another ranking, the list keeps its order.
    for (int i = 0; i < shown.m_Players.GetCount(); ++i) shown.m_Players.GetAt(i)->m_RankPosition = i + 1;
    LayoutPlayerList(shown, dc);
    EXPECT_EQ(surname(card(1)->m_pPlayerLeft), "Ambler");
    EXPECT_EQ(surname(card(3)->m_pPlayerLeft), "Nettleton");
    EXPECT_TRUE(card(1)->m_ShowAddress);
    EXPECT_FALSE(card(1)->m_ShowTelephone);
    EXPECT_TRUE(card(1)->m_ShowDateOfBirth);
    EXPECT_TRUE(card(1)->m_ShowUserData2);
}

// A sheet of 16560 twips starting at -720 ends at -17280, below the usual limit of -15840. It is
// still placed at the top of a page, one to each and with no heading, rather than pushed on.
TEST_F(DisplayLayoutTest, PlayerRecordSheetsTakeAPageEach) {
    EXPECT_EQ(LayoutPlayerRecords(shown, dc), 1);
    for (int i = 0; i < 3; ++i)
        Add<SizedItem>(shown.DisplayItems(DisplayMode::PlayerDetails), -16560, RepItemKind::Player);
    EXPECT_EQ(LayoutPlayerRecords(shown, dc), 3);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::PlayerDetails)),
              (std::vector<Placement>{{28, 1, -720}, {28, 2, -720}, {28, 3, -720}}));
}

TEST_F(DisplayLayoutTest, RecapSheetsFillTheirSlots) {
    auto sheet = [&](BYTE perPage) {
        // The number of sheets to a page is set on the sheet itself. These lay-outs follow it, as
        // the league's own setting is not touched in this test.
        auto* s = Add<CRepItem_ScoreSheet>(shown.DisplayItems(DisplayMode::RecapSheets));
        s->m_SheetsPerPage = perPage;
        return s;
    };
    // Two to a page gives slots 8280 twips apart, at -720 and -9000, and the third sheet opens
    // page 2.
    for (int i = 0; i < 3; ++i) sheet(2);
    EXPECT_EQ(LayoutRecapSheets(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::RecapSheets)),
              (std::vector<Placement>{{27, 1, -720}, {27, 1, -9000}, {27, 2, -720}}));
    EXPECT_NE(
        static_cast<CRepItem_ScoreSheet*>(shown.DisplayItems(DisplayMode::RecapSheets)[0])->m_HeaderFont.m_TextHeight,
        0);
    // The fourth sheet takes the free second half of page 2, so the page count stays at 2.
    sheet(2);
    EXPECT_EQ(LayoutRecapSheets(shown, dc), 2);

    shown.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
    // Three to a page gives slots 5520 twips apart, at -720, -6240 and -11760. The fourth sheet
    // opens page 2.
    for (int i = 0; i < 4; ++i) sheet(3);
    EXPECT_EQ(LayoutRecapSheets(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::RecapSheets)),
              (std::vector<Placement>{{27, 1, -720}, {27, 1, -6240}, {27, 1, -11760}, {27, 2, -720}}));

    // Economy: sheets follow each other with a gap of 720 twips while they fit.
    shown.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
    // A value of 0 selects economy, where position follows from height. A sheet here is 432 high,
    // so with the gap each starts 1152 below the last: -720, -1872 and -3024.
    for (int i = 0; i < 3; ++i) sheet(0);
    EXPECT_EQ(LayoutRecapSheets(shown, dc), 1);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::RecapSheets)),
              (std::vector<Placement>{{27, 1, -720}, {27, 1, -720 - 432 - 720}, {27, 1, -720 - 2 * (432 + 720)}}));
}

// A recap sheet of a known height, as one with its player table or its note below comes out.
class SizedSheet : public CRepItem_ScoreSheet {
public:
    SizedSheet(BYTE perPage, int height) : m_Height(height) { m_SheetsPerPage = perPage; }
    int GetHeight(ReportDc&) override { return m_Height; }

    int m_Height;
};

// A sheet taller than its share of the page keeps the slots it reaches into to itself, and one that would
// pass the bottom margin in its slot starts the next page.
TEST_F(DisplayLayoutTest, RecapSheetsTallerThanTheirSlotsTakeTheRoomTheyNeed) {
    struct Case {
        BYTE perPage;
        std::vector<int> heights;
        std::vector<Placement> placed;
        int pages;
    };
    // In the half-page cases a sheet at -9000 may be 6840 high to end on -15840; at 6841 it moves
    // to the top of the next page. In thirds, the first sheet ends at -7720, past the second
    // slot's start at -6240, so the next one takes -11760 and ends at -15760. The sheet of 16000
    // would overrun any page, so it is placed at the top and nothing joins it.
    const std::vector<Case> cases = {
        // Each just fits its half; then the second half is 1 twip short.
        {2, {-6840, -6840, -6840}, {{27, 1, -720}, {27, 1, -9000}, {27, 2, -720}}, 2},
        {2, {-6840, -6841, -6840}, {{27, 1, -720}, {27, 2, -720}, {27, 2, -9000}}, 2},
        // Reaching into the second third leaves the third to the next sheet, whose follower starts a page.
        {3, {-7000, -4000, -4000}, {{27, 1, -720}, {27, 1, -11760}, {27, 2, -720}}, 2},
        // Taller than a page: alone on each page, from its top.
        {4, {-16000, -1000}, {{27, 1, -720}, {27, 2, -720}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.heights));
        // The list is emptied for each case, as sheets left from the one before would take up
        // slots.
        shown.DisplayItems(DisplayMode::RecapSheets).RemoveAll();
        for (int height : c.heights) Add<SizedSheet>(shown.DisplayItems(DisplayMode::RecapSheets), c.perPage, height);
        EXPECT_EQ(LayoutRecapSheets(shown, dc), c.pages);
        EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::RecapSheets)), c.placed);
    }
}

// A sheet whose grid fills a page and whose player table and note run on to the next page: that page is
// the run-on part's, from its top, and the next sheet follows it as the setting places sheets.
class RunningOnSheet : public SizedSheet {
public:
    RunningOnSheet(BYTE perPage, int grid, int runOn) : SizedSheet(perPage, grid), m_RunOn(runOn) {}
    // The height of the part that continues on the next page, kept apart from GetHeight, which
    // still gives the grid alone.
    int RunOnHeight() const override { return m_RunOn; }

    int m_RunOn;
};

TEST_F(DisplayLayoutTest, ARecapSheetThatRunsOnLeavesItsRunOnPartTheNextPage) {
    struct Case {
        BYTE perPage;
        std::vector<Placement> placed;  // the sheet that runs on, then the one after it
        int runOnPage;
        int pages;
    };
    // The grid fills page 1 and the 2000 twips that run on take the top of page 2. One to a page
    // sends the next sheet to page 3. Two to a page leaves the second half of page 2 free, at
    // -9000. Economy puts it at -720 - 2000 - 720 = -3440.
    const std::vector<Case> cases = {
        {1, {{27, 1, -720}, {27, 3, -720}}, 2, 3},
        {2, {{27, 1, -720}, {27, 2, -9000}}, 2, 2},
        // Economy: below the run-on part, a gap apart.
        {0, {{27, 1, -720}, {27, 2, -720 - 2000 - 720}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.perPage));
        auto& sheets = shown.DisplayItems(DisplayMode::RecapSheets);
        sheets.RemoveAll();
        auto* first = Add<RunningOnSheet>(sheets, c.perPage, -14000, -2000);
        Add<SizedSheet>(sheets, c.perPage, -3000);
        EXPECT_EQ(LayoutRecapSheets(shown, dc), c.pages);
        EXPECT_EQ(Placements(sheets), c.placed);
        EXPECT_EQ(first->RunOnPage(), c.runOnPage);
        // 0 means that the sheet has no run-on part.
        EXPECT_EQ(static_cast<CRepItem_ScoreSheet*>(sheets[1])->RunOnPage(), 0);
    }
}

// Under the bold heading four items of 3000 fit, the fourth running from -10288 to -13288, while a
// fifth would end at -16288. Ten items therefore fall 4, 4 and 2 on three pages, and index 5 is
// the heading of page 2.
TEST_F(DisplayLayoutTest, TreasurerLaidOutTwiceGivesIdenticalHeadings) {
    for (int i = 0; i < 10; ++i) Add<SizedItem>(shown.DisplayItems(DisplayMode::Treasurer), -3000, RepItemKind::Treas2);
    EXPECT_EQ(LayoutTreasurer(shown, dc), 3);
    EXPECT_EQ(shown.m_ReportTitle, "Treasurer Report");
    EXPECT_EQ(shown.m_HeadingFont.m_Bold, 1);
    const auto first = Placements(shown.DisplayItems(DisplayMode::Treasurer));
    EXPECT_EQ(first[0], Placement(kHeading, 1, -720));
    EXPECT_EQ(first[1], Placement(38, 1, kBelowBoldHeading));
    EXPECT_EQ(first[4], Placement(38, 1, kBelowBoldHeading - 9000));
    EXPECT_EQ(first[5], Placement(kHeading, 2, -720));
    EXPECT_EQ(LayoutTreasurer(shown, dc), 3);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::Treasurer)), first);

    // The captains' list breaks the same way, 4 and 2. It is laid out twice to show that its
    // headings do not pile up either.
    for (int i = 0; i < 6; ++i)
        Add<SizedItem>(shown.DisplayItems(DisplayMode::CaptainsList), -3000, RepItemKind::Captains);
    EXPECT_EQ(LayoutCaptainsList(shown, dc), 2);
    const auto captains = Placements(shown.DisplayItems(DisplayMode::CaptainsList));
    EXPECT_EQ(LayoutCaptainsList(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::CaptainsList)), captains);
}

// This display uses the same list as the item list but stacks by height under headings instead of
// using slots. Three items of 4000 fit, from -1280 down to -13280, so six items and two headings
// make eight entries.
TEST_F(DisplayLayoutTest, TeamStatisticsStackTheItemListWithHeadingsEveryLayOut) {
    shown.m_ReportTitle = QStringLiteral("Team Statistics");
    for (int i = 0; i < 6; ++i) Add<SizedItem>(shown.DisplayItems(DisplayMode::ItemList), -4000, RepItemKind::TeamDets);
    EXPECT_EQ(LayoutTeamStatistics(shown, dc), 2);
    const auto first = Placements(shown.DisplayItems(DisplayMode::ItemList));
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], Placement(kHeading, 1, -720));
    EXPECT_EQ(first[1], Placement(29, 1, kBelowHeading));
    EXPECT_EQ(first[3], Placement(29, 1, kBelowHeading - 8000));
    EXPECT_EQ(first[4], Placement(kHeading, 2, -720));
    EXPECT_EQ(LayoutTeamStatistics(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::ItemList)), first);
}

TEST_F(DisplayLayoutTest, GeneralItemsReplaceTheirGeneratedItems) {
    // Without items there is still one page, as for a report.
    EXPECT_EQ(LayoutGeneralItems(shown, dc), 1);
    for (int i = 0; i < 6; ++i)
        Add<SizedItem>(shown.DisplayItems(DisplayMode::GeneralItems), -3000, RepItemKind::Venue);
    EXPECT_EQ(LayoutGeneralItems(shown, dc), 2);
    const auto first = Placements(shown.DisplayItems(DisplayMode::GeneralItems));
    EXPECT_EQ(LayoutGeneralItems(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::GeneralItems)), first);
}

// The accounts stop at -15240, 600 twips above the limit of the report. The second item starts at
// -2288 and is given 12952 to end exactly there; one twip more sends it to page 2. An empty list
// gives 0 pages but still sets the title.
TEST_F(DisplayLayoutTest, AccountsBreakAboveTheirOwnLimit) {
    EXPECT_EQ(LayoutAccounts(shown, dc), 0);
    EXPECT_EQ(shown.m_ReportTitle, "Accounts");
    Add<SizedItem>(shown.DisplayItems(DisplayMode::Accounts), -1000, RepItemKind::AccItem);
    auto* exact = Add<SizedItem>(shown.DisplayItems(DisplayMode::Accounts), -15240 - (kBelowBoldHeading - 1000),
                                 RepItemKind::AccItem);
    EXPECT_EQ(LayoutAccounts(shown, dc), 1);
    EXPECT_EQ(exact->m_Y + exact->m_Height, -15240);
    exact->m_Height -= 1;
    EXPECT_EQ(LayoutAccounts(shown, dc), 2);
    EXPECT_EQ(Placements(shown.DisplayItems(DisplayMode::Accounts)),
              (std::vector<Placement>{
                  {kHeading, 1, -720}, {34, 1, kBelowBoldHeading}, {kHeading, 2, -720}, {34, 2, kBelowBoldHeading}}));
}

// The statement is a group for each round that has postings, made of a caption (35), its postings
// (34), a total (33) and a rule (9). A closing part (36) then adds up each item type over all
// rounds. Round 2 has no postings and so gets no group.
TEST_F(DisplayLayoutTest, AccountsStatementGroupsPostingsByRound) {
    auto post = [&](WORD round, BOOL income, WORD type, int amount) {
        auto* posting = shown.m_AccountPostings.Emplace<CAccountItem>(type, income);
        posting->m_Round = round;
        posting->m_Amount = amount;
        posting->m_Comment = QStringLiteral("r%1").arg(round);
    };
    post(1, TRUE, 0, 1000);
    post(1, FALSE, 1, 300);
    post(3, TRUE, 1, 500);
    post(3, TRUE, 150, 7);  // an item type id past the table still counts in the totals
    // Both tables get types 0 and 1, so the closing part has two income rows and two expense rows.
    // Type 150 is in neither.
    for (int i = 0; i < 2; ++i) shown.m_IncomeItemTypes.Emplace<CAccountItemType>()->m_Id = static_cast<WORD>(i);
    for (int i = 0; i < 2; ++i) shown.m_ExpenseItemTypes.Emplace<CAccountItemType>()->m_Id = static_cast<WORD>(i);
    BuildAccountsStatement(shown);

    std::vector<int> kinds;
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::Accounts)) kinds.push_back(item->m_Kind);
    EXPECT_EQ(kinds, (std::vector<int>{35, 34, 34, 33, 9, 35, 34, 34, 33, 9, 9, 36, 34, 34, 9, 34, 34, 33}));
    // The lookups below go by position, so they are right only for the order of kinds just
    // checked.
    auto tot = [&](int i) { return static_cast<CRepItem_AccTot*>(shown.DisplayItems(DisplayMode::Accounts)[i]); };
    auto row = [&](int i) { return static_cast<CRepItem_AccItem*>(shown.DisplayItems(DisplayMode::Accounts)[i]); };
    EXPECT_EQ(tot(3)->m_Round, 1);
    EXPECT_EQ(tot(3)->m_IncomeTotal, 1000);
    EXPECT_EQ(tot(3)->m_ExpenseTotal, 300);
    EXPECT_EQ(tot(3)->m_BroughtForward, 0);
    // Brought forward plus income less expense: 0 + 1000 - 300 = 700. Round 3 starts from that and
    // ends at 700 + 500 + 7 = 1207.
    EXPECT_EQ(tot(3)->m_CarriedForward, 700);
    EXPECT_EQ(tot(8)->m_Round, 3);
    EXPECT_EQ(tot(8)->m_BroughtForward, 700);
    EXPECT_EQ(tot(8)->m_CarriedForward, 1207);
    EXPECT_EQ(row(6)->m_Comment, "r3");
    // Rows of the closing part belong to no single round and carry 999 in its place.
    EXPECT_EQ(row(12)->m_Round, 999);
    EXPECT_EQ(row(12)->m_Amount, 1000);
    EXPECT_EQ(row(13)->m_Amount, 500);
    EXPECT_EQ(row(16)->m_Amount, 300);
    EXPECT_FALSE(row(16)->m_Income);
    EXPECT_TRUE(tot(17)->m_IsGrandTotal);
    // The two income rows add up to 1500, but the grand total is 1507, because the 7 posted under
    // type 150 has no row of its own and is still counted.
    EXPECT_EQ(tot(17)->m_IncomeTotal, 1507);
    EXPECT_EQ(tot(17)->m_ExpenseTotal, 300);
    // The grand total carries the last round that has postings.
    EXPECT_EQ(tot(17)->m_Round, 3);
    auto rule = [&](int i) { return static_cast<CRepItem_line*>(shown.DisplayItems(DisplayMode::Accounts)[i]); };
    EXPECT_EQ(std::make_tuple(rule(10)->m_Thickness, rule(10)->m_SpaceAbove, rule(10)->m_SpaceBelow),
              std::make_tuple(BYTE(2), WORD(25), WORD(5)));

    // Without postings: captions, an empty round-0 total and the closing part.
    shown.m_AccountPostings.RemoveAll();
    shown.m_IncomeItemTypes.RemoveAll();
    shown.m_ExpenseItemTypes.RemoveAll();
    // Building again replaces the earlier statement. What is left is the same frame with every row
    // of kind 34 gone.
    BuildAccountsStatement(shown);
    kinds.clear();
    for (const CRepItem* item : shown.DisplayItems(DisplayMode::Accounts)) kinds.push_back(item->m_Kind);
    EXPECT_EQ(kinds, (std::vector<int>{35, 33, 9, 9, 36, 9, 33}));
}

// A start or end round of 0 leaves that side open, and both ends are included. Round 1 gets only
// the 100; rounds 3 and 5 add the 20 that runs from 3 to 5; round 6 drops it and adds the 3 that
// starts there. The 1000 is not enabled and never counts.
TEST_F(DisplayLayoutTest, PaymentsDueCountEnabledItemsCoveringTheRound) {
    auto pay = [&](BYTE flags, BYTE from, BYTE to, int amount) {
        auto* item = shown.m_WeeklyPayments.Emplace<CPaymentItem>();
        item->m_Flags = flags;
        item->m_StartRound = from;
        item->m_EndRound = to;
        item->m_Amount = amount;
    };
    pay(CPaymentItem::kEnabled, 0, 0, 100);
    pay(CPaymentItem::kEnabled, 3, 5, 20);
    pay(0, 0, 0, 1000);
    pay(CPaymentItem::kEnabled, 6, 0, 3);
    EXPECT_EQ(SumPaymentsDueForRound(shown, 1), 100);
    EXPECT_EQ(SumPaymentsDueForRound(shown, 3), 120);
    EXPECT_EQ(SumPaymentsDueForRound(shown, 5), 120);
    EXPECT_EQ(SumPaymentsDueForRound(shown, 6), 103);
}

}  // namespace
