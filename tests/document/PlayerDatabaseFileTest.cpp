#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessUiTest.h"
#include "support/HostileFiles.h"
#include "support/LeagueBuilder.h"

namespace {

// Every document here keeps its database in a folder of its own, through the settings value the
// document reads when it is made; a message the test does not expect fails it.
class PlayerDatabaseFileTest : public HeadlessUiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.isValid());
        UseFolder(m_Dir.filePath(QStringLiteral("db")));
    }
    void TearDown() override {
        HeadlessUiTest::TearDown();
        QFile::remove(SettingsFilePath());
        ReloadSettings();
    }

    void UseFolder(const QString& folder) {
        m_Folder = folder;
        RegWriteString(kRegistryKey, kRegDatabasePath, folder);
    }
    QString FilePath() const { return m_Folder + QStringLiteral("/PlayBase003.qvdb"); }

    // Writes a database file of the given players through a document of its own.
    void SeedFile(std::initializer_list<std::pair<const char*, const char*>> names) {
        CQuorvelDoc doc;
        for (const auto& [surname, forename] : names) {
            CPlayer p = Bowler(surname, forename);
            doc.AddPlayerToDatabase(p);
        }
    }

    static QByteArray Contents(const QString& path) {
        QByteArray bytes;
        ReadWholeFile(path, &bytes, nullptr);
        return bytes;
    }

    // Sets the file's time well into the past, so that any rewrite shows.
    static QDateTime Backdate(const QString& path) {
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3).addMSecs(-123);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        return QFileInfo(path).lastModified();
    }

    QTemporaryDir m_Dir;
    QString m_Folder;
};

TEST_F(PlayerDatabaseFileTest, AddingAndUpdatingLeaguePlayers) {
    CQuorvelDoc doc;
    CPlayerDatabase& db = *doc.m_pPlayerDatabase;

    CPlayer john = Bowler("Smith", "John");
    john.m_PhoneHome = QStringLiteral("first");
    EXPECT_EQ(doc.AddPlayerToDatabase(john), 0);
    EXPECT_EQ(john.m_UniqueId, CPlayerDatabase::NameId(QStringLiteral("Smith John")));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(db.m_Records.GetCount(), 1);

    // The same names give the same id and update the one record.
    CPlayer twin = Bowler("Smith", "John");
    twin.m_PhoneHome = QStringLiteral("second");
    doc.AddPlayerToDatabase(twin);
    EXPECT_EQ(twin.m_UniqueId, john.m_UniqueId);
    ASSERT_EQ(db.m_Records.GetCount(), 1);
    EXPECT_EQ(db.m_Records[0]->m_PhoneHome, QStringLiteral("second"));

    // A player with an id of its own and no record gets a record under that id.
    CPlayer linked = Bowler("Jones", "Ann", 0xCAFE);
    doc.AddPlayerToDatabase(linked);
    ASSERT_EQ(db.m_Records.GetCount(), 2);
    EXPECT_EQ(db.m_Records[1]->m_Id, 0xCAFEu);
    EXPECT_EQ(linked.m_UniqueId, 0xCAFEu);

    // Finding its record, it only updates it: the league itself is not changed.
    doc.SetModifiedFlag(FALSE);
    linked.m_User1 = QStringLiteral("u1");
    doc.AddPlayerToDatabase(linked);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(db.m_Records.GetCount(), 2);
    EXPECT_EQ(db.m_Records[1]->m_User1, QStringLiteral("u1"));
}

