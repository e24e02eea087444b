/*
 * Hands each file's bytes to whichever fuzz target is linked in, all in one process, so a target's
 * static state carries over between inputs.
 */
#include "Replay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int Replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // The result is dropped: a finding aborts the process instead of returning.
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    return 0;
}

}  // namespace

int ReplayEach(int argc, char** argv, int& inputs) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            // Files directly in the folder only; subfolders are not entered.
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
                failures += Replay(folder.filePath(name));
                ++inputs;
            }
        } else {
            // A path that does not exist also lands here and adds one failure.
            failures += Replay(path);
            ++inputs;
        }
    }
    return failures;
}
