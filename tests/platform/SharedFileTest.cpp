#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SharedFile.h"
#include "support/ByteNamedFiles.h"

namespace {

// Writes the bytes as the whole file, whatever was there.
SharedFileMerge Put(const QByteArray& bytes) {
    return [bytes](const std::optional<QByteArray>&, QByteArray* out, QString*) {
        *out = bytes;
        return true;
    };
}

bool Exists(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// The names in the folder as the system holds them (Qt's own listing leaves out a name no UTF-8 holds).
QList<QByteArray> Names(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

class SharedFileTest : public ::testing::Test {
protected:
    QByteArray Folder() const { return QFile::encodeName(m_Dir.path()); }
    QTemporaryDir m_Dir;
};

// A shared file in folders that are not there yet, named by bytes no UTF-8 holds: each folder is made
// under its own bytes, and the file and its lock with them; nothing is made under another name.
TEST_F(SharedFileTest, AFileInNewFoldersNamedInLatin1IsWrittenUnderThoseNames) {
    ByteNamedFiles made;
    made.Add(Folder() + "/caf\xE9");
    const QByteArray folder = made.Add(Folder() + "/caf\xE9/\xE9t\xE9");
    const QByteArray file = made.Add(folder + "/PlayBase003.qvdb");
    QString error;
    ASSERT_TRUE(UpdateSharedFile(FileNameFromBytes(file), 1024, Put("bowlers"), &error)) << error.toStdString();
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(FileNameFromBytes(file), &read, nullptr));
    EXPECT_EQ(read, QByteArray("bowlers"));
    EXPECT_TRUE(Exists(file));
    EXPECT_FALSE(Exists(Folder() + "/caf\xEF\xBF\xBD"));
    EXPECT_FALSE(Exists(file + ".lock"));
    // The folder holds the one folder made, and nothing beside it.
    EXPECT_EQ(Names(Folder()), QList<QByteArray>{"caf\xE9"});
    EXPECT_EQ(Names(folder), QList<QByteArray>{"PlayBase003.qvdb"});
}

// What stands in the lock's place and can never be let go of is said at once, as what it is, and the file
// is left alone.
TEST_F(SharedFileTest, ALockPlaceNoRunCouldFreeIsSaidAtOnce) {
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    const QString lock = SharedFileLockPath(file);
    const struct {
        const char* what;
        std::function<void()> make;
        QString said;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(lock)); },
         QStringLiteral("%1: its lock %2 is not a file.").arg(file, lock)},
        {"a link to nothing", [&] { ASSERT_EQ(::symlink("gone.lock", QFile::encodeName(lock).constData()), 0); },
         QStringLiteral("%1: its lock %2 is a link to gone.lock, which does not exist, not a lock file.")
             .arg(file, lock)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        bool waited = false;
        SetSharedFileWaitObserver([&](const QString&) { waited = true; });
        QString error;
        EXPECT_FALSE(UpdateSharedFile(file, 1024, Put("x"), &error));
        SetSharedFileWaitObserver(nullptr);
        EXPECT_FALSE(waited) << "said without waiting for the lock";
        EXPECT_EQ(error.toStdString(), c.said.toStdString());
        EXPECT_FALSE(QFile::exists(file));
        QFile::remove(lock);
        QDir(lock).removeRecursively();
    }
}

// A lock a run of this machine left when it died (its process is gone) is taken over at once.
TEST_F(SharedFileTest, ALockLeftByARunThatIsGoneIsTakenOverAtOnce) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    QFile lock(SharedFileLockPath(file));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone) + "\nquorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    bool waited = false;
    SetSharedFileWaitObserver([&](const QString&) { waited = true; });
    QString error;
    EXPECT_TRUE(UpdateSharedFile(file, 1024, Put("mine"), &error)) << error.toStdString();
    SetSharedFileWaitObserver(nullptr);
    EXPECT_FALSE(waited) << "taken over without waiting";
    EXPECT_FALSE(QFile::exists(lock.fileName()));
}

// A run waits a minute in all for locks that others hold. Only a whole number of seconds from 1 to 60 in
// the environment gives it fewer (the tests' own runs wait a couple of seconds); anything else there is
// no budget at all and leaves the minute, rather than no wait or an endless one.
TEST(SharedFileLockBudget, IsAMinuteUnlessTheRunIsGivenFewerSeconds) {
    constexpr const char* kVariable = "QUORVEL_LOCK_WAIT_SECONDS";
    const bool wasSet = qEnvironmentVariableIsSet(kVariable);
    const QByteArray previous = qgetenv(kVariable);
    qunsetenv(kVariable);
    EXPECT_EQ(SharedFileLockBudget().count(), 60);

    const struct {
        const char* value;
        int seconds;
    } cases[] = {{"2", 2},   {"1", 1},     {"60", 60}, {"0", 60},   {"-3", 60},
                 {"61", 60}, {"3600", 60}, {"", 60},   {"two", 60}, {"2.5", 60}};
    for (const auto& c : cases) {
        qputenv(kVariable, c.value);
        EXPECT_EQ(SharedFileLockBudget().count(), c.seconds) << '"' << c.value << '"';
    }
    if (wasSet)
        qputenv(kVariable, previous);
    else
        qunsetenv(kVariable);
}

// A file reached by two names (hard links) stays one file: a write by either name is refused, saying why, and
// both names still name the one file as it was, with no lock left beside either.
TEST_F(SharedFileTest, AFileUnderTwoHardLinkedNamesIsLeftOneFileAndTheWriteSaysWhy) {
    const QString file = m_Dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    ASSERT_TRUE(QDir().mkpath(m_Dir.filePath(QStringLiteral("other"))));
    const QString other = m_Dir.filePath(QStringLiteral("other/PlayBase003.qvdb"));
    ASSERT_TRUE(UpdateSharedFile(file, 1024, Put("both"), nullptr));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
    for (const QString& name : {file, other}) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(UpdateSharedFile(name, 1024, Put("one name only"), &error));
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("%1: it is one file under 2 names (hard links), which a write would part into two "
                                 "files: it was left as it is. To write it, give this name a file of its own: copy "
                                 "the file and put the copy in its place under this name (a symbolic link may name "
                                 "it from elsewhere).")
                      .arg(name)
                      .toStdString());
        struct stat first {};
        struct stat second {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &first), 0);
        ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &second), 0);
        EXPECT_EQ(first.st_ino, second.st_ino) << "the names part";
        EXPECT_EQ(first.st_nlink, 2u);
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(name, &read, nullptr));
        EXPECT_EQ(read, QByteArray("both"));
        EXPECT_FALSE(QFile::exists(SharedFileLockPath(name)));
    }
}

}  // namespace
