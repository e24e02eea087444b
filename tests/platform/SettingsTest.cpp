#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/ReadFile.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"
#include "shown/DisplayState.h"
#include "support/FailingDisk.h"
#include "support/HostileFiles.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveSettingsFiles();
        TakeStartNotices();
    }
    void TearDown() override {
        RemoveSettingsFiles();
        TakeStartNotices();
    }

    static void RemoveSettingsFiles() {
        QFile::remove(SettingsFilePath());
        for (int index = 0; QFile::exists(UnreadableSettingsCopyPath(index)); ++index)
            QFile::remove(UnreadableSettingsCopyPath(index));
        ReloadSettings();
    }

    // The user's hand edit between two starts: the file is written, and the next value asked for is read
    // as the next start reads it.
    static void WriteRaw(const QByteArray& json) {
        QFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        ReloadSettings();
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

// The settings file in a folder of the test's own for the life of the object.
class ScopedSettingsFolder {
public:
    explicit ScopedSettingsFolder(const QString& folder) : m_Previous(qgetenv("QUORVEL_SETTINGS_DIR")) {
        qputenv("QUORVEL_SETTINGS_DIR", folder.toLocal8Bit());
    }
    ~ScopedSettingsFolder() {
        qputenv("QUORVEL_SETTINGS_DIR", m_Previous);
        ReloadSettings();
    }
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

private:
    QByteArray m_Previous;
};

// What a start reads of the settings (the document's zoom and database folder), then what an exit writes
// (the window's place).
struct StartAndExit {
    DWORD zoom = 0;
    QString database;
};

StartAndExit StartAndExitOnce() {
    ReloadSettings();
    StartAndExit run;
    RegGetDword(kRegistryKey, kRegZoomPercentage, run.zoom, DisplayState::kDefaultZoomPercent);
    RegGetString(kRegistryKey, kRegDatabasePath, run.database, QStringLiteral("/default/folder"));
    RegWriteString(kRegistryKey, kRegWindowPlacement, QStringLiteral("AdnQywADAAA="));
    return run;
}

QByteArray FileBytes(const QString& path) {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(path, &bytes, nullptr)) << path.toStdString();
    return bytes;
}

