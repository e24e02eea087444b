#include "platform/Settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/SharedFile.h"
#include "platform/UserFolders.h"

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
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        if (reason)
            *reason = error.error != QJsonParseError::NoError
                          ? QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                          : QStringLiteral("it holds no object of settings");
        return false;
    }
    FlattenJson(json.object(), std::nullopt, map);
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

// The settings' groups as a tree, built once from the flat map: building the JSON objects from the
// bottom up copies each once, where inserting path by path would copy a group for every value in it.
struct JsonNode {
    std::map<QString, std::unique_ptr<JsonNode>> children;
    QJsonValue value;
};

QJsonValue ToJsonTree(const JsonNode& node) {
    // A group wins over a value of the same name: in the map's order the value comes first, and the
    // group was written over it.
    if (node.children.empty()) return node.value;
    QJsonObject object;
    for (const auto& [key, child] : node.children) object.insert(UnescapeKey(key), ToJsonTree(*child));
    return object;
}

QJsonDocument JsonOf(const SettingsMap& map) {
    JsonNode root;
    for (auto it = map.begin(); it != map.end(); ++it) {
        JsonNode* node = &root;
        for (const QString& part : it.key().split(QLatin1Char('/'))) {
            std::unique_ptr<JsonNode>& child = node->children[part];
            if (!child) child = std::make_unique<JsonNode>();
            node = child.get();
        }
        node->children.clear();
        node->value = ToJson(it.value());
    }
    return QJsonDocument(ToJsonTree(root).toObject());
}

