// Writes a made-up league file with our own document and writer:
//     quorvel_sample <file.tpb>              the sample league `make run` opens
//     quorvel_sample --largest <file.tpb>    the largest league, every score entered, for benchmarks
//     quorvel_sample --unattached N <file.tpb>   the sample league and N bowlers on no team, for benchmarks
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "document/CQuorvelDoc.h"
#include "league/League.h"
#include "sample/SampleLeague.h"

namespace {

constexpr int kMaxUnattached = 60000;

int Usage() {
    std::fprintf(stderr, "usage: quorvel_sample [--largest] [--unattached N] <file.tpb>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The league must not take anything from this user's settings, nor leave anything in them.
    QTemporaryDir settingsDir;
    qputenv("QUORVEL_SETTINGS_DIR", settingsDir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    QStringList arguments = app.arguments().mid(1);
    const bool largest = arguments.removeAll(QStringLiteral("--largest")) > 0;
    int unattached = 0;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--unattached")); at >= 0) {
        bool number = false;
        unattached = arguments.value(at + 1).toInt(&number);
        // Player numbers are 16 bits wide and the teams' bowlers have theirs already.
        if (!number || unattached < 0 || unattached > kMaxUnattached) return Usage();
        arguments.remove(at, 2);
    }
    if (arguments.size() != 1 || arguments.front().startsWith(u'-')) return Usage();
    const QString path = arguments.front();

    CQuorvelDoc doc;
    doc.OnNewDocument();
    SampleLeagueShape shape = largest ? LargestShape() : SampleShape();
    shape.unattached = unattached;
    BuildSampleLeague(doc, shape);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!doc.OnSaveDocument(path)) {
        std::fprintf(stderr, "quorvel_sample: %s\n", qPrintable(doc.GetLastError()));
        return 1;
    }
    return 0;
}