// One slip of a hand edit must not cost the user every value in the file: the file is kept, byte for
// byte, beside the new one under a name no other copy has (an older kept copy stays as it was), the user
// is told once naming both, and the start keeps the program's values the file still shows plainly (a name
// found more than once keeps its value where every copy agrees, else the first, and says which), with the
// defaults for the rest.
TEST_F(SettingsTest, AFileThatCannotBeReadIsKeptBesideTheNewOneAndTheUserTold) {
    const QByteArray values = R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":120,)"
                              R"("Database path":"/srv/league \"data\"","Last Folder":"/home/sec/leagues")";
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const QString database = QStringLiteral("/srv/league \"data\"");
    const QString noDatabase = QStringLiteral("/default/folder");
    const DWORD noZoom = DisplayState::kDefaultZoomPercent;
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
        DWORD zoom;
        QString database;
        const char* keptValues;
        const char* choice = nullptr;
        const char* lost = nullptr;  // the values the file names without one that reads
    } cases[] = {
        {"a trailing comma", values + ",}}}}\n", "object is missing after a comma at byte", 120, database,
         "Database path, Zoom Percentage, Last Folder"},
        {"NaN", values + R"(,"Ratio":NaN}}}})", "illegal number at byte", 120, database,
         "Database path, Zoom Percentage, Last Folder"},
        {"a number too large for a double", values + R"(,"Ratio":1e400}}}})", "illegal number at byte", 120, database,
         "Database path, Zoom Percentage, Last Folder"},
        {"100,000 levels of nesting", values + R"(,"Deep":)" + deep + "}}}}", "too deeply nested document at byte", 120,
         database, "Database path, Zoom Percentage, Last Folder"},
        {"an array where the settings belong", "[" + values + "}}}}]", "it holds no object of settings", 120, database,
         "Database path, Zoom Percentage, Last Folder"},
        {"the zoom twice over", values + R"(,"Mine":{"Zoom Percentage":7},}}}})",
         "object is missing after a comma at byte", 120, database, "Database path, Zoom Percentage, Last Folder",
         "It names Zoom Percentage 2 times with different values: Quorvel keeps the first, 120."},
        // The program's group and a group the user keeps by hand, naming one folder, written two ways.
        {"the database folder three times alike",
         values + R"(,"Copy":{"Database path":"/srv/league \"data\"",)" +
             R"("Again":{"Database path" : "\/srv\/league \u0022data\u0022"}},}}}})",
         "object is missing after a comma at byte", 120, database, "Database path, Zoom Percentage, Last Folder"},
        {"the database folder twice, differing",
         R"({"Old":{"Database path":"/srv/old"},"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Database path":"/srv/new",}}}})",
         "object is missing after a comma at byte", noZoom, QStringLiteral("/srv/old"), "Database path",
         "It names Database path 2 times with different values: Quorvel keeps the first, \"/srv/old\"."},
        {"a slip inside the database folder's text",
         R"({"Database path":"/srv/le)"
         "\n"
         R"(ague","Zoom Percentage":)",
         "at byte", noZoom, noDatabase, nullptr, nullptr,
         "The values of Database path, Zoom Percentage could not be "
         "read, and start with their defaults."},
        {"a number of another kind", R"({"Zoom Percentage":12.5,"Last Folder":"/a",})",
         "object is missing after a comma at byte", noZoom, noDatabase, "Last Folder", nullptr,
         "The value of Zoom Percentage could not be read, and starts with its default."},
        // The file as the program writes it, a stray character on the line after its last value: the value
        // ends with its line. It used to be lost without a word, the message listing the rest as all there was.
        {"a stray character on the line after the last value",
         "{\n    \"SOFTWARE\": {\n        \"Brindlecote\": {\n            \"Quorvel2\": {\n"
         "                \"Database path\": \"/srv/league \\\"data\\\"\",\n"
         "                \"Zoom Percentage\": 125\n0\n            }\n        }\n    }\n}\n",
         "at byte", 125, database, "Database path, Zoom Percentage"},
        // On the value's own line the stray character may be part of the number: it is lost, and said.
        {"a stray character on the line of the last value",
         "{\"Database path\": \"/srv/league \\\"data\\\"\",\n\"Zoom Percentage\": 125 0\n}\n", "at byte", noZoom,
         database, "Database path", nullptr,
         "The value of Zoom Percentage could not be read, and starts with its default."},
    };
    const QByteArray older = "an older unreadable copy";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const ScopedSettingsFolder settings(folder.path());
        WriteRaw(c.bytes);
        const QString first = UnreadableSettingsCopyPath();
        const QString kept = UnreadableSettingsCopyPath(1);
        {
            QFile copy(first);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(older);
        }
        const StartAndExit run = StartAndExitOnce();
        EXPECT_EQ(run.zoom, c.zoom);
        EXPECT_EQ(run.database, c.database);
        EXPECT_EQ(FileBytes(first), older);
        EXPECT_EQ(FileBytes(kept), c.bytes);
        const QStringList notices = TakeStartNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(
            notices[0].startsWith(QStringLiteral("The settings file %1 could not be read (").arg(SettingsFilePath())))
            << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(QString::fromLatin1(c.reason))) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(QStringLiteral("It has been kept as %1,").arg(kept)))
            << notices[0].toStdString();
        if (c.keptValues)
            EXPECT_TRUE(notices[0].contains(QStringLiteral("(%1)").arg(QLatin1String(c.keptValues))))
                << notices[0].toStdString();
        else
            EXPECT_TRUE(notices[0].contains(QStringLiteral("starts with its default settings")))
                << notices[0].toStdString();
        EXPECT_EQ(notices[0].contains(QStringLiteral("different values")), c.choice != nullptr)
            << notices[0].toStdString();
        EXPECT_EQ(notices[0].contains(QStringLiteral("could not be read, and start")), c.lost != nullptr)
            << notices[0].toStdString();
        if (c.lost) {
            EXPECT_TRUE(notices[0].contains(QLatin1String(c.lost))) << notices[0].toStdString();
        }
        if (c.choice) {
            EXPECT_TRUE(notices[0].endsWith(QStringLiteral(" ") + QLatin1String(c.choice))) << notices[0].toStdString();
        }

        // The new file reads, and a second start finds nothing to say.
        const StartAndExit again = StartAndExitOnce();
        EXPECT_EQ(again.zoom, c.zoom);
        EXPECT_EQ(again.database, c.database);
        EXPECT_TRUE(TakeStartNotices().isEmpty());
        EXPECT_EQ(FileBytes(first), older);
        EXPECT_EQ(FileBytes(kept), c.bytes);
        EXPECT_FALSE(QFile::exists(UnreadableSettingsCopyPath(2)));
    }
}

