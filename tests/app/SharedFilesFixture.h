// What the tests of the files every run shares have in common: a second run of the program driven one
// command at a time, the bowlers they write, and a scratch folder of settings, database and leagues.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RecentFileList.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/SharedFile.h"
#include "shown/DisplayState.h"
#include "support/LeagueBuilder.h"

namespace shared_files {

// How long a run may take to answer before the test gives up on it: a guard against a hang, not a timing.
inline constexpr int kAnswerTimeoutMs = 60000;

inline const QString kRunProgram = QStringLiteral(QUORVEL_BUILD_DIR "/tests/quorvel_shared_files_run");
inline const QString kProgram = QStringLiteral(QUORVEL_BUILD_DIR "/src/quorvel");
// A run's answers, as text the test framework prints.
inline const std::string kOk = "ok";
inline const std::string kWaiting = "waiting";
inline const QString kKeep = QStringLiteral("-");

// How a run is started where it is not started as it is: `inChild` runs in the child process before the run
// starts (a namespace of its own), and `launcher`, a program and its arguments, starts the run in its place.
struct RunStart {
    std::function<void()> inChild;
    QStringList launcher;
};

// One run of the program, answering one line for each command it is given. Started with arguments of its own
// ("pause-at closing"), it may stop in its start before it is ready: the test reads what it says first.
class SecondRun {
public:
    explicit SecondRun(const QProcessEnvironment& environment, const QStringList& arguments = {},
                       const RunStart& how = {}) {
        m_Process.setProcessEnvironment(environment);
        if (how.inChild) m_Process.setChildProcessModifier(how.inChild);
        if (how.launcher.isEmpty())
            m_Process.start(kRunProgram, arguments);
        else
            m_Process.start(how.launcher.front(), how.launcher.mid(1) + QStringList{kRunProgram} + arguments);
        EXPECT_TRUE(m_Process.waitForStarted(kAnswerTimeoutMs)) << kRunProgram.toStdString();
        if (arguments.isEmpty()) {
            EXPECT_EQ(Answer(), "ready");
        }
    }
    ~SecondRun() {
        m_Process.closeWriteChannel();
        if (m_Process.waitForFinished(kAnswerTimeoutMs)) return;
        m_Process.kill();
        m_Process.waitForFinished();
    }
    SecondRun(const SecondRun&) = delete;
    SecondRun& operator=(const SecondRun&) = delete;

