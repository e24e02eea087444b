#pragma once

#include <QTemporaryDir>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"

// Holds the folder so that it outlives the document, whose destructor still writes the database.
class DatabaseFolder {
protected:
    QTemporaryDir m_DatabaseFolder;
};

// A league document with a player database of its own, empty at first, in a folder of its own, so
// that what one test links into the database does not reach the next.
class LeagueTestDoc : private DatabaseFolder, public CQuorvelDoc {
public:
    LeagueTestDoc() {
        m_DatabasePath = m_DatabaseFolder.path();
        m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    }
};

// Reads a league's bytes as the fuzz target does: from an emptied document, its bowlers linked to a player
// database of its own that is never written.
inline void ReadLeagueBytes(CQuorvelDoc& doc, const QByteArray& bytes) {
    doc.DeleteContents();
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    doc.m_pPlayerDatabase->m_ReadOnly = TRUE;
    Archive ar(bytes);
    doc.Serialize(ar);
}

// The bytes the document saves.
inline QByteArray LeagueBytesOf(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}
