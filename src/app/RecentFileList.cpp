#include "app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "app/CommandLine.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/Settings.h"
#include "platform/SharedFile.h"

namespace {

// The list is an INI profile, as older versions wrote it: section "Recent File List" (written with its
// spaces escaped), values "File1" onwards, each a quoted string.
const QString kSection = QStringLiteral("Recent File List");
const QByteArray kSectionLine = QByteArrayLiteral("[Recent%20File%20List]");
// What an editor on another system may put before the first line when it saves the file as UTF-8.
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray WithoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
}

// Each entry is a path the user gave: a file's, never a resource of the program.
QString Normalised(const QString& path) {
    return UserFilePath(path);
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A section or key name: %XX and %UXXXX stand for the characters they number.
QString UnescapedName(const QString& text) {
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool wide = i + 1 < text.size() && text[i + 1] == u'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype from = i + (wide ? 2 : 1);
        bool ok = text[i] == u'%' && from + digits <= text.size();
        const uint code = ok ? QStringView(text).mid(from, digits).toUInt(&ok, 16) : 0;
        if (!ok) {
            name += text[i];
            continue;
        }
        name += QChar(static_cast<char16_t>(code));
        i = from + digits - 1;
    }
    return name;
}

// A value as the profile's writer escapes it: quoted stretches, backslash escapes (\\ \" \n, \xHHHH and
// octal), a semicolon outside quotes starting a comment, spaces outside quotes dropped at either end.
QString UnescapedValue(const QString& text) {
    QString value;
    bool quoted = false;
    qsizetype keepTo = 0;  // the value's length up to its last character that is no unquoted space
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            keepTo = value.size();
            continue;
        }
        if (c == u';' && !quoted) break;
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar e = text[++i];
            uint code = 0;
            if (e == u'x') {
                while (i + 1 < text.size() && IsHexDigit(text[i + 1]) && code <= 0xFFF)
                    code = code * 16 + static_cast<uint>(QStringView(text).mid(++i, 1).toUInt(nullptr, 16));
                value += QChar(static_cast<char16_t>(code));
            } else if (e >= u'0' && e <= u'7') {
                code = e.unicode() - u'0';
                while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'7' && code <= 0xFFF)
                    code = code * 8 + (text[++i].unicode() - u'0');
                value += QChar(static_cast<char16_t>(code));
            } else {
                static const QString kFrom = QStringLiteral("abfnrtv");
                static const QString kTo = QStringLiteral("\a\b\f\n\r\t\v");
                const auto at = kFrom.indexOf(e);
                value += at >= 0 ? kTo[at] : e;
            }
            keepTo = value.size();
            continue;
        }
        if (c == u' ' && !quoted && value.size() == 0) continue;
        value += c;
        if (quoted || c != u' ') keepTo = value.size();
    }
    value.truncate(keepTo);
    // The profile's writer doubles a leading @, which would otherwise mark a value of another type.
    if (value.startsWith(QStringLiteral("@@"))) value.remove(0, 1);
    return value;
}

// The section a line opens, or nothing for any other line.
std::optional<QString> SectionHeader(QStringView line) {
    if (!line.startsWith(u'[')) return std::nullopt;
    const auto close = line.indexOf(u']');
    return UnescapedName(line.mid(1, close < 0 ? -1 : close - 1).toString());
}

QByteArray EscapedValue(const QString& path) {
    const QString text = path.startsWith(u'@') ? u'@' + path : path;
    QString out = QStringLiteral("\"");
    bool escapeHexDigit = false;
    for (const QChar c : text) {
        // A character after \x must not read as more of its number.
        if (escapeHexDigit && IsHexDigit(c)) {
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
            continue;
        }
        escapeHexDigit = false;
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
            escapeHexDigit = true;
        } else {
            out += c;
        }
    }
    return FileNameBytes(out + u'"');
}

}  // namespace

RecentFileList::RecentFileList(int size) : m_MaxSize(size) {}

void RecentFileList::Apply(const Change& change, QStringList& files, int maxSize) {
    files.removeAll(change.file);
    if (!change.add) return;
    files.prepend(change.file);
    while (files.size() > maxSize) files.removeLast();
}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty() || m_MaxSize <= 0) return;
    m_Changes.push_back({true, Normalised(path)});
    Apply(m_Changes.back(), m_Files, m_MaxSize);
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= m_Files.size()) return;
    m_Changes.push_back({false, m_Files[index]});
    Apply(m_Changes.back(), m_Files, m_MaxSize);
}

