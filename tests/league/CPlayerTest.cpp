/*
 * Checks how a bowler is read from and written to the league file, and how its averages, highs,
 * handicap and substitute history are worked out. The file tests build record bytes by hand from
 * PlayerFields, load them at a chosen version and compare both the members and the bytes written
 * back. The later tests share a small league made by the fixture class: they set the player's
 * totals and the league's options directly, call one method and read what it returns or leaves
 * behind. Averages kept in words are in tenths of a pin, so 1655 stands for 165.5.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QTransform>
#include <QtGlobal>
#include <array>
#include <tuple>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/RecordBytes.h"
#include "support/LeagueBuilder.h"

namespace {

// Every stored field of a player, as the file holds it.
struct PlayerFields {
    QString surname = QStringLiteral("Smith");
    QString forename = QStringLiteral("Anna");
    DWORD uniqueId = 0x1234ABCD;
    WORD number = 17;
    WORD pinsS = 4321;
    // Written and compared as a plain word; the neighbouring values differ from it, so two fields
    // read in the wrong order show up as a mismatch.
    WORD handicapPins = 5000;
    WORD handicap = 0xFFF9;  // -7
    WORD average = 160;
    WORD gamesS = 27;
    WORD team = 3;
    WORD status = PlayerStatus::Male;
    std::array<WORD, 4> highs{245, 268, 640, 702};
    std::array<QString, 7> contact{
        QStringLiteral("1 High St"), QStringLiteral("Upton"),   QStringLiteral("Wessex"),      QString(),
        QStringLiteral("AB1 2CD"),   QStringLiteral("ASSOC-9"), QStringLiteral("01234 567890")};
    // In tenths from version 12 on. Older files hold whole pins, which the reader multiplies by
    // ten: 165 in a version 1 file becomes 1650.
    WORD entering = 1653;
    WORD pin = 4242;
    BYTE averageCategory = 2;
    BYTE membershipType = 3;
    WORD dropBase = 1600;
    DWORD dword1 = 0xDEADBEEF;
    std::int32_t arrears = -1234;
    std::array<QString, 4> more{QStringLiteral("work"), QStringLiteral("mobile"), QStringLiteral("user one"),
                                QStringLiteral("user two")};
    BYTE birthDay = 5;
    BYTE birthMonth = 3;
    WORD birthYear = 1964;
    // Present in the file from version 34 only. For older files the reader derives the number from
    // status bit 0x10 instead.
    BYTE robot = 2;
    BYTE expiryDay = 1;
    BYTE expiryMonth = 6;
    WORD expiryYear = 2030;
    WORD storedImprovedBase = 1875;
};

// The record body of a player at a file version, field by field from the layout table. The oldest
// files hold one-byte texts.
QByteArray PlayerBytes(int version, const PlayerFields& f, bool narrowTexts = false) {
    // The fields are appended strictly in file order, because the format has no tags: one field
    // too many or too few shifts everything after it. Each version gate below must match the point
    // at which the reader starts to expect those bytes.
    RecordBytes b;
    auto text = [&](const QString& s) {
        if (narrowTexts)
            b.NarrowString(s.toLatin1());
        else
            b.String(s);
    };
    text(f.surname);
    text(f.forename);
    b.Dword(f.uniqueId).Word(f.number).Word(f.pinsS).Word(f.handicapPins).Word(f.handicap).Word(f.average);
    b.Word(f.gamesS).Word(f.team).Word(f.status);
    for (WORD h : f.highs) b.Word(h);
    for (const QString& s : f.contact) text(s);
    b.Word(f.entering);
    // These bytes are in the file from version 2, yet the category, the membership type and the
    // dword are expected to read as 0 before version 16. The reader must still step over them to
    // reach the fields behind.
    if (version >= 2) b.Word(f.pin).Byte(f.averageCategory).Byte(f.membershipType).Word(f.dropBase).Dword(f.dword1);
    if (version >= 9) b.Int32(f.arrears);
    if (version >= 10)
        for (const QString& s : f.more) text(s);
    if (version >= 11) b.Byte(f.birthDay).Byte(f.birthMonth).Word(f.birthYear);
    if (version >= 34) b.Byte(f.robot);
    if (version >= 50) b.Byte(f.expiryDay).Byte(f.expiryMonth).Word(f.expiryYear);
    if (version >= 73) b.Word(f.storedImprovedBase);
    return b.Bytes();
}

// Compares the loaded members with the expected values rather than the raw stored ones, so callers
// first adjust the fields for what the version changes. The handicap and the improvement lock are
// not compared here; the version test checks them itself.
void ExpectPlayerHolds(const CPlayer& p, const PlayerFields& f) {
    EXPECT_EQ(p.m_Surname, f.surname);
    EXPECT_EQ(p.m_Forename, f.forename);
    EXPECT_EQ(p.m_UniqueId, f.uniqueId);
    EXPECT_EQ(p.m_Number, f.number);
    EXPECT_EQ(p.m_PinsS, f.pinsS);
    EXPECT_EQ(p.m_HandicapPins, f.handicapPins);
    EXPECT_EQ(p.m_Average, f.average);
    EXPECT_EQ(p.m_GamesS, f.gamesS);
    EXPECT_EQ(p.m_TeamNumber, f.team);
    EXPECT_EQ(p.m_Status, f.status);
    // The four highs are stored game before series, and scratch before handicap within each.
    // Comparing them as one array pins that order down.
    EXPECT_EQ((std::array<WORD, 4>{p.m_HighGameScratch, p.m_HighGameHcap, p.m_HighSeriesScratch, p.m_HighSeriesHcap}),
              f.highs);
    EXPECT_EQ((std::array<QString, 7>{p.m_Address1, p.m_Address2, p.m_Address3, p.m_Address4, p.m_Postcode,
                                      p.m_AssociationNumber, p.m_PhoneHome}),
              f.contact);
    // Both members must hold the value in tenths after loading, also when the file held whole
    // pins.
    EXPECT_EQ(p.m_EnteringAverageStored, f.entering);
    EXPECT_EQ(p.m_EnteringAverage, f.entering);
    EXPECT_EQ(p.m_Pin, f.pin);
    EXPECT_EQ(p.m_AverageCategory, f.averageCategory);
    EXPECT_EQ(p.m_MembershipType, f.membershipType);
    EXPECT_EQ(p.m_DropBaseAverage, f.dropBase);
    EXPECT_EQ(p.m_Dword1, f.dword1);
    EXPECT_EQ(p.m_Arrears, f.arrears);
    EXPECT_EQ((std::array<QString, 4>{p.m_PhoneWork, p.m_PhoneMobile, p.m_User1, p.m_User2}), f.more);
    EXPECT_EQ(p.m_BirthDay, f.birthDay);
    EXPECT_EQ(p.m_BirthMonth, f.birthMonth);
    EXPECT_EQ(p.m_BirthYear, f.birthYear);
    EXPECT_EQ(p.m_RobotNumber, f.robot);
    EXPECT_EQ(p.m_ExpiryDay, f.expiryDay);
    EXPECT_EQ(p.m_ExpiryMonth, f.expiryMonth);
    EXPECT_EQ(p.m_ExpiryYear, f.expiryYear);
    EXPECT_EQ(p.m_StoredImprovedBase, f.storedImprovedBase);
}

// What one file version holds and what a reader makes of it. The flags say whether the file keeps
// the fields that later versions brought in; a field it does not keep reads as 0 or empty.
struct GateCase {
    int version;
    // Raw word in the file. It differs from the status below wherever the reader drops or adds
    // bits for that version.
    WORD storedStatus;
    WORD storedEntering;
    WORD status;
    // Follows status bit 0x20, but only from version 14 on: 0x34 gives FALSE in version 13, where
    // the bit is also removed, and TRUE in version 14.
    BOOL locked;
    // Before version 34 this is 1 if status bit 0x10 is set and 0 if not; from version 34 it is
    // the stored byte, here 2.
    BYTE robot;
    WORD entering;
    bool pinAndDropBase;
    bool categoryAndMembership;
    bool arrears;
    bool contact;
    bool birth;
    bool expiry;
    bool storedImprovedBase;
};

TEST(CPlayerFile, VersionGates) {
    // The versions sit on both sides of most changes: 11 and 12 for the entering average, 13 and
    // 14 for the lock, 33 and 34 for the robot, 46 and 47 for status bit 0x40, 72 and 73 for the
    // stored base. So 0x64 reads as 0x24 in version 46 but stays 0x64 in 47. A status of 0 reads
    // as 0x04, as the version 50 row shows.
    const GateCase cases[] = {
        // version, stored status, stored entering -> status, locked, robot, entering, then the kept groups
        {1, 0x05, 165, 0x05, FALSE, 0, 1650, false, false, false, false, false, false, false},
        {2, 0x12, 170, 0x12, FALSE, 1, 1700, true, false, false, false, false, false, false},
        {9, 0x04, 180, 0x04, FALSE, 0, 1800, true, false, true, false, false, false, false},
        {11, 0x02, 150, 0x02, FALSE, 0, 1500, true, false, true, true, true, false, false},
        {12, 0x02, 1505, 0x02, FALSE, 0, 1505, true, false, true, true, true, false, false},
        {13, 0x34, 1505, 0x14, FALSE, 1, 1505, true, false, true, true, true, false, false},
        {14, 0x34, 1505, 0x34, TRUE, 1, 1505, true, false, true, true, true, false, false},
        {16, 0x24, 1505, 0x24, TRUE, 0, 1505, true, true, true, true, true, false, false},
        {33, 0x54, 1505, 0x14, FALSE, 1, 1505, true, true, true, true, true, false, false},
        {34, 0x14, 1505, 0x14, FALSE, 2, 1505, true, true, true, true, true, false, false},
        {46, 0x64, 1505, 0x24, TRUE, 2, 1505, true, true, true, true, true, false, false},
        {47, 0x64, 1505, 0x64, TRUE, 2, 1505, true, true, true, true, true, false, false},
        {50, 0x00, 1505, 0x04, FALSE, 2, 1505, true, true, true, true, true, true, false},
        {72, 0x148, 1505, 0x148, FALSE, 2, 1505, true, true, true, true, true, true, false},
        {73, 0x104, 1505, 0x104, FALSE, 2, 1505, true, true, true, true, true, true, true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        PlayerFields stored;
        stored.status = c.storedStatus;
        stored.entering = c.storedEntering;

        // Starts as a copy of what the file holds and is then corrected step by step, so any field
        // not mentioned below must come through unchanged.
        PlayerFields expected = stored;
        expected.status = c.status;
        expected.entering = c.entering;
        expected.robot = c.robot;
        if (!c.pinAndDropBase) {
            expected.pin = 0;
            expected.dropBase = 0;
        }
        // Separate from the group above although the bytes arrived together in version 2: in
        // versions 2 to 15 they are stored but must read as 0.
        if (!c.categoryAndMembership) {
            expected.averageCategory = 0;
            expected.membershipType = 0;
            expected.dword1 = 0;
        }
        if (!c.arrears) expected.arrears = 0;
        if (!c.contact) expected.more = {};
        if (!c.birth) {
            expected.birthDay = 0;
            expected.birthMonth = 0;
            expected.birthYear = 0;
        }
        if (!c.expiry) {
            expected.expiryDay = 0;
            expected.expiryMonth = 0;
            expected.expiryYear = 0;
        }
        if (!c.storedImprovedBase) expected.storedImprovedBase = 0;

        CPlayer player;
        // Version 1 is the one case here whose texts are written one byte per character, so it
        // also covers the reader's conversion of narrow strings.
        LoadRecord(PlayerBytes(c.version, stored, c.version == 1), static_cast<BYTE>(c.version), player);
        ExpectPlayerHolds(player, expected);
        EXPECT_EQ(player.m_ImprovedBaseLocked, c.locked);
        // The stored word 0xFFF9 has to be taken as a signed 16-bit number: 65529 - 65536 = -7.
        // Read as unsigned it would be a huge positive handicap.
        EXPECT_EQ(player.m_Handicap, -7);

        // Writing uses the current layout whatever version was loaded, with the converted values.
        // An old whole-pin average of 165 is therefore written as 1650 and is not multiplied again
        // on the next load.
        EXPECT_EQ(StoreRecord(player), PlayerBytes(RecordBytes::kCurrentVersion, expected));
    }
}

// A value past its upper bound becomes 0, it is not clamped to the bound: month 13, category 4 and
// robot 5 all read as 0, while 12, 3 and 4 are kept.
TEST(CPlayerFile, IndexLikeValuesOutOfRangeReadAsNone) {
    PlayerFields stored;
    stored.birthMonth = 13;
    stored.expiryMonth = 200;
    stored.averageCategory = 4;
    stored.robot = 5;
    CPlayer player;
    LoadRecord(PlayerBytes(82, stored), 82, player);
    EXPECT_EQ(player.m_BirthMonth, 0);
    EXPECT_EQ(player.m_ExpiryMonth, 0);
    EXPECT_EQ(player.m_AverageCategory, 0);
    EXPECT_EQ(player.m_RobotNumber, 0);

    PlayerFields inRange;
    inRange.birthMonth = 12;
    inRange.averageCategory = 3;
    inRange.robot = 4;
    // Loads into the same player as before, so the new values must also replace the zeros left by
    // the first load.
    LoadRecord(PlayerBytes(82, inRange), 82, player);
    EXPECT_EQ(player.m_BirthMonth, 12);
    EXPECT_EQ(player.m_AverageCategory, 3);
    EXPECT_EQ(player.m_RobotNumber, 4);
}

TEST(CPlayerFile, TruncatedRecordIsRefused) {
    QByteArray bytes = PlayerBytes(82, PlayerFields{});
    // Cuts the last word of the record in half. The reader must throw instead of making up the
    // missing byte.
    bytes.chop(1);
    CPlayer player;
    Archive ar(bytes);
    ar.SetVersion(82);
    EXPECT_THROW(player.Serialize(ar), ArchiveError);
}

TEST(CPlayerFile, WriterKeepsStoredStatusBits) {
    struct Case {
        WORD status;
        BOOL locked;
        WORD written;
        // Status of the player after storing. It is checked because writing also updates the
        // member: 0x88 with the lock set gains bit 0x20 and becomes 0xA8, while the file gets 0x28
        // without bit 0x80.
        WORD inMemory;
    };
    const Case cases[] = {
        // The lock decides bit 0x20; NotFloatingSub is never written but stays with the player.
        {0x88, TRUE, 0x28, 0xA8},
        {0x84, FALSE, 0x04, 0x84},
        {0x24, FALSE, 0x04, 0x04},
        // Reserve is kept; bits nobody defines are dropped.
        {0x104, FALSE, 0x104, 0x104},
        {0x205, FALSE, 0x05, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status 0x" << std::hex << c.status);
        PlayerFields fields;
        CPlayer player;
        // The load fills in the other fields, so that the expected bytes below differ from the
        // loaded record in the status word alone.
        LoadRecord(PlayerBytes(82, fields), 82, player);
        player.m_Status = c.status;
        player.m_ImprovedBaseLocked = c.locked;
        fields.status = c.written;
        EXPECT_EQ(StoreRecord(player), PlayerBytes(82, fields));
        // Has to come after the store above, since storing is what brings the lock bit and the
        // dropped bits into the member.
        EXPECT_EQ(player.m_Status, c.inMemory);
    }
}

// Gives each test a fresh league with two teams of three bowlers and a BYE team, which the fixture
// tests use as team 3. The methods under test read their options through the league, so tests set
// those on the league and not on the player.
class CPlayerTest : public ::testing::Test {
protected:
    CPlayerTest() {
        LeagueBuilder(league).Teams(2, 3).ByeTeam();
        player = league.FindPlayer(1);
    }
    League league;
    // Points at bowler 1 inside the league's own list, so it is valid only as long as that bowler
    // stays in the list.
    CPlayer* player = nullptr;
};

TEST_F(CPlayerTest, MakeFullNameAndCategory) {
    struct Case {
        const char* surname;
        const char* forename;
        BOOL surnameFirst;
        const char* full;
    };
    // An empty part must leave no stray blank, so a lone surname or forename appears by itself in
    // either order. With both parts empty a placeholder text is used.
    const Case names[] = {
        {"", "", FALSE, "No Name"},
        {"Smith", "", FALSE, "Smith"},
        {"", "Anna", TRUE, "Anna"},
        {"Smith", "Anna", FALSE, "Anna Smith"},
        {"Smith", "Anna", TRUE, "Smith Anna"},
    };
    for (const Case& c : names) {
        player->m_Surname = QString::fromUtf8(c.surname);
        player->m_Forename = QString::fromUtf8(c.forename);
        league.m_SurnameFirst = c.surnameFirst;
        player->MakeFullName();
        EXPECT_EQ(player->m_FullName, QString::fromUtf8(c.full));
    }

    // Bit 0x01 marks a junior, 0x02 female, 0x04 male and 0x08 resigned. Resigned wins over the
    // sex (0x0C), neither or both sexes give Undefined (0x01, 0x06), and other bits do not matter:
    // 0x145 is 0x05 plus 0x140 and reads as a junior male.
    const std::pair<WORD, const char*> categories[] = {
        {0x02, "Female"},    {0x03, "Jnr. Female"}, {0x04, "Male"},     {0x05, "Jnr. Male"},
        {0x01, "Undefined"}, {0x06, "Undefined"},   {0x0C, "Resigned"}, {0x145, "Jnr. Male"},
    };
    for (const auto& [status, text] : categories) {
        player->m_Status = status;
        QString got;
        player->GetCategoryText(got);
        EXPECT_EQ(got, QString::fromUtf8(text)) << "status " << status;
    }
}

// Follows the choice between three figures: the bowler's own average, the entering average, which
// stands in while there are fewer games than the minimum, and the start average when neither gives
// anything. With 3 games, 600 pins and a minimum of 6 the entering average 1655 gives 165.5; once
// the cut-off is reached or the bowler's entering average is ignored, the same figures give 600 /
// 3 = 200.
TEST_F(CPlayerTest, CalcAverageWithEnteringAverage) {
    struct Case {
        const char* what;
        WORD games;
        WORD pins;
        WORD entering;
        WORD status;
        BOOL cutoff;
        int minGames;
        double average;
    };
    const Case cases[] = {
        {"own games", 9, 1500, 0, PlayerStatus::Male, FALSE, 0, 1500 / 9.0},
        {"no games: entering average", 0, 0, 1655, PlayerStatus::Male, FALSE, 3, 165.5},
        {"too few games: entering average", 3, 600, 1655, PlayerStatus::Male, FALSE, 6, 165.5},
        {"enough games: own average", 6, 1200, 1655, PlayerStatus::Male, FALSE, 6, 200.0},
        {"ignored entering average", 3, 600, 1655, PlayerStatus::Male | PlayerStatus::IgnoreEnteringAverage, FALSE, 6,
         200.0},
        {"cut-off reached", 3, 600, 1655, PlayerStatus::Male, TRUE, 6, 200.0},
        {"no games, no entering average: start average", 0, 0, 0, PlayerStatus::Male, FALSE, 6, 142.0},
        {"games but no pins: start average", 3, 0, 0, PlayerStatus::Male, FALSE, 0, 142.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the improvement rule on, the first average may latch its base; with it off nothing can, and
        // the usual case takes its short way: the same figures either way.
        for (const BYTE improvementRule : {BYTE{1}, BYTE{0}})
            for (const Competition competition : {Competition::Scratch, Competition::Handicap}) {
                const bool hcp = IsHandicap(competition);
                // A new bowler for each run, because an average may set the improvement base and
                // that would carry over into the next run.
                CPlayer p(QStringLiteral("P"), 40);
                // A bowler made outside the league has to be linked to it by hand before the
                // average is asked for, since the options come from there.
                p.m_League = &league;
                (hcp ? p.m_GamesH : p.m_GamesS) = c.games;
                (hcp ? p.m_PinsH : p.m_PinsS) = c.pins;
                p.m_EnteringAverage = c.entering;
                p.m_Status = c.status;
                p.m_StartAverage = 142.0;
                league.m_ImprovementGamesFlag = improvementRule;
                league.m_EnteringAverageCutoffReached = c.cutoff;
                EXPECT_DOUBLE_EQ(p.CalcAverage(competition, c.minGames), c.average) << int(improvementRule);
                // The member keeps whole pins, cut off and not rounded: 165.5 is stored as 165 and
                // 1500 / 9 as 166, while the return value keeps its fraction.
                EXPECT_EQ(p.m_Average, static_cast<WORD>(c.average)) << int(improvementRule);
            }
    }
}

TEST_F(CPlayerTest, CalcAverageOfADamagedFileKeepsTheImprovementBaseInItsWord) {
    league.m_ImprovementGamesFlag = 1;
    player->m_GamesS = 1;
    player->m_PinsS = 38912;
    player->m_ImprovedBase = 0;
    EXPECT_DOUBLE_EQ(player->CalcAverage(Competition::Scratch, 0), 38912.0);
    // The base is the average in tenths, here 389120, which does not fit in a word. It must stop
    // at the largest word value; a plain cast would wrap it to 61440, which looks like an ordinary
    // number.
    EXPECT_EQ(player->m_ImprovedBase, 65535);
}

TEST_F(CPlayerTest, CalcAverageOverRollingWindow) {
    player->m_RollingAverage = TRUE;
    player->m_GamesS = 30;
    player->m_PinsS = 6000;
    // With the rolling average on, these three scores decide: 150 + 160 + 171 = 481, over 3 games.
    // The season totals above would give 6000 / 30 = 200, so a result of 200 would mean the window
    // was passed over.
    player->m_WindowS = {150, 160, 171};
    EXPECT_DOUBLE_EQ(player->CalcAverage(Competition::Scratch, 0), 481 / 3.0);
    EXPECT_EQ(player->m_Average, 160);
}

// Covers the rule that a handicap average may fall only so far below a reference average. Until 9
// games are played the entering average, if there is one, is used and becomes the reference; after
// that the bowler's own average counts, held up by the reference less 10 pins.
TEST_F(CPlayerTest, CalcAverageMaximumDrop) {
    league.m_DropEnabled = TRUE;
    league.m_DropGamesToEstablish = 9;
    league.m_DropMaxPinsBelowAverage = 10;
    struct Case {
        const char* what;
        Competition competition;
        WORD games;
        WORD pins;
        WORD entering;
        // Reference in tenths before the call, with 0 meaning not set. With 1900 the lowest
        // average allowed is 190 - 10 = 180, so 1800 / 12 = 150 is raised to 180. With 1000 the
        // limit is 90 and 150 stands.
        WORD dropBase;
        double average;
        // The reference is filled in only if it was 0: an established bowler at 150.0 gets 1500,
        // but an existing 1900 or 1000 is left as it was, and so is the 0 of a newcomer with no
        // entering average.
        WORD dropBaseAfter;
    };
    const Case cases[] = {
        {"not established: entering average sets the reference", Competition::Handicap, 3, 450, 1800, 0, 180.0, 1800},
        {"not established, no entering average: own average", Competition::Handicap, 3, 450, 0, 0, 150.0, 0},
        {"established: reference from own average", Competition::Handicap, 12, 1800, 0, 0, 150.0, 1500},
        {"established: at most 10 below the reference", Competition::Handicap, 12, 1800, 0, 1900, 180.0, 1900},
        {"established: reference far below keeps own average", Competition::Handicap, 12, 1800, 0, 1000, 150.0, 1000},
        {"scratch competition: no drop rule", Competition::Scratch, 12, 1800, 0, 1900, 150.0, 1900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayer p(QStringLiteral("P"), 40);
        p.m_League = &league;
        const bool hcp = IsHandicap(c.competition);
        (hcp ? p.m_GamesH : p.m_GamesS) = c.games;
        (hcp ? p.m_PinsH : p.m_PinsS) = c.pins;
        p.m_EnteringAverage = c.entering;
        p.m_DropBaseAverage = c.dropBase;
        EXPECT_DOUBLE_EQ(p.CalcAverage(c.competition, 0), c.average);
        EXPECT_EQ(p.m_DropBaseAverage, c.dropBaseAfter);
    }
}

TEST_F(CPlayerTest, CalcAverageSetsMostImprovedBaseOnce) {
    // With these settings the base is taken at 9 games and not yet at 8.
    league.m_ImprovementGamesCap = {9, 1};
    player->m_GamesS = 9;
    player->m_PinsS = 1500;
    player->CalcAverage(Competition::Scratch, 0);
    // 1500 / 9 is 166.67, kept in tenths and cut off: 1666.
    EXPECT_EQ(player->m_ImprovedBase, 1666);

    player->m_PinsS = 1800;
    // The average is now 200, so a base taken again would read 2000.
    player->CalcAverage(Competition::Scratch, 0);
    EXPECT_EQ(player->m_ImprovedBase, 1666) << "a base once set stays";

    CPlayer locked(QStringLiteral("L"), 41);
    locked.m_League = &league;
    // The lock keeps the calculation from setting a base, even though this bowler has the same
    // games and pins as the one above.
    locked.m_ImprovedBaseLocked = TRUE;
    locked.m_GamesS = 9;
    locked.m_PinsS = 1500;
    locked.CalcAverage(Competition::Scratch, 0);
    EXPECT_EQ(locked.m_ImprovedBase, 0);

    // Clears the base first, because a base already set would hide whether 8 games are enough to
    // set one.
    player->m_ImprovedBase = 0;
    player->m_GamesS = 8;
    player->CalcAverage(Competition::Scratch, 0);
    EXPECT_EQ(player->m_ImprovedBase, 0) << "too few games";
}

// The window holds the latest scores, newest last, separately for scratch and handicap. Each push
// trims it to the current size, so a changed size takes effect with the next score and not before.
TEST_F(CPlayerTest, PushScoreKeepsTheLastWindowSizeScores) {
    player->m_RollingAverage = TRUE;
    player->m_WindowSize = 3;
    for (WORD score : {150, 160, 170, 180}) player->PushScore(Competition::Scratch, score);
    // Four scores went into a window of three, so the oldest, 150, has gone.
    EXPECT_EQ(player->m_WindowS, (QVector<WORD>{160, 170, 180}));
    EXPECT_TRUE(player->m_WindowH.isEmpty());

    player->m_WindowSize = 2;
    player->PushScore(Competition::Scratch, 190);
    EXPECT_EQ(player->m_WindowS, (QVector<WORD>{180, 190})) << "a smaller window drops the surplus";

    player->m_WindowSize = 0;
    player->PushScore(Competition::Handicap, 200);
    // The scratch window still held 180 and 190. With size 0 the push must empty it, not just
    // decline the new score.
    player->PushScore(Competition::Scratch, 200);
    EXPECT_TRUE(player->m_WindowH.isEmpty());
    EXPECT_TRUE(player->m_WindowS.isEmpty());

    // Without the rolling average nothing is recorded, even though the window size would allow it.
    player->m_RollingAverage = FALSE;
    player->m_WindowSize = 3;
    player->PushScore(Competition::Scratch, 210);
    EXPECT_TRUE(player->m_WindowS.isEmpty());
}

// Each high is the larger of the stored value and the calculated one: 200 against 230 gives 230,
// and 700 against 650 gives 700.
TEST_F(CPlayerTest, HighsTakeSubstituteHighsUnlessStoredOnly) {
    player->m_HighGameScratch = 200;
    player->m_CalcHighGameScratch = 230;
    player->m_HighSeriesHcap = 700;
    player->m_CalcHighSeriesHcap = 650;
    EXPECT_EQ(player->GetHighGame(Competition::Scratch), 230);
    EXPECT_EQ(player->GetHighSeries(Competition::Handicap), 700);
    // With this option on, the calculated high no longer counts, even when it is larger.
    league.m_OptionFlag2Bit9 = TRUE;
    EXPECT_EQ(player->GetHighGame(Competition::Scratch), 200);
}

// The second argument is the round up to which games are counted. A floating substitute is
// measured against every round, 10 rounds of 3 games making 30, and a team bowler against the
// team's own fixtures.
TEST_F(CPlayerTest, PercentGamesPlayed) {
    league.m_GamesPerMatch = 3;
    // Team 1 plays rounds 1 to 5; round 2 against the BYE team 3 does not count.
    LeagueBuilder(league).Fixture(1, 1, 2).Fixture(2, 1, 3).Fixture(3, 2, 1).Fixture(4, 1, 2).Fixture(5, 1, 2);

    CPlayer floater(QStringLiteral("F"), 50);
    floater.m_League = &league;
    floater.m_GamesS = 15;
    // 15 of 30 possible games.
    EXPECT_DOUBLE_EQ(floater.GetPercentGamesPlayed(Competition::Scratch, 10), 50.0);
    floater.m_GamesH = 3;
    EXPECT_DOUBLE_EQ(floater.GetPercentGamesPlayed(Competition::Handicap, 10), 10.0);
    floater.m_GamesS = 0;
    EXPECT_DOUBLE_EQ(floater.GetPercentGamesPlayed(Competition::Scratch, 10), 0.0);

    // Rounds 1, 3 and 4 count: 9 possible games.
    player->m_GamesS = 6;
    // Round 5 lies beyond the asked round 4 and round 2 is the BYE, which leaves 3 x 3 games.
    EXPECT_DOUBLE_EQ(player->GetPercentGamesPlayed(Competition::Scratch, 4), 6 * 100.0 / 9);
    player->m_GamesS = 12;
    // 12 games out of 9 would be 133 per cent; the result stops at 100.
    EXPECT_DOUBLE_EQ(player->GetPercentGamesPlayed(Competition::Scratch, 4), 100.0);

    // A teamless player who is not a floating substitute has only his (absent) team's fixtures.
    floater.m_GamesS = 6;
    floater.m_Status |= PlayerStatus::NotFloatingSub;
    // With no fixtures there are 0 possible games to divide by, and a bowler who has games still
    // gets 100.
    EXPECT_DOUBLE_EQ(floater.GetPercentGamesPlayed(Competition::Scratch, 10), 100.0);
}

// Points go into the season total for any fixture, but into the round total only if the fixture
// belongs to the league's current round, here 4.
TEST_F(CPlayerTest, AverageBusterPoints) {
    league.m_CurrentRound = 4;
    LeagueBuilder(league).Fixture(4, 1, 2).Fixture(3, 1, 2);
    const CFixture* current = league.FindFixture(4, 1);
    const CFixture* earlier = league.FindFixture(3, 1);

    league.m_AvgBusterUnits = 10;
    // Whole units of 10 pins, cut towards zero: 25 pins over gives 2, 9 pins under gives 0 and 29
    // under gives -2. Rounding down instead would give -1 and -3.
    player->AddAverageBusterPoints(185, current, 160);  // +2
    player->AddAverageBusterPoints(151, earlier, 160);  // 0: nothing
    player->AddAverageBusterPoints(131, earlier, 160);  // -2
    EXPECT_EQ(player->m_AverageBusterPoints, 0);
    // Only the first call used a fixture of round 4, so the -2 from round 3 does not reduce this.
    EXPECT_EQ(player->m_RoundAverageBusterPoints, 2);

    league.m_AvgBusterUnits = 0;
    player->AddAverageBusterPoints(300, current, 160);
    EXPECT_EQ(player->m_AverageBusterPoints, 0) << "no units: nothing added";

    league.m_AvgBusterPoints = {1, 1, 3, 2};  // per game: equal 1, over 3, under 2
    player->AddAverageBusterPoints(170, current, 160);
    player->AddAverageBusterPoints(160, earlier, 160);
    player->AddAverageBusterPoints(150, earlier, 160);
    // The total was 0, and +3 for over, +1 for equal and -2 for under make 2. The points for a low
    // score are entered as a positive number and taken away.
    EXPECT_EQ(player->m_AverageBusterPoints, 2);
    // The earlier 2 plus the 3 from the current round's game.
    EXPECT_EQ(player->m_RoundAverageBusterPoints, 5);
}

// A reset turns the average so far into the new entering average and then clears the totals, so
// the average must be worked out before games and pins go to 0. Only the competition asked for is
// cleared.
TEST_F(CPlayerTest, ResetStatisticsOfTheHandicapCompetition) {
    league.m_HcpCombined = TRUE;  // basis 200, 75 per cent
    player->m_GamesH = 9;
    player->m_PinsH = 1845;  // 205.0
    player->m_GamesS = 9;
    player->m_HighGameHcap = 250;
    player->m_HighGameScratch = 230;
    player->m_HighVenue = {1, 2, 3, 4};
    player->m_VenuePinsH[200] = 600;
    player->m_WindowH = {200, 210};
    player->m_WindowS = {190};
    player->m_StoredImprovedBase = 1900;

    player->ResetStatistics(Competition::Handicap);
    EXPECT_EQ(player->m_EnteringAverage, 2050);
    EXPECT_EQ(player->m_GamesH, 0);
    EXPECT_EQ(player->m_PinsH, 0);
    EXPECT_EQ(player->m_HighGameHcap, 0);
    // The venues of the highs are cleared in step with the highs: entries 1 and 3 go with the
    // handicap game and series, 0 and 2 with the scratch ones.
    EXPECT_EQ(player->m_HighVenue, (std::array<BYTE, 4>{1, 0, 3, 0}));
    EXPECT_EQ(player->m_VenuePinsH[200], 0);
    EXPECT_TRUE(player->m_WindowH.isEmpty());
    // The reference of the drop rule starts again from the new entering average, so an old one
    // does not hold up next season's figures.
    EXPECT_EQ(player->m_DropBaseAverage, 2050);
    EXPECT_EQ(player->m_Average, 205);
    EXPECT_DOUBLE_EQ(player->m_StartAverage, 205.0);
    // -5 * 75 / 100 is -3.75, cut towards zero.
    EXPECT_EQ(player->m_Handicap, -3);  // (200 - 205) * 75 / 100
    // The base comes from the stored one read from the file, not from the average just finished.
    EXPECT_EQ(player->m_ImprovedBase, 1900);
    // The scratch figures stay.
    EXPECT_EQ(player->m_GamesS, 9);
    EXPECT_EQ(player->m_HighGameScratch, 230);
    EXPECT_EQ(player->m_WindowS, (QVector<WORD>{190}));

    player->m_StoredImprovedBase = 0;
    player->ResetStatistics(Competition::Scratch);
    // The 9 scratch games were set without any pins, so the average carried over is 0, and the
    // 205.0 of the earlier reset does not reappear.
    EXPECT_EQ(player->m_EnteringAverage, 0);
    EXPECT_EQ(player->m_GamesS, 0);
    EXPECT_EQ(player->m_HighGameScratch, 0);
    // The two scratch entries that survived the first reset are now gone as well.
    EXPECT_EQ(player->m_HighVenue, (std::array<BYTE, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(player->m_WindowS.isEmpty());
    EXPECT_EQ(player->m_ImprovedBase, 0);
}

// The rectangle covers (100, 100) up to but not including (200, 120) in pixels. It is stored with
// its second corner at a lower y, so it only becomes upright once the transform turns the axis
// round.
TEST_F(CPlayerTest, HitTestConvertsEachRectangleToDeviceUnits) {
    // Twips to pixels at 1/15, y turned downwards: the name drawn from (1500, -1500) down to (3000, -1800).
    const QTransform toDevice = QTransform::fromScale(1.0 / 15, -1.0 / 15);
    player->m_Rects = {QRect(QPoint(1500, -1500), QPoint(3000, -1800))};
    EXPECT_TRUE(player->HitTest(toDevice, QPoint(100, 100)));
    EXPECT_TRUE(player->HitTest(toDevice, QPoint(150, 119)));
    EXPECT_FALSE(player->HitTest(toDevice, QPoint(200, 110))) << "the right edge is outside";
    EXPECT_FALSE(player->HitTest(toDevice, QPoint(99, 110)));
    // With no scaling the rectangle stays at 1500 and beyond, so the same point misses. The
    // transform passed in has to be the one used for drawing.
    EXPECT_FALSE(player->HitTest(QTransform(), QPoint(100, 100)));
}

TEST_F(CPlayerTest, SubstituteHistoryCountsEachSideAndPosition) {
    league.m_GamesPerMatch = 3;
    LeagueBuilder(league).Fixture(1, 1, 2);
    CFixture* f = league.FindFixture(1, 1);
    // The id arrays hold side B first and the score arrays side A first. Using one index for both
    // would pair a bowler with the opponents' scores.
    constexpr int kIdA = 1, kIdB = 0, kScoreA = 0, kScoreB = 1;
    // Player 1 bowls all three games at position 0 of side A; game 2 is blind and game 3 defaulted.
    for (int g = 0; g < 4; ++g) {
        // Fills a fourth game too, although the match has three. Its 153 must not show up in the
        // history.
        f->m_PlayerId[g][kIdA][0] = 1;
        f->m_Score[g][kScoreA][0] = static_cast<WORD>(150 + g);
    }
    f->m_SlotFlagsA[0] = 0x100 << 1;
    f->m_DefaultedA = 0x02;
    // Player 1 also stands in for game 2 at position 1 of side B.
    f->m_SlotFlagsB[1] = 0x10000 << 1;
    // Game index 1 is the second game, matching the shift by 1 in the flag above. Flag, id and
    // score must all name the same game, side and position.
    f->m_SubstituteId[1][kIdB][1] = 1;
    f->m_SubstituteScore[1][kScoreB][1] = 199;
    f->m_PlayerDateB[1] = CTime(2024, 3, 5, 19, 30, 0);

    player->BuildSubstituteHistory();
    // Position by position: first position 0 as side A's bowler, then position 1 as side B's substitute.
    ASSERT_EQ(player->m_SubstituteHistory.size(), 2u);
    // Of the 150, 151, 152 and 153 entered, only the first game counts: the second is blind, the
    // third defaulted and the fourth beyond the match.
    EXPECT_EQ(player->m_SubstituteHistory[0].m_Games, 1);
    EXPECT_EQ(player->m_SubstituteHistory[0].m_Pins, 150);
    EXPECT_EQ(player->m_SubstituteHistory[1].m_Games, 1);
    EXPECT_EQ(player->m_SubstituteHistory[1].m_Pins, 199);
    // The date belongs to the bowler's position, so the entry takes the one set for position 1 of
    // side B.
    EXPECT_EQ(player->m_SubstituteHistory[1].m_Date, f->m_PlayerDateB[1]);

    player->BuildSubstituteHistory();
    EXPECT_EQ(player->m_SubstituteHistory.size(), 2u) << "built afresh";
}

// Every bowler's history built in one walk is the one each builds alone: line-ups, a substitute who
// stands in for one game and a second who takes the others, a bowler in two slots of one fixture, and
// bowlers who share a number (each keeps the history of that number).
TEST_F(CPlayerTest, SubstituteHistoriesOfTheWholeLeagueAreEachBowlersOwn) {
    league.m_GamesPerMatch = 3;
    LeagueBuilder(league).Round(1, {{1, 2}}).Round(2, {{2, 1}}).RosterLineup(1, 1).RosterLineup(2, 1);
    for (BYTE round : {1, 2})
        for (int side : {0, 1})
            for (int position = 0; position < 3; ++position)
                LeagueBuilder(league).Scores(round, 1, side, position,
                                             {WORD(140 + round + position), WORD(150 + side), WORD(160 + position)});
    CFixture* f = league.FindFixture(1, 1);
    constexpr int kIdB = 0, kScoreB = 1;
    // Sets the substitute flag for all three games of the last position of side B. Bowler 1 then
    // takes the first game and bowler 2 the other two, so one slot has to be split between two
    // histories.
    f->m_SlotFlagsB[2] = 0x10000 << 0 | 0x10000 << 1 | 0x10000 << 2;
    f->m_SubstituteId[0][kIdB][2] = 1;
    f->m_SubstituteId[1][kIdB][2] = 2;
    f->m_SubstituteId[2][kIdB][2] = 2;
    for (int g = 0; g < 3; ++g) f->m_SubstituteScore[g][kScoreB][2] = WORD(180 + g);
    f->m_PlayerDateB[2] = CTime(2024, 3, 5, 19, 30, 0);

    // Copies the rows out as plain values, because building a history again replaces the one held
    // by the player.
    const auto historyOf = [](const CPlayer& p) {
        std::vector<std::tuple<QString, int, int>> rows;
        for (const auto& e : p.m_SubstituteHistory) rows.emplace_back(e.m_DateText, e.m_Games, e.m_Pins);
        return rows;
    };
    // Builds all histories at once and copies them, then builds them one at a time and compares.
    // The copies must be complete before the second loop starts, or each history would be compared
    // with itself.
    const auto expectEachOwn = [&] {
        CPlayer::BuildSubstituteHistories(league);
        std::vector<std::vector<std::tuple<QString, int, int>>> together;
        for (const CPlayer* p : league.m_Players) together.push_back(historyOf(*p));
        std::size_t i = 0;
        for (CPlayer* p : league.m_Players) {
            p->BuildSubstituteHistory();
            EXPECT_EQ(together[i++], historyOf(*p)) << "player " << p->m_Number;
        }
    };
    expectEachOwn();
    ASSERT_EQ(player->m_SubstituteHistory.size(), 3u) << "two line-ups and one game as a substitute";
    // 180 is the first substitute score, 180 + 0. The entry stands between the two line-ups
    // because it belongs to the first round, at a later position.
    EXPECT_EQ(player->m_SubstituteHistory[1].m_Pins, 180);

    // Adds a second bowler with number 2. A single walk that credits only the first holder of a
    // number would leave this one's history empty.
    league.m_Players.AddTail(std::make_unique<CPlayer>(QStringLiteral("Second One"), WORD(2)))->m_League = &league;
    expectEachOwn();
}

// With FALSE the method gives the average in force, which is 0 after the cut-off or when the
// bowler's entering average is ignored. With TRUE it gives the figure itself in both cases.
TEST_F(CPlayerTest, EnteringAverageInForce) {
    player->m_EnteringAverage = 1655;
    EXPECT_EQ(player->GetEnteringAverage(FALSE), 1655);
    league.m_EnteringAverageCutoffReached = TRUE;
    EXPECT_EQ(player->GetEnteringAverage(FALSE), 0);
    EXPECT_EQ(player->GetEnteringAverage(TRUE), 1655);
    league.m_EnteringAverageCutoffReached = FALSE;
    player->m_Status |= PlayerStatus::IgnoreEnteringAverage;
    EXPECT_EQ(player->GetEnteringAverage(FALSE), 0);
    EXPECT_EQ(player->GetEnteringAverage(TRUE), 1655);
}

// Kept outside the test because Qt takes a plain function as message handler, which cannot capture
// a local list.
QStringList g_DebugLines;
void CollectDebugLine(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_DebugLines.append(text);
}

TEST_F(CPlayerTest, DumpSubstituteHistoryWritesTheTotals) {
    player->m_FullName = QStringLiteral("Anna Smith");
    player->m_SubstituteHistory = {{QString(), 3, 540, CTime()}, {QString(), 1, 199, CTime()}};
    g_DebugLines.clear();
    // The handler applies to the whole process, so the previous one is kept and put back before
    // the check, leaving later tests with their normal output.
    const QtMessageHandler previous = qInstallMessageHandler(CollectDebugLine);
    player->DumpSubstituteHistory();
    qInstallMessageHandler(previous);
    // One line in all, not one for each entry: 3 + 1 games and 540 + 199 pins.
    EXPECT_EQ(g_DebugLines, QStringList{QStringLiteral("\nAnna Smith                 4     739")});
}

TEST(CQuorvelDocHandicap, FromAverageByRow) {
    League league;
    league.m_HcpCombined = FALSE;
    // Each of the four arrays has its own order of rows, as noted beside it. An index that is
    // right for one array is not right for the next.
    league.m_HcpBasis = {200, 210, 190, 180};              // Combined, Male, Female, Junior
    league.m_HcpPercent = {75, 60, 90, 80};                // Combined, Female, Junior, Male
    league.m_HcpMax = {100, 15, 100, 100};                 // Combined, Female, Male, Junior
    league.m_HcpMaxEnabled = {FALSE, FALSE, TRUE, FALSE};  // Combined, Male, Female, Junior
    // The average is cut to whole pins before use: 60 * 80 / 100 = 48. Keeping the .9 would give
    // 47.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.9, PlayerStatus::Male, 9), (210 - 150) * 80 / 100);
    // 190 - 150 = 40, of which 60 per cent is 24; the enabled female maximum brings it down to 15.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.0, PlayerStatus::Female, 9), 15);
    // The junior row goes before the female one: (180 - 150) * 90 / 100 = 27, and the female
    // maximum of 15 does not apply.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.0, PlayerStatus::Female | PlayerStatus::Junior, 9), 27);
    // An average of 0 means there is nothing to work from, so the result is 0 and not 80 per cent
    // of the full basis.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 0.0, PlayerStatus::Male, 9), 0);
    league.m_HcpCombined = TRUE;
    // An average above the basis gives a negative handicap: -10 * 75 / 100 is -7.5, cut towards
    // zero.
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 210.0, PlayerStatus::Male, 9), -7);
    // From here on the games played count: with 2 the handicap is still 0, with 3 it is 50 * 75 /
    // 100 = 37.5, cut to 37.
    league.m_ScratchGamesBeforeHandicap = 3;
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.0, PlayerStatus::Male, 2), 0);
    EXPECT_EQ(HcpSettings::HandicapFromAverage(league, 150.0, PlayerStatus::Male, 3), 37);
}

}  // namespace
