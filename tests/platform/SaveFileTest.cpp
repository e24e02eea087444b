#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "support/FailingDisk.h"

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

}  // namespace
