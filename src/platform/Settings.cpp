#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QVariant>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/ReadFile.h"
#include "platform/SaveFile.h"

namespace {

using SettingsMap = QMap<QString, QVariant>;

// A settings path is the JSON file's keys joined with slashes. A key may hold a slash itself (or the
// percent sign that marks an escape), so each key is escaped on its own: the file comes back in the
// shape it had, and a key "a/b" beside a value "a" is not taken for a group of it.
QString EscapeKey(const QString& key) {
    QString escaped = key;
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return escaped;
}

QString UnescapeKey(const QString& escaped) {
    QString key = escaped;
    key.replace(QLatin1String("%2F"), QLatin1String("/"));
    key.replace(QLatin1String("%25"), QLatin1String("%"));
    return key;
}

// Registry keys are paths with backslashes; settings groups use slashes.
QString SettingsPath(const QString& key, const QString& valueName) {
    QStringList parts;
    for (const QString& part : key.split(QLatin1Char('\\'))) parts << EscapeKey(part);
    parts << EscapeKey(valueName);
    return parts.join(QLatin1Char('/'));
}

// Whether the JSON number is a whole number a qint64 holds exactly. The test comes before the cast: a
// double beyond the range of the type (1e19) has no qint64 to be cast to.
bool IsInt64(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    return d >= -kLimit && d < kLimit && std::trunc(d) == d;
}

// The file's top level has no prefix; below it a prefix may be empty, as a key "" names a group too.
void FlattenJson(const QJsonObject& object, const std::optional<QString>& prefix, SettingsMap& map) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = prefix ? *prefix + QLatin1Char('/') + EscapeKey(it.key()) : EscapeKey(it.key());
        const QJsonValue value = it.value();
        if (value.isObject()) {
            FlattenJson(value.toObject(), path, map);
        } else if (value.isString()) {
            map.insert(path, value.toString());
        } else if (value.isDouble()) {
            // Any other number stays a double: a value of another type, which a read replaces by its default.
            const double d = value.toDouble();
            if (IsInt64(d))
                map.insert(path, QVariant::fromValue<qint64>(static_cast<qint64>(d)));
            else
                map.insert(path, d);
        } else if (value.isBool()) {
            map.insert(path, value.toBool());
        } else {
            // Arrays and nulls are kept as raw JSON so that they survive a rewrite untouched.
            map.insert(path, QVariant::fromValue(value));
        }
    }
}

// An empty file is an empty set of settings; bytes that are no JSON object are no settings at all, and
// reason (when given) says where the reader stopped.
bool ReadJson(const QByteArray& bytes, SettingsMap& map, QString* reason) {
    if (bytes.trimmed().isEmpty()) return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (reason)
            *reason = error.error != QJsonParseError::NoError
                          ? QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                          : QStringLiteral("it holds no object of settings");
        return false;
    }
    FlattenJson(doc.object(), std::nullopt, map);
    return true;
}

QJsonValue ToJson(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return static_cast<double>(value.toLongLong());
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::Bool:
            return value.toBool();
        default:
            if (value.canConvert<QJsonValue>()) return value.value<QJsonValue>();
            return value.toString();
    }
}

void InsertPath(QJsonObject& root, const QStringList& parts, int index, const QJsonValue& value) {
    const QString key = UnescapeKey(parts[index]);
    if (index == parts.size() - 1) {
        root.insert(key, value);
        return;
    }
    QJsonObject child = root.value(key).toObject();
    InsertPath(child, parts, index + 1, value);
    root.insert(key, child);
}

