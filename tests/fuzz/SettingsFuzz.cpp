// Feeds arbitrary bytes to the settings file reader, which every start of the program runs. Anything but
// these is a finding: bytes that read are written back and read again to the same values; then, as the
// settings file itself, the program's own reads take them as a start does, writing the defaults of the
// values they cannot use. Every value they did not write comes back as the file had it, and the values
// they read are in the file as the next start reads them without writing.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/Settings.h"

namespace {

using SettingsMap = QMap<QString, QVariant>;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// In memory where the system has a memory file system: the settings are written with every input, and each
// write waits for the disk otherwise.
QTemporaryDir& Folder() {
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/quorvel-settings-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/quorvel-settings-fuzz-XXXXXX"));
    return folder;
}

// The values a start reads, by their paths in the map.
const QString kZoomPath = QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/Zoom Percentage");
const QString kDatabasePath = QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/Database path");

struct Start {
    DWORD zoom = 0;
    QString database;
};

Start ReadAsAStartDoes() {
    Start start;
    RegGetDword(kRegistryKey, kRegZoomPercentage, start.zoom, kDefaultZoomPercentage);
    RegGetString(kRegistryKey, kRegDatabasePath, start.database, QStringLiteral("default folder"));
    return start;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value the start wrote, or one in its way: a group of the same name as a value it wrote, or a value
// where it needs a group.
bool WrittenByTheStart(const QString& key) {
    for (const QString& path : {kZoomPath, kDatabasePath})
        if (key == path || key.startsWith(path + u'/') || path.startsWith(key + u'/')) return true;
    return false;
}

// A string value as a read gives it: up to its first null character.
QString StringAsRead(const QString& stored) {
    return stored.left(stored.indexOf(QChar(0)));
}

[[noreturn]] void Finding(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.constData());
    std::abort();
}

QByteArray Describe(const SettingsMap& map) {
    QByteArray text;
    for (auto it = map.begin(); it != map.end(); ++it)
        text += it.key().toUtf8() + " = " + it.value().toString().toUtf8() + " (" + it.value().typeName() + ")\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        qInstallMessageHandler(Quiet);
        qputenv("QUORVEL_SETTINGS_DIR", Folder().path().toLocal8Bit());
        return Folder().isValid();
    }();
    if (!prepared) std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    SettingsMap map;
    // Bytes that do not read leave every start at the defaults, as the reader's tests show; only a file
    // that reads is worth the files a start writes.
    if (!ReadSettingsJson(bytes, map)) return 0;
    const QByteArray written = WriteSettingsJson(map);
    SettingsMap again;
    if (!ReadSettingsJson(written, again)) Finding("The settings written back do not read:", written);
    if (again != map) Finding("The settings written back read differently:", Describe(map) + "--\n" + Describe(again));

    // The settings keep what they read of a file while its size and time stay the same, which the last
    // input's file may well share: each input's file gets a time of its own, long past.
    static qint64 run = 0;
    {
        QFile file(SettingsFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
            std::abort();
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(++run * 1000), QFileDevice::FileModificationTime);
    }
    const Start start = ReadAsAStartDoes();
    if (start.zoom != kDefaultZoomPercentage && map.value(kZoomPath).toLongLong() != start.zoom)
        Finding("The zoom read is neither the default nor the stored value", QByteArray::number(start.zoom));

    const QByteArray afterStart = ReadFile(SettingsFilePath());
    SettingsMap after;
    if (!ReadSettingsJson(afterStart, after)) Finding("The settings a start wrote do not read:", afterStart);
    // What the start read is there, of its type, for the next start to read as it is: a number for the
    // zoom, a string for the folder, whatever stood in their way.
    const QVariant zoom = after.value(kZoomPath);
    const QVariant database = after.value(kDatabasePath);
    if (zoom.typeId() != QMetaType::LongLong || zoom.toLongLong() != start.zoom ||
        database.typeId() != QMetaType::QString || StringAsRead(database.toString()) != start.database)
        Finding("The values a start read are not in the settings it wrote:", afterStart);
    for (auto it = map.begin(); it != map.end(); ++it)
        if (!WrittenByTheStart(it.key()) && after.value(it.key()) != it.value())
            Finding("A start lost or changed a value it did not write:", it.key().toUtf8() + "\n" + afterStart);
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!map.contains(it.key()) && it.key() != kZoomPath && it.key() != kDatabasePath)
            Finding("A start added a value it does not write:", it.key().toUtf8() + "\n" + afterStart);
    return 0;
}
