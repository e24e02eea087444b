// The document's side of the player database: the file it lives in, and the copies between the
// league's players and their records.
#include <QDir>
#include <QFileInfo>

#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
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

    const QString path = PlayerDatabaseFilePath();
    // No file yet: the first save makes one.
    if (!QFileInfo::exists(path)) return;

    QString problem;
    QByteArray bytes;
    if (ReadWholeFile(path, &bytes, &problem)) {
        try {
            Archive ar(bytes);
            database.Serialize(ar);
            if (ar.AtEnd()) return;
            // Bytes beyond the records mean a file of some other kind: writing it back would lose them.
            problem = QStringLiteral("%1: unexpected data after the records").arg(QDir::toNativeSeparators(path));
        } catch (const ArchiveError& error) {
            problem =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), QString::fromStdString(error.what()));
        }
    }

    // The database is shared by every league on the machine: a file this run cannot read must not be
    // replaced by what little this run knows, so the run goes on with an empty database it never saves.
    database.m_Records.RemoveAll();
    database.m_pCurrent = nullptr;
    database.m_Modified = FALSE;
    database.m_ReadOnly = TRUE;
    database.m_ReadProblem = QString::asprintf(kPlayerDatabaseUnreadableMessage, qUtf8Printable(problem));
    MessageBox(database.m_ReadProblem, MB_OK);
}

void CQuorvelDoc::SavePlayerDatabase() {
    CPlayerDatabase* database = m_pPlayerDatabase.get();
    if (!database || !database->m_Modified || database->m_ReadOnly) return;

    // The folder may not exist yet; a failure here shows as a failure to write below.
    if (!m_DatabasePath.isEmpty()) QDir().mkpath(m_DatabasePath);
    bool written = false;
    try {
        Archive ar;
        database->Serialize(ar);
        written = WriteFileAtomically(PlayerDatabaseFilePath(), ar.Bytes(), nullptr);
    } catch (const ArchiveError&) {
        written = false;
    }
    // Nothing is said; the change stays pending, so a later save tries again.
    if (!written) database->m_Modified = TRUE;
}

BOOL CQuorvelDoc::UpdatePlayerFromDatabase(CPlayer& player) {
    if (!m_pPlayerDatabase) return FALSE;
    const WORD resigned = player.m_Status & PlayerStatus::Resigned;
    if (!m_pPlayerDatabase->CopyToPlayer(player)) return FALSE;
    // Resigning belongs to the league, not to the bowler's record.
    player.m_Status |= resigned;
    player.m_League = this;
    player.MakeFullName();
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
