// The generated rows that report preparation puts behind the legacy player statistics item and the
// individual awards list.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReportTestSupport.h"
#include "displays/Displays.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/PlayerStatus.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"

namespace {

// Checks the rows that preparing a report writes into its layout, by building small leagues with
// known figures and comparing what gets expanded or drawn. The shared fixture gives each test a
// league with one empty current report. Fixtures derived from it fill in bowlers or awards and
// append the item under test. The tests change that item's settings, prepare the report and read
// the generated rows back from the same list. The base constructor must run first, because the
// derived ones already append to the current report.
class ReportPreparationTest : public ::testing::Test {
protected:
    ReportPreparationTest() {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Weekly");
        // The list takes ownership of the form, and the league's current report is a plain pointer
        // to the entry that was added.
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    }

    // Returns a reference, not a copy: preparation inserts its rows into this very list, so the
    // tests see them here behind the item that made them.
    ObjectList<CRepItem>& Layout() { return shown.m_pCurrentReport->m_Items; }

    ShownLeague shown;
};

// The preparation rebuilds the floating substitutes' team every time, and a subs-only table rebuilds it
// again under the rows of a team table before it: the rows find the team anew when they draw.
TEST_F(ReportPreparationTest, TeamRowsFindTheFloatingSubstitutesTheyShowAfterEveryRebuild) {
    LeagueBuilder(shown).Teams(2, 2);
    CPlayer* free = shown.m_Players.Emplace<CPlayer>(QStringLiteral("Free Agent"), WORD(9));
    free->m_League = &shown;
    free->m_Status = PlayerStatus::Male;
    // The order matters: the team table goes in first, so that preparing the subs-only table
    // rebuilds the substitutes' team after the first table's rows already exist.
    for (BOOL subsOnly : {FALSE, TRUE}) {
        auto* table =
            static_cast<CRepItem_CustomPlayerStats*>(Layout().AddTail(std::make_unique<CRepItem_CustomPlayerStats>()));
        table->m_Shown = &shown;
        table->m_ListByTeam = 1;
        table->m_SubsOnly = subsOnly;
        table->m_DefaultsPending = TRUE;
        // Called once the by-team, subs-only and pending flags are set, so the column choice can
        // see them.
        table->SetDefaultColumns();
    }
    shown.m_Printing = TRUE;
    RecordingDc printer(true);
    // The second pass starts from a layout that already holds the first pass's rows. The same
    // counts must come out again, so neither the rows nor the substitutes may pile up.
    for (int pass = 0; pass < 2; ++pass) {
        // Texts are counted per pass; without clearing, the second pass would count the first
        // one's two names as well and find 4.
        printer.Clear();
        const int pages = LayoutReport(shown, printer);
        // Drawing starts only after the whole layout is done, which is when a row holding on to
        // the team from an earlier rebuild would go wrong. Pages count from 1.
        for (int page = 1; page <= pages; ++page) DrawReportPage(shown, printer, PrintInfo{page, pages});
        EXPECT_EQ(shown.m_NumFloatingSubs, 1);
        // Once in the team table's "Floating Subs" team, once in the subs-only table.
        EXPECT_EQ(printer.Texts().count(QStringLiteral(" Free Agent")), 2);
    }
}

// ---- Legacy player statistics, bowler by bowler ----

class LegacyPlayerRowsTest : public ReportPreparationTest {
protected:
    // Nine bowlers with scratch averages 150, 190, 200, 170, 160, 210, 180, 140, 130 and handicap
    // averages the other way round. Bowler 3 is a robot and bowler 6 has resigned, so the ranked list
    // is 2, 7, 4, 5, 1, 8, 9.
    LegacyPlayerRowsTest() {
        LeagueBuilder(shown).Teams(3, 3);
        // Indexed from 0 while bowlers are numbered from 1, so entry 2 is bowler 3. The sex and
        // junior marks are combined as bits, so bowler 7 counts both as a woman and as a junior.
        const WORD status[] = {PlayerStatus::Male,
                               PlayerStatus::Female,
                               PlayerStatus::Male | PlayerStatus::Junior,
                               PlayerStatus::Female,
                               PlayerStatus::Male,
                               PlayerStatus::Male | PlayerStatus::Resigned,
                               PlayerStatus::Female | PlayerStatus::Junior,
                               PlayerStatus::Male,
                               PlayerStatus::Male | PlayerStatus::Junior};
        const int average[] = {150, 190, 200, 170, 160, 210, 180, 140, 130};
        for (int i = 0; i < 9; ++i) {
            CPlayer& p = *shown.m_Players[i];
            p.m_Status = status[i];
            p.m_GamesS = p.m_GamesH = kGames;
            p.m_PinsS = static_cast<WORD>(kGames * average[i]);
            // The handicap average is 300 minus the scratch one, which turns the ranking round:
            // bowler 2 has 190 scratch but 110 handicap, bowler 9 has 130 and 170. Ranking by the
            // wrong figures therefore shows up as a reversed list.
            p.m_PinsH = static_cast<WORD>(kGames * (kReverse - average[i]));
        }
        // With an average of 200 the robot would lead the list if it were not left out; of the
        // others only the resigned bowler 6, at 210, stands higher.
        shown.m_Players[2]->m_RobotNumber = 1;
        stats = static_cast<CRepItem_PlayerStats*>(Layout().AddTail(std::make_unique<CRepItem_PlayerStats>()));
    }

