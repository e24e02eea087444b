#include <gtest/gtest.h>

#include <QFile>

#include "platform/Settings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFilePath()); }
    void TearDown() override { QFile::remove(SettingsFilePath()); }

    static void WriteRaw(const QByteArray& json) {
        QFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
};

TEST_F(SettingsTest, MissingValuesReadAsDefaultsAndAreWrittenBack) {
    DWORD zoom = 0;
    EXPECT_EQ(RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, 150), 1);
    EXPECT_EQ(zoom, 150u);
    QString path;
    RegGetString(kRegistryKey, kRegDatabasePath, path, QStringLiteral("C:\\ProgramData\\Brindlecote"));
    EXPECT_EQ(path, QStringLiteral("C:\\ProgramData\\Brindlecote"));

    // Now they exist: a second read with another default returns the stored values.
    DWORD again = 0;
    EXPECT_EQ(RegGetDword(kRegistryKey, kRegZoomPercentage, again, 99), 1);
    EXPECT_EQ(again, 150u);
    QString pathAgain;
    RegGetString(kRegistryKey, kRegDatabasePath, pathAgain, QStringLiteral("x"));
    EXPECT_EQ(pathAgain, path);
}

TEST_F(SettingsTest, ValueOfTheWrongTypeIsReplacedByTheDefault) {
    WriteRaw(R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":"200","Database path":7}}}})");
    DWORD zoom = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, 150);
    EXPECT_EQ(zoom, 150u);
    QString path;
    RegGetString(kRegistryKey, kRegDatabasePath, path, QStringLiteral("D"));
    EXPECT_EQ(path, QStringLiteral("D"));

    // Both were rewritten with the right type.
    DWORD zoomAgain = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoomAgain, 1);
    EXPECT_EQ(zoomAgain, 150u);
    QString pathAgain;
    RegGetString(kRegistryKey, kRegDatabasePath, pathAgain, QStringLiteral("other"));
    EXPECT_EQ(pathAgain, QStringLiteral("D"));
}

TEST_F(SettingsTest, StoredValuesReadBackExactly) {
    ASSERT_TRUE(RegWriteString(kRegistryKey, kRegSourceRevision, QStringLiteral("r1234 \u00e9")));
    ASSERT_TRUE(RegWriteDword(kRegistryKey, kRegRandomScoreGenerator, 0xFFFFFFFFu));
    QString revision;
    EXPECT_EQ(RegGetString(kRegistryKey, kRegSourceRevision, revision, kDefaultSourceRevision), 1);
    EXPECT_EQ(revision, QStringLiteral("r1234 \u00e9"));
    DWORD random = 0;
    RegGetDword(kRegistryKey, kRegRandomScoreGenerator, random, 0);
    EXPECT_EQ(random, 0xFFFFFFFFu);
}

TEST_F(SettingsTest, UnreadableFileLeavesDefaults) {
    WriteRaw("{ not json");
    DWORD zoom = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, 150);
    EXPECT_EQ(zoom, 150u);
}

}  // namespace
