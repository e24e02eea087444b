#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <memory>

#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "support/FailingDisk.h"
#include "support/HostileFiles.h"

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }
    QTemporaryDir m_Dir;
};

TEST_F(SaveFileTest, WritesAndReplacesTheWholeFile) {
    const QString path = PathOf(QStringLiteral("league.tpb"));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("first version, longer"), &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("second"), &error)) << error.toStdString();

    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(path, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, QByteArray("second"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("league.tpb")});
}

// A writer replaces only a regular file. What stands at the path after its links, if it is anything
// else, is refused with the path named and left as it was: a device behind a link stays a device.
TEST_F(SaveFileTest, OnlyARegularFileIsReplacedAndALinkToOneIsFollowed) {
    for (const Hostile kind : AllHostile()) {
        if (kind == Hostile::Sparse) continue;  // a regular file: replaced as any other
        SCOPED_TRACE(HostileName(kind));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel2.json"));
        const QString skip = MakeHostile(kind, path);
        if (!skip.isEmpty()) {
            std::printf("skipped %s: %s\n", HostileName(kind), qPrintable(skip));
            continue;
        }
        const QStringList before = FolderSnapshot(dir.path());
        QString error;
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray("{}"), &error));
        EXPECT_EQ(error, path + QStringLiteral(": it is not a file, and was left as it is."));
        EXPECT_EQ(FolderSnapshot(dir.path()), before);
    }

    // A dotfile kept elsewhere and linked into place: the file it names takes the bytes, the link stays.
    const QString kept = PathOf(QStringLiteral("dotfiles-Quorvel2.json"));
    ASSERT_TRUE(WriteFileAtomically(kept, QByteArray("old"), nullptr));
    const QString link = PathOf(QStringLiteral("Quorvel2.json"));
    ASSERT_TRUE(QFile::link(kept, link));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(link, QByteArray("new"), &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), kept);
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(kept, &read, nullptr));
    EXPECT_EQ(read, QByteArray("new"));
}

// A league (or any file) kept under two names by a hard link stays one file: a rename would put a new file
// in the place of one name only, so the write is refused and both names keep what they held.
TEST_F(SaveFileTest, AFileUnderTwoHardLinkedNamesIsNotParted) {
    const QString league = PathOf(QStringLiteral("league.tpb"));
    const QString other = PathOf(QStringLiteral("copy-for-the-treasurer.tpb"));
    ASSERT_TRUE(WriteFileAtomically(league, QByteArray("old"), nullptr));
    ASSERT_EQ(::link(QFile::encodeName(league).constData(), QFile::encodeName(other).constData()), 0);
    for (const QString& name : {league, other}) {
        QString error;
        EXPECT_FALSE(WriteFileAtomically(name, QByteArray("new"), &error));
        EXPECT_TRUE(error.startsWith(name + QStringLiteral(": it is one file under 2 names (hard links)")))
            << error.toStdString();
    }
    struct stat first {};
    struct stat second {};
    ASSERT_EQ(::stat(QFile::encodeName(league).constData(), &first), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(first.st_nlink, 2u);
    for (const QString& name : {league, other}) {
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(name, &read, nullptr));
        EXPECT_EQ(read, QByteArray("old"));
    }
}

TEST_F(SaveFileTest, FailuresAreReportedWithThePath) {
    const QString inMissingFolder = PathOf(QStringLiteral("missing/league.tpb"));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(inMissingFolder, QByteArray("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("league.tpb"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    for (const QString& unreadable : {inMissingFolder, m_Dir.path()}) {
        QByteArray read("stale");
        error.clear();
        EXPECT_FALSE(ReadWholeFile(unreadable, &read, &error));
        EXPECT_TRUE(read.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldFileAsItWas) {
    const QString path = PathOf(QStringLiteral("league.tpb"));
    for (FailAt at : {FailAt::Write, FailAt::Commit}) {
        SCOPED_TRACE(at == FailAt::Write ? "failing on write" : "failing on commit");
        ASSERT_TRUE(WriteFileAtomically(path, QByteArray("old league"), nullptr));
        QString error;
        bool saved = true;
        {
            const ScopedSaveDevices failing([at](const QString& p) { return std::make_unique<FailingDisk>(p, at); });
            saved = WriteFileAtomically(path, QByteArray("the new league, longer than the old"), &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(path, &read, nullptr));
        EXPECT_EQ(read, QByteArray("old league"));
        EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("league.tpb")});
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenStopsTheSaveForAnyoneButRoot) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the failing disk above runs for root too";
    const QString folder = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/league.tpb");
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("old league"), nullptr));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    QString error;
    const bool saved = WriteFileAtomically(path, QByteArray("new"), &error);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(path, &read, nullptr));
    EXPECT_EQ(read, QByteArray("old league"));
}

// A name of 255 bytes is the longest the system holds, and a file of it is written and written over: the
// temporary beside it has a short name of its own.
TEST_F(SaveFileTest, TheLongestNameTheSystemHoldsIsWrittenAndReplaced) {
    const QString name = QString(251, u'n') + QStringLiteral(".tpb");
    ASSERT_EQ(name.toUtf8().size(), 255);
    const QString path = PathOf(name);
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second, longer")}) {
        QString error;
        ASSERT_TRUE(WriteFileAtomically(path, bytes, &error)) << error.toStdString();
        QByteArray read;
        ASSERT_TRUE(ReadWholeFile(path, &read, nullptr));
        EXPECT_EQ(read, bytes);
    }
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A writer that dies mid-write (here by a file-size limit it does not survive) leaves its temporary beside
// the file; the next write of the same file, once that writer is gone, takes it away. Another file's
// temporary is not its to take.
TEST_F(SaveFileTest, AWriteRemovesTheTemporaryOfAWriterThatDiedMidWrite) {
    const QString path = PathOf(QStringLiteral("league.tpb"));
    const QString other = PathOf(QStringLiteral("other.tpb"));
    const auto dieWriting = [](const QString& target) {
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit limit{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_DFL);
            WriteFileAtomically(target, QByteArray(4096, 'x'), nullptr);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    };
    const auto names = [this] { return QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    dieWriting(path);
    dieWriting(other);
    ASSERT_EQ(names().size(), 2) << names().join(u' ').toStdString();

    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("league"), nullptr));
    const QStringList left = names();
    ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("league.tpb")));
    ASSERT_TRUE(WriteFileAtomically(other, QByteArray("other"), nullptr));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("league.tpb"), QStringLiteral("other.tpb")}));
}

}  // namespace