QByteArray WriteJson(const SettingsMap& map) {
    return JsonOf(map).toJson(QJsonDocument::Indented);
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

// A value this run wrote, not yet in the file. A default written because the value was missing or of
// another type yields to a value of the right type that another run (or a hand edit) put there meanwhile.
struct PendingValue {
    QVariant value;
    bool onlyIfMissing = false;
};

// The settings as this run holds them: read from the file once, at the first value asked for, and answered
// from here. The file is shared with every other run and with the user's editor, so a write never puts this
// memory back whole: it reads the file as it is then and sets only the values this run changed.
struct SettingsStore {
    bool loaded = false;
    // The file the memory was read from: a test that points the settings elsewhere starts afresh.
    QString path;
    // Nothing is to be written over the file this run: it is no regular file, it is too large to be the
    // program's, or it could not be kept aside.
    bool leaveAlone = false;
    // The settings grew past what the reader takes, and the user was told so.
    bool toldTooLarge = false;
    SettingsMap map;
    // The values this run changed since its last write that reached the file, in the order the run made
    // them, each path once (its last change): a write applies them in that order, so that of two changes
    // that touch one another (a value and a group of the same name in a hand-edited file) the later wins.
    std::vector<std::pair<QString, PendingValue>> pending;
};

// Puts a change after every other waiting change, in place of any earlier change of the same value.
void AddPending(SettingsStore& store, const QString& path, const PendingValue& change) {
    std::erase_if(store.pending, [&path](const auto& waiting) { return waiting.first == path; });
    store.pending.emplace_back(path, change);
}

BOOL WritePending(SettingsStore& store);

SettingsStore& Store() {
    static SettingsStore store;
    return store;
}

int& FileReads() {
    static int reads = 0;
    return reads;
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The name the index-th copy of an unreadable settings file is kept under: the first plain, the later
// ones numbered, so that no copy ever takes another's place.
QString KeptCopyPath(const QString& settings, int index) {
    const QString first = settings + QStringLiteral(".unreadable");
    return index == 0 ? first : first + QLatin1Char('.') + QString::number(index);
}

// What a file the reader refuses still shows of the program's own values: the names kept, in the order
// looked for, and for each name the file gives differing values, which one was kept; and the names the
// file shows with no value that reads, which start with their defaults.
struct Salvaged {
    SettingsMap values;
    QStringList names;
    QStringList choices;
    QStringList lost;
};

// The program's own values that a file the reader refuses still shows: each value name of the key with a
// string or a whole number after its colon, as the file was written, ahead of a comma, a brace, the next
// name, the end of its line or the end of the file. A slip of a hand edit (a trailing comma, a lost quote
// elsewhere, a stray character on the line after the last value) should not cost the user the database
// folder, and so the player database. A name found more than once (the program's group and a group of the
// user's own, say) keeps its value when every copy that reads gives the same; where they differ the first
// in the file is kept, as it is the one the reader comes to first, and the choice is said. A name the file
// shows with no value that reads so (a number run into the damage on its own line) is lost, and said.
Salvaged SalvageValues(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    Salvaged salvaged;
    for (const QString& name : kRegValueNames) {
        const QString quoted = QRegularExpression::escape(name);
        const QRegularExpression pair(
            QStringLiteral(R"re("%1"\s*:\s*("(?:[^"\\\x00-\x1f]|\\.)*"|\d+)(?=[ \t]*[\r\n]|\s*(?:[,}"]|$)))re")
                .arg(quoted));
        std::optional<QVariant> kept;
        QString keptToken;
        int copies = 0;
        bool differ = false;
        for (QRegularExpressionMatchIterator matches = pair.globalMatch(text); matches.hasNext();) {
            const QString token = matches.next().captured(1);
            // The token is JSON of its own: read as the one element of an array, its escapes are undone as
            // the reader undoes them.
            const QJsonDocument element = QJsonDocument::fromJson((u'[' + token + u']').toUtf8());
            if (!element.isArray() || element.array().size() != 1) continue;
            const QJsonValue value = element.array().first();
            QVariant read;
            if (value.isString())
                read = value.toString();
            else if (value.isDouble() && IsInt64(value.toDouble()))
                read = QVariant::fromValue<qint64>(static_cast<qint64>(value.toDouble()));
            else
                continue;
            ++copies;
            if (!kept) {
                kept = read;
                keptToken = token;
            } else if (read != *kept) {
                differ = true;
            }
        }
        if (!kept) {
            if (text.contains(QRegularExpression(QStringLiteral(R"re("%1"\s*:)re").arg(quoted))))
                salvaged.lost.push_back(name);
            continue;
        }
        salvaged.values.insert(SettingsPath(kRegistryKey, name), *kept);
        salvaged.names.push_back(name);
        if (differ)
            salvaged.choices.push_back(
                QStringLiteral("It names %1 %2 times with different values: Quorvel keeps the first, %3.")
                    .arg(name)
                    .arg(copies)
                    .arg(keptToken));
    }
    return salvaged;
}

// Keeps the bytes beside the settings file under the name of the first copy that holds them, or else of the
// first free copy. A copy of the same bytes is there already when a start before could not write its defaults,
// or when another run started on the same file kept it first: runs started together each choose the first free
// name, and all but the first find it taken by the time they make their copy, by that run's copy of these very
// bytes, which stands for theirs. False, with the reason, when no copy could be made.
bool KeepCopy(const QString& path, const QByteArray& bytes, QString* kept, QString* error) {
    for (int index = 0;;) {
        const QString candidate = KeptCopyPath(path, index);
        if (FileExists(candidate) || IsLink(candidate)) {
            QByteArray already;
            if (ReadWholeFile(candidate, &already, nullptr, kMaxSettingsFileSize) && already == bytes) {
                *kept = candidate;
                return true;
            }
            ++index;
            continue;
        }
        if (WriteNewFileAtomically(candidate, bytes, error)) {
            *kept = candidate;
            return true;
        }
        // Taken meanwhile: looked at again, as a copy found there.
        if (!FileExists(candidate) && !IsLink(candidate)) return false;
    }
}

// Says what became of a file the reader refused, then the values it names without one that reads, and then
// which copy of each value it names differently more than once was taken.
void TellKept(QString told, const Salvaged& salvaged) {
    if (salvaged.lost.size() == 1)
        told +=
            QStringLiteral(" The value of %1 could not be read, and starts with its default.").arg(salvaged.lost[0]);
    else if (!salvaged.lost.isEmpty())
        told += QStringLiteral(" The values of %1 could not be read, and start with their defaults.")
                    .arg(salvaged.lost.join(QStringLiteral(", ")));
    for (const QString& choice : salvaged.choices) told += u' ' + choice;
    TellOnce(told);
}

// A settings file the reader cannot take is kept byte for byte beside it before any setting is written
// over it: it holds the user's own values, often one slip of a hand edit away from reading. Each slip
// gets a copy of its own, made once whichever run comes to it first; every run started on it says so.
bool KeepUnreadable(const QString& path, const QByteArray& bytes, const QString& reason, const Salvaged& salvaged) {
    QString kept;
    QString error;
    if (KeepCopy(path, bytes, &kept, &error)) {
        if (salvaged.names.isEmpty()) {
            TellKept(QStringLiteral("The settings file %1 could not be read (%2). It has been kept as %3, and "
                                    "Quorvel starts with its default settings.")
                         .arg(Shown(path), reason, Shown(kept)),
                     salvaged);
        } else {
            QString told = QStringLiteral(
                               "The settings file %1 could not be read (%2). It has been kept as %3, and "
                               "Quorvel keeps the values it could still read in it (%4) and starts with the "
                               "defaults for the rest.")
                               .arg(Shown(path), reason, Shown(kept), salvaged.names.join(QStringLiteral(", ")));
            TellKept(told, salvaged);
        }
        return true;
    }
    // The run still takes what the file shows, for itself alone: a file that cannot be kept aside is not
    // written over, but a slip still does not move this run's bowlers to the default database.
    if (salvaged.names.isEmpty()) {
        TellKept(QStringLiteral("The settings file %1 could not be read (%2), nor kept aside (%3). Quorvel "
                                "starts with its default settings and leaves the file as it is.")
                     .arg(Shown(path), reason, error),
                 salvaged);
    } else {
        QString told = QStringLiteral(
                           "The settings file %1 could not be read (%2), nor kept aside (%3). Quorvel keeps the "
                           "values it could still read in it (%4) for this run, starts with the defaults for the "
                           "rest and leaves the file as it is.")
                           .arg(Shown(path), reason, error, salvaged.names.join(QStringLiteral(", ")));
        TellKept(told, salvaged);
    }
    return false;
}

SettingsStore ReadSettingsFile(const QString& path) {
    SettingsStore file;
    file.loaded = true;
    file.path = path;
    // No file yet (or a link to none, which the first write makes): the defaults, written as they are read.
    if (!FileExists(path)) return file;
    QByteArray bytes;
    QString error;
    ++FileReads();
    if (!ReadWholeFile(path, &bytes, &error, kMaxSettingsFileSize)) {
        TellOnce(error + QStringLiteral(" Quorvel starts with its default settings and leaves the file as it is."));
        file.leaveAlone = true;
        return file;
    }
    QString reason;
    if (ReadJson(bytes, file.map, &reason)) return file;
    const Salvaged salvaged = SalvageValues(bytes);
    file.map.clear();
    file.leaveAlone = !KeepUnreadable(path, bytes, reason, salvaged);
    file.map = salvaged.values;
    if (file.leaveAlone) return file;
    // What the file still shows is this run's to keep: written at once in place of the file kept aside, so
    // that the next start finds it too. A value of the right type that another run writes first wins.
    for (auto it = file.map.cbegin(); it != file.map.cend(); ++it) AddPending(file, it.key(), {it.value(), true});
    return file;
}

SettingsStore& LoadedStore() {
    SettingsStore& store = Store();
    const QString path = SettingsFilePath();
    if (!store.loaded || store.path != path) {
        store = ReadSettingsFile(path);
        if (!store.pending.empty()) WritePending(store);
    }
    return store;
}

// The bytes the settings are written as: indented for the user who reads them, compact when indented
// they would pass what the reader takes. Empty when even that is too much.
QByteArray FileBytes(const SettingsMap& map) {
    const QJsonDocument json = JsonOf(map);
    QByteArray bytes = json.toJson(QJsonDocument::Indented);
    if (bytes.size() <= kMaxSettingsFileSize) return bytes;
    bytes = json.toJson(QJsonDocument::Compact);
    return bytes.size() <= kMaxSettingsFileSize ? bytes : QByteArray();
}

// The value as a DWORD: a whole number from 0 to 0xFFFFFFFF, or nothing.
std::optional<DWORD> DwordOf(const QVariant& value) {
    const auto type = value.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int && type != QMetaType::UInt &&
        type != QMetaType::ULongLong)
        return std::nullopt;
    const qint64 number = value.toLongLong();
    if (number < 0 || number > 0xFFFFFFFFLL) return std::nullopt;
    return static_cast<DWORD>(number);
}

// Sets the value at the path. A group of the same name (a file edited by hand) would hide the value, and a
// value where the path needs a group would hide the group: both go first.
void SetValue(SettingsMap& map, const QString& path, const QVariant& value) {
    map.removeIf([&path](const auto& entry) {
        const QString& other = entry.key();
        return other == path || other.startsWith(path + u'/') || path.startsWith(other + u'/');
    });
    map.insert(path, value);
}

// Whether a read of the value there would take it, as a read of the kind of `like` does: a string, or a
// whole number a DWORD holds.
bool ReadsAs(const QVariant& there, const QVariant& like) {
    if (like.typeId() == QMetaType::QString) return there.typeId() == QMetaType::QString;
    return DwordOf(there).has_value();
}

// The file as it is now, with this run's changes on it; false, with the reason, when it cannot be written.
bool MergeSettings(SettingsStore& store, const std::optional<QByteArray>& now, SettingsMap& merged, QString* reason) {
    merged.clear();
    QString unreadable;
    if (now && !ReadJson(*now, merged, &unreadable)) {
        // Broken by a hand edit while this run was open: kept aside as a start keeps it, with what it
        // still shows.
        const Salvaged salvaged = SalvageValues(*now);
        merged = salvaged.values;
        if (!KeepUnreadable(store.path, *now, unreadable, salvaged)) {
            *reason = unreadable;
            return false;
        }
    }
    for (const auto& [path, change] : store.pending) {
        const auto there = merged.constFind(path);
        if (change.onlyIfMissing && there != merged.cend() && ReadsAs(*there, change.value)) continue;
        SetValue(merged, path, change.value);
    }
    return true;
}

// Writes this run's pending values into the file as it is now, under the file's lock.
BOOL WritePending(SettingsStore& store) {
    SettingsMap merged;
    bool tooLarge = false;
    QString error;
    const bool written = UpdateSharedFile(
        store.path, kMaxSettingsFileSize,
        [&](const std::optional<QByteArray>& now, QByteArray* out, QString* reason) {
            if (!MergeSettings(store, now, merged, reason)) return false;
            *out = FileBytes(merged);
            tooLarge = out->isEmpty();
            if (tooLarge) *reason = QStringLiteral("too large");
            return !tooLarge;
        },
        &error);
    if (tooLarge && !std::exchange(store.toldTooLarge, true)) {
        // The reader would refuse such a file at the next start: the file it can read stays.
        TellOnce(QStringLiteral("The settings no longer fit in %1 (a settings file holds at most %2 bytes). "
                                "The file is left as it is, and this run's changes are not kept.")
                     .arg(Shown(store.path))
                     .arg(kMaxSettingsFileSize));
    }
    // A change that cannot be written is said, as the recent-file list's is: the run goes on with it in
    // memory, and it stays waiting for the run's next write of the settings.
    if (!written && !tooLarge) {
        if (!error.endsWith(u'.')) error += u'.';
        TellOnce(QStringLiteral("Unable to write the settings file %1 This run's changes of the settings are "
                                "tried again at its next change, and are lost if it ends first.")
                     .arg(error));
    }
    if (!written) return FALSE;
    store.map = std::move(merged);
    store.pending.clear();
    return TRUE;
}

BOOL WriteValue(const QString& key, const QString& valueName, const QVariant& value, bool onlyIfMissing) {
    SettingsStore& store = LoadedStore();
    const QString path = SettingsPath(key, valueName);
    // A change is written even where it sets back what this run read: another run may have written its own
    // value since, and the user's last choice is this one.
    SetValue(store.map, path, value);
    AddPending(store, path, {value, onlyIfMissing});
    if (store.leaveAlone) return FALSE;
    return WritePending(store);
}

QVariant ReadValue(const QString& key, const QString& valueName) {
    return LoadedStore().map.value(SettingsPath(key, valueName));
}

}  // namespace

QString SettingsFilePath() {
    const QByteArray dir = qgetenv("QUORVEL_SETTINGS_DIR");
    if (!dir.isEmpty()) return QDir(FileNameFromBytes(dir)).filePath(QStringLiteral("Quorvel2.json"));
    return ConfigFolder() + QStringLiteral("/Brindlecote/Quorvel2.json");
}

QString DefaultDatabasePath() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ProgramData\\Brindlecote");
#else
    return DataFolder() + QStringLiteral("/Brindlecote");
#endif
}

bool RegFindString(const QString& key, const QString& valueName, QString& out) {
    const QVariant value = ReadValue(key, valueName);
    if (value.typeId() != QMetaType::QString) return false;
    // A stored string ends at its first null character, as a registry string read would.
    QString text = value.toString();
    const auto nul = text.indexOf(QChar(0));
    out = nul >= 0 ? text.left(nul) : text;
    return true;
}

int RegGetString(const QString& key, const QString& valueName, QString& out, const QString& defaultValue) {
    out = defaultValue;
    if (RegFindString(key, valueName, out)) return 1;
    return WriteValue(key, valueName, defaultValue, true);
}

int RegGetDword(const QString& key, const QString& valueName, DWORD& out, DWORD defaultValue) {
    out = defaultValue;
    if (const std::optional<DWORD> number = DwordOf(ReadValue(key, valueName))) {
        out = *number;
        return 1;
    }
    // A number that does not fit four bytes, like one that is no whole number, is a value that cannot be
    // read: it is replaced by the default, as a missing one is.
    return WriteValue(key, valueName, QVariant::fromValue<qint64>(defaultValue), true);
}

bool IsWholeFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    return folder.startsWith(u'/');
#else
    return QDir::isAbsolutePath(folder);
#endif
}

bool RegMakeFolderWhole(const QString& key, const QString& valueName, const QString& named, QString& folder) {
    if (IsWholeFolder(folder)) return false;
    const QString given = folder;
    const QString home = HomeFolder();
#ifdef Q_OS_UNIX
    if (!home.startsWith(u'/')) {
        // A relative home folder would only make the folder longer, and no more whole.
        TellOnce(QStringLiteral("The settings file %1 names %2 as \"%3\", a relative path, and the home folder, "
                                "\"%4\", is relative too: Quorvel cannot make it a whole path, and uses it as it "
                                "stands, from the folder it was started in.")
                     .arg(Shown(SettingsFilePath()), named, given, home));
        return false;
    }
#endif
    folder = QDir::cleanPath(home + u'/' + given);
    TellOnce(QStringLiteral("The settings file %1 names %2 as \"%3\", a relative path: Quorvel takes it from the "
                            "home folder, as %4, and writes it so.")
                 .arg(Shown(SettingsFilePath()), named, given, Shown(folder)));
    RegWriteString(key, valueName, folder);
    return true;
}

BOOL RegWriteString(const QString& key, const QString& valueName, const QString& value) {
    return WriteValue(key, valueName, value, false);
}

BOOL RegWriteDword(const QString& key, const QString& valueName, DWORD value) {
    return WriteValue(key, valueName, QVariant::fromValue<qint64>(value), false);
}

bool ReadSettingsJson(const QByteArray& bytes, QMap<QString, QVariant>& map) {
    return ReadJson(bytes, map, nullptr);
}

QByteArray WriteSettingsJson(const QMap<QString, QVariant>& map) {
    return WriteJson(map);
}

QString UnreadableSettingsCopyPath(int index) {
    return KeptCopyPath(SettingsFilePath(), index);
}

void ReloadSettings() {
    Store() = SettingsStore{};
}

int SettingsFileReads() {
    return FileReads();
}

void TellOnce(const QString& message) {
    if (Told().contains(message)) return;
    Told().insert(message);
    std::fprintf(stderr, "Quorvel: %s\n", TextBytes(message).constData());
    PendingNotices().push_back(message);
}

QStringList TakeStartNotices() {
    return std::exchange(PendingNotices(), {});
}
