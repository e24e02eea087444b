#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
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
        host.ExpectMessage(Said(path, QStringLiteral("%1 bytes after the end of the league were not read.").arg(left)));
        ASSERT_TRUE(m_Doc.OnOpenDocument(path)) << m_Doc.GetLastError().toStdString();
        EXPECT_TRUE(m_Doc.OpenedDamaged());
        ExpectHostScriptDone(host);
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
// a league that lost records without a word is the fault.
TEST(EveryBitFlipTest, EachFlipIsReadWholeRefusedOrSaid) {
    for (const std::uint8_t version : {std::uint8_t{30}, std::uint8_t{82}}) {
        const QByteArray sound = GoldenAt(version);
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
                LeagueLoadHooks hooks;
                hooks.damageFound = [&said](const QStringList& damage) { said = damage; };
                Archive ar(bytes);
                try {
                    SerializeLeague(ar, league, hooks);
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
