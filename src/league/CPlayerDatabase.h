#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <set>

#include "league/CPlayerDatabaseRecord.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

class Archive;
class CPlayer;

// Said once, when the database file is there but cannot be read; %s is the file and the reason.
inline constexpr const char* kPlayerDatabaseUnreadableMessage =
    "The player database could not be read and will not be changed: %s";
// Said when a write of the database fails, once until a write succeeds; %s is the file and the reason.
inline constexpr const char* kPlayerDatabaseUnwrittenMessage =
    "The player database could not be written, so the bowlers changed since its last write are not in it: %s";

// The bowlers kept across leagues, in file order. Every change of the records sets m_Modified, and
// the file is written only when it is set. The file is shared by every run on the machine: each change
// also notes the id of the record it touched, and a write applies those records, and only those, to the
// file as it is then.
class CPlayerDatabase {
public:
    // The file is the archive stream of the record array alone; the digits in its name are its only
    // version mark.
    static constexpr const char* kFileName = "PlayBase003.qvdb";

    // Stores or loads the records; either way the database then matches the file.
    void Serialize(Archive& ar);

    // The records the bytes of a database file hold; false, with the reason, for bytes that are no such
    // file (damaged, or with more after the records), leaving `out` empty.
    static bool ReadRecords(const QByteArray& bytes, ObjectList<CPlayerDatabaseRecord>& out, QString* problem);
    static QByteArray StoredBytes(ObjectList<CPlayerDatabaseRecord>& records);
    // This run's changes applied to the records as another copy of the file has them: the records of each
    // id this run touched take the place of that copy's records of the id (at the first of them, or at the
    // end when it has none; an id this run removed leaves none); every other record stays as the copy has
    // it. A bowler both the copy and this run hold once, and this run read once from the file, is merged
    // field by field: the fields this run changed since it read the record are this run's, every other
    // field the copy's.
    ObjectList<CPlayerDatabaseRecord> Merged(const ObjectList<CPlayerDatabaseRecord>& now) const;
    // The records as the file held them when this run last read or wrote it: what a merge tells this
    // run's changes by.
    void NoteFileRecords(const ObjectList<CPlayerDatabaseRecord>& file);
    // The records become these (as a read or a write of the file leaves them); changes not yet written
    // stay noted.
    void TakeRecords(ObjectList<CPlayerDatabaseRecord> records);
    // The file now holds every change: none is pending.
    void ChangesWritten();
    // This run's changes not yet written are dropped, with the records: the next read takes the file as
    // it is.
    void ForgetChanges();

    // The first record with the id, or null; it becomes m_pCurrent.
    CPlayerDatabaseRecord* FindRecord(DWORD id);
    // Copies the player's details into the record of its m_UniqueId; FALSE when there is none. The
    // database is marked modified only when the record's details changed.
    BOOL UpdateFromPlayer(const CPlayer& player);
    // Copies the record of the player's m_UniqueId into the player; FALSE when there is none.
    // The database is not changed.
    BOOL CopyToPlayer(CPlayer& player);
    // Appends a new record with the player's id and details, without looking for one with that id.
    // A birth date with a day above 31 is cleared in the player first.
    void AddFromPlayer(CPlayer& player);
    // Takes the record out and deletes it.
    void RemoveRecord(CPlayerDatabaseRecord* record);

    // Surname search, case-insensitive, in array order: the id of the first or next record whose
    // surname starts with the prefix (every record for an empty prefix), or 0 when none is left.
    DWORD FindFirstBySurname(const QString& prefix);
    DWORD FindNextBySurname();

    // The id a player without one gets: a shift register fed with the low byte of each code unit of
    // "surname forename", least significant bit first.
    static DWORD NameId(const QString& text);
    // An id as it is shown: eight upper-case hexadecimal digits.
    static QString IdText(DWORD id);

    CPlayerDatabaseRecord* m_pCurrent = nullptr;  // the record last found or added
    ObjectList<CPlayerDatabaseRecord> m_Records;
    BOOL m_Modified = FALSE;  // the file is written only when set
    int m_SearchIndex = 0;    // the next record the surname search tests
    int m_SearchLength = 0;
    int m_SearchEnd = 0;   // the number of records when the search began
    QString m_SearchText;  // upper-cased
    // The file was there but could not be read: this run never writes it, so it is not lost.
    BOOL m_ReadOnly = FALSE;
    QString m_ReadProblem;  // what was said about it
    // The ids of the records this run added, changed or removed since the file was last written.
    std::set<DWORD> m_ChangedIds;
    // By id, each record the file held once when this run last read or wrote it.
    std::map<DWORD, CPlayerDatabaseRecord> m_AsRead;
    // Why the last write failed, said once; empty since a write succeeded.
    QString m_WriteProblem;

private:
    bool SurnameStartsWith(const CPlayerDatabaseRecord& record) const;
    // The record of the id was added, changed or removed.
    void Changed(DWORD id);
};