TEST_F(PlayerDatabaseFileTest, UpdatingALeaguePlayerKeepsResignedAndRebuildsTheName) {
    CQuorvelDoc doc;
    doc.m_SurnameFirst = TRUE;
    CPlayer source = Bowler("Smith", "John", 0x42);
    source.m_Status = PlayerStatus::Male;
    doc.m_pPlayerDatabase->AddFromPlayer(source);
    doc.SetModifiedFlag(FALSE);

    CPlayer player = Bowler("Old", "Name", 0x42);
    player.m_Status = PlayerStatus::Female | PlayerStatus::Resigned;
    EXPECT_TRUE(doc.UpdatePlayerFromDatabase(player));
    EXPECT_EQ(player.m_Status, PlayerStatus::Male | PlayerStatus::Resigned);
    EXPECT_EQ(player.m_League, &doc);
    EXPECT_EQ(player.m_FullName, QStringLiteral("Smith John"));
    EXPECT_TRUE(doc.IsModified());
    // The record itself never holds Resigned.
    doc.AddPlayerToDatabase(player);
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records[0]->m_Status, DWORD{PlayerStatus::Male});

    doc.SetModifiedFlag(FALSE);
    CPlayer unknown = Bowler("Not", "There", 0x43);
    EXPECT_FALSE(doc.UpdatePlayerFromDatabase(unknown));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(unknown.m_Surname, QStringLiteral("Not"));
}

// A bowler renamed in the shared database (by another league) is renamed here when linked again; in a
// league of singles the team that bears his name follows him.
TEST_F(PlayerDatabaseFileTest, ASinglesTeamFollowsItsBowlerRenamedInTheDatabase) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 1);
    CPlayer source = Bowler("Bowman", "Ann", 0x42);
    doc.m_pPlayerDatabase->AddFromPlayer(source);
    CPlayer& ann = *doc.m_Players[0];
    ann.m_Forename = QStringLiteral("Ann");
    ann.m_Surname = QStringLiteral("Archer");
    ann.m_UniqueId = 0x42;
    ann.MakeFullName();
    doc.m_Teams[0]->m_Name = ann.m_FullName;
    EXPECT_TRUE(doc.UpdatePlayerFromDatabase(ann));
    EXPECT_EQ(ann.m_FullName, QStringLiteral("Ann Bowman"));
    EXPECT_EQ(doc.m_Teams[0]->m_Name.toStdString(), "Ann Bowman");
    EXPECT_EQ(doc.m_Teams[1]->m_Name.toStdString(), "Team 2");
}

TEST_F(PlayerDatabaseFileTest, RoundTripThroughAMissingFolder) {
    UseFolder(m_Dir.filePath(QStringLiteral("not/yet/there")));
    {
        CQuorvelDoc doc;
        EXPECT_TRUE(doc.m_pPlayerDatabase->m_Records.IsEmpty());
        EXPECT_FALSE(doc.m_pPlayerDatabase->m_ReadOnly);
        // Nothing changed: nothing is written and no folder made.
        doc.SavePlayerDatabase();
        EXPECT_FALSE(QFileInfo::exists(m_Folder));

        CPlayer p = Bowler("Smith", "John");
        p.m_Address1 = QStringLiteral("1 Lane");
        p.m_BirthDay = 2;
        p.m_BirthMonth = 7;
        p.m_BirthYear = 1980;
        doc.AddPlayerToDatabase(p);
        EXPECT_EQ(doc.PlayerDatabaseFilePath(), FilePath());
        doc.SavePlayerDatabase();
        EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
        EXPECT_TRUE(QFileInfo(FilePath()).isFile());

        CPlayer q = Bowler("Jones", "Ann");
        doc.AddPlayerToDatabase(q);
    }  // the document writes the change when it goes

    CQuorvelDoc reader;
    const CPlayerDatabase& db = *reader.m_pPlayerDatabase;
    ASSERT_EQ(db.m_Records.GetCount(), 2);
    EXPECT_FALSE(db.m_Modified);
    EXPECT_EQ(db.m_Records[0]->m_Id, CPlayerDatabase::NameId(QStringLiteral("Smith John")));
    EXPECT_EQ(db.m_Records[0]->m_Address1, QStringLiteral("1 Lane"));
    EXPECT_EQ(db.m_Records[0]->m_BirthMonth, 7);
    EXPECT_EQ(db.m_Records[1]->m_Surname, QStringLiteral("Jones"));
    // Only the file is left in the folder: no temporary file beside it.
    EXPECT_EQ(QDir(m_Folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("PlayBase003.qvdb")});
}