    // Collects the bowler numbers of each generated row in layout order. The item itself is the
    // same class as its rows, so only the generated mark tells them apart. A row with a count of 0
    // becomes an empty vector, which is how the closing empty row appears in the expected lists.
    std::vector<std::vector<int>> Rows() {
        std::vector<std::vector<int>> rows;
        for (const CRepItem* item : Layout()) {
            auto* row = dynamic_cast<const CRepItem_PlayerStats*>(item);
            if (!row || !row->m_Generated) continue;
            rows.emplace_back(row->m_RowIds.begin(), row->m_RowIds.begin() + row->m_RowCount);
            // Entries past the count stay 0.
            for (int k = row->m_RowCount; k < CRepItem_PlayerStats::kMaxRowEntries; ++k)
                EXPECT_EQ(row->m_RowIds[static_cast<std::size_t>(k)], 0);
        }
        return rows;
    }

    static constexpr int kGames = 3;
    static constexpr int kReverse = 300;
    CRepItem_PlayerStats* stats = nullptr;
};

TEST_F(LegacyPlayerRowsTest, BowlersRunDownTheColumnsByAverage) {
    struct Case {
        const char* what;
        // 0 takes men, 1 women, 2 juniors and 3 everyone; the case with 9 shows that larger values
        // act like 3.
        BYTE filter;
        BOOL twoColumns;
        BOOL handicapLeague;
        std::vector<std::vector<int>> rows;
    };
    // The ranked list fills a column downwards before moving right, and earlier columns take the
    // remainder. Seven bowlers in three columns give 2, 7, 4 then 5, 1 then 8, 9, which read
    // across is 2 5 8, 7 1 9, 4. Each expansion ends with an empty row.
    const std::vector<Case> cases = {
        {"everyone, three columns of 3, 2, 2", 3, FALSE, FALSE, {{2, 5, 8}, {7, 1, 9}, {4}, {}}},
        {"everyone, two columns of 4 and 3", 3, TRUE, FALSE, {{2, 1}, {7, 8}, {4, 9}, {5}, {}}},
        {"men: columns of 2, 1, 1", 0, FALSE, FALSE, {{5, 8, 9}, {1}, {}}},
        {"women fill one row", 1, FALSE, FALSE, {{2, 7, 4}, {}}},
        {"two juniors: the third column is empty", 2, FALSE, FALSE, {{7, 9}, {}}},
        {"a value past the table takes everyone", 9, TRUE, FALSE, {{2, 1}, {7, 8}, {4, 9}, {5}, {}}},
        {"a handicap league ranks by the handicap figures", 2, FALSE, TRUE, {{9, 7}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->m_SexFilter = c.filter;
        stats->m_TwoColumns = c.twoColumns;
        shown.m_HandicapLeague = c.handicapLeague;
        // The cases share one layout, so each preparation has to discard the rows of the one
        // before; leftovers would appear in the exact comparison below.
        PrepareReport(shown, nullptr);
        EXPECT_EQ(Rows(), c.rows);
        // Every row is a generated copy of the item.
        for (int i = 1; i < Layout().GetCount(); ++i) {
            auto* row = dynamic_cast<CRepItem_PlayerStats*>(Layout()[i]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_SexFilter, c.filter);
            // The fixture never sets the league on the item, so preparation has to supply it to
            // the rows.
            EXPECT_EQ(row->m_Shown, &shown);
        }
    }
}

TEST_F(LegacyPlayerRowsTest, NoBowlersGiveTheEmptyRowOnly) {
    // The mark is added to the existing bits, so sex and junior status stay and resignation alone
    // empties the list.
    for (CPlayer* player : shown.m_Players) player->m_Status |= PlayerStatus::Resigned;
    PrepareReport(shown, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::vector<int>>{{}}));
}

// ---- The individual awards list ----

class AwardsRowsTest : public ReportPreparationTest {
protected:
    // Bowler 1 (male) won High Game in rounds 2, 4 and 6 and Clean Sweep (a category 32 after High
    // Game, which a 32-bit mark per bowler would confuse with it) in round 7; bowler 2 (female) High Game in round 3
    // and 300 Club in no counted round; bowler 3 (male, resigned) High Game in round 5.
    AwardsRowsTest() {
        LeagueBuilder(shown).Teams(1, 3);
        shown.m_Players[0]->m_Status = PlayerStatus::Male;
        shown.m_Players[1]->m_Status = PlayerStatus::Female;
        shown.m_Players[2]->m_Status = PlayerStatus::Male | PlayerStatus::Resigned;
        // This gives the titles their "Round 6". It does not limit an all-rounds list, which still
        // includes the Clean Sweep won in round 7.
        shown.m_CurrentRound = 6;
        Category(kHighGame, "High Game");
        Category(k300Club, "300 Club");
        Category(kCleanSweep, "Clean Sweep");
        // The award list by category, then round; the work list by category, larger first, then score.
        for (const auto& [name, award] : std::vector<std::pair<char, Won>>{{'a', {kHighGame, 1, 2, 250}},
                                                                           {'b', {kHighGame, 1, 4, 280}},
                                                                           {'c', {kHighGame, 1, 6, 260}},
                                                                           {'d', {kHighGame, 2, 3, 200}},
                                                                           {'e', {kHighGame, 3, 5, 190}},
                                                                           {'f', {k300Club, 2, 0, 300}},
                                                                           {'g', {kCleanSweep, 1, 7, 240}}})
            Issue(shown.m_AwardResults, name, award);
        // Within a category a bowler's scores run downwards here, 280, 260, 250 for bowler 1, so
        // the first entry met for a bowler and category is also the highest. That is why the
        // highest-award cases expect b where the first-award case expects a.
        for (const auto& [name, award] : std::vector<std::pair<char, Won>>{{'g', {kCleanSweep, 1, 7, 240}},
                                                                           {'f', {k300Club, 2, 0, 300}},
                                                                           {'b', {kHighGame, 1, 4, 280}},
                                                                           {'c', {kHighGame, 1, 6, 260}},
                                                                           {'a', {kHighGame, 1, 2, 250}},
                                                                           {'d', {kHighGame, 2, 3, 200}},
                                                                           {'e', {kHighGame, 3, 5, 190}}})
            Issue(shown.m_AwardResultsWork, name, award);
        awards = static_cast<CRepItem_Awards*>(Layout().AddTail(std::make_unique<CRepItem_Awards>()));
    }

    struct Won {
        WORD awardId, player, round, score;
    };

    void Category(WORD id, const char* description) {
        auto* category = shown.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = id;
        category->m_Description = QString::fromLatin1(description);
    }

    // The letter is filed under the address of the new entry. The same award gets one entry in
    // each list under the same letter, so expected strings read alike whichever list was walked.
    void Issue(ObjectList<CAwardData>& list, char name, const Won& won) {
        auto* award = list.Emplace<CAwardData>();
        award->m_League = &shown;
        award->m_AwardId = won.awardId;
        award->m_PlayerNumber = won.player;
        award->m_Round = won.round;
        award->m_Score = won.score;
        m_Names[award] = name;
    }

    // The title (empty without one), whether the captions follow it, and the awards listed by name.
    struct Expanded {
        QString title;
        bool captions = false;
        std::string listed;
        bool operator==(const Expanded&) const = default;
    };
    // Prepares the report and boils the rows down to a comparable summary, checking on the way
    // that the title comes directly after the item, the captions appear at most once and awards
    // come only after them. It expects the awards item to be alone in the layout, since any other
    // kind of row counts as a failure.
    Expanded Expand() {
        PrepareReport(shown, nullptr);
        Expanded out;
        for (int i = 1; i < Layout().GetCount(); ++i) {
            CRepItem* item = Layout()[i];
            EXPECT_TRUE(item->m_Generated);
            EXPECT_EQ(item->m_Kind, 0);
            if (auto* heading = dynamic_cast<CRepItem_AwardsHeading*>(item)) {
                EXPECT_TRUE(SameStoredFont(heading->m_Font, awards->m_HeaderFont));
                if (heading->m_IsTitle) {
                    EXPECT_EQ(i, 1);
                    out.title = heading->m_Text;
                } else {
                    EXPECT_FALSE(out.captions);
                    EXPECT_EQ(heading->m_Text, "Awards");
                    out.captions = true;
                }
            } else if (auto* detail = dynamic_cast<CRepItem_AwardsDetail*>(item)) {
                EXPECT_TRUE(out.captions);
                EXPECT_TRUE(SameStoredFont(detail->m_Font, awards->m_DetailFont));
                // Rows must point at the league's own award entries: a copy would have an address
                // that is not in the map, and the lookup would throw.
                out.listed += m_Names.at(detail->m_pAward);
            } else {
                ADD_FAILURE() << "an item the awards list does not make";
            }
        }
        return out;
    }

    static constexpr WORD kHighGame = 1;
    static constexpr WORD k300Club = 2;
    // 33 and 1 leave the same remainder when divided by 32, so a mark kept in 32 bits would take a
    // Clean Sweep for a second High Game and drop it from the first-award list.
    static constexpr WORD kCleanSweep = 33;
    CRepItem_Awards* awards = nullptr;
    std::map<const CAwardData*, char> m_Names;
};

TEST_F(AwardsRowsTest, ListsTheAwardsTheSettingsSelect) {
    struct Case {
        const char* what;
        std::function<void(CRepItem_Awards&)> set;
        Expanded expected;
    };
    // A title is made of the category, the sex filter in brackets and the rounds. All rounds are
    // written as 1 up to the current round, not as the stored 3 to 5.
    const QString allRounds = QStringLiteral("All Awards  (All)   Round 1 thru Round 6");
    const std::vector<Case> cases = {
        {"all rounds ignore the stored range; round 0 is never listed",
         [](CRepItem_Awards&) {},
         {allRounds, true, "abcdeg"}},
        {"resigned winners left out",
         [](CRepItem_Awards& a) { a.m_ExcludeResigned = TRUE; },
         {allRounds, true, "abcdg"}},
        {"women only",
         [](CRepItem_Awards& a) { a.m_SexFilter = 1; },
         {QStringLiteral("All Awards  (F)   Round 1 thru Round 6"), true, "d"}},
        {"men only",
         [](CRepItem_Awards& a) { a.m_SexFilter = 0; },
         {QStringLiteral("All Awards  (M)   Round 1 thru Round 6"), true, "abceg"}},
        {"a round range",
         [](CRepItem_Awards& a) { a.m_AllRounds = FALSE; },
         {QStringLiteral("All Awards  (All)   Round 3 thru Round 5"), true, "bde"}},
        {"the current round only",
         [](CRepItem_Awards& a) {
             a.m_AllRounds = FALSE;
             a.m_CurrentRoundOnly = TRUE;
         },
         {QStringLiteral("All Awards  (All)   Round 6"), true, "c"}},
        {"all rounds win over the current round, whose title it keeps",
         [](CRepItem_Awards& a) { a.m_CurrentRoundOnly = TRUE; },
         {QStringLiteral("All Awards  (All)   Round 6"), true, "abcdeg"}},
        {"one category",
         [](CRepItem_Awards& a) {
             a.m_AllAwards = FALSE;
             a.m_AwardId = kCleanSweep;
         },
         {QStringLiteral("Clean Sweep  (All)   Round 1 thru Round 6"), true, "g"}},
        {"a category that no longer exists",
         [](CRepItem_Awards& a) {
             a.m_AllAwards = FALSE;
             a.m_AwardId = 5;
         },
         {QStringLiteral("Award Removed!  (All)   Round 1 thru Round 6"), true, ""}},
        {"first award only: one a bowler and category, High Game and Clean Sweep apart",
         [](CRepItem_Awards& a) { a.m_FirstAwardOnly = TRUE; },
         {allRounds, true, "adeg"}},
        {"highest award only walks the work list: bowler 1's 280 High Game and his Clean Sweep",
         [](CRepItem_Awards& a) { a.m_HighestAwardOnly = TRUE; },
         {allRounds, true, "gbde"}},
        {"both: the highest wins",
         [](CRepItem_Awards& a) {
             a.m_HighestAwardOnly = TRUE;
             a.m_FirstAwardOnly = TRUE;
         },
         {allRounds, true, "gbde"}},
        {"no title and nothing to list: the captions alone",
         [](CRepItem_Awards& a) {
             a.m_PrintTitle = FALSE;
             a.m_AllAwards = FALSE;
             a.m_AwardId = k300Club;
         },
         {QString(), true, ""}},
        {"the Hi Awards table has no rows",
         [](CRepItem_Awards& a) { a.m_IndividualStyle = FALSE; },
         {QString(), false, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new item's settings (individual list, all awards, all rounds, with its title), for everyone,
        // with a stored range that only a round range uses.
        CRepItem_Awards& a = *awards;
        const CRepItem_Awards fresh;
        // Resets the shared item, so that a flag set by one case cannot carry over into the next.
        a.CopyFrom(fresh);
        // Headings and details get different samples, so a row that took the other part's font
        // would fail the font check.
        a.m_HeaderFont = SampleFont(1);
        a.m_DetailFont = SampleFont(2);
        a.m_SexFilter = 3;
        a.m_FromRound = 3;
        a.m_ToRound = 5;
        // Runs last, so that a case overrides the common settings above.
        c.set(a);
        EXPECT_EQ(Expand(), c.expected);
    }
}

TEST_F(AwardsRowsTest, RowsFollowTheirItemAndTakeOneLineOfTheirFont) {
    auto* after = static_cast<CRepItem_PlayerStats*>(Layout().AddTail(std::make_unique<CRepItem_PlayerStats>()));
    after->m_ByTeam = TRUE;
    awards->m_SexFilter = 3;
    awards->m_HeaderFont = CFontData();
    awards->m_DetailFont = CFontData();
    awards->m_DetailFont.m_Bold = 1;
    PrepareReport(shown, nullptr);
    // Item, title, captions, six awards, then the next item and its rows.
    ASSERT_GE(Layout().GetCount(), 10);
    EXPECT_EQ(Layout()[0], awards);
    EXPECT_EQ(Layout()[9], after);
    RecordingDc dc(true);
    shown.m_Printing = TRUE;
    // 125 % of a 10-point font (200 twips), 2 % more when bold; the same on the zoomed screen, whose context
    // scales the page.
    EXPECT_EQ(Layout()[1]->GetHeight(dc), -250);
    // The bold share is added to the percentage, not applied on top: 127 % of 200 is 254, whereas
    // 2 % more than 250 would be 255.
    EXPECT_EQ(Layout()[3]->GetHeight(dc), -254);
    shown.m_Printing = FALSE;
    // Were the zoom applied to the height as well, the captions would come out at -500 here.
    shown.m_ZoomPercent = 200;
    EXPECT_EQ(Layout()[2]->GetHeight(dc), -250);
    EXPECT_EQ(Layout()[3]->GetHeight(dc), -254);
}

}  // namespace
