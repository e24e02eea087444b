#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ReadFile.h"
#include "platform/SaveFile.h"

namespace {

class ReadFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_Dir.filePath(name); }
    // A file of `size` bytes that takes no room on the disk.
    QString SparseFile(const QString& name, qint64 size) const {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    }
    QTemporaryDir m_Dir;
};

// Nothing but a regular file is read: a named pipe without a writer, an endless device and a folder are
// refused at once, and a file larger than any the program writes is refused by its size before it is read.
TEST_F(ReadFileTest, RefusesWhatIsNotAFileAndWhatNoFileOfTheProgramCanBe) {
    const QString fifo = PathOf(QStringLiteral("fifo.tpb"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = SparseFile(QStringLiteral("huge.tpb"), qint64{300} * 1024 * 1024);
    struct Case {
        QString path;
        QString error;
    };
    const QString notAFile = QStringLiteral("Unable to open %1: it is not a file.");
    const Case cases[] = {
        {fifo, notAFile.arg(fifo)},
        {QStringLiteral("/dev/zero"), notAFile.arg(QStringLiteral("/dev/zero"))},
        {QStringLiteral("/dev/urandom"), notAFile.arg(QStringLiteral("/dev/urandom"))},
        {m_Dir.path(), notAFile.arg(m_Dir.path())},
        {huge, QStringLiteral("Unable to open %1: it is 314572800 bytes, more than the 268435456 bytes a file of this "
                              "program can be.")
                   .arg(huge)},
        {PathOf(QStringLiteral("missing.tpb")),
         QStringLiteral("Unable to open %1: No such file or directory").arg(PathOf(QStringLiteral("missing.tpb")))},
    };
    for (const Case& c : cases) {
        QByteArray read("stale");
        QString error;
        EXPECT_FALSE(ReadWholeFile(c.path, &read, &error)) << c.path.toStdString();
        EXPECT_TRUE(read.isEmpty()) << c.path.toStdString();
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(ReadFileTest, ReadsAFileUpToTheBoundWhole) {
    const QString path = PathOf(QStringLiteral("league.tpb"));
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("0123456789"), nullptr));
    QByteArray read;
    QString error;
    ASSERT_TRUE(ReadWholeFile(path, &read, &error, 10)) << error.toStdString();
    EXPECT_EQ(read, QByteArray("0123456789"));
    EXPECT_FALSE(ReadWholeFile(path, &read, &error, 9));
    EXPECT_TRUE(read.isEmpty());
    // Both sizes to the byte: rounded, one byte over would read as no more than the bound.
    EXPECT_EQ(error, QStringLiteral("Unable to open %1: it is 10 bytes, more than the 9 bytes a file of this program "
                                    "can be.")
                         .arg(path));
}

// Some file systems (network and FUSE mounts, /proc) give a size of 0 for a file that holds bytes: the
// reader goes by what the file gives until its end, not by the size it was told.
TEST_F(ReadFileTest, AFileThatSaysItIsEmptyIsReadToItsEnd) {
    const QString status = QStringLiteral("/proc/self/status");
    struct stat info {};
    if (::stat("/proc/self/status", &info) != 0 || info.st_size != 0)
        GTEST_SKIP() << "no /proc here that gives its files a size of 0";
    QByteArray read;
    QString error;
    ASSERT_TRUE(ReadWholeFile(status, &read, &error)) << error.toStdString();
    EXPECT_TRUE(read.startsWith("Name:")) << read.left(40).toStdString();
    EXPECT_TRUE(read.contains("\nPid:")) << read.toStdString();
    EXPECT_TRUE(read.endsWith('\n'));
    // Its bytes still count against the bound, whatever size it gave.
    EXPECT_FALSE(ReadWholeFile(status, &read, &error, 16));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(error, QStringLiteral("Unable to open /proc/self/status: it holds more than the 16 bytes a file of "
                                    "this program can be."));
}

}  // namespace
