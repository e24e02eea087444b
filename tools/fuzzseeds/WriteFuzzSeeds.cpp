// Writes the golden league files of every format version the reader takes as seeds of the league
// reader's fuzz target:
//   build/tools/quorvel_fuzz_seeds tests/fuzz/seeds/league
// The files come from the same hand-written bytes the file tests check, not from our own writer.
#include <QFile>
#include <QString>
#include <cstdio>

#include "league/LeagueBytes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (int version : {6, 14, 19, 29, 31, 37, 38, 45, 46, 70, 74, 75, 80, 81, 82}) {
        const QString path = QStringLiteral("%1/golden_v%2.tpb").arg(folder).arg(version);
        QFile file(path);
        const QByteArray bytes = LeagueFileBytes(GoldenLeague(), static_cast<std::uint8_t>(version));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
