#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/LeagueBytes.h"
#include "league/LeagueFile.h"
#include "league/LeagueTestDoc.h"
#include "support/HeadlessUiTest.h"

// A league is read whole, refused, or opened with its damage said.
namespace {

QByteArray GoldenAt(std::uint8_t version) {
    return LeagueFileBytes(GoldenLeague(), version);
}

// Reads a league from the archive; what the read said of its damage, nothing for a league read whole.
QStringList ReadSaying(Archive& ar, League& league) {
    QStringList said;
    LeagueLoadHooks hooks;
    hooks.damageFound = [&said](const QStringList& damage) { said = damage; };
    SerializeLeague(ar, league, hooks);
    return said;
}

// ---- Damage a league can be opened with ----

class DamagedLeagueOpenTest : public HeadlessUiTest {
protected:
    QString Put(const QByteArray& bytes) {
        const QString path = m_Dir.filePath(QStringLiteral("damaged.tpb"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    // The message an open shows, with the damage it names.
    static QString Said(const QString& path, const QString& damage) {
        return CQuorvelDoc::DamagedLeagueMessage(path, QStringList{damage});
    }

    QTemporaryDir m_Dir;
    LeagueTestDoc m_Doc;
};

// A league whatever follows it opens whole, and says so when anything does: the bytes after it may be
// the rest of a league whose head was damaged, so the share of them decides nothing.
TEST_F(DamagedLeagueOpenTest, ALeagueWithBytesAfterItOpensWholeAndSaysHowMany) {
    const QByteArray golden = GoldenAt(82);
    for (const int after : {0, 10, 20000}) {
        SCOPED_TRACE(after);
        const QString path = Put(golden + QByteArray(after, '\x5A'));
        if (after > 0)
            host.ExpectMessage(
                Said(path, QStringLiteral("%1 bytes after the end of the league were not read.").arg(after)));
        ASSERT_TRUE(m_Doc.OnOpenDocument(path)) << m_Doc.GetLastError().toStdString();
        EXPECT_EQ(m_Doc.OpenedDamaged(), after > 0 ? TRUE : FALSE);
        EXPECT_EQ(m_Doc.m_Teams.GetCount(), 2);
        EXPECT_EQ(m_Doc.m_Players.GetCount(), 4);
        EXPECT_EQ(m_Doc.m_Fixtures.GetCount(), 2);
        EXPECT_FALSE(m_Doc.IsModified());
        ExpectHostScriptDone(host);
    }
    const QString one = Put(golden + QByteArray(1, '\0'));
    host.ExpectMessage(Said(one, QStringLiteral("1 byte after the end of the league was not read.")));
    EXPECT_TRUE(m_Doc.OnOpenDocument(one));
}

// An old league whose version byte was damaged into an older one reads as a league of fewer items or
// sections, with the rest of it left behind, or not at all: each older version that reads it opens saying
// how much it left.
TEST_F(DamagedLeagueOpenTest, AnOldLeagueWithItsVersionDamagedSaysWhatItLeftUnread) {
    const QByteArray sound = GoldenAt(30);
    int opened = 0;
    for (int version = 0; version < 30; ++version) {
        SCOPED_TRACE(version);
        QByteArray damaged = sound;
        damaged[0] = char(version);
        qsizetype left = 0;
        try {
            League league;
            Archive ar(damaged);
            SerializeLeague(ar, league);
            left = ar.Remaining();
        } catch (const ArchiveError&) {
            continue;
        }
        ++opened;
        ASSERT_GT(left, 0);
        const QString path = Put(damaged);
        ASSERT_TRUE(m_Doc.OnOpenDocument(path)) << m_Doc.GetLastError().toStdString();
        EXPECT_TRUE(m_Doc.OpenedDamaged());
        // With what else the read out of step found (an empty entry where it took a zero word for one).
        const QStringList shown = host.TakeUnexpected();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(
            shown[0].contains(QStringLiteral(" %1 bytes after the end of the league were not read. ").arg(left)))
            << shown[0].toStdString();
    }
    EXPECT_GT(opened, 0) << "no older version reads the league: the case shows nothing";
}

// A disk's damage to the head of a current league: the version byte made an older one, or the first block
// zeros. Either reads as an old league of little, with the league left behind it: the open says so over
// what it read, or refuses the file, and the file stays as it was.
TEST_F(DamagedLeagueOpenTest, ALeagueWithADamagedHeadIsRefusedOrSaysWhatItLeftUnread) {
    const QByteArray golden = GoldenAt(82);
    auto damagedVersion = [&golden](int version) {
        QByteArray bytes = golden;
        bytes[0] = char(version);
        return bytes;
    };
    QByteArray zeroHead = golden;
    zeroHead.replace(0, 256, QByteArray(256, '\0'));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"version byte 0", damagedVersion(0)},   {"version byte 1", damagedVersion(1)},
        {"version byte 3", damagedVersion(3)},   {"version byte 5", damagedVersion(5)},
        {"version byte 18", damagedVersion(18)}, {"version byte 80", damagedVersion(80)},
        {"the first 256 bytes zeros", zeroHead},
    };
    int opened = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Put(c.bytes);
        if (m_Doc.OnOpenDocument(path)) {
            ++opened;
            EXPECT_TRUE(m_Doc.OpenedDamaged());
            const QStringList shown = host.TakeUnexpected();
            ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
            EXPECT_TRUE(shown[0].startsWith(QStringLiteral("message \"%1 may be damaged: ").arg(path)))
                << shown[0].toStdString();
            EXPECT_TRUE(shown[0].contains(QStringLiteral(" bytes after the end of the league were not read.")))
                << shown[0].toStdString();
        } else {
            EXPECT_TRUE(m_Doc.GetLastError().contains(path)) << m_Doc.GetLastError().toStdString();
            EXPECT_TRUE(m_Doc.m_Teams.IsEmpty());
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
    EXPECT_GT(opened, 0) << "each case was refused: the table shows nothing of what an open says";
}

// One bit flipped in a bowler's number makes him another bowler's twin: the second is left out, and the
// window names him.
TEST_F(DamagedLeagueOpenTest, ABowlerInTheFileTwiceIsNamedAsHeIsLeftOut) {
    LeagueFields league = GoldenLeague();
    const PlayerFields& kept = league.players[1];
    PlayerFields& twin = league.players[3];
    twin.number = kept.number;
    const QString path = Put(LeagueFileBytes(league, 82));
    ASSERT_TRUE(m_Doc.OnOpenDocument(path)) << m_Doc.GetLastError().toStdString();
    EXPECT_EQ(m_Doc.m_Players.GetCount(), 3);
    EXPECT_TRUE(m_Doc.OpenedDamaged());
    const QStringList shown = host.TakeUnexpected();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    const QString prefix = QStringLiteral("message \"%1 may be damaged: Bowler number %2 is in the file twice: ")
                               .arg(path)
                               .arg(kept.number);
    EXPECT_TRUE(shown[0].startsWith(prefix)) << shown[0].toStdString();
    for (const QString& name : {kept.surname, twin.surname, twin.forename})
        EXPECT_TRUE(shown[0].contains(name)) << name.toStdString();
    EXPECT_GT(shown[0].indexOf(twin.surname), shown[0].indexOf(QStringLiteral("was kept")));
}

// Numbers the program never gives, as a read out of step leaves them (three bytes lost inside a bowler's
// record left him numbered 0 and off his team): each opens with its damage said, in the oldest version as in
// the newest. A bowler whose team names no team stays as he is, and says nothing.
TEST(NumbersNeverGivenTest, EachIsSaidInEveryVersion) {
    const struct {
        const char* what;
        std::function<void(LeagueFields&)> damage;
        QStringList said;  // what the message holds; nothing for a league that opens without one
    } cases[] = {
        {"a bowler numbered 0",
         [](LeagueFields& l) { l.players[1].number = 0; },
         {QStringLiteral("Bowler "), QStringLiteral("Baker"), QStringLiteral(" is numbered 0.")}},
        {"a team numbered 0",
         [](LeagueFields& l) { l.teams[1].number = 0; },
         {QStringLiteral("Team Strikers is numbered 0, and the file lists 2 teams.")}},
        {"a team numbered past the list",
         [](LeagueFields& l) { l.teams[0].number = 256; },
         {QStringLiteral("Team Pin Pals is numbered 256, and the file lists 2 teams.")}},
        {"a team number twice",
         [](LeagueFields& l) { l.teams[1].number = 1; },
         {QStringLiteral("Team number 1 is in the file twice: Pin Pals and Strikers.")}},
        {"a fixture of a team not listed",
         [](LeagueFields& l) { l.fixtures[1].teamB = 100; },
         {QStringLiteral("Match 1 of round 2 names team 100, which the file does not list.")}},
        {"a bowler of no team", [](LeagueFields& l) { l.players[1].teamNumber = 9; }, {}},
    };
    for (const int version : {0, 6, 82}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in version " + std::to_string(version));
            LeagueFields fields = GoldenLeague();
            c.damage(fields);
            League league;
            QStringList said;
            Archive ar(LeagueFileBytes(fields, static_cast<std::uint8_t>(version)));
            ASSERT_NO_THROW(said = ReadSaying(ar, league));
            EXPECT_EQ(said.isEmpty(), c.said.isEmpty()) << said.join(u' ').toStdString();
            for (const QString& part : c.said)
                EXPECT_TRUE(said.join(u' ').contains(part)) << said.join(u' ').toStdString();
            EXPECT_EQ(league.m_Players.GetCount(), 4);
        }
    }
}

// Empty entries in a list, as a read out of step takes zero words for them: the list's count raised by two
// and two null references put before its first record. An old league ends with its fixtures, so nothing
// after them shows the read out of step: it used to open as a league of fewer bowlers without a word.
TEST(EmptyEntriesTest, EachListSaysItsEmptyEntriesInEveryVersion) {
    const struct {
        const char* className;
        const char* list;
    } lists[] = {{"CTeam", "teams"}, {"CPlayer", "bowlers"}, {"CFixture", "fixtures"}};
    for (const int version : {0, 6, 82}) {
        const QByteArray sound = GoldenAt(static_cast<std::uint8_t>(version));
        for (const auto& l : lists) {
            SCOPED_TRACE(std::string(l.list) + " in version " + std::to_string(version));
            // A new class record: the new-class tag, schema 1, the name's length and the name.
            const QByteArray name(l.className);
            const QByteArray record =
                QByteArray("\xFF\xFF\x01\x00", 4) + char(name.size()) + QByteArray(1, '\0') + name;
            const qsizetype first = sound.indexOf(record);
            ASSERT_GT(first, 2);
            QByteArray bytes = sound;
            bytes[first - 2] = static_cast<char>(bytes[first - 2] + 2);  // the count, below 254 here
            bytes.insert(first, QByteArray(4, '\0'));
            League league;
            QStringList said;
            Archive ar(bytes);
            ASSERT_NO_THROW(said = ReadSaying(ar, league));
            EXPECT_EQ(said, QStringList{QStringLiteral("The list of %1 holds 2 empty entries.").arg(l.list)});
            EXPECT_EQ(league.m_Teams.GetCount(), 2);
            EXPECT_EQ(league.m_Players.GetCount(), 4);
            EXPECT_EQ(league.m_Fixtures.GetCount(), 2);
        }
    }
}

// A few bytes put into an old league, which ends with its fixtures: a text read long takes in the fields
// after it, and the lists counted from the zeros left read as empty, so the file reads to its end as a league
// of fewer teams, bowlers or fixtures. Each is refused or says so; they used to open smaller without a word
// (two bytes after the version byte of a version 0 file opened a league of no teams, bowlers or fixtures, its
// officers' names holding the rest of the file). The sound league of each version says nothing.
TEST(InsertedBytesTest, AnOldLeagueReadOutOfStepIsRefusedOrSaysSo) {
    for (int version = 0; version <= 6; ++version) {
        League league;
        Archive ar(LeagueFileBytes(HalfBowledLeague(), static_cast<std::uint8_t>(version)));
        EXPECT_TRUE(ReadSaying(ar, league).isEmpty()) << version;
        EXPECT_EQ(league.m_Fixtures.GetCount(), 2) << version;
    }
    int said = 0;
    for (const ByteInsertion& insertion : InsertionsReadOutOfStep()) {
        SCOPED_TRACE("version " + std::to_string(insertion.version) + ", " + insertion.bytes.toHex(' ').toStdString() +
                     " at " + std::to_string(insertion.at));
        League league;
        Archive ar(WithInsertion(insertion));
        QStringList damage;
        try {
            damage = ReadSaying(ar, league);
        } catch (const ArchiveError&) {
            continue;
        }
        ++said;
        EXPECT_FALSE(damage.isEmpty()) << league.m_Teams.GetCount() << " teams, " << league.m_Players.GetCount()
                                       << " bowlers, " << league.m_Fixtures.GetCount() << " fixtures";
    }
    EXPECT_GT(said, 0) << "each insertion was refused: the table shows nothing of what a read says";

    // The first: every list of the league lost, and both signs said.
    League league;
    Archive ar(WithInsertion(InsertionsReadOutOfStep().front()));
    const QStringList damage = ReadSaying(ar, league);
    EXPECT_EQ(league.m_Teams.GetCount() + league.m_Players.GetCount() + league.m_Fixtures.GetCount(), 0);
    EXPECT_TRUE(damage.contains(QStringLiteral("The file holds teams and bowlers and matches that were not read.")))
        << damage.join(u'\n').toStdString();
    EXPECT_TRUE(damage.join(u' ').contains(QStringLiteral("the marks that begin a text")))
        << damage.join(u'\n').toStdString();
}

// ---- Every bit of a small league flipped ----

struct Counts {
    int teams = 0, players = 0, fixtures = 0, layouts = 0, venues = 0;
    bool operator==(const Counts&) const = default;
};

Counts CountsOf(const League& league) {
    return {league.m_Teams.GetCount(), league.m_Players.GetCount(), league.m_Fixtures.GetCount(),
            league.m_ReportForms.GetCount(), league.m_Venues.GetCount()};
}

// What one read of a damaged file came to.
enum class Outcome { Refused, ReadWhole, DamageSaid };

// A read that goes through says what it found, or reads the league with every record the sound file has:
// a league that lost records without a word is the fault. The small league's second round is not bowled
// yet, so its file ends in zeros; the oldest versions end with their fixtures, so nothing after them shows a
// read out of step. One bit in a bowler's name length, or in another length before it, used to open a
// version 0 file as a league of fewer bowlers and no fixtures, without a word.
TEST(EveryBitFlipTest, EachFlipIsReadWholeRefusedOrSaid) {
    const LeagueFields small = HalfBowledLeague();
    for (const int version : {0, 3, 6, 30, 82}) {
        SCOPED_TRACE(version);
        const QByteArray sound = LeagueFileBytes(small, static_cast<std::uint8_t>(version));
        Counts whole;
        {
            League league;
            Archive ar(sound);
            SerializeLeague(ar, league);
            whole = CountsOf(league);
        }
        std::map<Outcome, int> outcomes;
        for (qsizetype at = 0; at < sound.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray bytes = sound;
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
                League league;
                QStringList said;
                Archive ar(bytes);
                try {
                    said = ReadSaying(ar, league);
                } catch (const ArchiveError&) {
                    ++outcomes[Outcome::Refused];
                    continue;
                }
                const std::string where = "version " + std::to_string(version) + ", byte " + std::to_string(at) +
                                          ", bit " + std::to_string(bit);
                if (ar.Remaining() > 0) {
                    EXPECT_TRUE(said.join(u' ').contains(QStringLiteral("%1 byte").arg(ar.Remaining())))
                        << where << ": " << ar.Remaining() << " bytes left, said: " << said.join(u' ').toStdString();
                }
                if (said.isEmpty()) {
                    EXPECT_TRUE(CountsOf(league) == whole) << where << ": records lost without a word";
                    ++outcomes[Outcome::ReadWhole];
                } else {
                    ++outcomes[Outcome::DamageSaid];
                }
            }
        }
        // Each outcome happens: the table reaches what it claims to test.
        EXPECT_GT(outcomes[Outcome::Refused], 0);
        EXPECT_GT(outcomes[Outcome::ReadWhole], 0);
        EXPECT_GT(outcomes[Outcome::DamageSaid], 0);
    }
}

}  // namespace
