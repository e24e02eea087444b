#include "league/CPlayerDatabase.h"

#include <algorithm>
#include <memory>

#include "league/CPlayer.h"
#include "platform/Archive.h"

namespace {

constexpr BYTE kLastBirthDay = 31;

// The bits of the name id's shift register that feed back into bit 0.
constexpr int kTapBits[] = {31, 27, 14, 8};
constexpr int kBitsPerCodeUnit = 8;
constexpr int kIdHexDigits = 8;
constexpr int kHexBase = 16;

// The details both directions copy: names, address, phones, membership and expiry. Status and birth
// date have rules of their own.
template <typename From, typename To>
void CopyCommonDetails(const From& from, To& to) {
    to.m_Forename = from.m_Forename;
    to.m_Surname = from.m_Surname;
    to.m_Address1 = from.m_Address1;
    to.m_Address2 = from.m_Address2;
    to.m_Address3 = from.m_Address3;
    to.m_Address4 = from.m_Address4;
    to.m_Postcode = from.m_Postcode;
    to.m_PhoneHome = from.m_PhoneHome;
    to.m_PhoneWork = from.m_PhoneWork;
    to.m_PhoneMobile = from.m_PhoneMobile;
    to.m_AssociationNumber = from.m_AssociationNumber;
    to.m_MembershipType = from.m_MembershipType;
    to.m_User1 = from.m_User1;
    to.m_User2 = from.m_User2;
    to.m_ExpiryDay = from.m_ExpiryDay;
    to.m_ExpiryMonth = from.m_ExpiryMonth;
    to.m_ExpiryYear = from.m_ExpiryYear;
}

// A day above 31 marks a missing birth date, which travels as a zero date.
template <typename From, typename To>
void CopyBirthDate(const From& from, To& to) {
    if (from.m_BirthDay > kLastBirthDay) {
        to.m_BirthDay = 0;
        to.m_BirthMonth = 0;
        to.m_BirthYear = 0;
    } else {
        to.m_BirthDay = from.m_BirthDay;
        to.m_BirthMonth = from.m_BirthMonth;
        to.m_BirthYear = from.m_BirthYear;
    }
}

const AllowList<CPlayerDatabaseRecord>& AllowedRecords() {
    static const auto kAllowed = AllowList<CPlayerDatabaseRecord>::Of<CPlayerDatabaseRecord>();
    return kAllowed;
}

// The record as the file stores it, to tell whether a copy changed it.
QByteArray RecordBytes(CPlayerDatabaseRecord& record) {
    Archive ar;
    record.Serialize(ar);
    return ar.Bytes();
}

void CopyPlayerToRecord(const CPlayer& player, CPlayerDatabaseRecord& record) {
    CopyCommonDetails(player, record);
    CopyBirthDate(player, record);
    record.m_Status = static_cast<WORD>(player.m_Status & ~PlayerStatus::Resigned);
}

}  // namespace

void CPlayerDatabase::Serialize(Archive& ar) {
    if (ar.IsStoring()) {
        ar.SerializeList(m_Records, AllowedRecords());
    } else {
        // Read aside, so a damaged file leaves the records as they were.
        ObjectList<CPlayerDatabaseRecord> loaded;
        ar.SerializeList(loaded, AllowedRecords());
        NoteFileRecords(loaded);
        TakeRecords(std::move(loaded));
    }
    ChangesWritten();
}

bool CPlayerDatabase::ReadRecords(const QByteArray& bytes, ObjectList<CPlayerDatabaseRecord>& out, QString* problem) {
    out.RemoveAll();
    try {
        Archive ar(bytes);
        ObjectList<CPlayerDatabaseRecord> loaded;
        ar.SerializeList(loaded, AllowedRecords());
        // Bytes beyond the records mean a file of some other kind: writing it back would lose them.
        if (!ar.AtEnd()) {
            if (problem) *problem = QStringLiteral("unexpected data after the records");
            return false;
        }
        out = std::move(loaded);
        return true;
    } catch (const ArchiveError& error) {
        if (problem) *problem = QString::fromStdString(error.what());
        return false;
    }
}

