#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RecordBytes.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"
#include "support/LeagueBuilder.h"

namespace {

// ---- Name ids ----

TEST(CPlayerDatabaseTest, NameIds) {
    struct Case {
        QString text;
        DWORD id;
    };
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
    b.Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(n.size()));
    for (char c : n) b.Byte(static_cast<std::uint8_t>(c));
    return b;
}
// The tag of a later object of a class already recorded, or-ed with the class record's index.
constexpr std::uint16_t kClassRefTag = 0x8000;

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
    b.Word(kClassRefTag | 1).Dword(0x55).String(QStringLiteral("Ann")).String(QStringLiteral("Jones")).Dword(0x0002);
    for (int i = 0; i < 4; ++i) b.String(QString());
    b.Byte(40).Byte(0).Word(0);  // no birth date
    for (int i = 0; i < 5; ++i) b.String(QString());
    b.Byte(0).String(QString()).String(QString()).Byte(0).Byte(0).Word(0);
    return b.Bytes();
}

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
    db.m_Modified = TRUE;
    Archive in(TwoRecordFile());
    db.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(db.m_Modified);
    ASSERT_EQ(db.m_Records.GetCount(), 2);
    ExpectSameRecord(*db.m_Records[0], FullRecord());
    EXPECT_EQ(db.m_Records[1]->m_Surname, QStringLiteral("Jones"));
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
    const QByteArray inputs[] = {good.left(1), good.left(good.size() - 1), foreignClass, QByteArray("\x09\x00", 2)};
    for (const QByteArray& bytes : inputs) {
        CPlayerDatabase db;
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

TEST(CPlayerDatabaseTest, StatusAndBirthDateRulesOfTheCopies) {
    CPlayerDatabase db;
    CPlayer resigned = Bowler("Smith", "John", 7);
    resigned.m_Status = PlayerStatus::Male | PlayerStatus::Junior | PlayerStatus::Resigned;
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
        CPlayer p = Bowler(surname, "x", ++id);
        db.AddFromPlayer(p);
    }

    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("sm")), 0x101u);
    EXPECT_EQ(db.m_pCurrent->m_Surname, QStringLiteral("Smith"));
    EXPECT_EQ(db.FindNextBySurname(), 0x102u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);

    std::vector<DWORD> all{db.FindFirstBySurname(QString())};
    while (DWORD next = db.FindNextBySurname()) all.push_back(next);
    EXPECT_EQ(all, (std::vector<DWORD>{0x101, 0x102, 0x103, 0x104}));

    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("Smithers")), 0u);
    EXPECT_EQ(db.FindFirstBySurname(QStringLiteral("s")), 0x101u);

    // Records taken out during a search are never looked for past the end.
    db.RemoveRecord(db.m_Records[3]);
    db.RemoveRecord(db.m_Records[2]);
    EXPECT_EQ(db.FindNextBySurname(), 0x102u);
    EXPECT_EQ(db.FindNextBySurname(), 0u);

    CPlayerDatabase empty;
    EXPECT_EQ(empty.FindFirstBySurname(QString()), 0u);
}

// ---- Merging this run's changes into the file as another run left it ----

// Records as "id:phone", in order.
QStringList Listed(const ObjectList<CPlayerDatabaseRecord>& records) {
    QStringList listed;
    for (const CPlayerDatabaseRecord* record : records)
        listed << QStringLiteral("%1:%2").arg(record->m_Id).arg(record->m_PhoneHome);
    return listed;
}

ObjectList<CPlayerDatabaseRecord> Records(const QStringList& listed) {
    ObjectList<CPlayerDatabaseRecord> records;
    for (const QString& entry : listed) {
        auto record = std::make_unique<CPlayerDatabaseRecord>();
        record->m_Id = entry.section(u':', 0, 0).toUInt();
        record->m_PhoneHome = entry.section(u':', 1);
        records.AddTail(std::move(record));
    }
    return records;
}

CPlayer Phoned(DWORD id, const char* phone) {
    CPlayer p = Bowler("", "", id);
    p.m_Status = 0;  // as a new record has it
    p.m_PhoneHome = QString::fromUtf8(phone);
    return p;
}

// What this run read decides nothing by itself: only the records it added, changed or removed replace the
// file's, whole, and every other record is as the file has it now.
TEST(CPlayerDatabaseTest, AWriteAppliesOnlyTheRecordsThisRunTouchedToTheFileAsItIsNow) {
    const struct {
        const char* what;
        QStringList read;
        std::function<void(CPlayerDatabase&)> change;
        QStringList now;
        QStringList written;
    } cases[] = {
        {"nothing changed here", {"1:a"}, [](CPlayerDatabase&) {}, {"1:z", "2:b"}, {"1:z", "2:b"}},
        {"a record changed here replaces the file's in its place",
         {"1:a", "2:b", "3:c"},
         [](CPlayerDatabase& db) { db.UpdateFromPlayer(Phoned(2, "B")); },
         {"1:a", "2:x", "3:c", "4:d"},
         {"1:a", "2:B", "3:c", "4:d"}},
        {"a record removed here leaves the file",
         {"1:a", "2:b", "3:c"},
         [](CPlayerDatabase& db) { db.RemoveRecord(db.FindRecord(2)); },
         {"1:a", "2:x", "3:c"},
         {"1:a", "3:c"}},
        {"a record added here goes after the file's",
         {"1:a"},
         [](CPlayerDatabase& db) {
             CPlayer p = Phoned(5, "e");
             db.AddFromPlayer(p);
         },
         {"1:a", "4:d"},
         {"1:a", "4:d", "5:e"}},
        {"records this run did not touch are the file's",
         {"1:a", "2:b"},
         [](CPlayerDatabase& db) {
             CPlayer p = Phoned(3, "c");
             db.AddFromPlayer(p);
         },
         {"1:z", "2:y"},
         {"1:z", "2:y", "3:c"}},
        {"a record removed elsewhere stays removed unless this run changed it",
         {"1:a", "2:b", "3:c"},
         [](CPlayerDatabase& db) { db.UpdateFromPlayer(Phoned(3, "C")); },
         {"1:a"},
         {"1:a", "3:C"}},
        {"a record unchanged by an update is not this run's to write",
         {"1:a", "2:b"},
         [](CPlayerDatabase& db) { db.UpdateFromPlayer(Phoned(2, "b")); },
         {"1:a", "2:x"},
         {"1:a", "2:x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerDatabase db;
        db.TakeRecords(Records(c.read));
        c.change(db);
        EXPECT_EQ(Listed(db.Merged(Records(c.now))), c.written);
    }
}

}  // namespace
