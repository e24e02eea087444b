/*
 * Checks how a team is read and written, how its standing key is computed and how its roster is
 * sorted and filtered. The file tests build records by hand and compare the loaded members and the
 * rewritten bytes. The other tests use a league of two teams of four bowlers; the roster holds
 * only player numbers, so sorting and filtering look each bowler up in the league.
 */
#include <gtest/gtest.h>

#include <QTransform>
#include <array>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/RecordBytes.h"
#include "support/LeagueBuilder.h"

namespace {

// Every stored field of a team, as the file holds it.
struct TeamFields {
    WORD captain = 7;
    QString name = QStringLiteral("Strikers");
    WORD number = 3;
    // The reserved fields hold distinct non-zero values, so the comparison of written bytes shows
    // whether they survive a load and a store.
    BYTE reservedByte = 0x11;
    BYTE division = 2;
    WORD reservedWord1 = 0x2222;
    DWORD pinsS = 123456;
    DWORD pinsH = 234567;
    std::array<WORD, 4> highs{650, 720, 1800, 2010};
    WORD reservedWord2 = 0x3333;
    WORD options = 0x24;
    WORD orderA = 4;
    WORD orderB = 5;
    // Files before version 69 count these points in units twice as large, so the reader doubles
    // them: 3 becomes 6, and the 5 points won become 10.
    WORD startPointsLost = 3;
    WORD reservedWord3 = 0x4444;
    BYTE scoreToRound = 12;
    BYTE startRound = 6;
    WORD startPointsWon = 5;
    std::int32_t arrears = -2550;
    QVector<WORD> members{1, 2, 3, 4};
};

// The member count and the numbers come last, behind fields that depend on the version. A gate in
// the wrong place would make the reader take some other word as the count.
QByteArray TeamBytes(int version, const TeamFields& f) {
    RecordBytes b;
    b.Word(f.captain).String(f.name).Word(f.number).Byte(f.reservedByte).Byte(f.division).Word(f.reservedWord1);
    b.Dword(f.pinsS).Dword(f.pinsH);
    for (WORD h : f.highs) b.Word(h);
    b.Word(f.reservedWord2).Word(f.options).Word(f.orderA).Word(f.orderB);
    if (version >= 2)
        b.Word(f.startPointsLost).Word(f.reservedWord3).Byte(f.scoreToRound).Byte(f.startRound).Word(f.startPointsWon);
    if (version >= 9) b.Int32(f.arrears);
    b.Word(static_cast<WORD>(f.members.size()));
    for (WORD m : f.members) b.Word(m);
    return b.Bytes();
}

TEST(CTeamFile, VersionGates) {
    struct Case {
        int version;
        WORD startPointsWon;
        WORD startPointsLost;
        BYTE startRound;
        BYTE scoreToRound;
        WORD reservedWord3;
        std::int32_t arrears;
    };
    // Version 68 is the last with doubled points and 69 the first without. Version 1 lacks the
    // whole group, so those members must be 0.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, 0},
        {2, 10, 6, 6, 12, 0x4444, 0},
        {9, 10, 6, 6, 12, 0x4444, -2550},
        {68, 10, 6, 6, 12, 0x4444, -2550},
        {69, 5, 3, 6, 12, 0x4444, -2550},
    };
    const TeamFields stored;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        CTeam team;
        LoadRecord(TeamBytes(c.version, stored), static_cast<BYTE>(c.version), team);
        EXPECT_EQ(team.m_Captain, 7);
        EXPECT_EQ(team.m_Name, QStringLiteral("Strikers"));
        EXPECT_EQ(team.m_Number, 3);
        EXPECT_EQ(team.m_Division, 2);
        EXPECT_EQ(team.m_PinsS, 123456u);
        EXPECT_EQ(team.m_PinsH, 234567u);
        EXPECT_EQ(team.m_TeamHighs, stored.highs);
        EXPECT_EQ(team.m_OrderA, 4);
        EXPECT_EQ(team.m_OrderB, 5);
        EXPECT_EQ(team.m_Members, stored.members);
        EXPECT_EQ(team.m_StartPointsWon, c.startPointsWon);
        EXPECT_EQ(team.m_StartPointsLost, c.startPointsLost);
        EXPECT_EQ(team.m_StartRound, c.startRound);
        EXPECT_EQ(team.m_ScoreToRound, c.scoreToRound);
        EXPECT_EQ(team.m_Arrears, c.arrears);
        // Options 0x24: DeductPointsFromOpponents and OmitFromStandings.
        EXPECT_EQ((std::array<BOOL, 6>{team.m_Folded, team.m_OmitFromHiStats, team.m_DeductPointsFromOpponents,
                                       team.m_OptionFlag3, team.m_Bye, team.m_OmitFromStandings}),
                  (std::array<BOOL, 6>{FALSE, FALSE, TRUE, FALSE, FALSE, TRUE}));

