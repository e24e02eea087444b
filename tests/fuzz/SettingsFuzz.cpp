// Feeds arbitrary bytes to the two readers every start of the program runs: the settings file's and the
// recent-file list's. Anything but these is a finding: bytes that read are written back and read again to
// the same values; then, as the settings file itself, the program's own reads take them as a start does,
// writing the defaults of the values they cannot use. Every value they did not write comes back as the
// file had it, and the values they read are in the file as the next start reads them without writing.
// Bytes that do not read as settings are kept byte for byte beside the file before the start writes over
// it, and the start runs on the defaults. As a recent-file list, the files read are written back and read
// again to the same list.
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

#include "app/RecentFileList.h"
#include "platform/Settings.h"
#include "shown/DisplayState.h"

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
    ReloadSettings();
    Start start;
    RegGetDword(kRegistryKey, kRegZoomPercentage, start.zoom, DisplayState::kDefaultZoomPercent);
    RegGetString(kRegistryKey, kRegDatabasePath, start.database, QStringLiteral("default folder"));
    return start;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes, qint64 run) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        std::abort();
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(run * 1000), QFileDevice::FileModificationTime);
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

// The bytes as the recent-file list: what reads is at most a list's worth of distinct files, and it is
// written back and read again to the same list, in memory and through the program's own file.
void CheckRecentFileList(const QByteArray& bytes, qint64 run) {
    const QStringList files = RecentFileList::ParseProfile(bytes, RecentFileList::kDefaultSize);
    QStringList distinct = files;
    if (files.size() > RecentFileList::kDefaultSize || distinct.removeDuplicates() != 0 || files.contains(QString()))
        Finding("The recent-file list read more files than it holds:", files.join(u'\n').toUtf8());
    // Written back over these bytes, as the program writes over the file: the list reads the same, and
    // what else the bytes held stays as it was at every later write.
    const QByteArray written = RecentFileList::ProfileBytes(files, bytes);
    if (RecentFileList::ParseProfile(written, RecentFileList::kDefaultSize) != files)
        Finding("The recent-file list written back reads differently:", written);
    if (RecentFileList::ProfileBytes(files, written) != written)
        Finding("Writing the recent-file list again changed the rest of the file:", written);

    // Through the program's own file only when there is a list to keep: most inputs hold none.
    if (files.isEmpty()) return;
    WriteFile(RecentFileList::ProfilePath(), bytes, run);
    RecentFileList list;
    list.ReadList();
    list.WriteList();
    RecentFileList again;
    again.ReadList();
    if (again.Files() != list.Files())
        Finding("The recent-file list the program wrote reads differently:", ReadFile(RecentFileList::ProfilePath()));
    TakeStartNotices();
}

// Bytes that are no settings: a start keeps them, byte for byte, beside the new file it writes, which the
// next start reads, and runs on the defaults but for the values the bytes still show by name.
void CheckUnreadableSettings(const QByteArray& bytes, qint64 run) {
    WriteFile(SettingsFilePath(), bytes, run);
    // No copy is kept from an earlier input: this one's is the first.
    QFile::remove(UnreadableSettingsCopyPath());
    const Start start = ReadAsAStartDoes();
    const bool zoomShown = bytes.contains(kRegZoomPercentage.toUtf8());
    const bool databaseShown = bytes.contains(kRegDatabasePath.toUtf8());
    if ((start.zoom != DisplayState::kDefaultZoomPercent && !zoomShown) ||
        (start.database != QStringLiteral("default folder") && !databaseShown))
        Finding("A start on unreadable settings took a value they do not show:", bytes);
    if (ReadFile(UnreadableSettingsCopyPath()) != bytes) Finding("The unreadable settings were not kept:", bytes);
    SettingsMap after;
    if (!ReadSettingsJson(ReadFile(SettingsFilePath()), after))
        Finding("The settings a start wrote over unreadable ones do not read:", ReadFile(SettingsFilePath()));
    TakeStartNotices();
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

    static qint64 run = 0;
    ++run;
    CheckRecentFileList(bytes, run);

    SettingsMap map;
    if (!ReadSettingsJson(bytes, map)) {
        CheckUnreadableSettings(bytes, run);
        return 0;
    }
    const QByteArray written = WriteSettingsJson(map);
    SettingsMap again;
    if (!ReadSettingsJson(written, again)) Finding("The settings written back do not read:", written);
    if (again != map) Finding("The settings written back read differently:", Describe(map) + "--\n" + Describe(again));

    // Each input's file gets a time of its own, long past.
    WriteFile(SettingsFilePath(), bytes, run);
    const Start start = ReadAsAStartDoes();
    if (start.zoom != DisplayState::kDefaultZoomPercent && map.value(kZoomPath).toLongLong() != start.zoom)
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
