#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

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

    static QJsonObject ReadRaw() {
        QFile file(SettingsFilePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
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

// A group where a value belongs is of the wrong type too: the default written replaces the whole group, so
// that the next start reads it.
TEST_F(SettingsTest, GroupWhereAValueBelongsIsReplacedByTheDefault) {
    WriteRaw(R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":{"x":1}}}}})");
    DWORD zoom = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, 150);
    EXPECT_EQ(zoom, 150u);
    DWORD again = 0;
    EXPECT_EQ(RegGetDword(kRegistryKey, kRegZoomPercentage, again, 99), 1);
    EXPECT_EQ(again, 150u);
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

// A number no DWORD holds is read as a missing value: the default, written back in its place. 1e19 and
// its like are beyond every integer type; they must be refused before any cast (the sanitizer build
// reports the cast itself).
TEST_F(SettingsTest, NumberNoDwordHoldsIsReplacedByTheDefault) {
    for (const char* stored :
         {"1e19", "-1e19", "1e300", "9.3e18", "-9223372036854775809", "4294967296", "-1", "150.5"}) {
        SCOPED_TRACE(stored);
        WriteRaw(QByteArray(R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":)") + stored + "}}}}");
        DWORD zoom = 0;
        EXPECT_EQ(RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, kDefaultZoomPercentage), TRUE);
        EXPECT_EQ(zoom, kDefaultZoomPercentage);
        const QJsonObject key = ReadRaw()["SOFTWARE"].toObject()["Brindlecote"].toObject()["Quorvel2"].toObject();
        EXPECT_EQ(key["Zoom Percentage"].toDouble(), 150.0);
    }
}

// What the program does not own comes back as the file had it when a default is written: keys holding a
// slash or the escape mark, empty keys, numbers no integer holds, arrays and nulls.
TEST_F(SettingsTest, WritingADefaultKeepsEveryOtherValueAsTheFileHadIt) {
    const QByteArray others =
        R"("a":1,"a/b":2,"%2F":3,"c%":{"/":4,"":5},"":{"":6},"big":1e19,"half":0.5,"list":[1,"x"],"none":null)";
    WriteRaw("{" + others + R"(,"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Last Folder":"/home/x"}}}})");
    DWORD zoom = 0;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, kDefaultZoomPercentage);
    QString folder;
    EXPECT_EQ(RegGetString(kRegistryKey, kRegLastFolder, folder, QString()), 1);
    EXPECT_EQ(folder, QStringLiteral("/home/x"));

    QJsonObject expected = QJsonDocument::fromJson("{" + others + "}").object();
    expected["SOFTWARE"] =
        QJsonDocument::fromJson(R"({"Brindlecote":{"Quorvel2":{"Last Folder":"/home/x","Zoom Percentage":150}}})")
            .object();
    EXPECT_EQ(ReadRaw(), expected) << QJsonDocument(ReadRaw()).toJson().toStdString();
}

// The file's text and the settings' map, both ways: what reads writes back to the same map.
TEST_F(SettingsTest, FileReadWrittenAndReadAgainHoldsTheSameValues) {
    const QByteArray file = R"({"a":1,"a/b":2,"%":{"%25":true},"":{"":"s"},"n":-9223372036854775808,"d":1e19})";
    QMap<QString, QVariant> map;
    ASSERT_TRUE(ReadSettingsJson(file, map));
    EXPECT_EQ(map.size(), 6);
    EXPECT_EQ(map.value(QStringLiteral("a")), QVariant::fromValue<qint64>(1));
    EXPECT_EQ(map.value(QStringLiteral("a%2Fb")), QVariant::fromValue<qint64>(2));
    EXPECT_EQ(map.value(QStringLiteral("n")), QVariant::fromValue<qint64>(std::numeric_limits<qint64>::min()));
    EXPECT_EQ(map.value(QStringLiteral("d")), QVariant(1e19));
    QMap<QString, QVariant> again;
    ASSERT_TRUE(ReadSettingsJson(WriteSettingsJson(map), again));
    EXPECT_EQ(again, map);
    EXPECT_EQ(QJsonDocument::fromJson(WriteSettingsJson(map)), QJsonDocument::fromJson(file));
}

}  // namespace
