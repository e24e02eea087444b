/*
 * Builds small leagues with LeagueBuilder, runs the schedule functions on them and checks the
 * pairs, nights and due dates left in the document. The first group gives ::BuildSchedule a choice
 * of rounds, interval, start and rounds per night, and compares the outcome mostly with values
 * written out by hand. ScheduleDateRefusal is then held against the nights the builder makes for
 * the same choice. The last group extends a season of 14 rounds and compares its pairs with
 * seasons built in one go, so those tests lean on the builder that the first group checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/Schedule.h"
#include "support/LeagueBuilder.h"

namespace {

// Seconds in seven days of 24 hours. Added across a change of the clocks, it lands an hour off the
// clock time it started from.
constexpr std::int64_t kWeek = 7 * 86400;

// Works on its own copy, so the caller's pairs stay as they were. Only the sides change, not the
// order of the matches: {1, 2}, {3, 4} becomes {2, 1}, {4, 3}.
Pairs Swapped(Pairs pairs) {
    for (auto& [a, b] : pairs) std::swap(a, b);
    return pairs;
}

// Within this class and its tests the class name hides the free function of the same name, which
// is why the calls to the builder need the leading ::.
class BuildSchedule : public ::testing::Test {
protected:
    void Build(int teams, int playersPerTeam, ScheduleChoice choice) {
        LeagueBuilder(doc).Teams(teams, playersPerTeam);
        ::BuildSchedule(doc, choice);
    }
    CQuorvelDoc doc;
};

// Four teams play two matches a round, so 76 rounds make 152. The table runs for 36 rounds: round
// 37 is round 1 with the sides swapped, and round 73 is round 1 as it was.
TEST_F(BuildSchedule, ASeasonLongerThanTheTableSwapsSidesThenSwapsBack) {
    Build(4, 1, {76, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 1});
    ASSERT_EQ(doc.m_Fixtures.GetCount(), 152);
    EXPECT_EQ(RoundPairs(doc, 1), (Pairs{{1, 2}, {3, 4}}));
    EXPECT_EQ(RoundPairs(doc, 2), (Pairs{{3, 1}, {4, 2}}));
    EXPECT_EQ(RoundPairs(doc, 6), (Pairs{{1, 4}, {3, 2}}));
    EXPECT_EQ(RoundPairs(doc, 37), (Pairs{{2, 1}, {4, 3}}));
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(RoundPairs(doc, 36 + r), Swapped(RoundPairs(doc, r))) << r;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(RoundPairs(doc, 72 + r), RoundPairs(doc, r)) << r;
}

// Five rounds at two a night need three nights, the last with round 5 alone. The nights lie two
// weeks apart, so round 5 is due four weeks after the start, while round 2 shares the first night
// and is due 35 minutes after round 1.
TEST_F(BuildSchedule, TwoRoundsANightFollowOneAnotherByTheMinutesBetweenRounds) {
    const CTime start(2024, 9, 3, 19, 0, 0);
    Build(6, 3, {5, kFortnightly, start, 2});
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 35);
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 3);
    const std::vector<std::pair<int, int>> blocks{{1, 2}, {3, 4}, {5, 5}};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(doc.m_RoundDates[e]->m_FirstRound, blocks[e].first);
        EXPECT_EQ(doc.m_RoundDates[e]->m_LastRound, blocks[e].second);
        EXPECT_EQ(doc.m_RoundDates[e]->m_Date, start + CTimeSpan(e * 2 * kWeek));
    }
    EXPECT_EQ(doc.FindFixture(1, 3)->m_DateDue, start);
    EXPECT_EQ(doc.FindFixture(2, 1)->m_DateDue, start + CTimeSpan(35 * 60));
    EXPECT_EQ(doc.FindFixture(3, 2)->m_DateDue, start + CTimeSpan(2 * kWeek));
    EXPECT_EQ(doc.FindFixture(5, 1)->m_DateDue, start + CTimeSpan(4 * kWeek));
}

TEST_F(BuildSchedule, LeagueNightsKeepTheirClockTimeAcrossDaylightSaving) {
    struct Case {
        CTime start;  // a Saturday before the clocks change
        int fixtureHourAfter;
    };
    // The expected hours need a local zone that changes its clocks on 27 October and 31 March
    // 2024. A week of 168 hours from 18:00 then ends at 17:00 in autumn and at 19:00 in spring,
    // while the night's own date stays at 18:00.
    for (const Case& c : {Case{CTime(2024, 10, 26, 18, 0, 0), 17}, Case{CTime(2024, 3, 30, 18, 0, 0), 19}}) {
        CQuorvelDoc league;
        LeagueBuilder(league).Teams(4, 1);
        ::BuildSchedule(league, {3, kWeekly, c.start, 1});
        ASSERT_EQ(league.m_RoundDates.GetCount(), 3);
        for (const CFreeWeek* entry : league.m_RoundDates) {
            EXPECT_EQ(entry->m_Date.GetHour(), 18);
            EXPECT_EQ(entry->m_Date.GetMinute(), 0);
            EXPECT_EQ(entry->m_Date.GetDayOfWeek(), 7);
        }
        // The fixtures keep the even spacing until the fixture dates are adjusted.
        EXPECT_EQ(league.FindFixture(2, 1)->m_DateDue, c.start + CTimeSpan(kWeek));
        EXPECT_EQ(league.FindFixture(2, 1)->m_DateDue.GetHour(), c.fixtureHourAfter);
    }
}

// Seven teams use the table for eight: four matches a round over seven rounds make 28. Side B of
// match 4 in round 1 is number 8 either way; its team pointer is null until the league has a team
// 8.
TEST_F(BuildSchedule, AnOddLeaguePlaysTheExtraSlotAgainstItsByeTeamOrNoTeam) {
    Build(7, 1, {7, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 1});
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 28);
    const CFixture* bye = doc.FindFixture(1, 4);
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(bye->m_TeamB, 8);
    EXPECT_EQ(bye->m_pTeamB, nullptr);

    CQuorvelDoc withBye;
    LeagueBuilder(withBye).Teams(7, 1).ByeTeam();
    ::BuildSchedule(withBye, {7, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 1});
    EXPECT_EQ(withBye.FindFixture(1, 4)->m_pTeamB, withBye.FindTeam(8));
    EXPECT_TRUE(withBye.FindTeam(8)->m_Bye);
}

TEST_F(BuildSchedule, ALeagueWithoutATableGetsItsDatesButNoFixtures) {
    Build(2, 1, {3, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 1});
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 3);
    EXPECT_TRUE(doc.m_Fixtures.IsEmpty());
}

// File > New's season is refused when, and only when, a night the schedule builder would date for it falls
// outside the years a league keeps: each choice is built, and its nights looked at. A season started late in
// 9999 used to be built into 10000, saved, and refused at its next open.
TEST(ScheduleDateRefusal, ASeasonIsRefusedWhenANightItWouldBuildIsOutsideTheYearsALeagueKeeps) {
    // Weekly from 20 December the second night is the 27th and the third 3 January 10000, so two
    // rounds fit and three don't. Four or six rounds at three a night need only two nights. 77
    // rounds four weeks apart span 2,128 days: from 5 January 9994 they end on 3 November 9999,
    // from 5 March on 1 January 10000.
    const CTime lateIn9999(9999, 12, 20, 18, 0, 0);
    const ScheduleChoice choices[] = {
        {2, kWeekly, lateIn9999, 1},
        {3, kWeekly, lateIn9999, 1},
        {4, kWeekly, lateIn9999, 3},
        {6, kWeekly, lateIn9999, 3},
        {77, kEveryFourWeeks, CTime(9994, 1, 5, 18, 0, 0), 1},
        {77, kEveryFourWeeks, CTime(9994, 3, 5, 18, 0, 0), 1},
        {7, kFortnightly, CTime(1899, 12, 30, 18, 0, 0), 1},
        {7, kFortnightly, CTime(1900, 1, 1, 0, 0, 0), 1},
    };
    for (const ScheduleChoice& choice : choices) {
        SCOPED_TRACE(choice.start.Format(QStringLiteral("%d %b %Y")).toStdString() + ", " +
                     std::to_string(choice.rounds) + " rounds");
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(8, 2);
        ::BuildSchedule(doc, choice);
        bool outside = false;
        for (const CFreeWeek* night : doc.m_RoundDates)
            outside = outside || night->m_Date.GetYear() < 1900 || night->m_Date.GetYear() > 9999;
        // Comparing the two answers for equality catches both a refusal that isn't due and one
        // that is missing.
        EXPECT_EQ(!ScheduleDateRefusal(choice).isEmpty(), outside);
    }
    EXPECT_EQ(ScheduleDateRefusal({3, kWeekly, lateIn9999, 1}).toStdString(),
              "A round would be dated Mon 03 Jan 10000, after 31 December 9999, the last date a league can keep.  "
              "Nothing was changed.");
}

// The season extensions, against a season built whole in one go from the same table.
class ExtendSchedule : public BuildSchedule {
protected:
    // The start date is a member initialiser, so it is set before SetUp runs. The 14 rounds built
    // here are what the tests extend from round 15 on.
    void SetUp() override { Build(8, 2, {14, kWeekly, start, 1}); }
    // Gives the pairs of a round from 1 to 255 of the unbroken season. That season is built at the
    // first call and kept for the rest of the test.
    Pairs Reference(int round) {
        if (!whole) {
            whole = std::make_unique<CQuorvelDoc>();
            LeagueBuilder(*whole).Teams(8, 2);
            ::BuildSchedule(*whole, {255, kWeekly, start, 1});
        }
        return RoundPairs(*whole, round);
    }
    std::unique_ptr<CQuorvelDoc> whole;
    const CTime start{2024, 9, 3, 19, 0, 0};
};

TEST_F(ExtendSchedule, ContinuesTheTableWhereTheSeasonLeftItAndOneRoundEarlierPerPositionRound) {
    struct Case {
        int positionRounds;
        int firstTableRound;
    };
    // Each position round sets the table back by one. With two of them round 15 plays table round
    // 13, and round 21 plays 13 + 21 - 15 = 19.
    for (const Case& c : {Case{0, 15}, Case{1, 14}, Case{2, 13}}) {
        CQuorvelDoc league;
        LeagueBuilder(league).Teams(8, 2);
        ::BuildSchedule(league, {14, kWeekly, start, 1});
        const CTime from = start + CTimeSpan(14 * kWeek);
        ::ExtendSchedule(league, 15, 21, c.positionRounds, &from);
        EXPECT_EQ(league.m_NumRounds, 21);
        EXPECT_TRUE(league.IsModified());
        for (int r = 15; r <= 21; ++r)
            EXPECT_EQ(RoundPairs(league, r), Reference(c.firstTableRound + r - 15)) << c.positionRounds << " " << r;
        EXPECT_EQ(league.FindFixture(15, 1)->m_DateDue, from);
        EXPECT_EQ(league.FindFixture(21, 4)->m_DatePlayedB, from + CTimeSpan(6 * kWeek));
        // A match without results counts as played on its due date, as the reader makes it.
        EXPECT_EQ(league.FindFixture(21, 4)->m_DatePlayed, from + CTimeSpan(6 * kWeek));
    }
}

TEST_F(ExtendSchedule, PastTheTableEndItGoesOnAsOneSeasonWould) {
    const CTime from = start + CTimeSpan(14 * kWeek);
    ::ExtendSchedule(doc, 15, 120, 0, &from);
    // The whole season reads the table as one built in one go: on past its end with the sides swapped.
    for (int r = 15; r <= 120; ++r) EXPECT_EQ(RoundPairs(doc, r), Reference(r)) << r;
}

// The third argument is a number of rounds here, where ExtendSchedule takes the last round: nine
// rounds from 15 end at 23. Round 15 plays table round 1, and the 4 passed next does not shift the
// pairs.
TEST_F(ExtendSchedule, RestartReadsTheTableFromItsBeginning) {
    const CTime from = start + CTimeSpan(20 * kWeek);
    ::ExtendScheduleRestart(doc, 15, 9, 4, &from);
    EXPECT_EQ(doc.m_NumRounds, 23);
    for (int r = 15; r <= 23; ++r) EXPECT_EQ(RoundPairs(doc, r), Reference(r - 14)) << r;
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 23);
    EXPECT_EQ(doc.m_RoundDates.GetTail()->m_Date, from + CTimeSpan(8 * kWeek));
}

TEST_F(ExtendSchedule, SlotsNameTeamsByTheirPlaceInTheTeamList) {
    // Teams 3 and 4 dropped to the end of the list: a six-team table over the other six.
    doc.m_Teams.Move(2, 7);
    // The first move leaves 1, 2, 4, 5, 6, 7, 8, 3, which puts team 4 at index 2. The same move
    // again gives 1, 2, 5, 6, 7, 8, 3, 4.
    doc.m_Teams.Move(2, 7);
    doc.m_NumTeams = 6;
    const CTime from = start + CTimeSpan(14 * kWeek);
    ::ExtendScheduleRestart(doc, 15, 5, 0, &from);
    CQuorvelDoc six;
    LeagueBuilder(six).Teams(6, 2);
    ::BuildSchedule(six, {5, kWeekly, start, 1});
    // Places count from 1, so entry 0 is only a filler. A pair {3, 4} of the plain six-team league
    // is expected here as teams {5, 6}.
    const int byPlace[] = {0, 1, 2, 5, 6, 7, 8};
    for (int r = 15; r <= 19; ++r) {
        Pairs expected = RoundPairs(six, r - 14);
        for (auto& [a, b] : expected) a = byPlace[a], b = byPlace[b];
        EXPECT_EQ(RoundPairs(doc, r), expected) << r;
    }
}

TEST_F(ExtendSchedule, NightsOfTwoRoundsCountFromRoundOneOfTheSeason) {
    doc.m_RoundsPerDate = 2;
    // The dates of the first 14 rounds were made for one round a night. With them gone, the three
    // entries checked below are those the extension adds.
    doc.m_RoundDates.RemoveAll();
    const CTime from(2025, 1, 7, 19, 0, 0);
    // Round 16 ends the night round 15 starts; the straddled start gets a block of its own.
    ::ExtendScheduleRestart(doc, 16, 4, 0, &from);
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 25);
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 3);
    // Counted from round 1, the nights hold 15 and 16, 17 and 18, 19 and 20. Starting at 16 and
    // stopping at 19 cuts the first and the last to one round each.
    const std::vector<std::pair<int, int>> blocks{{16, 16}, {17, 18}, {19, 19}};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(doc.m_RoundDates[e]->m_FirstRound, blocks[e].first);
        EXPECT_EQ(doc.m_RoundDates[e]->m_LastRound, blocks[e].second);
    }
    EXPECT_EQ(doc.FindFixture(16, 1)->m_DateDue, from);
    EXPECT_EQ(doc.FindFixture(17, 1)->m_DateDue, from + CTimeSpan(kWeek));
    EXPECT_EQ(doc.FindFixture(18, 1)->m_DateDue, from + CTimeSpan(kWeek + 25 * 60));
    EXPECT_EQ(doc.FindFixture(19, 1)->m_DateDue, from + CTimeSpan(2 * kWeek));
}

// Twenty rounds from 250 would run to 269. Only 250 to 255 are added, six rounds of four matches
// on top of the 14 already there.
TEST_F(ExtendSchedule, NoSeasonPassesTwoHundredAndFiftyFiveRounds) {
    const CTime from = start + CTimeSpan(14 * kWeek);
    ::ExtendScheduleRestart(doc, 250, 20, 0, &from);
    EXPECT_EQ(doc.m_NumRounds, 255);
    EXPECT_NE(doc.FindFixture(255, 1), nullptr);
    EXPECT_EQ(doc.m_Fixtures.GetCount(), (14 + 6) * 4);
}

}  // namespace
