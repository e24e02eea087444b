// Feeds arbitrary bytes to the player database reader, as the database file beside a small league.
// Anything but a sanitizer report is a finding when it breaks one of these: a file the program cannot
// read is never written over, however the league then uses the database; a file it reads, once every
// bowler of the league is linked to it (copied from it, then written into it), is written back and read
// again to the same records, giving the same bytes.
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "HostLeague.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"

namespace {

CQuorvelDoc& HostDoc() {
    static CQuorvelDoc doc;
    return doc;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray Stored(CPlayerDatabase& database) {
    Archive ar;
    database.Serialize(ar);
    return ar.Bytes();
}

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzRun();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CQuorvelDoc& doc = HostDoc();
    ReadHostLeague(doc);
    doc.m_DatabasePath = FuzzFolder();
    const QString path = doc.PlayerDatabaseFilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            Finding("The database file could not be written for the run.");
    }

    doc.m_pPlayerDatabase.reset();
    doc.LoadPlayerDatabase();
    const bool unreadable = doc.m_pPlayerDatabase->m_ReadOnly;
    for (CPlayer* player : doc.m_Players) {
        doc.UpdatePlayerFromDatabase(*player);
        doc.AddPlayerToDatabase(*player);
    }
    // Written back whether or not the links changed a record; an unreadable file must stay as it was even so.
    doc.m_pPlayerDatabase->m_Modified = TRUE;
    doc.SavePlayerDatabase();

    const QByteArray written = FileBytes(path);
    if (unreadable) {
        if (written != input) Finding("A database file the program could not read was written over.");
        return 0;
    }
    CPlayerDatabase again;
    try {
        Archive ar(written);
        again.Serialize(ar);
        if (!ar.AtEnd()) Finding("The database written back holds more than its records.");
    } catch (const ArchiveError& error) {
        std::fprintf(stderr, "The database written back does not read: %s\n", error.what());
        std::abort();
    }
    if (again.m_Records.GetCount() != doc.m_pPlayerDatabase->m_Records.GetCount())
        Finding("The database read back has another number of records.");
    if (Stored(again) != written) Finding("The database read back is stored as other bytes.");
    return 0;
}
