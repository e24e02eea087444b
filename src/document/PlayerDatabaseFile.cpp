// The document's side of the player database: the file it lives in, and the copies between the
// league's players and their records.
#include <QDir>
#include <optional>

#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/SinglesTeamName.h"
#include "platform/ReadFile.h"
#include "platform/SharedFile.h"
#include "platform/UiHost.h"

QString CQuorvelDoc::PlayerDatabaseFilePath() const {
    const QString name = QString::fromLatin1(CPlayerDatabase::kFileName);
    if (m_DatabasePath.isEmpty()) return name;
    if (m_DatabasePath.endsWith(u'/') || m_DatabasePath.endsWith(u'\\')) return m_DatabasePath + name;
    return m_DatabasePath + u'/' + name;
}

void CQuorvelDoc::LoadPlayerDatabase() {
    if (!m_pPlayerDatabase) m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    CPlayerDatabase& database = *m_pPlayerDatabase;
    // A file found unreadable stays unread and unwritten for the rest of the run, and is spoken of once.
    if (database.m_ReadOnly) return;

    // Other runs write the file too: it is taken as it is now, with this run's changes not yet written
    // kept on top of it. No file yet: the first save makes one.
    const QString path = PlayerDatabaseFilePath();
    std::optional<QByteArray> bytes;
    QString problem;
    ObjectList<CPlayerDatabaseRecord> records;
    if (ReadSharedFile(path, kMaxReadFileSize, &bytes, &problem)) {
        if (!bytes || CPlayerDatabase::ReadRecords(*bytes, records, &problem)) {
            ObjectList<CPlayerDatabaseRecord> merged = database.Merged(records);
            database.NoteFileRecords(records);
            database.TakeRecords(std::move(merged));
            return;
        }
        problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), problem);
    }

    // The database is shared by every league on the machine: a file this run cannot read must not be
    // replaced by what little this run knows, so the run goes on with an empty database it never saves.
    database.m_Records.RemoveAll();
    database.m_pCurrent = nullptr;
    database.ChangesWritten();
    database.m_ReadOnly = TRUE;
    database.m_ReadProblem = QString::asprintf(kPlayerDatabaseUnreadableMessage, qUtf8Printable(problem));
    MessageBox(database.m_ReadProblem, MB_OK);
}

BOOL CQuorvelDoc::SavePlayerDatabase() {
    CPlayerDatabase* database = m_pPlayerDatabase.get();
    if (!database || !database->m_Modified || database->m_ReadOnly || m_DatabaseHeld) return TRUE;

    ObjectList<CPlayerDatabaseRecord> merged;
    QString error;
    const bool written = UpdateSharedFile(
        PlayerDatabaseFilePath(), kMaxReadFileSize,
        [database, &merged](const std::optional<QByteArray>& now, QByteArray* out, QString* reason) {
            ObjectList<CPlayerDatabaseRecord> records;
            // What another run made of the file since this run read it is not this run's to replace.
            if (now && !CPlayerDatabase::ReadRecords(*now, records, reason)) {
                *reason = QStringLiteral("it can no longer be read (%1), and was left as it is.").arg(*reason);
                return false;
            }
            merged = database->Merged(records);
            *out = CPlayerDatabase::StoredBytes(merged);
            return true;
        },
        &error);
    if (written) {
        database->NoteFileRecords(merged);
        database->TakeRecords(std::move(merged));
        database->ChangesWritten();
        database->m_WriteProblem.clear();
        return TRUE;
    }
    // The changes stay pending, so a later save tries again; said once until one succeeds.
    const bool said = !database->m_WriteProblem.isEmpty();
    database->m_WriteProblem = QString::asprintf(kPlayerDatabaseUnwrittenMessage, qUtf8Printable(error));
    if (!said) MessageBox(database->m_WriteProblem, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CQuorvelDoc::PlayerDatabaseUnwritten() const {
    return m_pPlayerDatabase && (!m_pPlayerDatabase->m_WriteProblem.isEmpty() || m_pPlayerDatabase->m_ReadOnly);
}

BOOL CQuorvelDoc::UpdatePlayerFromDatabase(CPlayer& player) {
    if (!m_pPlayerDatabase) return FALSE;
    const WORD resigned = player.m_Status & PlayerStatus::Resigned;
    // The record may name him anew (renamed in another league that shares the database).
    const SinglesTeamName team(*this, player);
    if (!m_pPlayerDatabase->CopyToPlayer(player)) return FALSE;
    // Resigning belongs to the league, not to the bowler's record.
    player.m_Status |= resigned;
    player.m_League = this;
    player.MakeFullName();
    team.Follow();
    MarkModified();
    return TRUE;
}

int CQuorvelDoc::AddPlayerToDatabase(CPlayer& player) {
    if (!m_pPlayerDatabase) LoadPlayerDatabase();
    CPlayerDatabase& database = *m_pPlayerDatabase;
    if (player.m_UniqueId != 0) {
        if (database.UpdateFromPlayer(player)) return 0;
        database.AddFromPlayer(player);
    } else {
        // Bowlers of the same names share one id, and so one record.
        player.m_UniqueId = CPlayerDatabase::NameId(player.m_Surname + u' ' + player.m_Forename);
        if (database.FindRecord(player.m_UniqueId))
            database.UpdateFromPlayer(player);
        else
            database.AddFromPlayer(player);
    }
    MarkModified();
    return 0;
}
