#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/LeagueTestDoc.h"
#include "platform/Archive.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr WORD kHighestLookedUp = 40;

// What FindPlayer must give whatever happened to the list since its index was built: the first player of
// the list with the number, as a walk of the list finds him.
CPlayer* FirstWithNumber(const CQuorvelDoc& doc, WORD number) {
    for (CPlayer* player : doc.m_Players)
        if (player->m_Number == number) return player;
    return nullptr;
}

// Every number, from low to high and back, so that a lookup that rebuilds the index comes before and after
// the others.
void ExpectFoundAsTheListSays(const CQuorvelDoc& doc, const char* after) {
    for (WORD n = 0; n <= kHighestLookedUp; ++n)
        EXPECT_EQ(doc.FindPlayer(n), FirstWithNumber(doc, n)) << "after " << after << ": number " << n;
    for (WORD n = kHighestLookedUp; n > 0; --n)
        EXPECT_EQ(doc.FindPlayer(n), FirstWithNumber(doc, n)) << "after " << after << ": number " << n;
}

QByteArray Saved(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

TEST(PlayerIndexTest, FindPlayerGivesTheFirstPlayerWithTheNumberWhateverTheListWentThrough) {
    LeagueTestDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});  // players 1 to 6
    ExpectFoundAsTheListSays(doc, "building");

    doc.m_Players.Emplace<CPlayer>(QStringLiteral("Tail"), WORD{9});
    ExpectFoundAsTheListSays(doc, "a player added at the tail");
    CPlayer* head = doc.m_Players.AddHead(std::make_unique<CPlayer>(QStringLiteral("Head"), WORD{2}));
    ExpectFoundAsTheListSays(doc, "a second player 2 added at the head");
    EXPECT_EQ(doc.FindPlayer(2), head);
    doc.m_Players.InsertAt(3, std::make_unique<CPlayer>(QStringLiteral("Middle"), WORD{20}));
    ExpectFoundAsTheListSays(doc, "a player inserted in the middle");

    doc.m_Players.Remove(head);
    ExpectFoundAsTheListSays(doc, "the head player removed");
    doc.m_Players.RemoveIf([](const CPlayer* p) { return p->m_Number == 4 || p->m_Number == 9; });
    ExpectFoundAsTheListSays(doc, "players 4 and 9 removed");
    std::unique_ptr<CPlayer> detached = doc.m_Players.Detach(doc.FindPlayer(3));
    ExpectFoundAsTheListSays(doc, "player 3 detached");

    // Players 5 and 6 swap numbers, and player 1 takes a number nobody had, in place.
    doc.FindPlayer(5)->m_Number = 0;
    doc.FindPlayer(6)->m_Number = 5;
    FirstWithNumber(doc, 0)->m_Number = 6;
    doc.FindPlayer(1)->m_Number = 31;
    ExpectFoundAsTheListSays(doc, "players renumbered in place");

    // Two players 2: the one the list now holds first.
    CPlayer* twin = doc.m_Players.Emplace<CPlayer>(QStringLiteral("Twin"), WORD{2});
    ASSERT_NE(doc.FindPlayer(2), twin);
    doc.m_Players.Move(doc.m_Players.IndexOf(twin), 0);
    ExpectFoundAsTheListSays(doc, "the second player 2 moved to the head");
    EXPECT_EQ(doc.FindPlayer(2), twin);
    doc.m_Players.StableSort([](const CPlayer* a, const CPlayer* b) { return a->m_FullName < b->m_FullName; });
    ExpectFoundAsTheListSays(doc, "the list sorted");
}

TEST(PlayerIndexTest, FindPlayerFollowsAnOpenAndANewLeagueInTheSameDocument) {
    // Another league, its players numbered from 11, to read over the first.
    LeagueTestDoc other;
    LeagueBuilder(other).Teams(2, 2).Round(1, {{1, 2}});
    for (CPlayer* player : other.m_Players) player->m_Number = static_cast<WORD>(player->m_Number + 10);
    const QByteArray otherLeague = Saved(other);

    LeagueTestDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
    ExpectFoundAsTheListSays(doc, "building");
    CPlayer* before = doc.FindPlayer(3);
    ASSERT_NE(before, nullptr);

    doc.DeleteContents();
    Archive ar(otherLeague);
    doc.Serialize(ar);
    ExpectFoundAsTheListSays(doc, "reading another league");
    ASSERT_EQ(doc.m_Players.GetCount(), 4);
    EXPECT_EQ(doc.FindPlayer(3), nullptr);
    EXPECT_EQ(doc.FindPlayer(11), doc.m_Players[0]);

    ASSERT_TRUE(doc.OnNewDocument());
    ExpectFoundAsTheListSays(doc, "File > New");
    EXPECT_EQ(doc.FindPlayer(11), nullptr);
}

TEST(PlayerIndexTest, HumanMembersFollowTheRosterThroughTheIndex) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});  // team 1: players 1, 2, 3
    CTeam& team = *doc.FindTeam(1);
    CPlayer* one = doc.FindPlayer(1);
    CPlayer* two = doc.FindPlayer(2);
    CPlayer* three = doc.FindPlayer(3);
    EXPECT_EQ(team.HumanMembers(), (std::vector<CPlayer*>{one, two, three}));

    // A robot is left out, a number without a player stays as an empty place.
    two->m_RobotNumber = 1;
    team.m_Members.append(77);
    EXPECT_EQ(team.HumanMembers(), (std::vector<CPlayer*>{one, three, nullptr}));

    CPlayer* late = doc.m_Players.Emplace<CPlayer>(QStringLiteral("Late"), WORD{77});
    EXPECT_EQ(team.HumanMembers(), (std::vector<CPlayer*>{one, three, late}));
    doc.m_Players.Remove(three);
    EXPECT_EQ(team.HumanMembers(), (std::vector<CPlayer*>{one, nullptr, late}));
    EXPECT_EQ(team.CountHumanMembers(), 3);
}

}  // namespace
