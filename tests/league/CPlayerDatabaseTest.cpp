/*
 * Covers the player database at three levels: the name ids and byte form of CPlayerDatabase, the
 * copies between its records and a CPlayer, and the file a CQuorvelDoc keeps it in. Records are
 * matched to players by m_UniqueId, which the document fills in from the name when it is 0. A
 * changed record sets m_Modified, reading and writing clear it, and a save with it unset leaves
 * the file alone. The document loads the file when it is made and saves when it is destroyed, so
 * the tests often close it in a block before looking at the file.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "RecordBytes.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessUiTest.h"

namespace {

// ---- Name ids ----

TEST(CPlayerDatabaseTest, NameIds) {
    struct Case {
        QString text;
        DWORD id;
    };
    // The letter a is 0x61, bits 01100001, which read backwards are 10000110 = 0x86. In "abc" that
    // 0x86 has moved up 16 bits, and the bytes below it are 0x04 and 0xC8 where plain reversal of
    // b and c would give 0x46 and 0xC6, because feedback has been mixed in.
    const Case cases[] = {
        {QString(), 0},
        // The first eight bits only fill the register, so one character comes out bit-reversed.
        {QStringLiteral("a"), 0x86},
        {QStringLiteral("abc"), 0x008604C8},
        // Only the low byte of a code unit counts: U+0162 feeds the same bits as 'b'.
        {QStringLiteral("a") + QChar(0x0162) + QStringLiteral("c"), 0x008604C8},
    };
    for (const Case& c : cases) EXPECT_EQ(CPlayerDatabase::NameId(c.text), c.id) << c.text.toStdString();

    // Long texts keep shifting through the feedback taps rather than settling.
    EXPECT_NE(CPlayerDatabase::NameId(QStringLiteral("Smith John")),
              CPlayerDatabase::NameId(QStringLiteral("Smith Joan")));

    EXPECT_EQ(CPlayerDatabase::IdText(0x008604C8), QStringLiteral("008604C8"));
    EXPECT_EQ(CPlayerDatabase::IdText(0xABCDEF01), QStringLiteral("ABCDEF01"));
    EXPECT_EQ(CPlayerDatabase::IdText(0), QStringLiteral("00000000"));
}

// ---- Stored form ----

// An object's class record where a class first appears: 0xFFFF, schema 1, the name's length and the name.
RecordBytes& NewClass(RecordBytes& b, const char* name) {
    const QByteArray n(name);
    // The name goes out without a terminating zero, so the length word must equal the number of
    // bytes that follow, 21 for CPlayerDatabaseRecord.
    b.Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(n.size()));
    for (char c : n) b.Byte(static_cast<std::uint8_t>(c));
    return b;
}
// The tag of a later object of a class already recorded, or-ed with the class record's index.
constexpr std::uint16_t kClassRefTag = 0x8000;

// The texts all differ and the two dates have no part in common, so fields swapped in reading show
// up. A new stored field has to be added here, in FullRecordFields, in ExpectSameRecord and in the
// second record of TwoRecordFile, or the comparisons no longer cover the whole record.
CPlayerDatabaseRecord FullRecord() {
    CPlayerDatabaseRecord r;
    r.m_Id = 0x11223344;
    r.m_Forename = QStringLiteral("John");
    r.m_Surname = QStringLiteral("Smith");
    r.m_Status = 0x0005;
    r.m_Address1 = QStringLiteral("1 Lane");
    r.m_Address2 = QStringLiteral("Upton");
    r.m_Address3 = QString();
    r.m_Address4 = QStringLiteral("Shire");
    r.m_BirthDay = 9;
    r.m_BirthMonth = 7;
    r.m_BirthYear = 1961;
    r.m_Postcode = QStringLiteral("UP1 2AB");
    r.m_PhoneHome = QStringLiteral("0101");
    r.m_PhoneWork = QStringLiteral("0202");
    r.m_PhoneMobile = QStringLiteral("0303");
    r.m_AssociationNumber = QStringLiteral("A-77");
    r.m_MembershipType = 2;
    r.m_User1 = QStringLiteral("left");
    r.m_User2 = QStringLiteral("right");
    r.m_ExpiryDay = 31;
    r.m_ExpiryMonth = 12;
    r.m_ExpiryYear = 2030;
    return r;
}

// The 22 fields of FullRecord, written by hand in their stored order.
RecordBytes& FullRecordFields(RecordBytes& b) {
    return b.Dword(0x11223344)
        .String(QStringLiteral("John"))
        .String(QStringLiteral("Smith"))
        .Dword(0x0005)
        .String(QStringLiteral("1 Lane"))
        .String(QStringLiteral("Upton"))
        .String(QString())
        .String(QStringLiteral("Shire"))
        .Byte(9)
        .Byte(7)
        .Word(1961)
        .String(QStringLiteral("UP1 2AB"))
        .String(QStringLiteral("0101"))
        .String(QStringLiteral("0202"))
        .String(QStringLiteral("0303"))
        .String(QStringLiteral("A-77"))
        .Byte(2)
        .String(QStringLiteral("left"))
        .String(QStringLiteral("right"))
        .Byte(31)
        .Byte(12)
        .Word(2030);
}

// A file of two records: the class record at the first, a reference to it (class index 1) at the second.
QByteArray TwoRecordFile() {
    RecordBytes b;
    b.Word(2);
    NewClass(b, "CPlayerDatabaseRecord");
    FullRecordFields(b);
    // The tag 0x8000 | 1 = 0x8001 points back at the class record, so the class name is not
    // repeated and the 22 fields follow at once.
    b.Word(kClassRefTag | 1).Dword(0x55).String(QStringLiteral("Ann")).String(QStringLiteral("Jones")).Dword(0x0002);
    for (int i = 0; i < 4; ++i) b.String(QString());
    b.Byte(40).Byte(0).Word(0);  // no birth date
    for (int i = 0; i < 5; ++i) b.String(QString());
    b.Byte(0).String(QString()).String(QString()).Byte(0).Byte(0).Word(0);
    return b.Bytes();
}

// Compares field by field so that a failure names the field, and with EXPECT so that the remaining
// fields are still compared after a mismatch.
void ExpectSameRecord(const CPlayerDatabaseRecord& a, const CPlayerDatabaseRecord& b) {
    EXPECT_EQ(a.m_Id, b.m_Id);
    EXPECT_EQ(a.m_Forename, b.m_Forename);
    EXPECT_EQ(a.m_Surname, b.m_Surname);
    EXPECT_EQ(a.m_Status, b.m_Status);
    EXPECT_EQ(a.m_Address1, b.m_Address1);
    EXPECT_EQ(a.m_Address2, b.m_Address2);
    EXPECT_EQ(a.m_Address3, b.m_Address3);
    EXPECT_EQ(a.m_Address4, b.m_Address4);
    EXPECT_EQ(a.m_BirthDay, b.m_BirthDay);
    EXPECT_EQ(a.m_BirthMonth, b.m_BirthMonth);
    EXPECT_EQ(a.m_BirthYear, b.m_BirthYear);
    EXPECT_EQ(a.m_Postcode, b.m_Postcode);
    EXPECT_EQ(a.m_PhoneHome, b.m_PhoneHome);
    EXPECT_EQ(a.m_PhoneWork, b.m_PhoneWork);
    EXPECT_EQ(a.m_PhoneMobile, b.m_PhoneMobile);
    EXPECT_EQ(a.m_AssociationNumber, b.m_AssociationNumber);
    EXPECT_EQ(a.m_MembershipType, b.m_MembershipType);
    EXPECT_EQ(a.m_User1, b.m_User1);
    EXPECT_EQ(a.m_User2, b.m_User2);
    EXPECT_EQ(a.m_ExpiryDay, b.m_ExpiryDay);
    EXPECT_EQ(a.m_ExpiryMonth, b.m_ExpiryMonth);
    EXPECT_EQ(a.m_ExpiryYear, b.m_ExpiryYear);
}

TEST(CPlayerDatabaseTest, ReadsAndWritesTheFileFormByteForByte) {
    CPlayerDatabase db;
    // Raised first so that the check after Serialize shows the read lowering it; the write below
    // is prepared the same way.
    db.m_Modified = TRUE;
    Archive in(TwoRecordFile());
    db.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(db.m_Modified);
    ASSERT_EQ(db.m_Records.GetCount(), 2);
    ExpectSameRecord(*db.m_Records[0], FullRecord());
    EXPECT_EQ(db.m_Records[1]->m_Surname, QStringLiteral("Jones"));
    // Day 40 comes through the read untouched, so the file can be written back exactly; it is the
    // copies between records and players that treat it as a missing date.
    EXPECT_EQ(db.m_Records[1]->m_BirthDay, 40);

    db.m_Modified = TRUE;
    Archive out;
    db.Serialize(out);
    EXPECT_FALSE(db.m_Modified);
    EXPECT_EQ(out.Bytes().toHex(' '), TwoRecordFile().toHex(' '));
}

TEST(CPlayerDatabaseTest, DamagedFilesAreRefusedAndLeaveTheRecordsAlone) {
    const QByteArray good = TwoRecordFile();
    QByteArray foreignClass = good;
    foreignClass.replace("CPlayerDatabaseRecord", "CPlayerDatabaseRecorX");
    // In order: half a record count, a file one byte short, a class name of the right length with
    // a wrong last letter, and a count with no records behind it. The length 2 is passed because
    // the literal contains a zero byte.
    const QByteArray inputs[] = {good.left(1), good.left(good.size() - 1), foreignClass, QByteArray("\x09\x00", 2)};
    for (const QByteArray& bytes : inputs) {
        CPlayerDatabase db;
        // The record already held must survive each refused read, even where the damaged file
        // still has a complete first record, as in the one that is a byte short.
        db.m_Records.AddTail(std::make_unique<CPlayerDatabaseRecord>(FullRecord()));
        Archive in(bytes);
        EXPECT_THROW(db.Serialize(in), ArchiveError) << bytes.toHex(' ').toStdString();
        EXPECT_EQ(db.m_Records.GetCount(), 1);
    }
}

TEST(CPlayerDatabaseTest, ABirthMonthBeyondDecemberIsBoundedWhenRead) {
    RecordBytes b;
    b.Word(1);
    NewClass(b, "CPlayerDatabaseRecord").Dword(1).String(QString()).String(QString()).Dword(0);
    for (int i = 0; i < 4; ++i) b.String(QString());
    // Day 3 is ordinary, so month 200 is the one value out of range; it is brought down to 12 and
    // the record is still accepted.
    b.Byte(3).Byte(200).Word(1990);
    for (int i = 0; i < 5; ++i) b.String(QString());
    b.Byte(0).String(QString()).String(QString()).Byte(0).Byte(0).Word(0);
    CPlayerDatabase db;
    Archive in(b.Bytes());
    db.Serialize(in);
    ASSERT_EQ(db.m_Records.GetCount(), 1);
    EXPECT_EQ(db.m_Records[0]->m_BirthMonth, 12);
}

// ---- Copies between players and records ----

CPlayer Bowler(const char* surname, const char* forename, DWORD id = 0) {
    CPlayer p(QString(), 1);
    p.m_Surname = QString::fromUtf8(surname);
    p.m_Forename = QString::fromUtf8(forename);
    // An id left at 0 stands for a player not yet linked to a record; AddPlayerToDatabase then
    // gives it one made from the name.
    p.m_UniqueId = id;
    return p;
}

TEST(CPlayerDatabaseTest, StatusAndBirthDateRulesOfTheCopies) {
    CPlayerDatabase db;
    CPlayer resigned = Bowler("Smith", "John", 7);
    resigned.m_Status = PlayerStatus::Male | PlayerStatus::Junior | PlayerStatus::Resigned;
    // Day 40 exists in no month, which makes the whole birth date count as missing, whatever the
    // month and year hold.
    resigned.m_BirthDay = 40;
    resigned.m_BirthMonth = 5;
    resigned.m_BirthYear = 2001;
    resigned.m_ExpiryDay = 45;  // expiry dates travel unchanged
    resigned.m_PhoneMobile = QStringLiteral("07");

    db.AddFromPlayer(resigned);
    ASSERT_EQ(db.m_Records.GetCount(), 1);
    const CPlayerDatabaseRecord& record = *db.m_Records[0];
    EXPECT_EQ(db.m_pCurrent, &record);
    EXPECT_TRUE(db.m_Modified);
    EXPECT_EQ(record.m_Id, 7u);
    EXPECT_EQ(record.m_Status, DWORD{0x05});
    EXPECT_EQ(record.m_BirthDay + record.m_BirthMonth + record.m_BirthYear, 0);
    EXPECT_EQ(record.m_ExpiryDay, 45);
    EXPECT_EQ(record.m_PhoneMobile, QStringLiteral("07"));
    // Adding clears the player's own missing birth date too.
    EXPECT_EQ(resigned.m_BirthDay + resigned.m_BirthMonth + resigned.m_BirthYear, 0);

    // Updating writes the zero date into the record only.
    db.m_Modified = FALSE;
    // The add has zeroed the player's date, so it is made invalid once more, this time to show
    // that an update leaves the player's own 50 and 3 in place.
    resigned.m_BirthDay = 50;
    resigned.m_BirthMonth = 3;
    resigned.m_Address2 = QStringLiteral("moved");
    EXPECT_TRUE(db.UpdateFromPlayer(resigned));
    EXPECT_TRUE(db.m_Modified);
    EXPECT_EQ(record.m_Address2, QStringLiteral("moved"));
    EXPECT_EQ(record.m_BirthMonth, 0);
    EXPECT_EQ(resigned.m_BirthDay, 50);
    EXPECT_EQ(resigned.m_BirthMonth, 3);

    // Into a player: the low 16 bits of the status without Resigned, and a missing date as zeros.
    db.m_Records[0]->m_Status = 0x10000 | PlayerStatus::Female | PlayerStatus::Resigned;
    db.m_Records[0]->m_BirthDay = 99;
    db.m_Records[0]->m_BirthMonth = 4;
    db.m_Modified = FALSE;
    CPlayer scratch = Bowler("", "", 7);
    // Starts at 1 so that a birth date simply left untouched would fail the zero check.
    scratch.m_BirthDay = 1;
    EXPECT_TRUE(db.CopyToPlayer(scratch));
    EXPECT_FALSE(db.m_Modified);
    EXPECT_EQ(scratch.m_Status, PlayerStatus::Female);
    EXPECT_EQ(scratch.m_BirthDay + scratch.m_BirthMonth + scratch.m_BirthYear, 0);
    EXPECT_EQ(scratch.m_Surname, QStringLiteral("Smith"));
    EXPECT_EQ(scratch.m_Address2, QStringLiteral("moved"));

    CPlayer stranger = Bowler("Who", "Else", 8);
    EXPECT_FALSE(db.UpdateFromPlayer(stranger));
    EXPECT_FALSE(db.CopyToPlayer(stranger));
    EXPECT_FALSE(db.m_Modified);
    EXPECT_EQ(stranger.m_Surname, QStringLiteral("Who"));
}

TEST(CPlayerDatabaseTest, SurnameSearchByPrefix) {
    CPlayerDatabase db;
    const char* surnames[] = {"Smith", "SMALL", "S", "Jones"};
    DWORD id = 0x100;
    for (const char* surname : surnames) {
        // The ids run from 0x101 to 0x104, raised before use; none is 0, which the search returns
        // when nothing is found.
        CPlayer p = Bowler(surname, "x", ++id);
        db.AddFromPlayer(p);
    }

    // Case is ignored and the whole prefix must be present: "sm" finds Smith and SMALL but not the
    // shorter S. After the last match the search keeps answering 0 instead of starting over.
    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("sm")), 0x101u);
    EXPECT_EQ(db.m_pCurrent->m_Surname, QStringLiteral("Smith"));
    EXPECT_EQ(db.FindNextBySurname(), 0x102u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);

    // An empty prefix matches every surname, and the 0 after the last record ends the loop.
    std::vector<DWORD> all{db.FindFirstBySurname(QString())};
    while (DWORD next = db.FindNextBySurname()) all.push_back(next);
    EXPECT_EQ(all, (std::vector<DWORD>{0x101, 0x102, 0x103, 0x104}));

    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("Smithers")), 0u);
    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("s")), 0x101u);

    // Records taken out during a search are never looked for past the end.
    db.RemoveRecord(db.m_Records[3]);
    // Taken out from the back, so index 2 still means S once Jones is gone. The search stands on
    // Smith at this point: SMALL is still found, and then the end comes where S would have given
    // 0x103.
    db.RemoveRecord(db.m_Records[2]);
    EXPECT_EQ(db.FindNextBySurname(), 0x102u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);

    CPlayerDatabase empty;
    EXPECT_EQ(empty.FindFirstBySurname(QString()), 0u);
}

// ---- The document and the file ----

// Every document here keeps its database in a folder of its own, through the settings value the
// document reads when it is made; a message the test does not expect fails it.
class PlayerDatabaseFileTest : public HeadlessUiTest {
protected:
    // The folder setting must be in place before a test makes its first document. A fatal failure
    // here keeps the test body from running at all.
    void SetUp() override {
        ASSERT_TRUE(m_Dir.isValid());
        UseFolder(m_Dir.filePath(QStringLiteral("db")));
    }
    void TearDown() override {
        // The base class finishes first; after that the settings file is removed and the settings
        // are reloaded, so that this test's folder does not carry over into the next test.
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
            // Added with id 0, so the records are stored under name ids and the same names find
            // them again later. No save is called here, because the document writes the file when
            // it is destroyed.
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
        // Gives back the time as the file system kept it, not the one asked for, since a file
        // system may round the milliseconds and the tests compare for equality.
        return QFileInfo(path).lastModified();
    }

    // The fixture is built anew for each test, so each one starts with an empty folder, which is
    // deleted together with this object.
    QTemporaryDir m_Dir;
    QString m_Folder;
};

TEST_F(PlayerDatabaseFileTest, AddingAndUpdatingLeaguePlayers) {
    CQuorvelDoc doc;
    CPlayerDatabase& db = *doc.m_pPlayerDatabase;

    CPlayer john = Bowler("Smith", "John");
    john.m_PhoneHome = QStringLiteral("first");
    // John comes in with id 0. The call writes the new id into the league player itself, which is
    // why the league counts as modified afterwards.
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
    // Female or Male comes from the record while Resigned stays with the player, so Female |
    // Resigned meeting a record of Male gives Male | Resigned. CopyToPlayer alone would have
    // dropped Resigned, as the test of the copies shows.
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
    // None of these nested folders exists. A missing file counts as an empty, writable database
    // and not as an unreadable one, and the first save with a change has to make the whole path.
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

        // Ann is added after the explicit save and no other is called, so she can reach the file
        // only through the document's destruction.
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
            // CopyToPlayer looks the record up by the player's id, so the id has to be set before
            // each call.
            scratch.m_UniqueId = record->m_Id;
            EXPECT_TRUE(doc.m_pPlayerDatabase->CopyToPlayer(scratch));
        }
        doc.LoadPlayerDatabase();
        doc.SavePlayerDatabase();
        EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    }
    // Checked only after the document is gone, as its destruction is the last chance to write.
    // Equal bytes alone would not reveal a rewrite of the same contents; the old time does.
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
            // The names alone lead back to the id under which SeedFile stored the record, and the
            // other fields are as blank as the stored ones, so the update finds nothing to change.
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
        // Ids 1 to 200 keep these equal names apart; with 0 they would all share one name id and
        // end up in a single record. The 60-letter addresses alone come to at least 12000 bytes,
        // nearly three times the limit.
        CPlayer p = Bowler("Surname", "Forename", static_cast<DWORD>(i + 1));
        p.m_Address1 = QString(60, QChar(u'a' + i % 26));
        doc.AddPlayerToDatabase(p);
    }
    {
        // The limit holds only inside this block, so that the second save below, with the same
        // data, can go through.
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
    // The last case still holds complete records; the extra bytes alone make the whole file count
    // as unreadable, and none of its records are kept. In the foreign text the first two bytes
    // stand where the record count belongs.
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
            // Adding a record marks the database as changed, so both the save below and the
            // document's destruction would have cause to write if the read-only state did not stop
            // them.
            doc.AddPlayerToDatabase(p);
            EXPECT_EQ(db.m_Records.GetCount(), 1);
            doc.LoadPlayerDatabase();  // as the league reader may
            doc.SavePlayerDatabase();
            // Said once, when the file was found unreadable.
            ASSERT_EQ(host.Messages().size(), shownBefore + 1);
            EXPECT_EQ(host.Messages().back().text, db.m_ReadProblem);
            // Takes the message off the list of unexpected ones, which would otherwise fail the
            // test.
            EXPECT_EQ(host.TakeUnexpected().size(), 1);
        }
        EXPECT_EQ(Contents(FilePath()), c.bytes);
        EXPECT_EQ(QFileInfo(FilePath()).lastModified(), stamp);
    }
}

TEST_F(PlayerDatabaseFileTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    // Turns the database file's own path into a folder, so something exists there that cannot be
    // read as a file.
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    // Announced before the document is made, because the database is read while the document is
    // being constructed.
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