// A file holding every value the program keeps, broken by one slip: each value is kept, and the next start
// reads it from the new file. The salvage once looked for six names of its own, and the folder each kind of
// file keeps (leagues, PDFs, layouts, HTML, CSV) was lost with the file. The values are the program's own list
// (kRegValueNames): a value added there with no test value here fails, named, rather than go untested.
TEST_F(SettingsTest, ADamagedFileKeepsEveryValueTheProgramHolds) {
    struct TestValue {
        QString text;  // a string value
        DWORD number;  // a number, where the text is empty
    };
    const QMap<QString, TestValue> testValues = {
        {kRegDatabasePath, {QStringLiteral("/srv/league"), 0}},
        {kRegZoomPercentage, {QString(), 120}},
        {kRegSourceRevision, {QStringLiteral("r1234"), 0}},
        {kRegRandomScoreGenerator, {QString(), 1}},
        {kRegLeagueFolder, {QStringLiteral("/home/sec/leagues"), 0}},
        {kRegPdfFolder, {QStringLiteral("/home/sec/printed"), 0}},
        {kRegLayoutFolder, {QStringLiteral("/home/sec/layouts"), 0}},
        {kRegHtmlFolder, {QStringLiteral("/home/sec/site"), 0}},
        {kRegCsvFolder, {QStringLiteral("/home/sec/sheets"), 0}},
        {kRegLastFolder, {QStringLiteral("/home/sec"), 0}},
        {kRegWindowPlacement, {QStringLiteral("AdnQywADAAA="), 0}},
    };
    for (const QString& name : kRegValueNames)
        if (!testValues.contains(name))
            ADD_FAILURE() << "the program keeps \"" << name.toStdString()
                          << "\" (kRegValueNames) but this test has no value to write for it";
    QByteArray json = R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{)";
    for (const QString& name : kRegValueNames) {
        const TestValue value = testValues.value(name, {QStringLiteral("/kept"), 0});
        json += '"' + name.toUtf8() + "\":";
        json += value.text.isEmpty() ? QByteArray::number(value.number) : '"' + value.text.toUtf8() + '"';
        json += ',';
    }
    json += "}}}}";
    WriteRaw(json);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the start that finds the file damaged" : "the next start");
        ReloadSettings();
        for (const QString& name : kRegValueNames) {
            SCOPED_TRACE(name.toStdString());
            const TestValue value = testValues.value(name, {QStringLiteral("/kept"), 0});
            if (value.text.isEmpty()) {
                DWORD number = 0;
                EXPECT_EQ(RegGetDword(kRegistryKey, name, number, 7), 1);
                EXPECT_EQ(number, value.number);
            } else {
                QString text;
                EXPECT_EQ(RegGetString(kRegistryKey, name, text, QStringLiteral("/default")), 1);
                EXPECT_EQ(text.toStdString(), value.text.toStdString());
            }
        }
    }
    EXPECT_EQ(FileBytes(UnreadableSettingsCopyPath()), json);
}

