#include "platform/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr char16_t kEscapeBase = 0xDC00;  // a byte b that is no UTF-8 stands as U+DC00 + b
constexpr char16_t kEscapeFirst = 0xDC80;
constexpr char16_t kEscapeLast = 0xDCFF;

// The length of the valid UTF-8 sequence at `at`, and its code point; 0 when the byte there starts none
// (a stray continuation byte, an overlong form, a surrogate, a code point beyond U+10FFFF, or a cut end).
int Utf8Sequence(const QByteArray& bytes, qsizetype at, char32_t& code) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least || surrogate || code > 0x10FFFF) return 0;
    return length;
}
#endif

}  // namespace

QString FileNameFromBytes(const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = Utf8Sequence(bytes, at, code);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        // By hand: QString::fromUcs4 would take a leading U+FEFF for a byte order mark and drop it.
        if (QChar::requiresSurrogates(code)) {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        } else {
            name += QChar(static_cast<char16_t>(code));
        }
        at += length;
    }
    return name;
#else
    return QFile::decodeName(bytes);
#endif
}

QByteArray FileNameBytes(const QString& name) {
#ifdef Q_OS_UNIX
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plainFrom = 0;
    // Runs of ordinary characters go through Qt's encoder whole; an escaped byte is put back as itself.
    const auto flush = [&](qsizetype to) {
        if (to > plainFrom) bytes += QStringView(name).mid(plainFrom, to - plainFrom).toUtf8();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool pairedLow = i > 0 && name[i - 1].isHighSurrogate();
        if (unit < kEscapeFirst || unit > kEscapeLast || pairedLow) continue;
        flush(i);
        bytes += static_cast<char>(unit - kEscapeBase);
        plainFrom = i + 1;
    }
    flush(name.size());
    return bytes;
#else
    return QFile::encodeName(name);
#endif
}

QByteArray TextBytes(const QString& text) {
    return FileNameBytes(text);
}

QString ShownFileName(const QString& name) {
    return QFile::decodeName(FileNameBytes(name));
}

bool FileExists(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return !path.isEmpty() && ::stat(FileNameBytes(path).constData(), &info) == 0;
#else
    return QFileInfo::exists(path);
#endif
}

bool IsLink(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return !path.isEmpty() && ::lstat(FileNameBytes(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
#else
    return QFileInfo(path).isSymLink();
#endif
}

bool FileIsWritable(const QString& path) {
#ifdef Q_OS_UNIX
    return !path.isEmpty() && ::access(FileNameBytes(path).constData(), W_OK) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

#ifdef Q_OS_UNIX
namespace {

// What the path names after its links, asked with the name's own bytes; false when it names nothing.
bool Stat(const QString& path, struct stat& info) {
    return !path.isEmpty() && ::stat(FileNameBytes(path).constData(), &info) == 0;
}

}  // namespace
#endif

bool IsFolder(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return Stat(path, info) && S_ISDIR(info.st_mode);
#else
    return QFileInfo(path).isDir();
#endif
}

bool IsRegularFile(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return Stat(path, info) && S_ISREG(info.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

bool MakeFolder(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray bytes = FileNameBytes(path);
    if (bytes.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    // From the top down: each folder made, or found made by another run meanwhile.
    for (qsizetype at = bytes.indexOf('/', 1);; at = bytes.indexOf('/', at + 1)) {
        const QByteArray part = at < 0 ? bytes : bytes.left(at);
        if (!part.endsWith('/') && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) {
            // A folder that cannot be made where one already stands (a read-only parent) is no failure.
            const int made = errno;
            struct stat info {};
            if (::stat(part.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                errno = made;
                return false;
            }
        }
        if (at < 0) break;
    }
    struct stat info {};
    if (::stat(bytes.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
#else
    return QDir().mkpath(path);
#endif
}

QString CurrentFolder() {
#ifdef Q_OS_UNIX
    QByteArray folder(PATH_MAX, '\0');
    if (::getcwd(folder.data(), static_cast<size_t>(folder.size())) == nullptr) return QDir::currentPath();
    return FileNameFromBytes(QByteArray(folder.constData()));
#else
    return QDir::currentPath();
#endif
}

QString CanonicalPath(const QString& path) {
#ifdef Q_OS_UNIX
    if (path.isEmpty()) return {};
    char* resolved = ::realpath(FileNameBytes(path).constData(), nullptr);
    if (!resolved) return {};
    const QString canonical = FileNameFromBytes(QByteArray(resolved));
    std::free(resolved);
    return canonical;
#else
    return QFileInfo(path).canonicalFilePath();
#endif
}

QString ChosenFilePath(const QString& path) {
#ifdef Q_OS_UNIX
    if (!path.startsWith(u'/') || FileExists(path)) return path;
    const QStringList parts = path.split(u'/');
    QString resolved;
    bool matched = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString folder = resolved.isEmpty() ? QStringLiteral("/") : resolved;
        QString match = part;
        const bool shownMark = part.contains(QChar::ReplacementCharacter);
        if (!part.isEmpty() && !FileExists(resolved + u'/' + part)) {
            // The folder's names as the system holds them: each read as Qt read it for the chooser, and a
            // name no UTF-8 holds also as Latin-1, as the user who types "café.tpb" for it reads it.
            int found = 0;
            if (DIR* dir = ::opendir(FileNameBytes(folder).constData())) {
                while (const dirent* entry = ::readdir(dir)) {
                    const QByteArray name(entry->d_name);
                    const bool notUtf8 = FileNameFromBytes(name) != QString::fromUtf8(name);
                    const bool same =
                        shownMark ? QFile::decodeName(name) == part : notUtf8 && QString::fromLatin1(name) == part;
                    if (!same) continue;
                    match = FileNameFromBytes(name);
                    ++found;
                }
                ::closedir(dir);
            }
            if (found > 1 || (found == 0 && shownMark)) return path;
            matched = matched || found == 1;
        }
        resolved += u'/' + match;
    }
    return matched ? resolved : path;
#else
    return path;
#endif
}
