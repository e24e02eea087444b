/*
 * Checks how bowling positions map to lanes, which lane a team gets, and when the matches of a
 * round are due. Positions count from 0 and two make a match, so match m takes positions 2(m-1)
 * and 2(m-1)+1 unless an offset moves it. Each test writes settings straight into a CQuorvelDoc,
 * calls BuildLaneTable or AssignMatchTimes, and reads the result back from the same document. A
 * changed lane setting is followed by a new BuildLaneTable before the table is read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CVenue.h"
#include "league/Schedule.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr int kMinute = 60;

std::vector<int> Lanes(const CQuorvelDoc& doc, int from, int count) {
    std::vector<int> lanes;
    for (int i = from; i < from + count; ++i) lanes.push_back(doc.m_LaneTable[i]);
    return lanes;
}

// The document's list owns the venue; the pointer returned is for changing it further. The options
// are first lane, last lane, the lane a split jumps to and the lanes before the split, so the two
// zeros leave the split empty.
CVenue* AddVenue(CQuorvelDoc& doc, BYTE id, BYTE first, BYTE last) {
    auto* venue = doc.m_Venues.Emplace<CVenue>();
    venue->m_Id = id;
    venue->m_Options = {first, last, 0, 0};
    return venue;
}

struct LeagueLanesCase {
    const char* what;
    BYTE start;
    BYTE last;
    bool split;
    BYTE splitStart;
    BYTE lanesBeforeSplit;
    int position;
    std::vector<int> expected;  // lanes from position on
};

// Without this gtest would print a failing case as the raw bytes of the struct.
void PrintTo(const LeagueLanesCase& c, std::ostream* os) {
    *os << c.what;
}

class LeagueLanes : public ::testing::TestWithParam<LeagueLanesCase> {};

TEST_P(LeagueLanes, FillEveryPosition) {
    const LeagueLanesCase& c = GetParam();
    CQuorvelDoc doc;
    doc.m_StartLane = c.start;
    doc.m_LastLane = c.last;
    doc.m_SplitLanesOn = c.split;
    doc.m_SplitLanes = {c.splitStart, c.lanesBeforeSplit};
    // Zeroed first, so a position the build leaves unwritten shows as 0 and not as a lane the
    // table held before.
    doc.m_LaneTable.fill(0);
    doc.BuildLaneTable(0);
    EXPECT_EQ(Lanes(doc, c.position, static_cast<int>(c.expected.size())), c.expected) << c.what;
}

// With a wrap, position i gets start + i % (last - start + 1): lanes 1 to 8 give position 46 the
// lane 1 + 46 % 8 = 7. With a split, positions from lanesBeforeSplit on count up from splitStart:
// position 12 gets 17 and position 13 gets 18. A last lane below the first gives no wrap. Cases
// are named by index because gtest allows only letters, digits and underscores in a name, which
// the descriptions break.
INSTANTIATE_TEST_SUITE_P(
    Table, LeagueLanes,
    ::testing::Values(
        LeagueLanesCase{"no wrap: match 6 on lanes 11 and 12", 1, 0, false, 0, 0, 10, {11, 12}},
        LeagueLanesCase{"no wrap: positions beyond the first 40", 1, 0, false, 0, 0, 38, {39, 40, 41, 42}},
        LeagueLanesCase{"no wrap: the last position", 1, 0, false, 0, 0, 49, {50}},
        LeagueLanesCase{"wrap after lane 8: match 5 on lanes 1 and 2", 1, 8, false, 0, 0, 6, {7, 8, 1, 2}},
        LeagueLanesCase{"wrap reaches the last positions", 1, 8, false, 0, 0, 46, {7, 8, 1, 2}},
        LeagueLanesCase{"split after 12 positions to lane 17", 1, 0, true, 17, 12, 10, {11, 12, 17, 18}},
        LeagueLanesCase{"a split switched off is not applied", 1, 0, false, 17, 12, 12, {13}},
        LeagueLanesCase{"a wrap takes precedence over a split", 1, 8, true, 17, 12, 12, {5}},
        LeagueLanesCase{"last lane one below the first: no wrap, no division by zero", 5, 4, false, 0, 0, 0, {5, 6, 7}},
        LeagueLanesCase{"last lane far below the first runs on", 9, 2, false, 0, 0, 20, {29, 30}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LaneTable, AVenueWrapsWithinItsOwnLanes) {
    CQuorvelDoc doc;
    doc.m_StartLane = 1;
    AddVenue(doc, 3, 13, 24);
    doc.BuildLaneTable(3);
    // Lanes 13 to 24 are twelve, so positions 10 and 11 end the row at 23 and 24 and position 12
    // starts again at 13.
    EXPECT_EQ(Lanes(doc, 10, 4), (std::vector<int>{23, 24, 13, 14}));
    EXPECT_EQ(doc.m_LaneTable[0], 13);

    doc.BuildLaneTable(0);
    EXPECT_EQ(Lanes(doc, 10, 4), (std::vector<int>{11, 12, 13, 14})) << "venue 0: the league's own lanes";

    doc.m_StartLane = 5;
    doc.BuildLaneTable(9);
    EXPECT_EQ(doc.m_LaneTable[0], 5) << "an unknown venue falls back on the league's lanes";
}

TEST(LaneTable, AVenueSplitJumpsAsTheLeaguesDoes) {
    CQuorvelDoc doc;
    CVenue* venue = AddVenue(doc, 2, 1, 0);
    // The last lane of 0 matters: a wrap would take precedence over the split. Six lanes from 1
    // fill positions 0 to 5, and position 6 jumps to 21.
    venue->m_Options = {1, 0, 21, 6};
    venue->m_SplitLanes = TRUE;
    doc.BuildLaneTable(2);
    EXPECT_EQ(Lanes(doc, 4, 4), (std::vector<int>{5, 6, 21, 22}));
}

TEST(LaneTable, CustomLanesWinOverAVenue) {
    CQuorvelDoc doc;
    AddVenue(doc, 1, 13, 24);
    doc.m_CustomLanesOn = TRUE;
    doc.m_CustomLanes[0] = 21;
    doc.m_CustomLanes[1] = 22;
    // Position 49 is the last of the table, so the custom lanes are checked at both ends.
    doc.m_CustomLanes[49] = 77;
    doc.BuildLaneTable(1);
    EXPECT_EQ(Lanes(doc, 0, 2), (std::vector<int>{21, 22}));
    EXPECT_EQ(doc.m_LaneTable[49], 77);
}

// Round 1 of a six-team league: 1 v 2, 3 v 4, 5 v 6 as matches 1 to 3; lanes from 1 without wrapping.
class TeamLane : public ::testing::Test {
protected:
    void SetUp() override {
        // Round 1 pairs teams 1 to 6 and round 2 only teams 1 and 2, which leaves team 7, and team
        // 3 in round 2, for the case without a fixture.
        LeagueBuilder(doc).Teams(7, 1).Round(1, {{1, 2}, {3, 4}, {5, 6}}).Round(2, {{2, 1}});
        doc.BuildLaneTable(0);
    }
    CQuorvelDoc doc;
};

TEST_F(TeamLane, SidesBowlOnTheLanesOfTheirMatch) {
    EXPECT_EQ(doc.GetTeamLane(1, 1, 0), 1);
    EXPECT_EQ(doc.GetTeamLane(2, 1, 0), 2);
    EXPECT_EQ(doc.GetTeamLane(5, 1, 0), 5);
    EXPECT_EQ(doc.GetTeamLane(6, 1, 0), 6);
    EXPECT_EQ(doc.GetTeamLane(1, 2, 0), 2) << "side B of round 2";
    // Team 6 is side B of match 3. Skipping two matches puts that match on positions 0 and 1, so
    // side B gets lane 2.
    EXPECT_EQ(doc.GetTeamLane(6, 1, 2), 2) << "counting from match 3";
}

TEST_F(TeamLane, ATeamWithoutAFixtureGets99) {
    EXPECT_EQ(doc.GetTeamLane(7, 1, 0), ShownLeague::kNoLane);
    EXPECT_EQ(doc.GetTeamLane(3, 2, 0), 99);
    EXPECT_EQ(doc.GetTeamLane(1, 3, 0), 99);
    // 257 cut down to a byte would be 1, and team 1 does have a fixture in this round.
    EXPECT_EQ(doc.GetTeamLane(257, 1, 0), 99) << "no byte wrap-around to team 1";
}

// The pair is held inside the table as a whole, so the two sides keep neighbouring lanes: 1 and 2
// at the low end, 49 and 50 at the high end.
TEST_F(TeamLane, AnOffsetOutsideTheTableStaysWithinIt) {
    doc.m_Fixtures[0]->m_LaneOffset = -5;
    EXPECT_EQ(doc.GetTeamLane(1, 1, 0), 1);
    EXPECT_EQ(doc.GetTeamLane(2, 1, 0), 2);
    doc.m_Fixtures[0]->m_LaneOffset = 1000000;
    EXPECT_EQ(doc.GetTeamLane(1, 1, 0), 49);
    EXPECT_EQ(doc.GetTeamLane(2, 1, 0), 50);
    // The smallest int, written as a difference because 2147483648 does not fit an int before the
    // minus applies. Subtracting it in int arithmetic would overflow; the result must still be the
    // last pair.
    EXPECT_EQ(doc.GetTeamLane(3, 1, -2147483647 - 1), 49);
}

// Twelve matches in round 1 and two in round 2, each round due at its own date.
class MatchTimes : public ::testing::Test {
protected:
    void SetUp() override {
        LeagueBuilder builder(doc);
        builder.Teams(24, 1);
        // Match m + 1 pairs teams 2m + 1 and 2m + 2, up to 23 v 24 in match 12.
        for (int m = 0; m < 12; ++m) builder.Fixture(1, static_cast<BYTE>(2 * m + 1), static_cast<BYTE>(2 * m + 2));
        builder.Round(2, {{1, 3}, {2, 4}});
        for (CFixture* f : doc.m_Fixtures) {
            f->m_DateDue = f->m_Round == 1 ? kRound1 : kRound2;
            // Both sides start with the due date as their date played, so a test only sets the
            // dates that are to differ.
            f->m_DatePlayedA = f->m_DatePlayedB = f->m_DateDue;
        }
    }
    CTime Due(int round, int match) const { return doc.FindFixture(round, match)->m_DateDue; }

    const CTime kRound1{2024, 9, 3, 18, 0, 0};
    const CTime kRound2{2024, 9, 10, 18, 0, 0};
    CQuorvelDoc doc;
};

TEST_F(MatchTimes, SplitSessionsBowlInSquadsOfTheLanePairs) {
    doc.m_SplitSessions = TRUE;
    doc.m_StartLane = 1;
    doc.m_LastLane = 8;
    doc.m_SquadDelayMinutes[1] = 90;
    doc.m_SquadDelayMinutes[2] = 180;
    // Every fixture gets a date of its own far from the rounds' dates, so a right time can only
    // have come from match 1 of its round.
    for (CFixture* f : doc.m_Fixtures) f->m_DateDue = CTime(2000, 1, 1, 0, 0, 0);
    doc.FindFixture(1, 1)->m_DateDue = kRound1;
    doc.FindFixture(2, 1)->m_DateDue = kRound2;
    AssignMatchTimes(doc);
    for (int m = 1; m <= 12; ++m) {
        // Lanes 1 to 8 make four pairs: matches 1 to 4 bowl at 18:00, 5 to 8 at 19:30 and 9 to 12
        // at 21:00.
        const int squad = (m - 1) / 4;
        EXPECT_EQ(Due(1, m), kRound1 + CTimeSpan(squad * 90 * kMinute)) << "match " << m;
    }
    EXPECT_EQ(Due(2, 2), kRound2);
    EXPECT_EQ(doc.FindFixture(1, 5)->m_DatePlayedA, kRound1) << "the dates played are left alone";
}

TEST_F(MatchTimes, SplitSessionsWithoutTwoLanesBowlAllAtOnce) {
    doc.m_SplitSessions = TRUE;
    // The first squad's delay is 30 as well, so a delay applied to whichever squad would move
    // match 12.
    doc.m_SquadDelayMinutes.fill(30);
    // Three spans without a pair: no lanes at all, a single lane, and a last lane below the first.
    for (const auto& [start, last] : {std::pair<BYTE, BYTE>{1, 0}, {5, 5}, {9, 2}}) {
        doc.m_StartLane = start;
        doc.m_LastLane = last;
        AssignMatchTimes(doc);
        EXPECT_EQ(Due(1, 12), kRound1) << int(start) << "-" << int(last);
    }
}

TEST_F(MatchTimes, SquadsBeyondTheDelayTableTakeItsLastDelay) {
    doc.m_SplitSessions = TRUE;
    doc.m_StartLane = 1;
    doc.m_LastLane = 2;  // one pair: every match a squad of its own
    doc.m_SquadDelayMinutes[11] = 5;
    doc.m_SquadDelayMinutes[49] = 70;
    // Match 200 would be squad 199, past the table, and takes slot 49. Slot 11 holds another
    // delay, so going by the fixture's place in the round would give 5 minutes and fail.
    doc.FindFixture(1, 12)->m_MatchNumber = 200;
    doc.FindFixture(1, 11)->m_MatchNumber = 0;
    AssignMatchTimes(doc);
    EXPECT_EQ(doc.FindFixture(1, 200)->m_DateDue, kRound1 + CTimeSpan(70 * kMinute));
    EXPECT_EQ(doc.FindFixture(1, 0)->m_DateDue, kRound1) << "match 0 bowls with the first squad";
}

TEST_F(MatchTimes, WithoutSplitEveryMatchTakesMatchOnesTimeAndSidesFollowUnlessTheyBowledElsewhen) {
    const CTime moved{2024, 9, 4, 19, 30, 0};
    const CTime earlier{2024, 9, 1, 10, 0, 0};
    doc.FindFixture(1, 1)->m_DateDue = moved;
    CFixture* f = doc.FindFixture(1, 2);
    f->m_PlayedA = 1;
    f->m_DatePlayedA = earlier;  // bowled in advance
    // Side B's date still equals the old due date, which is what marks it as bowled on the day and
    // lets it move along.
    f->m_PlayedB = 1;            // bowled on the day it was due
    CFixture* g = doc.FindFixture(1, 3);
    g->m_DatePlayedA = earlier;  // not bowled: follows whatever its date says
    AssignMatchTimes(doc);
    EXPECT_EQ(f->m_DateDue, moved);
    EXPECT_EQ(f->m_DatePlayedA, earlier);
    EXPECT_EQ(f->m_DatePlayedB, moved);
    EXPECT_EQ(g->m_DatePlayedA, moved);
    EXPECT_EQ(Due(2, 2), kRound2);
}

TEST_F(MatchTimes, ARoundWithoutMatchOneKeepsItsTimesAndHighRoundsAreTimed) {
    // Round 2 now holds matches 2 and 3 only. Their dates differ, so a time copied from one to the
    // other would show.
    doc.FindFixture(2, 1)->m_MatchNumber = 3;
    doc.FindFixture(2, 2)->m_DateDue = kRound1;
    for (CFixture* f : doc.m_Fixtures)
        if (f->m_Round == 1) f->m_Round = 200;
    doc.FindFixture(200, 1)->m_DateDue = kRound2;
    AssignMatchTimes(doc);
    EXPECT_EQ(Due(2, 2), kRound1);
    EXPECT_EQ(Due(2, 3), kRound2);
    EXPECT_EQ(Due(200, 12), kRound2);
}

}  // namespace
