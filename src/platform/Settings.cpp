#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <memory>

#include "platform/SaveFile.h"

namespace {

// Registry keys are paths with backslashes; settings groups use slashes.
QString SettingsPath(const QString& key, const QString& valueName) {
    QString path = key;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + valueName;
}

void FlattenJson(const QJsonObject& object, const QString& prefix, QSettings::SettingsMap& map) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('/') + it.key();
        const QJsonValue value = it.value();
        if (value.isObject()) {
            FlattenJson(value.toObject(), path, map);
        } else if (value.isString()) {
            map.insert(path, value.toString());
        } else if (value.isDouble()) {
            const double d = value.toDouble();
            const auto asInt = static_cast<qint64>(d);
            if (static_cast<double>(asInt) == d)
                map.insert(path, QVariant::fromValue<qint64>(asInt));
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
    FlattenJson(doc.object(), QString(), map);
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
    if (index == parts.size() - 1) {
        root.insert(parts[index], value);
        return;
    }
    QJsonObject child = root.value(parts[index]).toObject();
    InsertPath(child, parts, index + 1, value);
    root.insert(parts[index], child);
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
            // A number that does not fit four bytes is a value that cannot be read: keep the default.
            if (number >= 0 && number <= 0xFFFFFFFFLL) out = static_cast<DWORD>(number);
            return 1;
        }
    }
    return RegWriteDword(key, valueName, defaultValue);
}

BOOL RegWriteString(const QString& key, const QString& valueName, const QString& value) {
    auto settings = OpenSettings();
    if (!settings->isWritable()) return FALSE;
    settings->setValue(SettingsPath(key, valueName), value);
    settings->sync();
    return settings->status() == QSettings::NoError ? TRUE : FALSE;
}

BOOL RegWriteDword(const QString& key, const QString& valueName, DWORD value) {
    auto settings = OpenSettings();
    if (!settings->isWritable()) return FALSE;
    settings->setValue(SettingsPath(key, valueName), QVariant::fromValue<qint64>(value));
    settings->sync();
    return settings->status() == QSettings::NoError ? TRUE : FALSE;
}
