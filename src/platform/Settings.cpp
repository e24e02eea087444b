#include "platform/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/SaveFile.h"

namespace {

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
void FlattenJson(const QJsonObject& object, const std::optional<QString>& prefix, QSettings::SettingsMap& map) {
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

bool ReadJson(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty()) return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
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

bool WriteJson(QIODevice& device, const QSettings::SettingsMap& map) {
    QJsonObject root;
    for (auto it = map.begin(); it != map.end(); ++it)
        InsertPath(root, it.key().split(QLatin1Char('/')), 0, ToJson(it.value()));
    // A settings file cut short by a full disk would lose every setting at the next start.
    return WriteWholeDevice(device, QJsonDocument(root).toJson(QJsonDocument::Indented), nullptr);
}

QSettings::Format JsonFormat() {
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), ReadJson, WriteJson);
    return format;
}

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(SettingsFilePath(), JsonFormat());
}

BOOL WriteValue(const QString& key, const QString& valueName, const QVariant& value) {
    auto settings = OpenSettings();
    if (!settings->isWritable()) return FALSE;
    const QString path = SettingsPath(key, valueName);
    // A group of the same name (a file edited by hand) would hide the value written: it goes first.
    settings->remove(path);
    settings->setValue(path, value);
    settings->sync();
    return settings->status() == QSettings::NoError ? TRUE : FALSE;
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
        auto settings = OpenSettings();
        const QVariant value = settings->value(SettingsPath(key, valueName));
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
        auto settings = OpenSettings();
        const QVariant value = settings->value(SettingsPath(key, valueName));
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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadJson(buffer, map);
}

QByteArray WriteSettingsJson(const QMap<QString, QVariant>& map) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteJson(buffer, map);
    return buffer.data();
}