// A settings file that cannot be read, and cannot be kept aside either (a disk that fails as the copy is put
// in place): the file is left as it is, and the run still takes what it shows for itself, the database folder
// above all, saying so. It used to run on the defaults, and so write its bowlers into the default database.
TEST_F(SettingsTest, AnUnreadableFileThatCannotBeKeptStillGivesTheRunWhatItShows) {
    const QByteArray slipped =
        R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Database path":"/srv/league","Zoom Percentage":120,}}}})";
    WriteRaw(slipped);
    {
        const ScopedSaveDevices failing(
            [](const QString& path) { return std::make_unique<FailingDisk>(path, FailAt::Commit); });
        const StartAndExit run = StartAndExitOnce();
        EXPECT_EQ(run.database, QStringLiteral("/srv/league"));
        EXPECT_EQ(run.zoom, 120u);
    }
    EXPECT_EQ(FileBytes(SettingsFilePath()), slipped);
    EXPECT_FALSE(QFile::exists(UnreadableSettingsCopyPath()));
    const QStringList notices = TakeStartNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("nor kept aside (")) &&
                notices[0].contains(QStringLiteral("Quorvel keeps the values it could still read in it (Database "
                                                   "path, Zoom Percentage) for this run")))
        << notices[0].toStdString();
}

// A user who slips three times in turn keeps three copies, each as it was, and each message names the
// copy just made: a later slip never takes the place of the copy that held the user's own values.
TEST_F(SettingsTest, EachUnreadableFileInTurnIsKeptUnderANameOfItsOwn) {
    const QByteArray slips[] = {
        R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":120,}}}})",
        R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":125 "Last Folder":"/a"}}}})",
        "\xEF\xBB\xBF{ \"Zoom Percentage\": 130",
    };
    // The zoom each slip still shows, kept from it.
    const DWORD zooms[] = {120, 125, 130};
    QStringList kept;
    for (const QByteArray& slip : slips) {
        WriteRaw(slip);
        EXPECT_EQ(StartAndExitOnce().zoom, zooms[kept.size()]);
        kept << UnreadableSettingsCopyPath(static_cast<int>(kept.size()));
        const QStringList notices = TakeStartNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].contains(QStringLiteral("It has been kept as %1,").arg(kept.back())))
            << notices[0].toStdString();
    }
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(QFileInfo(kept[0]).fileName(), QStringLiteral("Quorvel2.json.unreadable"));
    EXPECT_EQ(QFileInfo(kept[1]).fileName(), QStringLiteral("Quorvel2.json.unreadable.1"));
    EXPECT_EQ(QFileInfo(kept[2]).fileName(), QStringLiteral("Quorvel2.json.unreadable.2"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FileBytes(kept[i]), slips[i]) << i;
}

// A start reads the file once, however many values it asks for and writes: every later value comes from
// memory. The next start reads it again.
TEST_F(SettingsTest, AStartReadsTheSettingsFileOnce) {
    WriteRaw(R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":120}}}})");
    const int before = SettingsFileReads();
    const StartAndExit run = StartAndExitOnce();
    EXPECT_EQ(run.zoom, 120u);
    QString revision;
    RegGetString(kRegistryKey, kRegSourceRevision, revision, kDefaultSourceRevision);
    DWORD random = 1;
    RegGetDword(kRegistryKey, kRegRandomScoreGenerator, random, 0);
    EXPECT_EQ(SettingsFileReads(), before + 1);
    EXPECT_EQ(StartAndExitOnce().zoom, 120u);
    EXPECT_EQ(SettingsFileReads(), before + 2);
}

// A settings file of many values that the reader takes. Its values, by path, and the file itself.
struct LargeSettings {
    QMap<QString, QVariant> values;
    QByteArray bytes;
};