TEST_F(PlayerDatabaseFileTest, LoadingAndExportingLeaveTheFileUnwritten) {
    SeedFile({{"Smith", "John"}, {"Jones", "Ann"}});
    const QByteArray before = Contents(FilePath());
    ASSERT_FALSE(before.isEmpty());
    const QDateTime stamp = Backdate(FilePath());
    {
        CQuorvelDoc doc;
        ASSERT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 2);
        // The player database export fills one scratch player from each record in turn.
        CPlayer scratch;
        for (CPlayerDatabaseRecord* record : doc.m_pPlayerDatabase->m_Records) {
            scratch.m_UniqueId = record->m_Id;
            EXPECT_TRUE(doc.m_pPlayerDatabase->CopyToPlayer(scratch));
        }
        doc.LoadPlayerDatabase();
        doc.SavePlayerDatabase();
        EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    }
    EXPECT_EQ(QFileInfo(FilePath()).lastModified(), stamp);
    EXPECT_EQ(Contents(FilePath()), before);
}

// Writing a league's bowler into the database marks it only when the record changed, so linking a league
// whose bowlers are all there leaves the file unwritten.
TEST_F(PlayerDatabaseFileTest, OnlyAChangedRecordMarksTheDatabase) {
    SeedFile({{"Smith", "John"}, {"Jones", "Ann"}});
    const QByteArray before = Contents(FilePath());
    const QDateTime stamp = Backdate(FilePath());
    {
        CQuorvelDoc doc;
        CPlayerDatabase& db = *doc.m_pPlayerDatabase;
        for (const auto& [surname, forename] : {std::pair{"Smith", "John"}, std::pair{"Jones", "Ann"}}) {
            CPlayer same = Bowler(surname, forename);
            doc.AddPlayerToDatabase(same);
            EXPECT_FALSE(db.m_Modified) << surname;
        }
        doc.SavePlayerDatabase();
    }
    EXPECT_EQ(QFileInfo(FilePath()).lastModified(), stamp);
    EXPECT_EQ(Contents(FilePath()), before);

    CQuorvelDoc doc;
    CPlayer moved = Bowler("Smith", "John");
    moved.m_Address1 = QStringLiteral("2 New Road");
    doc.AddPlayerToDatabase(moved);
    EXPECT_TRUE(doc.m_pPlayerDatabase->m_Modified);
    doc.SavePlayerDatabase();
    EXPECT_NE(Contents(FilePath()), before);
}

TEST_F(PlayerDatabaseFileTest, ASaveThatFailsHalfWayLeavesTheOldFile) {
    SeedFile({{"Smith", "John"}});
    const QByteArray before = Contents(FilePath());
    constexpr rlim_t kLimit = 4096;
    ASSERT_LT(before.size(), static_cast<qsizetype>(kLimit));

    CQuorvelDoc doc;
    for (int i = 0; i < 200; ++i) {
        CPlayer p = Bowler("Surname", "Forename", static_cast<DWORD>(i + 1));
        p.m_Address1 = QString(60, QChar(u'a' + i % 26));
        doc.AddPlayerToDatabase(p);
    }
    host.ExpectMessage(QString::asprintf(kPlayerDatabaseUnwrittenMessage,
                                         qUtf8Printable(FilePath() + QStringLiteral(": File too large"))));
    {
        ScopedFileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(doc.SavePlayerDatabase());
    }
    EXPECT_EQ(Contents(FilePath()), before);
    EXPECT_TRUE(doc.m_pPlayerDatabase->m_Modified);
    EXPECT_EQ(QDir(m_Folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("PlayBase003.qvdb")});

    // The change stayed pending, so the next save writes it.
    doc.SavePlayerDatabase();
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    EXPECT_GT(Contents(FilePath()).size(), static_cast<qsizetype>(kLimit));
}