        // The expected output holds the converted points, written in the current layout, so they
        // are not doubled again when that file is read.
        TeamFields written = stored;
        written.startPointsWon = c.startPointsWon;
        written.startPointsLost = c.startPointsLost;
        written.startRound = c.startRound;
        written.scoreToRound = c.scoreToRound;
        written.reservedWord3 = c.reservedWord3;
        written.arrears = c.arrears;
        EXPECT_EQ(StoreRecord(team), TeamBytes(RecordBytes::kCurrentVersion, written));
    }
}

TEST(CTeamFile, OptionsArePackedFromTheSwitches) {
    TeamFields fields;
    CTeam team;
    LoadRecord(TeamBytes(82, fields), 82, team);
    team.m_DeductPointsFromOpponents = FALSE;
    team.m_OmitFromStandings = FALSE;
    team.m_Folded = TRUE;
    team.m_Bye = TRUE;
    // Folded is bit 0x01 and the BYE switch 0x10. The two switches turned off must also disappear
    // from the word, so it is built anew and not merged with the loaded 0x24.
    fields.options = 0x11;
    EXPECT_EQ(StoreRecord(team), TeamBytes(82, fields));

    team.m_Folded = FALSE;
    team.m_Bye = FALSE;
    team.m_OmitFromHiStats = TRUE;
    team.m_OptionFlag3 = TRUE;
    // 0x02 for leaving the team out of the high statistics plus 0x08 for the third flag.
    fields.options = 0x0A;
    EXPECT_EQ(StoreRecord(team), TeamBytes(82, fields));
}

TEST(CTeamFile, MemberCountBeyondTheFileIsRefused) {
    QByteArray bytes = TeamBytes(82, TeamFields{});
    // The count still says four while only three numbers follow, so the reader has to throw and
    // not return a shorter roster.
    bytes.chop(2);  // the last member number
    CTeam team;
    Archive ar(bytes);
    ar.SetVersion(82);
    EXPECT_THROW(team.Serialize(ar), ArchiveError);
}

class CTeamTest : public ::testing::Test {
protected:
    // Team 1 gets bowlers 1 to 4, in that order.
    CTeamTest() {
        LeagueBuilder(league).Teams(2, 4);
        team = league.FindTeam(1);
    }
    League league;
    CTeam* team = nullptr;
};