// Small numbers, deep in groups of the user's own (so that indenting them costs far more than they hold),
// and one string that brings the file, written as `format`, to one byte under `size`.
LargeSettings SettingsOfSize(qint64 size, QJsonDocument::JsonFormat format) {
    const auto bytesOf = [format](const QJsonObject& kept, const QString& pad) {
        QJsonObject notes{{QStringLiteral("Kept"), kept}, {QStringLiteral("Pad"), pad}};
        return QJsonDocument(QJsonObject{{QStringLiteral("Notes"), notes}}).toJson(format);
    };
    const auto numbers = [](int count) {
        QJsonObject kept;
        for (int i = 0; i < count; ++i) kept.insert(QStringLiteral("n%1").arg(i, 6, 10, QLatin1Char('0')), i % 10);
        return kept;
    };
    constexpr int kSample = 100;
    const qint64 empty = bytesOf(numbers(0), QString()).size();
    const qint64 each = (bytesOf(numbers(kSample), QString()).size() - empty) / kSample + 1;
    const QJsonObject kept = numbers(static_cast<int>((size - empty) / each) - kSample);
    const qint64 unpadded = bytesOf(kept, QString()).size();
    LargeSettings settings;
    settings.bytes = bytesOf(kept, QString(static_cast<qsizetype>(size - 1 - unpadded), u'x'));
    ReadSettingsJson(settings.bytes, settings.values);
    return settings;
}

// The program writes only what its reader takes. A file near the bound that the program must write to
// (the window's place at exit) is written compact when indented it would pass the bound; one that even
// compact would pass it is not written at all, the user is told once, and the file stays as it was. The
// next start reads every value either way.
TEST_F(SettingsTest, AFileNearTheBoundStillReadsWholeAfterAStartAndAnExit) {
    const qint64 bound = kMaxSettingsFileSize;
    struct Case {
        const char* what;
        qint64 size;
        QJsonDocument::JsonFormat format;
        bool written;
    };
    const Case cases[] = {
        {"compact, far larger indented", 619 * 1024, QJsonDocument::Compact, true},
        {"indented, just under the bound", bound - 64, QJsonDocument::Indented, true},
        {"compact, just under the bound", bound - 16, QJsonDocument::Compact, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveSettingsFiles();
        LargeSettings file = SettingsOfSize(c.size, c.format);
        ASSERT_EQ(file.bytes.size(), c.size - 1);
        WriteRaw(file.bytes);
        for (int start = 0; start < 2; ++start) StartAndExitOnce();

        const QByteArray after = FileBytes(SettingsFilePath());
        EXPECT_LE(after.size(), bound);
        QMap<QString, QVariant> read;
        ASSERT_TRUE(ReadSettingsJson(after, read));
        for (auto it = file.values.cbegin(); it != file.values.cend(); ++it)
            ASSERT_EQ(read.value(it.key()), it.value()) << it.key().toStdString();
        const QStringList notices = TakeStartNotices();
        if (c.written) {
            EXPECT_EQ(read.size(), file.values.size() + 3);
            EXPECT_TRUE(notices.isEmpty()) << notices.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(after, file.bytes);
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0], QStringLiteral("The settings no longer fit in %1 (a settings file holds at most "
                                                 "1048576 bytes). The file is left as it is, and this run's changes "
                                                 "are not kept.")
                                      .arg(SettingsFilePath()));
        }
    }
}