QByteArray WriteJson(const SettingsMap& map) {
    QJsonObject root;
    for (auto it = map.begin(); it != map.end(); ++it)
        InsertPath(root, it.key().split(QLatin1Char('/')), 0, ToJson(it.value()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The messages of this run, each said once: on standard error at once, and kept for the window to show
// once it is up.
QSet<QString>& Told() {
    static QSet<QString> told;
    return told;
}

QStringList& PendingNotices() {
    static QStringList pending;
    return pending;
}

struct SettingsFile {
    // Nothing is to be written over the file this run: it is no regular file, it is too large to be the
    // program's, or it could not be kept aside.
    bool leaveAlone = false;
    SettingsMap map;
};

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A settings file the reader cannot take is kept byte for byte beside it before any setting is written
// over it: it holds the user's own values, often one slip of a hand edit away from reading.
bool KeepUnreadable(const QString& path, const QByteArray& bytes, const QString& reason) {
    const QString kept = UnreadableSettingsCopyPath();
    QByteArray already;
    const bool keptBefore = ReadWholeFile(kept, &already, nullptr, kMaxSettingsFileSize) && already == bytes;
    QString error;
    if (keptBefore || WriteFileAtomically(kept, bytes, &error)) {
        TellOnce(QStringLiteral("The settings file %1 could not be read (%2). It has been kept as %3, and "
                                "Quorvel starts with its default settings.")
                     .arg(Shown(path), reason, Shown(kept)));
        return true;
    }
    TellOnce(QStringLiteral("The settings file %1 could not be read (%2), nor kept aside (%3). Quorvel "
                            "starts with its default settings and leaves the file as it is.")
                 .arg(Shown(path), reason, error));
    return false;
}

SettingsFile ReadSettingsFile() {
    SettingsFile file;
    const QString path = SettingsFilePath();
    // No file yet (or a link to none, which the first write makes): the defaults, written as they are read.
    if (!QFileInfo::exists(path)) return file;
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, &bytes, &error, kMaxSettingsFileSize)) {
        TellOnce(error + QStringLiteral(" Quorvel starts with its default settings and leaves the file as it is."));
        file.leaveAlone = true;
        return file;
    }
    QString reason;
    if (ReadJson(bytes, file.map, &reason)) return file;
    file.map.clear();
    file.leaveAlone = !KeepUnreadable(path, bytes, reason);
    return file;
}

BOOL WriteValue(const QString& key, const QString& valueName, const QVariant& value) {
    SettingsFile file = ReadSettingsFile();
    if (file.leaveAlone) return FALSE;
    const QString path = SettingsPath(key, valueName);
    // A group of the same name (a file edited by hand) would hide the value written, and a value where
    // the path needs a group would hide the group: both go first.
    file.map.removeIf([&path](const auto& entry) {
        const QString& other = entry.key();
        return other == path || other.startsWith(path + u'/') || path.startsWith(other + u'/');
    });
    file.map.insert(path, value);
    const QString target = SettingsFilePath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Nothing is said of a value that cannot be written: the read gave the default, and the next read
    // tries again.
    return WriteFileAtomically(target, WriteJson(file.map), nullptr) ? TRUE : FALSE;
}

QVariant ReadValue(const QString& key, const QString& valueName) {
    return ReadSettingsFile().map.value(SettingsPath(key, valueName));
}

}  // namespace

QString SettingsFilePath() {
    const QByteArray dir = qgetenv("QUORVEL_SETTINGS_DIR");
    if (!dir.isEmpty()) return QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("Quorvel2.json"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Brindlecote/Quorvel2.json"));
}

QString DefaultDatabasePath() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ProgramData\\Brindlecote");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brindlecote");
#endif
}

int RegGetString(const QString& key, const QString& valueName, QString& out, const QString& defaultValue) {
    out = defaultValue;
    {
        const QVariant value = ReadValue(key, valueName);
        if (value.typeId() == QMetaType::QString) {
            // A stored string ends at its first null character, as a registry string read would.
            QString text = value.toString();
            const auto nul = text.indexOf(QChar(0));
            out = nul >= 0 ? text.left(nul) : text;
            return 1;
        }
    }
    return RegWriteString(key, valueName, defaultValue);
}

int RegGetDword(const QString& key, const QString& valueName, DWORD& out, DWORD defaultValue) {
    out = defaultValue;
    {
        const QVariant value = ReadValue(key, valueName);
        const auto type = value.typeId();
        if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt ||
            type == QMetaType::ULongLong) {
            const qint64 number = value.toLongLong();
            if (number >= 0 && number <= 0xFFFFFFFFLL) {
                out = static_cast<DWORD>(number);
                return 1;
            }
        }
        // A number that does not fit four bytes, like one that is no whole number, is a value that
        // cannot be read: it is replaced by the default, as a missing one is.
    }
    return RegWriteDword(key, valueName, defaultValue);
}

BOOL RegWriteString(const QString& key, const QString& valueName, const QString& value) {
    return WriteValue(key, valueName, value);
}

BOOL RegWriteDword(const QString& key, const QString& valueName, DWORD value) {
    return WriteValue(key, valueName, QVariant::fromValue<qint64>(value));
}

bool ReadSettingsJson(const QByteArray& bytes, QMap<QString, QVariant>& map) {
    return ReadJson(bytes, map, nullptr);
}

QByteArray WriteSettingsJson(const QMap<QString, QVariant>& map) {
    return WriteJson(map);
}

QString UnreadableSettingsCopyPath() {
    return SettingsFilePath() + QStringLiteral(".unreadable");
}

void TellOnce(const QString& message) {
    if (Told().contains(message)) return;
    Told().insert(message);
    std::fprintf(stderr, "Quorvel: %s\n", qUtf8Printable(message));
    PendingNotices().push_back(message);
}

QStringList TakeStartNotices() {
    return std::exchange(PendingNotices(), {});
}