    void Send(const QStringList& words) { m_Process.write((words.join(QLatin1Char('\t')) + u'\n').toUtf8()); }
    std::string Answer() {
        while (!m_Process.canReadLine()) {
            if (!m_Process.waitForReadyRead(kAnswerTimeoutMs)) {
                ADD_FAILURE() << "no answer; said: " << m_Process.readAllStandardError().toStdString();
                return "no answer";
            }
        }
        return m_Process.readLine().trimmed().toStdString();
    }
    qint64 ProcessId() const { return m_Process.processId(); }
    std::string Ask(const QStringList& words) {
        Send(words);
        return Answer();
    }

private:
    QProcess m_Process;
};

struct StoredBowler {
    QString surname;
    QString forename;
    QString phone;
    QString postcode;
};

// Lists and texts as the test framework prints them in a failure.
inline std::string Text(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}
inline std::string Text(const QString& text) {
    return text.toStdString();
}

inline CPlayer PlayerOf(const StoredBowler& bowler) {
    CPlayer player;
    player.m_Surname = bowler.surname;
    player.m_Forename = bowler.forename;
    player.m_PhoneHome = bowler.phone;
    player.m_Postcode = bowler.postcode;
    player.m_UniqueId = CPlayerDatabase::NameId(bowler.surname + u' ' + bowler.forename);
    return player;
}

// Every test has a scratch folder of its own, holding the runs' settings (which name the database folder
// beside them) and the leagues.
class SharedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
        NameDatabaseFolder(m_Dir.filePath(QStringLiteral("db")));
    }

    // Names the database folder in the runs' settings (or those in `settings`), with the default zoom, as a
    // start would find them.
    void NameDatabaseFolder(const QString& folder, const QString& settings = {}) {
        const QByteArray previous = qgetenv("QUORVEL_SETTINGS_DIR");
        qputenv("QUORVEL_SETTINGS_DIR", (settings.isEmpty() ? SettingsFolder() : settings).toLocal8Bit());
        ReloadSettings();
        EXPECT_TRUE(RegWriteString(kRegistryKey, kRegDatabasePath, folder));
        EXPECT_TRUE(RegWriteDword(kRegistryKey, kRegZoomPercentage, DisplayState::kDefaultZoomPercent));
        qputenv("QUORVEL_SETTINGS_DIR", previous);
        ReloadSettings();
    }

    QString SettingsFolder() const { return m_Dir.filePath(QStringLiteral("settings")); }
    QString DatabaseFile() const { return m_Dir.filePath(QStringLiteral("db/PlayBase003.qvdb")); }
    QString RecentFilesFile() const { return SettingsFolder() + QStringLiteral("/Quorvel.ini"); }

    // The environment of a run whose settings are the runs' own (or those in `settings`).
    QProcessEnvironment Environment(const QString& settings = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settings.isEmpty() ? SettingsFolder() : settings);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Dir.filePath(QStringLiteral("runtime")));
        return environment;
    }

    void WriteDatabase(const std::vector<StoredBowler>& bowlers) {
        CPlayerDatabase database;
        for (const StoredBowler& bowler : bowlers) {
            CPlayer player = PlayerOf(bowler);
            database.AddFromPlayer(player);
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DatabaseFile()).path()));
        ASSERT_TRUE(WriteFileAtomically(DatabaseFile(), CPlayerDatabase::StoredBytes(database.m_Records), nullptr));
    }

    // The database file's records by "surname forename"; a name twice over fails the test.
    QMap<QString, StoredBowler> DatabaseNow() const {
        QByteArray bytes;
        EXPECT_TRUE(ReadWholeFile(DatabaseFile(), &bytes, nullptr));
        ObjectList<CPlayerDatabaseRecord> records;
        EXPECT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
        QMap<QString, StoredBowler> byName;
        for (const CPlayerDatabaseRecord* record : records) {
            const QString name = record->m_Surname + u' ' + record->m_Forename;
            EXPECT_FALSE(byName.contains(name)) << name.toStdString() << " is in the file twice";
            byName.insert(name, {record->m_Surname, record->m_Forename, record->m_PhoneHome, record->m_Postcode});
        }
        return byName;
    }

    void WriteRecentFiles(const QStringList& files) {
        ASSERT_TRUE(WriteFileAtomically(RecentFilesFile(), RecentFileList::ProfileBytes(files), nullptr));
    }
    QStringList RecentFilesNow() const {
        QByteArray bytes;
        EXPECT_TRUE(ReadWholeFile(RecentFilesFile(), &bytes, nullptr));
        return RecentFileList::ParseProfile(bytes, RecentFileList::kDefaultSize);
    }

    // A league file whose bowlers' surnames begin with `surname`.
    QString SaveLeague(const QString& name, const QString& surname) {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(2, 3).Round(1, {{1, 2}});
        for (CPlayer* player : doc.m_Players) player->m_Surname = surname + QString::number(player->m_Number);
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
        return path;
    }

    // The settings file's values, by name within the program's key.
    QMap<QString, QVariant> SettingsNow() const {
        QByteArray bytes;
        EXPECT_TRUE(ReadWholeFile(SettingsFolder() + QStringLiteral("/Quorvel2.json"), &bytes, nullptr));
        QMap<QString, QVariant> all;
        EXPECT_TRUE(ReadSettingsJson(bytes, all));
        QMap<QString, QVariant> values;
        const QString key = QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/");
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            values.insert(it.key().startsWith(key) ? it.key().mid(key.size()) : it.key(), it.value());
        return values;
    }

    QTemporaryDir m_Dir;
};

}  // namespace shared_files