// A settings file that is no regular file, or is far too large to be one, is refused at once without a
// byte read: the start runs on the defaults, tells the user once, and changes nothing in the folder.
TEST_F(SettingsTest, WhatIsNoSettingsFileIsRefusedAtOnceAndLeftAsItIs) {
    for (const Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        QTemporaryDir folder;
        const ScopedSettingsFolder settings(folder.path());
        const QString skip = MakeHostile(kind, SettingsFilePath());
        if (!skip.isEmpty()) {
            std::printf("skipped %s: %s\n", HostileName(kind), qPrintable(skip));
            continue;
        }
        const QStringList before = FolderSnapshot(folder.path());
        for (int start = 0; start < 2; ++start) {
            const StartAndExit run = StartAndExitOnce();
            EXPECT_EQ(run.zoom, DisplayState::kDefaultZoomPercent);
            EXPECT_EQ(run.database, QStringLiteral("/default/folder"));
        }
        EXPECT_EQ(FolderSnapshot(folder.path()), before);
        const QStringList notices = TakeStartNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Unable to open %1: it is ").arg(SettingsFilePath())))
            << notices[0].toStdString();
        EXPECT_TRUE(notices[0].endsWith(
            QStringLiteral("Quorvel starts with its default settings and leaves the file as it is.")))
            << notices[0].toStdString();
    }
}

// A number no DWORD holds is read as a missing value: the default, written back in its place. 1e19 and
// its like are beyond every integer type; they must be refused before any cast (the sanitizer build
// reports the cast itself).
// A relative HOME in a working folder deleted since the run's shell entered it names no folder: the start
// takes the home folder of the user's account in its place and says so, so the player database folder is
// whole and single. It used to be stored as "home/home/.local/share/Brindlecote", relative and doubled,
// after the start said it took it from the home folder. A home folder that stays relative makes no folder
// whole, and says so.
TEST_F(SettingsTest, ARelativeHomeInADeletedWorkingFolderGivesWayToTheAccountsHome) {
    const passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/') GTEST_SKIP() << "the account names no home folder";
    const QString account = QString::fromLocal8Bit(user->pw_dir);
    QTemporaryDir dir;
    const QByteArray back = QFile::encodeName(QDir::currentPath());
    const QByteArray gone = QFile::encodeName(dir.filePath(QStringLiteral("gone")));
    ASSERT_EQ(::mkdir(gone.constData(), 0700), 0);
    ASSERT_EQ(::chdir(gone.constData()), 0);
    EXPECT_EQ(::rmdir(gone.constData()), 0);
    qputenv("HOME", "home");
    qunsetenv("XDG_DATA_HOME");
    MakeUserFoldersAbsolute();
    ASSERT_EQ(::chdir(back.constData()), 0);
    EXPECT_EQ(HomeFolder().toStdString(), account.toStdString());
    EXPECT_EQ(DefaultDatabasePath().toStdString(), account.toStdString() + "/.local/share/Brindlecote");
    EXPECT_EQ(TakeStartNotices().join(u'\n').toStdString(),
              QStringLiteral("HOME names the home folder as \"home\", a relative path, and the folder Quorvel was "
                             "started in no longer exists: Quorvel takes the home folder of your account, %1.")
                  .arg(account)
                  .toStdString());

    qputenv("HOME", "home");
    QString folder = QStringLiteral("club/db");
    EXPECT_FALSE(
        RegMakeFolderWhole(kRegistryKey, kRegDatabasePath, QStringLiteral("the player database folder"), folder));
    EXPECT_EQ(folder.toStdString(), "club/db");
    const QStringList notices = TakeStartNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("cannot make it a whole path"))) << notices[0].toStdString();
}

TEST_F(SettingsTest, NumberNoDwordHoldsIsReplacedByTheDefault) {
    for (const char* stored :
         {"1e19", "-1e19", "1e300", "9.3e18", "-9223372036854775809", "4294967296", "-1", "150.5"}) {
        SCOPED_TRACE(stored);
        WriteRaw(QByteArray(R"({"SOFTWARE":{"Brindlecote":{"Quorvel2":{"Zoom Percentage":)") + stored + "}}}}");
        DWORD zoom = 0;
        EXPECT_EQ(RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, DisplayState::kDefaultZoomPercent), TRUE);
        EXPECT_EQ(zoom, DisplayState::kDefaultZoomPercent);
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
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, DisplayState::kDefaultZoomPercent);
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