QString RecentFileList::MenuText(int index) const {
    if (index < 0 || index >= m_Files.size()) return {};
    // An ampersand in a path would otherwise turn the next letter into the mnemonic.
    QString shown = QDir::toNativeSeparators(ShownFileName(m_Files[index]));
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString RecentFileList::ProfilePath() {
    return QFileInfo(SettingsFilePath()).dir().filePath(QStringLiteral("Quorvel.ini"));
}

QStringList RecentFileList::ParseProfile(const QByteArray& bytes, int maxSize) {
    QString section;
    QStringList entries(maxSize);
    // A path is bytes: a name in another encoding comes back from the file, and goes back to it, unchanged.
    const QString text = FileNameFromBytes(WithoutByteOrderMark(bytes));
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (const std::optional<QString> header = SectionHeader(line)) {
            section = *header;
            continue;
        }
        const auto equals = line.indexOf(u'=');
        if (section != kSection || equals < 0) continue;
        const QString key = UnescapedName(line.left(equals).trimmed().toString());
        bool ok = false;
        const int number = key.startsWith(QStringLiteral("File")) ? key.mid(4).toInt(&ok) : 0;
        // A name is the bytes it stands for: a quote or an escape between two bytes that are no UTF-8 on
        // their own can leave them side by side as a character, and the entry is the file those bytes name.
        if (ok && number >= 1 && number <= maxSize && QString::number(number) == key.mid(4))
            entries[number - 1] = FileNameFromBytes(FileNameBytes(UnescapedValue(line.mid(equals + 1).toString())));
    }
    QStringList files;
    for (const QString& file : entries)
        if (!file.isEmpty() && !files.contains(file)) files.push_back(file);
    return files;
}

QByteArray RecentFileList::ProfileBytes(const QStringList& files, const QByteArray& before) {
    // What else the profile held (another section, a comment) stays as it was; the list goes last.
    // An editor's byte order mark stays where it was, and does not hide the header behind it.
    QByteArray bytes = before.startsWith(kByteOrderMark) ? kByteOrderMark : QByteArray();
    QList<QByteArray> lines = WithoutByteOrderMark(before).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    bool inList = false;
    for (const QByteArray& line : lines) {
        if (const std::optional<QString> header = SectionHeader(QString::fromUtf8(line).trimmed()))
            inList = *header == kSection;
        if (!inList) bytes += line + '\n';
    }
    bytes += kSectionLine + '\n';
    for (qsizetype i = 0; i < files.size(); ++i)
        bytes += "File" + QByteArray::number(i + 1) + '=' + EscapedValue(files[i]) + '\n';
    return bytes;
}

void RecentFileList::ReadList() {
    m_Files.clear();
    const QString path = ProfilePath();
    if (!FileExists(path)) return;
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, &bytes, &error, kMaxSettingsFileSize)) {
        // Nor is the file written over in this run: the user may have put there what the program cannot read.
        m_LeaveAlone = true;
        TellOnce(error + QStringLiteral(" Quorvel starts with no recent files and leaves the file as it is."));
        return;
    }
    m_Files = ListedFiles(bytes, m_MaxSize);
}

QStringList RecentFileList::ListedFiles(const QByteArray& bytes, int maxSize) {
    QStringList files;
    for (const QString& file : ParseProfile(bytes, maxSize)) {
        const QString normalised = Normalised(file);
        if (!files.contains(normalised)) files.push_back(normalised);
    }
    return files;
}

void RecentFileList::Refresh() {
    if (m_LeaveAlone) return;
    const QString path = ProfilePath();
    QStringList files;
    if (FileExists(path)) {
        QByteArray bytes;
        if (!ReadWholeFile(path, &bytes, nullptr, kMaxSettingsFileSize)) return;
        files = ListedFiles(bytes, m_MaxSize);
    }
    for (const Change& change : m_Changes) Apply(change, files, m_MaxSize);
    m_Files = files;
}

void RecentFileList::WriteList() {
    if (m_LeaveAlone) return;
    QStringList merged;
    QString error;
    const bool written = UpdateSharedFile(
        ProfilePath(), kMaxSettingsFileSize,
        [this, &merged](const std::optional<QByteArray>& now, QByteArray* out, QString*) {
            // The list as other runs left it, with this run's changes made again on top.
            if (now) merged = ListedFiles(*now, m_MaxSize);
            for (const Change& change : m_Changes) Apply(change, merged, m_MaxSize);
            *out = ProfileBytes(merged, now.value_or(QByteArray()));
            return true;
        },
        &error);
    if (!written) {
        TellOnce(QStringLiteral("Unable to write the recent-file list %1").arg(error));
        return;
    }
    m_Files = merged;
    m_Changes.clear();
}
