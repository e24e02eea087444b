// Feeds arbitrary bytes to the league file reader. Anything but an ArchiveError escaping, a sanitizer
// report, or a league whose saved form does not settle is a finding: once the league is saved and
// read back, saving it again must give the same bytes. (The first read back may still change it: the
// player database gives bowlers of one name one record.)
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// One document for the whole run, as in the program; a second one reads what the first wrote.
struct Run {
    Run() {
        qInstallMessageHandler(Quiet);
        qputenv("QUORVEL_SETTINGS_DIR", m_Folder.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_Folder.path().toLocal8Bit());
        m_First = std::make_unique<CQuorvelDoc>();
        m_Second = std::make_unique<CQuorvelDoc>();
    }

    QTemporaryDir m_Folder;
    std::unique_ptr<CQuorvelDoc> m_First;
    std::unique_ptr<CQuorvelDoc> m_Second;
};

Run& TheRun() {
    static Run run;
    return run;
}

// Each input starts from an empty database that is never written, so inputs neither grow it nor
// touch the disk.
void Read(CQuorvelDoc& doc, const QByteArray& bytes) {
    doc.DeleteContents();
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    doc.m_pPlayerDatabase->m_ReadOnly = TRUE;
    Archive ar(bytes);
    doc.Serialize(ar);
}

QByteArray Write(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = TheRun();
    try {
        Read(*run.m_First, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ArchiveError&) {
        return 0;
    }

    QByteArray written;
    QByteArray again;
    try {
        Read(*run.m_Second, Write(*run.m_First));
        written = Write(*run.m_Second);
        Read(*run.m_Second, written);
        again = Write(*run.m_Second);
    } catch (const ArchiveError&) {
        std::abort();
    }
    if (again != written) {
        qsizetype at = 0;
        while (at < written.size() && at < again.size() && written[at] == again[at]) ++at;
        std::fprintf(stderr, "The league read back differs at byte %lld of %lld:\n%s\n%s\n", static_cast<long long>(at),
                     static_cast<long long>(written.size()),
                     written.mid(std::max<qsizetype>(0, at - 24), 48).toHex(' ').constData(),
                     again.mid(std::max<qsizetype>(0, at - 24), 48).toHex(' ').constData());
        // The two leagues for a closer look, when asked for.
        const QString keep = qEnvironmentVariable("QUORVEL_FUZZ_KEEP");
        if (!keep.isEmpty()) {
            QFile first(keep + QStringLiteral(".first"));
            if (first.open(QIODevice::WriteOnly)) first.write(written);
            QFile second(keep + QStringLiteral(".second"));
            if (second.open(QIODevice::WriteOnly)) second.write(again);
        }
        std::abort();
    }
    return 0;
}