TEST_F(PlayerDatabaseFileTest, AnUnreadableFileIsNeverOverwritten) {
    SeedFile({{"Smith", "John"}});
    const QByteArray good = Contents(FilePath());
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated", good.left(good.size() - 3)},
        {"foreign", QByteArray("<html>not a player database</html>")},
        {"data after the records", good + QByteArray("tail")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileAtomically(FilePath(), c.bytes, nullptr));
        const QDateTime stamp = Backdate(FilePath());
        const std::size_t shownBefore = host.Messages().size();
        {
            CQuorvelDoc doc;
            const CPlayerDatabase& db = *doc.m_pPlayerDatabase;
            EXPECT_TRUE(db.m_ReadOnly);
            EXPECT_TRUE(db.m_Records.IsEmpty());
            EXPECT_TRUE(db.m_ReadProblem.startsWith(
                QStringLiteral("The player database could not be read and will not be changed: ")));
            EXPECT_TRUE(db.m_ReadProblem.contains(QStringLiteral("PlayBase003.qvdb")))
                << db.m_ReadProblem.toStdString();

            // The league goes on with the empty database; nothing it does reaches the file.
            CPlayer p = Bowler("Jones", "Ann");
            doc.AddPlayerToDatabase(p);
            EXPECT_EQ(db.m_Records.GetCount(), 1);
            doc.LoadPlayerDatabase();  // as the league reader may
            doc.SavePlayerDatabase();
            // Said once, when the file was found unreadable.
            ASSERT_EQ(host.Messages().size(), shownBefore + 1);
            EXPECT_EQ(host.Messages().back().text, db.m_ReadProblem);
            EXPECT_EQ(host.TakeUnexpected().size(), 1);
        }
        EXPECT_EQ(Contents(FilePath()), c.bytes);
        EXPECT_EQ(QFileInfo(FilePath()).lastModified(), stamp);
    }
}

