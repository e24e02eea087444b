// Writes a made-up league file with our own document and writer:
//     quorvel_sample <file.tpb>              the sample league `make run` opens
//     quorvel_sample --largest <file.tpb>    the largest league, every score entered, for benchmarks
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "league/CQuorvelDoc.h"
#include "sample/SampleLeague.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: quorvel_sample [--largest] <file.tpb>\n");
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
    if (arguments.size() != 1 || arguments.front().startsWith(u'-')) return Usage();
    const QString path = arguments.front();

    CQuorvelDoc doc;
    doc.OnNewDocument();
    BuildSampleLeague(doc, largest ? LargestShape() : SampleShape());
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!doc.OnSaveDocument(path)) {
        std::fprintf(stderr, "quorvel_sample: %s\n", qPrintable(doc.GetLastError()));
        return 1;
    }
    return 0;
}