// Each figure has its own value, so a key taken from the wrong member or competition shows up.
TEST_F(CTeamTest, RankingKeys) {
    team->m_Points = 1000;
    team->m_WonH = 60;
    team->m_LostH = 40;
    team->m_WonS = 30;
    team->m_LostS = 10;
    team->m_PinsH = 1280;
    team->m_GamesH = 16;
    team->m_PinsS = 1200;
    team->m_GamesS = 10;
    team->m_HandicapPinsH = 1100;
    team->m_PyramidWonH = 10;
    team->m_PyramidWonS = 20;
    team->m_PyramidLostH = 30;
    team->m_PyramidLostS = 40;
    league.m_PlayersPerTeam = 4;

    struct Case {
        Competition competition;
        BYTE mode;
        int key;
    };
    constexpr Competition kS = Competition::Scratch;
    constexpr Competition kH = Competition::Handicap;
    // Mode 2 is games won in hundredths of a per cent: 60 * 10000 / 100 = 6000 and 30 * 10000 / 40
    // = 7500. Mode 4 is the average per bowler in thousandths: 1280 * 1000 / (16 * 4) = 20000.
    // Mode 6 takes the handicap pins for both competitions, and modes 7 and 9 give 0.
    const Case cases[] = {
        {kH, 0, 1000}, {kS, 0, 1000}, {kH, 1, 60},    {kS, 1, 30},    {kH, 2, 6000}, {kS, 2, 7500},
        {kH, 3, 1100}, {kS, 3, 1200}, {kH, 4, 20000}, {kS, 4, 30000}, {kH, 5, 16},   {kS, 5, 10},
        {kH, 6, 1280}, {kS, 6, 1280}, {kH, 7, 0},     {kH, 8, 6428},  // (60 + 30) * 10000 / 140
        {kS, 9, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(team->GetRankingKey(c.mode, c.competition), c.key)
            << "mode " << int(c.mode) << (IsHandicap(c.competition) ? " handicap" : " scratch");
    }

    league.m_PyramidScoring = TRUE;
    // Pyramid scoring adds its games to both sides of the division: 120 won out of 240 gives 5000.
    EXPECT_EQ(team->GetRankingKey(8, Competition::Scratch), (90 + 30) * 10000 / (140 + 100));

    league.m_Divisions = TRUE;
    league.m_DivisionBase = 3;
    team->m_Division = 1;
    // The division outweighs the points: (3 - 1) * 1000000 + 1000. A lower division number
    // therefore ranks higher whatever the points are.
    EXPECT_EQ(team->GetRankingKey(0, Competition::Scratch), 2001000);
}

// The divisor is 0 in each of these cases: no games decided, no games bowled, or no players per
// team. The key must then be 0.
TEST_F(CTeamTest, RankingKeysWithoutAnythingToDivideBy) {
    EXPECT_EQ(team->GetRankingKey(2, Competition::Handicap), 0);
    EXPECT_EQ(team->GetRankingKey(8, Competition::Handicap), 0);
    team->m_PinsH = 1280;
    EXPECT_EQ(team->GetRankingKey(4, Competition::Handicap), 0) << "no games";
    team->m_GamesH = 16;
    league.m_PlayersPerTeam = 0;
    EXPECT_EQ(team->GetRankingKey(4, Competition::Handicap), 0) << "no players per team";
}

TEST_F(CTeamTest, SortMembersByName) {
    // Names order by UTF-16 code units: capitals before small letters, a surrogate pair before U+FF21.
    const QString surnames[] = {QStringLiteral("apple"), QStringLiteral("Zebra"), QString::fromUtf8("\xEF\xBC\xA1"),
                                QString::fromUtf8("\xF0\x9D\x90\x80"), QStringLiteral("Zebra")};
    team->m_Members.clear();
    for (int i = 0; i < 5; ++i) {
        auto* p = league.m_Players.Emplace<CPlayer>(QString(), static_cast<WORD>(20 + i));
        p->m_League = &league;
        p->m_Surname = surnames[i];
        // The forenames run from e down to a, against the order of the numbers, so sorting by
        // forename reverses the roster.
        p->m_Forename = QString(QChar(u'e' - i));
        team->m_Members.append(p->m_Number);
    }

    league.m_TeamOrder = 4;
    team->SortMembers(Competition::Scratch);
    // The two called Zebra, 21 and 24, keep their roster order although their forenames are d and
    // a: the forename does not break the tie.
    EXPECT_EQ(team->m_Members, (QVector<WORD>{21, 24, 20, 23, 22}));

    league.m_TeamOrder = 5;
    team->SortMembers(Competition::Scratch);
    EXPECT_EQ(team->m_Members, (QVector<WORD>{24, 23, 22, 21, 20}));

    // With this setting the members stay in the order they were entered.
    league.m_TeamOrder = 3;
    team->m_Members = {22, 20, 24};
    team->SortMembers(Competition::Scratch);
    EXPECT_EQ(team->m_Members, (QVector<WORD>{22, 20, 24}));
}

// Highest average first. Bowlers 1 and 3 both enter with 1500 and must stay in that order, which
// needs a stable sort.
TEST_F(CTeamTest, SortMembersByAverageKeepsEqualsInOrder) {
    const WORD entering[] = {1500, 1700, 1500, 1800};
    for (int i = 0; i < 4; ++i) league.FindPlayer(static_cast<WORD>(i + 1))->m_EnteringAverage = entering[i];
    league.m_TeamOrder = 1;
    team->SortMembers(Competition::Scratch);
    EXPECT_EQ(team->m_Members, (QVector<WORD>{4, 2, 1, 3}));

    // By the average of the competition asked for.
    const WORD pins[] = {1500, 1600, 1700, 1600};
    for (int i = 0; i < 4; ++i) {
        CPlayer* p = league.FindPlayer(static_cast<WORD>(i + 1));
        // Without an entering average the order can only come from the handicap games: 150, 160,
        // 170 and 160.
        p->m_EnteringAverage = 0;
        p->m_GamesH = 10;
        p->m_PinsH = pins[i];
    }
    league.m_TeamOrder = 2;
    team->m_Members = {1, 2, 3, 4};
    team->SortMembers(Competition::Handicap);
    EXPECT_EQ(team->m_Members, (QVector<WORD>{3, 2, 4, 1}));
    EXPECT_EQ(league.FindPlayer(3)->m_Average, 170) << "the average is worked out on the way";
}

// A member is left out if the player found has a robot number other than 0. The count and the list
// must agree, including for a number that belongs to nobody.
TEST_F(CTeamTest, HumanMembersLeaveOutRobotsAndLeaveTheRosterAlone) {
    auto robot = [&](WORD number, BYTE rule) {
        auto* p = league.m_Players.Emplace<CPlayer>(QStringLiteral("Vacancy"), number);
        p->m_League = &league;
        p->m_RobotNumber = rule;
    };
    robot(91, 1);
    robot(92, 2);
    auto numbers = [](const std::vector<CPlayer*>& players) {
        QVector<WORD> result;
        for (const CPlayer* p : players) result.append(p ? p->m_Number : WORD(0));
        return result;
    };
    team->m_Members = {91, 1, 92, 2};
    EXPECT_EQ(team->CountHumanMembers(), 2);
    EXPECT_EQ(numbers(team->HumanMembers()), (QVector<WORD>{1, 2}));
    EXPECT_EQ(team->m_Members, (QVector<WORD>{91, 1, 92, 2})) << "counting stores nothing";

    team->m_Members = {92, 1, 777, 2};  // 777 is no player: counted as a bowler, given as null
    EXPECT_EQ(team->CountHumanMembers(), 3);
    EXPECT_EQ(numbers(team->HumanMembers()), (QVector<WORD>{1, 0, 2}));
    EXPECT_EQ(team->m_Members, (QVector<WORD>{92, 1, 777, 2}));

    // A number held twice is the first such player, as the league looks bowlers up.
    league.m_Players.Emplace<CPlayer>(QStringLiteral("Twin"), WORD(1))->m_RobotNumber = 1;
    // The second holder of number 1 is a robot. If the lookup found that one, bowler 1 would
    // vanish from the list.
    EXPECT_EQ(team->HumanMembers().front(), league.FindPlayer(1));
    // The roster still holds 777, which belongs to no player.
    EXPECT_FALSE(team->AllMembersExist());
    team->m_Members = {1, 2, 91};
    // Robots count as existing members here, unlike in the count of human bowlers.
    EXPECT_TRUE(team->AllMembersExist());
}

TEST_F(CTeamTest, HitTest) {
    team->m_Rects = {QRect(QPoint(720, -720), QPoint(2720, -960))};
    const QTransform toDevice = QTransform::fromScale(0.1, -0.1);
    EXPECT_TRUE(team->HitTest(toDevice, QPoint(72, 72)));
    // The rectangle runs from 72 to 96 in device units, and the bottom edge is outside.
    EXPECT_FALSE(team->HitTest(toDevice, QPoint(72, 96)));
}

}  // namespace
