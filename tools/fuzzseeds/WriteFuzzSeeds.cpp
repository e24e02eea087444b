// Writes the seeds of the fuzz targets into a folder of seed folders:
//   build/tools/quorvel_fuzz_seeds tests/fuzz/seeds
// league/: the golden league files of every format version the reader takes, from the same hand-written
// bytes the file tests check, not from our own writer. layout/ and playerdb/: files the program writes
// itself, beside the small league the targets use as their host.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <memory>

#include "HostLeague.h"
#include "league/CPlayerDatabase.h"
#include "league/CQuorvelDoc.h"
#include "league/LeagueBytes.h"
#include "platform/Archive.h"
#include "reports/CRepForm.h"
#include "reports/LayoutItemClasses.h"
#include "reports/ReportLayoutFile.h"

namespace {

int g_Failures = 0;

void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_Failures;
    }
}

void WriteLeagueSeeds(const QString& folder) {
    for (int version : {6, 14, 19, 29, 31, 37, 38, 45, 46, 70, 74, 75, 80, 81, 82})
        WriteSeed(folder, QStringLiteral("golden_v%1.tpb").arg(version),
                  LeagueFileBytes(GoldenLeague(), static_cast<std::uint8_t>(version)));
}

// The host league's own layouts, its default one, and one with an item of every class a layout holds.
void WriteLayoutSeeds(const QString& folder, CQuorvelDoc& doc) {
    int index = 0;
    for (CRepForm* form : doc.m_ReportForms)
        WriteSeed(folder, QStringLiteral("league_layout_%1.rep").arg(++index), StoreReportLayout(*form));
    WriteSeed(folder, QStringLiteral("default.rep"), StoreReportLayout(*doc.CreateDefaultReport()));
    CRepForm every;
    every.m_Name = QStringLiteral("Every item");
    for (const LayoutItemClass& itemClass : LayoutItemClasses()) every.m_Items.AddTail(itemClass.make());
    WriteSeed(folder, QStringLiteral("every_item.rep"), StoreReportLayout(every));
}

// The database as the program leaves it once every bowler of the host league is in it.
void WritePlayerDatabaseSeeds(const QString& folder, CQuorvelDoc& doc) {
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    WriteSeed(folder, QStringLiteral("empty.qvdb"), [&] {
        Archive ar;
        doc.m_pPlayerDatabase->Serialize(ar);
        return ar.Bytes();
    }());
    for (CPlayer* player : doc.m_Players) doc.AddPlayerToDatabase(*player);
    Archive ar;
    doc.m_pPlayerDatabase->Serialize(ar);
    WriteSeed(folder, QStringLiteral("host_league.qvdb"), ar.Bytes());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of seed folders>\n", argv[0]);
        return 2;
    }
    PrepareFuzzRun();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    WriteLeagueSeeds(folder + QStringLiteral("/league"));
    CQuorvelDoc doc;
    ReadHostLeague(doc);
    WriteLayoutSeeds(folder + QStringLiteral("/layout"), doc);
    WritePlayerDatabaseSeeds(folder + QStringLiteral("/playerdb"), doc);
    return g_Failures == 0 ? 0 : 1;
}
