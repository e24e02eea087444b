#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessUiTest.h"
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
    {
        ScopedFileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.IsSet());
        doc.SavePlayerDatabase();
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

}  // namespace