TEST_F(PlayerDatabaseFileTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    host.ExpectMessage(
        QStringLiteral("The player database could not be read and will not be changed: Unable to open ") +
        QDir::toNativeSeparators(FilePath()) + QStringLiteral(": it is not a file."));
    {
        CQuorvelDoc doc;
        EXPECT_TRUE(doc.m_pPlayerDatabase->m_ReadOnly);
        CPlayer p = Bowler("Jones", "Ann");
        doc.AddPlayerToDatabase(p);
    }
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

// Two windows on one machine, each with a league open: what one wrote is in the other's database once it
// reads the file again, and what the other has not written yet stays with it.
TEST_F(PlayerDatabaseFileTest, AReadKeepsTheChangesNotYetWrittenOnTopOfWhatAnotherRunWrote) {
    SeedFile({{"Smith", "John"}});
    CQuorvelDoc first;
    CPlayer jones = Bowler("Jones", "Ann");
    first.AddPlayerToDatabase(jones);
    CPlayer smith = Bowler("Smith", "John");
    smith.m_PhoneHome = QStringLiteral("first's");
    first.AddPlayerToDatabase(smith);
    {
        CQuorvelDoc second;
        CPlayer brown = Bowler("Brown", "Bob");
        second.AddPlayerToDatabase(brown);
        ASSERT_TRUE(second.SavePlayerDatabase());
    }
    first.LoadPlayerDatabase();
    const CPlayerDatabase& db = *first.m_pPlayerDatabase;
    EXPECT_TRUE(db.m_Modified);
    QStringList names;
    for (const CPlayerDatabaseRecord* record : db.m_Records) names << record->m_Surname;
    EXPECT_EQ(names, (QStringList{"Smith", "Brown", "Jones"}));
    EXPECT_EQ(db.m_Records[0]->m_PhoneHome, QStringLiteral("first's"));

    ASSERT_TRUE(first.SavePlayerDatabase());
    CQuorvelDoc reader;
    names.clear();
    for (const CPlayerDatabaseRecord* record : reader.m_pPlayerDatabase->m_Records) names << record->m_Surname;
    EXPECT_EQ(names, (QStringList{"Smith", "Brown", "Jones"}));
}

// A window started before a print from a script added a bowler's details opens a league of that bowler:
// the league takes the details the file has now, and its write leaves them in the file.
TEST_F(PlayerDatabaseFileTest, OpeningALeagueReadsTheBowlersAnotherRunWroteSinceTheStart) {
    const QString league = m_Dir.filePath(QStringLiteral("league.tpb"));
    const DWORD id = CPlayerDatabase::NameId(QStringLiteral("Surname1 Forename1"));
    {
        CQuorvelDoc maker;
        LeagueBuilder(maker).Teams(2, 1).Round(1, {{1, 2}});
        // Linked in an earlier season, so the league holds the bowler's id.
        maker.m_Players.GetHead()->m_UniqueId = id;
        ASSERT_TRUE(maker.OnSaveDocument(league)) << maker.GetLastError().toStdString();
    }
    CQuorvelDoc window;
    {
        CQuorvelDoc print;
        CPlayer bowler = Bowler("Surname1", "Forename1", id);
        bowler.m_PhoneHome = QStringLiteral("0101");
        print.AddPlayerToDatabase(bowler);
        ASSERT_TRUE(print.SavePlayerDatabase());
    }
    ASSERT_TRUE(window.OnOpenDocument(league)) << window.GetLastError().toStdString();
    EXPECT_EQ(window.m_Players.GetHead()->m_PhoneHome, QStringLiteral("0101"));
    CQuorvelDoc reader;
    const CPlayerDatabaseRecord* record = reader.m_pPlayerDatabase->FindRecord(id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_PhoneHome, QStringLiteral("0101"));
    EXPECT_EQ(reader.m_pPlayerDatabase->m_Records.GetCount(), 2);
}

// A league opened with its damage said gives the player database nothing, its garbled bowlers least of all,
// until the secretary has looked it over and saved it: left for another league, for a new one or for the
// end of the run, it leaves the file as it was; saved, it gives the file its bowlers then.
TEST_F(PlayerDatabaseFileTest, ADamagedLeagueGivesTheDatabaseNothingUntilItIsSaved) {
    auto save = [this](const QString& name, const char* surname) {
        CQuorvelDoc maker;
        LeagueBuilder(maker).Teams(2, 1).Round(1, {{1, 2}});
        for (CPlayer* player : maker.m_Players) player->m_Surname += QLatin1String(surname);
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(maker.OnSaveDocument(path)) << maker.GetLastError().toStdString();
        return path;
    };
    const QString other = save(QStringLiteral("other.tpb"), "Other");
    const QString damaged = m_Dir.filePath(QStringLiteral("damaged.tpb"));
    ASSERT_TRUE(
        WriteFileAtomically(damaged, Contents(save(QStringLiteral("sound.tpb"), "Damaged")) + "\x5A\x5A", nullptr));
    {
        // The other league's bowlers are in the file already: opening it again changes nothing there.
        CQuorvelDoc seed;
        ASSERT_TRUE(seed.OnOpenDocument(other)) << seed.GetLastError().toStdString();
    }
    const QByteArray before = Contents(FilePath());
    ASSERT_FALSE(before.isEmpty());
    const QString said = CQuorvelDoc::DamagedLeagueMessage(
        damaged, QStringList{QStringLiteral("2 bytes after the end of the league were not read.")});

    const struct {
        const char* then;
        std::function<void(CQuorvelDoc&)> leave;
    } ways[] = {
        {"another league opened", [&](CQuorvelDoc& doc) { EXPECT_TRUE(doc.OnOpenDocument(other)); }},
        {"a new league", [](CQuorvelDoc& doc) { EXPECT_TRUE(doc.OnNewDocument()); }},
        {"the run ended", [](CQuorvelDoc&) {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.then);
        {
            CQuorvelDoc doc;
            host.ExpectMessage(said);
            ASSERT_TRUE(doc.OnOpenDocument(damaged)) << doc.GetLastError().toStdString();
            ASSERT_TRUE(doc.OpenedDamaged());
            EXPECT_EQ(Contents(FilePath()), before);
            way.leave(doc);
            ExpectHostScriptDone(host);
        }
        EXPECT_EQ(Contents(FilePath()), before);
    }

    CQuorvelDoc doc;
    host.ExpectMessage(said);
    ASSERT_TRUE(doc.OnOpenDocument(damaged));
    ASSERT_TRUE(doc.OnSaveDocument(m_Dir.filePath(QStringLiteral("looked over.tpb"))));
    CQuorvelDoc reader;
    QStringList surnames;
    for (const CPlayerDatabaseRecord* record : reader.m_pPlayerDatabase->m_Records) surnames << record->m_Surname;
    EXPECT_EQ(surnames.filter(QStringLiteral("Damaged"), Qt::CaseInsensitive).size(), 2)
        << surnames.join(u',').toStdString();
    EXPECT_EQ(surnames.filter(QStringLiteral("Other"), Qt::CaseInsensitive).size(), 2)
        << surnames.join(u',').toStdString();
}

// A write that cannot be made is said once, naming the file and the reason; it changes nothing on disk,
// the change stays for the next write, and once the cause is gone the next write puts it in the file.
TEST_F(PlayerDatabaseFileTest, AWriteThatFailsIsSaidOnceAndTheChangeWaitsForTheNextWrite) {
    const QString blocker = m_Dir.filePath(QStringLiteral("blocker"));
    const struct {
        const char* what;
        // Makes the write fail; returns the folder the database is in then.
        std::function<QString()> spoil;
        std::function<QString()> reason;
        std::function<void()> mend;
    } cases[] = {
        {"a file where the database folder should be",
         [&] {
             QFile file(blocker);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return blocker + QStringLiteral("/db");
         },
         [&] { return QStringLiteral("%1 is a file, not a folder.").arg(blocker); }, [&] { QFile::remove(blocker); }},
        {"a folder in place of the lock",
         [&] {
             EXPECT_TRUE(QDir().mkpath(FilePath() + QStringLiteral(".lock")));
             return m_Folder;
         },
         [&] { return QStringLiteral("its lock %1.lock is not a file.").arg(FilePath()); },
         [&] { QDir(FilePath() + QStringLiteral(".lock")).removeRecursively(); }},
        {"a file another run damaged after this run read it",
         [&] {
             EXPECT_TRUE(WriteFileAtomically(FilePath(), Contents(FilePath()) + "tail", nullptr));
             return m_Folder;
         },
         [] {
             return QStringLiteral(
                 "it can no longer be read (unexpected data after the records), and was left as it is.");
         },
         [&] {
             QByteArray bytes = Contents(FilePath());
             bytes.chop(4);
             EXPECT_TRUE(WriteFileAtomically(FilePath(), bytes, nullptr));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseFolder(m_Dir.filePath(QStringLiteral("db")));
        QFile::remove(FilePath());
        SeedFile({{"Smith", "John"}});
        CQuorvelDoc doc;
        const QString folder = c.spoil();
        doc.m_DatabasePath = folder;
        m_Folder = folder;
        // Nothing is left beside the database or made in its place: the files of its folder are as they
        // were, and so are the names in the folder above.
        const auto snapshot = [this] {
            return FolderSnapshot(m_Dir.filePath(QStringLiteral("db"))) +
                   QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList before = snapshot();

        host.ExpectMessage(QString::asprintf(kPlayerDatabaseUnwrittenMessage,
                                             qUtf8Printable(FilePath() + QStringLiteral(": ") + c.reason())));
        CPlayer jones = Bowler("Jones", "Ann");
        doc.AddPlayerToDatabase(jones);
        EXPECT_FALSE(doc.SavePlayerDatabase());
        EXPECT_TRUE(doc.PlayerDatabaseUnwritten());
        // Said once: the next write that fails for the same cause says nothing more.
        CPlayer brown = Bowler("Brown", "Bob");
        doc.AddPlayerToDatabase(brown);
        EXPECT_FALSE(doc.SavePlayerDatabase());
        EXPECT_EQ(snapshot(), before);

        c.mend();
        EXPECT_TRUE(doc.SavePlayerDatabase());
        EXPECT_FALSE(doc.PlayerDatabaseUnwritten());
        EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
        CQuorvelDoc reader;
        reader.m_DatabasePath = folder;
        reader.LoadPlayerDatabase();
        QStringList names;
        for (const CPlayerDatabaseRecord* record : reader.m_pPlayerDatabase->m_Records) names << record->m_Surname;
        // The bowler the file had stays; the two this run added follow it.
        const QStringList written = {QStringLiteral("Jones"), QStringLiteral("Brown")};
        EXPECT_EQ(names, folder == m_Dir.filePath(QStringLiteral("db")) ? QStringList{QStringLiteral("Smith")} + written
                                                                        : written);
        EXPECT_FALSE(QFileInfo::exists(FilePath() + QStringLiteral(".lock")));
    }
}

}  // namespace
