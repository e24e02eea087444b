#include "platform/UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>

#include "platform/FileName.h"
#include "platform/Settings.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A base folder named by its variable: the rules take only an absolute path, and ignore anything else as
// unset, as Qt does.
QString FolderOf(const char* variable, const char* underHome) {
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/')) return FileNameFromBytes(value);
    const QString home = HomeFolder();
    return (home.endsWith(u'/') ? home : home + u'/') + QLatin1String(underHome);
}

// A relative HOME in a working folder that is gone (deleted since the run's shell entered it) names no
// folder: the run takes the home folder of the user's account in its place, and says so. Without one (no
// entry for the account, or one naming no whole folder) it keeps HOME as it is and says so: nothing is named
// from it that the run stores (the player database's default folder is used, not kept: CQuorvelDoc).
void TakeAccountHome() {
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty() || home.startsWith('/')) return;
    const passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/') {
        TellOnce(QStringLiteral("HOME names the home folder as \"%1\", a relative path, the folder Quorvel was "
                                "started in no longer exists, and your account names no home folder: this run "
                                "has no home folder, and keeps no folder named from it in the settings.")
                     .arg(FileNameFromBytes(home)));
        return;
    }
    const QByteArray account(user->pw_dir);
    qputenv("HOME", account);
    TellOnce(QStringLiteral("HOME names the home folder as \"%1\", a relative path, and the folder Quorvel was "
                            "started in no longer exists: Quorvel takes the home folder of your account, %2.")
                 .arg(FileNameFromBytes(home), FileNameFromBytes(account)));
}
#endif

}  // namespace

QString HomeFolder() {
#ifdef Q_OS_UNIX
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
    }
    if (home.isEmpty()) home = "/";
    // "/home/x/" and "/home/x" are one folder; the names built under it get one slash.
    while (home.size() > 1 && home.endsWith('/')) home.chop(1);
    return FileNameFromBytes(home);
#else
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
#endif
}

QString ConfigFolder() {
#ifdef Q_OS_UNIX
    return FolderOf("XDG_CONFIG_HOME", ".config");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

QString DataFolder() {
#ifdef Q_OS_UNIX
    return FolderOf("XDG_DATA_HOME", ".local/share");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString CacheFolder() {
#ifdef Q_OS_UNIX
    return FolderOf("XDG_CACHE_HOME", ".cache");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#endif
}

void MakeUserFoldersAbsolute() {
#ifdef Q_OS_UNIX
    const QByteArray start = FileNameBytes(CurrentFolder());
    if (!start.startsWith('/')) {
        TakeAccountHome();
        return;
    }
    for (const char* variable : {"HOME", "QUORVEL_SETTINGS_DIR"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty() || value.startsWith('/')) continue;
        // Cleaned as Latin-1, which gives every byte back as it was: "./home" is the folder "home".
        const QString joined = QString::fromLatin1(start + '/' + value);
        qputenv(variable, QDir::cleanPath(joined).toLatin1());
    }
#endif
}