QByteArray CPlayerDatabase::StoredBytes(ObjectList<CPlayerDatabaseRecord>& records) {
    Archive ar;
    ar.SerializeList(records, AllowedRecords());
    return ar.Bytes();
}

namespace {

// Calls f with each stored detail of a record, the id aside.
template <typename F>
void ForEachDetail(F&& f) {
    using R = CPlayerDatabaseRecord;
    f(&R::m_Forename), f(&R::m_Surname), f(&R::m_Status), f(&R::m_Address1), f(&R::m_Address2);
    f(&R::m_Address3), f(&R::m_Address4), f(&R::m_BirthDay), f(&R::m_BirthMonth), f(&R::m_BirthYear);
    f(&R::m_Postcode), f(&R::m_PhoneHome), f(&R::m_PhoneWork), f(&R::m_PhoneMobile), f(&R::m_AssociationNumber);
    f(&R::m_MembershipType), f(&R::m_User1), f(&R::m_User2), f(&R::m_ExpiryDay), f(&R::m_ExpiryMonth);
    f(&R::m_ExpiryYear);
}

// The records of the id in the list; the only one, or null when there is none or more than one.
const CPlayerDatabaseRecord* OnlyRecord(const ObjectList<CPlayerDatabaseRecord>& records, DWORD id) {
    const CPlayerDatabaseRecord* only = nullptr;
    for (const CPlayerDatabaseRecord* record : records) {
        if (record->m_Id != id) continue;
        if (only) return nullptr;
        only = record;
    }
    return only;
}

}  // namespace

ObjectList<CPlayerDatabaseRecord> CPlayerDatabase::Merged(const ObjectList<CPlayerDatabaseRecord>& now) const {
    ObjectList<CPlayerDatabaseRecord> merged;
    std::set<DWORD> placed;
    const auto placeOurs = [&](DWORD id) {
        if (!placed.insert(id).second) return;
        const auto read = m_AsRead.find(id);
        const CPlayerDatabaseRecord* ours = OnlyRecord(m_Records, id);
        const CPlayerDatabaseRecord* theirs = OnlyRecord(now, id);
        if (read != m_AsRead.end() && ours && theirs) {
            // Two windows editing one bowler: each keeps the fields it changed.
            auto record = std::make_unique<CPlayerDatabaseRecord>(*theirs);
            ForEachDetail([&](auto field) {
                if (ours->*field != read->second.*field) (*record).*field = ours->*field;
            });
            merged.AddTail(std::move(record));
            return;
        }
        for (const CPlayerDatabaseRecord* record : m_Records)
            if (record->m_Id == id) merged.AddTail(std::make_unique<CPlayerDatabaseRecord>(*record));
    };
    for (const CPlayerDatabaseRecord* record : now) {
        if (m_ChangedIds.count(record->m_Id) != 0)
            placeOurs(record->m_Id);
        else
            merged.AddTail(std::make_unique<CPlayerDatabaseRecord>(*record));
    }
    // Records this run added that the file does not have yet go at the end, in this run's order.
    for (const CPlayerDatabaseRecord* record : m_Records)
        if (m_ChangedIds.count(record->m_Id) != 0) placeOurs(record->m_Id);
    return merged;
}

void CPlayerDatabase::NoteFileRecords(const ObjectList<CPlayerDatabaseRecord>& file) {
    m_AsRead.clear();
    std::set<DWORD> twice;
    for (const CPlayerDatabaseRecord* record : file)
        if (!m_AsRead.emplace(record->m_Id, *record).second) twice.insert(record->m_Id);
    for (const DWORD id : twice) m_AsRead.erase(id);
}

void CPlayerDatabase::TakeRecords(ObjectList<CPlayerDatabaseRecord> records) {
    m_Records = std::move(records);
    m_pCurrent = nullptr;
    m_SearchIndex = m_SearchEnd = 0;
}

void CPlayerDatabase::ChangesWritten() {
    m_ChangedIds.clear();
    m_Modified = FALSE;
}

