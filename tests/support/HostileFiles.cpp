/*
 * Makes the awkward things a path can name and describes a folder's contents as text, so that a
 * test can aim file code at each kind and compare the folder before and after. MakeHostile reports
 * through its return value instead of failing the test, which leaves the caller to skip a kind the
 * machine cannot make. For the two link kinds the target is created before the link, and both then
 * appear as entries of their own in FolderSnapshot.
 */
#include "support/HostileFiles.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

std::vector<Hostile> AllHostile() {
    return {Hostile::Pipe, Hostile::LinkToPipe, Hostile::Folder, Hostile::Sparse, Hostile::LinkToDevice};
}

const char* HostileName(Hostile kind) {
    switch (kind) {
        case Hostile::Pipe:
            return "a named pipe";
        case Hostile::LinkToPipe:
            return "a link to a named pipe";
        case Hostile::Folder:
            return "a folder";
        case Hostile::Sparse:
            return "a 300 MB sparse file";
        case Hostile::LinkToDevice:
            return "a link to a device node";
    }
    return "";
}

QString MakeHostile(Hostile kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(path + QStringLiteral(".target"));
    switch (kind) {
        case Hostile::Pipe:
            return ::mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("mkfifo failed");
        case Hostile::LinkToPipe:
            // Neither name may exist yet: mkfifo, symlink and mknod all refuse a taken name, so a
            // second call for the same path returns a reason.
            if (::mkfifo(target.constData(), 0600) != 0) return QStringLiteral("mkfifo failed");
            return ::symlink(target.constData(), name.constData()) == 0 ? QString() : QStringLiteral("symlink failed");
        case Hostile::Folder:
            return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
        case Hostile::Sparse: {
            QFile file(path);
            // Resizing sets the length to 314,572,800 bytes without writing data.
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64{300} * 1024 * 1024))
                return QStringLiteral("no room for a sparse file");
            return {};
        }
        case Hostile::LinkToDevice:
            // A node like the null device, made here: never one of the machine's own nodes.
            if (::geteuid() != 0) return QStringLiteral("only root can make a device node");
            // Being root is not always enough, since a container may withhold the right to make
            // nodes, so a refusal here is also a reason to skip.
            if (::mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                return QStringLiteral("mknod is not allowed here");
            return ::symlink(target.constData(), name.constData()) == 0 ? QString() : QStringLiteral("symlink failed");
    }
    return QStringLiteral("unknown kind");
}

QStringList FolderSnapshot(const QString& folder) {
    QStringList entries;
    const QDir dir(folder);
    // QDir::System is what brings pipes and device nodes into the list; sorting by name makes two
    // snapshots comparable line by line.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat info {};
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &info) != 0) {
            entries << name + QStringLiteral(" (gone)");
            continue;
        }
        // The mode is in octal with its type bits, so a pipe made with 0600 shows as 10600.
        entries << QStringLiteral("%1 mode %2 size %3 time %4.%5")
                       .arg(name)
                       .arg(info.st_mode, 0, 8)
                       .arg(info.st_size)
                       .arg(info.st_mtim.tv_sec)
                       .arg(info.st_mtim.tv_nsec);
    }
    return entries;
}