void CPlayerDatabase::ForgetChanges() {
    TakeRecords({});
    m_AsRead.clear();
    ChangesWritten();
}

CPlayerDatabaseRecord* CPlayerDatabase::FindRecord(DWORD id) {
    for (CPlayerDatabaseRecord* record : m_Records) {
        if (record->m_Id == id) {
            m_pCurrent = record;
            return record;
        }
    }
    return nullptr;
}

BOOL CPlayerDatabase::UpdateFromPlayer(const CPlayer& player) {
    CPlayerDatabaseRecord* record = FindRecord(player.m_UniqueId);
    if (!record) return FALSE;
    // A record that already holds what the player has is left unmarked, so that linking a league whose
    // bowlers are all in the database does not write the file again (and over a newer one).
    const QByteArray before = RecordBytes(*record);
    CopyPlayerToRecord(player, *record);
    if (RecordBytes(*record) != before) Changed(record->m_Id);
    return TRUE;
}

BOOL CPlayerDatabase::CopyToPlayer(CPlayer& player) {
    const CPlayerDatabaseRecord* record = FindRecord(player.m_UniqueId);
    if (!record) return FALSE;
    CopyCommonDetails(*record, player);
    CopyBirthDate(*record, player);
    player.m_Status = static_cast<WORD>(record->m_Status & ~PlayerStatus::Resigned);
    return TRUE;
}

void CPlayerDatabase::AddFromPlayer(CPlayer& player) {
    if (player.m_BirthDay > kLastBirthDay) {
        player.m_BirthDay = 0;
        player.m_BirthMonth = 0;
        player.m_BirthYear = 0;
    }
    auto record = std::make_unique<CPlayerDatabaseRecord>();
    record->m_Id = player.m_UniqueId;
    CopyPlayerToRecord(player, *record);
    m_pCurrent = m_Records.AddTail(std::move(record));
    Changed(m_pCurrent->m_Id);
}

void CPlayerDatabase::RemoveRecord(CPlayerDatabaseRecord* record) {
    if (record == m_pCurrent) m_pCurrent = nullptr;
    if (!m_Records.Contains(record)) return;
    const DWORD id = record->m_Id;
    m_Records.Remove(record);
    Changed(id);
}

void CPlayerDatabase::Changed(DWORD id) {
    m_ChangedIds.insert(id);
    m_Modified = TRUE;
}

bool CPlayerDatabase::SurnameStartsWith(const CPlayerDatabaseRecord& record) const {
    if (m_SearchLength == 0) return true;
    if (record.m_Surname.size() < m_SearchLength) return false;
    return QStringView(record.m_Surname).left(m_SearchLength).compare(m_SearchText, Qt::CaseInsensitive) == 0;
}

DWORD CPlayerDatabase::FindFirstBySurname(const QString& prefix) {
    m_SearchText = prefix.toUpper();
    m_SearchLength = static_cast<int>(m_SearchText.size());
    m_SearchEnd = m_Records.GetCount();
    m_SearchIndex = 0;
    return FindNextBySurname();
}

DWORD CPlayerDatabase::FindNextBySurname() {
    // Records may have been taken out since the search began; never look past the last one.
    const int end = std::min(m_SearchEnd, m_Records.GetCount());
    while (m_SearchIndex < end) {
        CPlayerDatabaseRecord* record = m_Records[m_SearchIndex++];
        m_pCurrent = record;
        if (SurnameStartsWith(*record)) return record->m_Id;
    }
    return 0;
}

DWORD CPlayerDatabase::NameId(const QString& text) {
    DWORD reg = 0;
    for (QChar unit : text) {
        const unsigned low = unit.unicode() & 0xFFu;
        for (int bit = 0; bit < kBitsPerCodeUnit; ++bit) {
            DWORD in = (low >> bit) & 1u;
            for (int tap : kTapBits) in ^= (reg >> tap) & 1u;
            reg = (reg << 1) | in;
        }
    }
    return reg;
}

QString CPlayerDatabase::IdText(DWORD id) {
    return QStringLiteral("%1").arg(id, kIdHexDigits, kHexBase, QLatin1Char('0')).toUpper();
}
