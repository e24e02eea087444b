// The files every run on the machine shares, written by real second runs: the player database and the
// recent-file list stay whole however the runs' reads and writes interleave. Each test drives runs of the
// program's document and recent-file list (tests/helpers/SharedFilesRun.cpp) one step at a time, and the
// order is forced by waiting on each run's answer, or by holding the file's lock here, never by the clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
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

namespace {

// How long a run may take to answer before the test gives up on it: a guard against a hang, not a timing.
constexpr int kAnswerTimeoutMs = 60000;

const QString kRunProgram = QStringLiteral(QUORVEL_BUILD_DIR "/tests/quorvel_shared_files_run");
const QString kProgram = QStringLiteral(QUORVEL_BUILD_DIR "/src/quorvel");
// A run's answers, as text the test framework prints.
const std::string kOk = "ok";
const std::string kWaiting = "waiting";
const QString kKeep = QStringLiteral("-");

// One run of the program, answering one line for each command it is given.
class SecondRun {
public:
    explicit SecondRun(const QProcessEnvironment& environment) {
        m_Process.setProcessEnvironment(environment);
        m_Process.start(kRunProgram);
        EXPECT_TRUE(m_Process.waitForStarted(kAnswerTimeoutMs)) << kRunProgram.toStdString();
        EXPECT_EQ(Answer(), "ready");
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

struct Bowler {
    QString surname;
    QString forename;
    QString phone;
    QString postcode;
};

// Lists and texts as the test framework prints them in a failure.
std::string Text(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}
std::string Text(const QString& text) {
    return text.toStdString();
}

CPlayer PlayerOf(const Bowler& bowler) {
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

    // Names the database folder in the runs' settings, with the default zoom, as a start would find them.
    void NameDatabaseFolder(const QString& folder) {
        const QByteArray previous = qgetenv("QUORVEL_SETTINGS_DIR");
        qputenv("QUORVEL_SETTINGS_DIR", SettingsFolder().toLocal8Bit());
        ReloadSettings();
        EXPECT_TRUE(RegWriteString(kRegistryKey, kRegDatabasePath, folder));
        EXPECT_TRUE(RegWriteDword(kRegistryKey, kRegZoomPercentage, DisplayState::kDefaultZoomPercent));
        qputenv("QUORVEL_SETTINGS_DIR", previous);
        ReloadSettings();
    }

    QString SettingsFolder() const { return m_Dir.filePath(QStringLiteral("settings")); }
    QString DatabaseFile() const { return m_Dir.filePath(QStringLiteral("db/PlayBase003.qvdb")); }
    QString RecentFilesFile() const { return SettingsFolder() + QStringLiteral("/Quorvel.ini"); }

    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), SettingsFolder());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Dir.filePath(QStringLiteral("runtime")));
        return environment;
    }

    void WriteDatabase(const std::vector<Bowler>& bowlers) {
        CPlayerDatabase database;
        for (const Bowler& bowler : bowlers) {
            CPlayer player = PlayerOf(bowler);
            database.AddFromPlayer(player);
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DatabaseFile()).path()));
        ASSERT_TRUE(WriteFileAtomically(DatabaseFile(), CPlayerDatabase::StoredBytes(database.m_Records), nullptr));
    }

    // The database file's records by "surname forename"; a name twice over fails the test.
    QMap<QString, Bowler> DatabaseNow() const {
        QByteArray bytes;
        EXPECT_TRUE(ReadWholeFile(DatabaseFile(), &bytes, nullptr));
        ObjectList<CPlayerDatabaseRecord> records;
        EXPECT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
        QMap<QString, Bowler> byName;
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

const Bowler kBase{QStringLiteral("Base"), QStringLiteral("One"), QStringLiteral("b1"), QStringLiteral("BB1")};
const Bowler kShared{QStringLiteral("Shared"), QStringLiteral("Bowler"), QStringLiteral("base-phone"),
                     QStringLiteral("base-post")};
const Bowler kGone{QStringLiteral("Gone"), QStringLiteral("Bowler"), QStringLiteral("g1"), QStringLiteral("GG1")};

enum class Step { ReadA, ReadB, WriteA, WriteB };

// Runs A and B take their steps in the order given: each reads with the commands `read`, and writes with
// its own commands, every one of which must answer "ok".
void Play(const std::vector<Step>& steps, SecondRun& a, SecondRun& b, const std::vector<QStringList>& read,
          const std::vector<QStringList>& writeA, const std::vector<QStringList>& writeB) {
    for (const Step step : steps) {
        const bool byA = step == Step::ReadA || step == Step::WriteA;
        const bool reads = step == Step::ReadA || step == Step::ReadB;
        for (const QStringList& command : reads ? read : byA ? writeA : writeB)
            EXPECT_EQ((byA ? a : b).Ask(command), kOk) << (byA ? "A: " : "B: ") << Text(command);
    }
}

// Run A adds a bowler, changes the shared bowler's phone and takes one out; run B adds another and changes
// the shared bowler's postcode. In every order, both additions and the removal are in the file, the bowler
// neither run touched is as it was, and the shared bowler has both changes: each run's own fields, whoever
// read or wrote first.
TEST_F(SharedFilesTest, TwoRunsWritingThePlayerDatabaseKeepEachOthersBowlersAndFieldsInEveryOrder) {
    using enum Step;
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"A writes before B reads", {ReadA, WriteA, ReadB, WriteB}},
        {"both read, A writes first", {ReadA, ReadB, WriteA, WriteB}},
        {"both read, B writes first", {ReadA, ReadB, WriteB, WriteA}},
        {"B writes before A reads", {ReadB, WriteB, ReadA, WriteA}},
        {"B reads first, A writes first", {ReadB, ReadA, WriteA, WriteB}},
        {"B reads first, B writes first", {ReadB, ReadA, WriteB, WriteA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatabase({kBase, kShared, kGone});
        SecondRun a(Environment());
        SecondRun b(Environment());
        Play(c.steps, a, b, {{QStringLiteral("load")}},
             {{QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByA"), QStringLiteral("a1"),
               QStringLiteral("AA1")},
              {QStringLiteral("put"), kShared.surname, kShared.forename, QStringLiteral("A-phone"), kKeep},
              {QStringLiteral("remove"), kGone.surname, kGone.forename},
              {QStringLiteral("save")}},
             {{QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByB"), QStringLiteral("b2"),
               QStringLiteral("BB2")},
              {QStringLiteral("put"), kShared.surname, kShared.forename, kKeep, QStringLiteral("B-post")},
              {QStringLiteral("save")}});
        const QMap<QString, Bowler> now = DatabaseNow();
        EXPECT_EQ(Text(now.keys()), Text({QStringLiteral("Added ByA"), QStringLiteral("Added ByB"),
                                          QStringLiteral("Base One"), QStringLiteral("Shared Bowler")}));
        EXPECT_EQ(Text(now.value(QStringLiteral("Added ByA")).phone), "a1");
        EXPECT_EQ(Text(now.value(QStringLiteral("Added ByB")).postcode), "BB2");
        EXPECT_EQ(Text(now.value(QStringLiteral("Base One")).phone), Text(kBase.phone));
        EXPECT_EQ(Text(now.value(QStringLiteral("Shared Bowler")).phone), "A-phone");
        EXPECT_EQ(Text(now.value(QStringLiteral("Shared Bowler")).postcode), "B-post");
    }
}

// One field changed in both runs after both read it: the run that writes last has its value, and the field
// neither touched stays.
TEST_F(SharedFilesTest, TheSameFieldChangedInTwoRunsIsTheLaterWriters) {
    using enum Step;
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* phone;
    } cases[] = {
        {"A writes last", {ReadA, ReadB, WriteB, WriteA}, "A-phone"},
        {"B writes last", {ReadA, ReadB, WriteA, WriteB}, "B-phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDatabase({kBase, kShared});
        SecondRun a(Environment());
        SecondRun b(Environment());
        const auto phone = [](const char* value) {
            return QStringList{QStringLiteral("put"), kShared.surname, kShared.forename, QString::fromLatin1(value),
                               kKeep};
        };
        Play(c.steps, a, b, {{QStringLiteral("load")}}, {phone("A-phone"), {QStringLiteral("save")}},
             {phone("B-phone"), {QStringLiteral("save")}});
        const Bowler shared = DatabaseNow().value(QStringLiteral("Shared Bowler"));
        EXPECT_EQ(Text(shared.phone), c.phone);
        EXPECT_EQ(Text(shared.postcode), Text(kShared.postcode));
    }
}

// While another holds the lock, a write waits and writes nothing; once it has the lock it reads the file
// as the holder left it.
TEST_F(SharedFilesTest, APlayerDatabaseWriteWaitsForTheLockAndKeepsWhatTheHolderWrote) {
    WriteDatabase({kBase, kShared});
    SecondRun a(Environment());
    SecondRun b(Environment());
    ASSERT_EQ(a.Ask({QStringLiteral("load")}), kOk);

    QLockFile lock(SharedFileLockPath(DatabaseFile()));
    ASSERT_TRUE(lock.tryLock(0));
    EXPECT_EQ(a.Ask({QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByA"), QStringLiteral("a1"),
                     QStringLiteral("AA1")}),
              kOk);
    a.Send({QStringLiteral("save")});
    ASSERT_EQ(a.Answer(), kWaiting);

    // The holder adds a bowler of its own; B reads that and waits too.
    const Bowler holders{QStringLiteral("Holders"), QStringLiteral("Own"), QStringLiteral("h1"), QStringLiteral("HH1")};
    WriteDatabase({kBase, kShared, holders});
    QByteArray written;
    ASSERT_TRUE(ReadWholeFile(DatabaseFile(), &written, nullptr));
    ASSERT_EQ(b.Ask({QStringLiteral("load")}), kOk);
    EXPECT_EQ(b.Ask({QStringLiteral("put"), QStringLiteral("Added"), QStringLiteral("ByB"), QStringLiteral("b2"),
                     QStringLiteral("BB2")}),
              kOk);
    b.Send({QStringLiteral("save")});
    ASSERT_EQ(b.Answer(), kWaiting);

    QByteArray stillThere;
    ASSERT_TRUE(ReadWholeFile(DatabaseFile(), &stillThere, nullptr));
    EXPECT_TRUE(stillThere == written) << "a write went past the lock";
    lock.unlock();
    EXPECT_EQ(a.Answer(), kOk);
    EXPECT_EQ(b.Answer(), kOk);
    EXPECT_EQ(Text(DatabaseNow().keys()),
              Text({QStringLiteral("Added ByA"), QStringLiteral("Added ByB"), QStringLiteral("Base One"),
                    QStringLiteral("Holders Own"), QStringLiteral("Shared Bowler")}));
    EXPECT_FALSE(QFileInfo::exists(SharedFileLockPath(DatabaseFile())));
}

// A takes a league that is gone off the list and opens another; B opens a third. The list always holds
// both leagues opened, the later first, and never the one taken off, whoever read when.
TEST_F(SharedFilesTest, TwoRunsWritingTheRecentFileListKeepEachOthersLeaguesInEveryOrder) {
    using enum Step;
    const QString a = QStringLiteral("/l/a.tpb");
    const QString b = QStringLiteral("/l/b.tpb");
    const QString gone = QStringLiteral("/l/gone.tpb");
    const QStringList before = {QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb"), gone,
                                QStringLiteral("/l/old3.tpb")};
    const QStringList aLast = {a, b, QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb")};
    const QStringList bLast = {b, a, QStringLiteral("/l/old1.tpb"), QStringLiteral("/l/old2.tpb")};
    const struct {
        const char* what;
        std::vector<Step> steps;
        QStringList after;
    } cases[] = {
        {"A writes before B reads", {ReadA, WriteA, ReadB, WriteB}, bLast},
        {"both read, A writes first", {ReadA, ReadB, WriteA, WriteB}, bLast},
        {"both read, B writes first", {ReadA, ReadB, WriteB, WriteA}, aLast},
        {"B writes before A reads", {ReadB, WriteB, ReadA, WriteA}, aLast},
        {"B reads first, A writes first", {ReadB, ReadA, WriteA, WriteB}, bLast},
        {"B reads first, B writes first", {ReadB, ReadA, WriteB, WriteA}, aLast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRecentFiles(before);
        SecondRun runA(Environment());
        SecondRun runB(Environment());
        Play(c.steps, runA, runB, {{QStringLiteral("recent-read")}},
             {{QStringLiteral("recent-remove"), gone}, {QStringLiteral("recent-add"), a}},
             {{QStringLiteral("recent-add"), b}});
        EXPECT_EQ(Text(RecentFilesNow()), Text(c.after));
    }
}

TEST_F(SharedFilesTest, ARecentFileListWriteWaitsForTheLockAndKeepsWhatTheHolderWrote) {
    WriteRecentFiles({QStringLiteral("/l/old.tpb")});
    SecondRun run(Environment());
    ASSERT_EQ(run.Ask({QStringLiteral("recent-read")}), kOk);
    QLockFile lock(SharedFileLockPath(RecentFilesFile()));
    ASSERT_TRUE(lock.tryLock(0));
    run.Send({QStringLiteral("recent-add"), QStringLiteral("/l/mine.tpb")});
    ASSERT_EQ(run.Answer(), kWaiting);
    WriteRecentFiles({QStringLiteral("/l/holders.tpb"), QStringLiteral("/l/old.tpb")});
    lock.unlock();
    EXPECT_EQ(run.Answer(), kOk);
    EXPECT_EQ(Text(RecentFilesNow()),
              Text({QStringLiteral("/l/mine.tpb"), QStringLiteral("/l/holders.tpb"), QStringLiteral("/l/old.tpb")}));
}

// The program itself, printing from a script while a window has a league open: the print's bowlers and
// league, and the window's edit and league, all end up in the shared files.
TEST_F(SharedFilesTest, APrintFromAScriptAndAnOpenWindowKeepEachOthersChanges) {
    const QString windowLeague = SaveLeague(QStringLiteral("window.tpb"), QStringLiteral("Window"));
    const QString printLeague = SaveLeague(QStringLiteral("print.tpb"), QStringLiteral("Print"));
    SecondRun window(Environment());
    ASSERT_EQ(window.Ask({QStringLiteral("recent-read")}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("open"), windowLeague}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("recent-add"), windowLeague}), kOk);

    QProcess print;
    print.setProcessEnvironment(Environment());
    const QString pdf = m_Dir.filePath(QStringLiteral("print.pdf"));
    print.start(kProgram, {QStringLiteral("/pt"), printLeague, pdf});
    ASSERT_TRUE(print.waitForFinished(kAnswerTimeoutMs));
    EXPECT_EQ(print.exitCode(), 0) << print.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(pdf).isFile());

    // The window edits one of its bowlers after the print wrote the database.
    ASSERT_EQ(window.Ask({QStringLiteral("put"), QStringLiteral("Window1"), QStringLiteral("Forename1"),
                          QStringLiteral("edited"), kKeep}),
              kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("save")}), kOk);
    ASSERT_EQ(window.Ask({QStringLiteral("recent-add"), windowLeague}), kOk);

    const QMap<QString, Bowler> now = DatabaseNow();
    EXPECT_EQ(now.size(), 12);
    for (int number = 1; number <= 6; ++number) {
        for (const char* surname : {"Window", "Print"}) {
            const QString name = QStringLiteral("%1%2 Forename%2").arg(QLatin1String(surname)).arg(number);
            EXPECT_TRUE(now.contains(name)) << name.toStdString();
        }
    }
    EXPECT_EQ(Text(now.value(QStringLiteral("Window1 Forename1")).phone), "edited");
    EXPECT_EQ(Text(RecentFilesNow()), Text({windowLeague, printLeague}));
}

// Run A starts, run B sets the zoom and ends, run A changes the last folder and ends: the file, and so
// the next start, has both changes, in either order of the writes.
TEST_F(SharedFilesTest, TwoRunsChangingDifferentSettingsKeepBothChanges) {
    using enum Step;
    const QString folder = m_Dir.filePath(QStringLiteral("leagues"));
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"B writes first", {ReadA, ReadB, WriteB, WriteA}},
        {"A writes first", {ReadA, ReadB, WriteA, WriteB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::remove(SettingsFolder() + QStringLiteral("/Quorvel2.json")));
        SecondRun a(Environment());
        SecondRun b(Environment());
        Play(c.steps, a, b, {{QStringLiteral("dword-get"), kRegZoomPercentage}},
             {{QStringLiteral("string-set"), kRegLastFolder, folder}},
             {{QStringLiteral("dword-set"), kRegZoomPercentage, QStringLiteral("200")}});
        const QMap<QString, QVariant> now = SettingsNow();
        EXPECT_EQ(now.value(kRegZoomPercentage).toLongLong(), 200);
        EXPECT_EQ(Text(now.value(kRegLastFolder).toString()), Text(folder));
    }
}

// The user edits the file while a run is open: the values edited, and a key of the user's own, outlive
// the run's next write.
TEST_F(SharedFilesTest, AHandEditWhileARunIsOpenSurvivesTheRunsWrite) {
    SecondRun run(Environment());
    ASSERT_EQ(run.Ask({QStringLiteral("dword-get"), kRegZoomPercentage}), kOk);
    QMap<QString, QVariant> edited;
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(SettingsFolder() + QStringLiteral("/Quorvel2.json"), &bytes, nullptr));
    ASSERT_TRUE(ReadSettingsJson(bytes, edited));
    edited.insert(QStringLiteral("SOFTWARE/Brindlecote/Quorvel2/") + kRegZoomPercentage, qint64{175});
    edited.insert(QStringLiteral("Notes/Mine"), QStringLiteral("kept"));
    ASSERT_TRUE(
        WriteFileAtomically(SettingsFolder() + QStringLiteral("/Quorvel2.json"), WriteSettingsJson(edited), nullptr));

    ASSERT_EQ(run.Ask({QStringLiteral("string-set"), kRegWindowPlacement, QStringLiteral("placed")}), kOk);
    const QMap<QString, QVariant> now = SettingsNow();
    EXPECT_EQ(now.value(kRegZoomPercentage).toLongLong(), 175);
    EXPECT_EQ(Text(now.value(QStringLiteral("Notes/Mine")).toString()), "kept");
    EXPECT_EQ(Text(now.value(kRegWindowPlacement).toString()), "placed");
}

// A run that hangs holding the database's lock (stopped here) is never taken over, as it lives: a print
// from a script waits for it once, at most a minute in all, and ends with status 1, naming the holder and
// the lock.
TEST_F(SharedFilesTest, APrintWaitsForAStoppedHolderOnceAndNamesIt) {
    const QString league = SaveLeague(QStringLiteral("print.tpb"), QStringLiteral("Print"));
    WriteDatabase({kBase});
    SecondRun holder(Environment());
    holder.Send({QStringLiteral("hold")});
    ASSERT_EQ(holder.Answer(), "holding");
    const qint64 pid = holder.ProcessId();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);

    QProcess print;
    print.setProcessEnvironment(Environment());
    const QString pdf = m_Dir.filePath(QStringLiteral("print.pdf"));
    QElapsedTimer clock;
    clock.start();
    print.start(kProgram, {QStringLiteral("/pt"), league, pdf});
    const bool finished = print.waitForFinished(2 * kAnswerTimeoutMs);
    const qint64 took = clock.elapsed();
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    holder.Send({QStringLiteral("go")});
    ASSERT_TRUE(finished);
    const QString said = QString::fromUtf8(print.readAllStandardError());
    std::printf("The print said, in %lld ms: %s", static_cast<long long>(took), qPrintable(said));
    EXPECT_EQ(print.exitCode(), 1);
    EXPECT_LT(took, 65000);
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_TRUE(said.contains(QStringLiteral("process %1 on ").arg(pid))) << Text(said);
    EXPECT_TRUE(said.contains(SharedFileLockPath(DatabaseFile()))) << Text(said);
    // Said once, though the run's exit tries the write again.
    EXPECT_EQ(said.count(QStringLiteral("did not let go")), 1) << Text(said);
    EXPECT_EQ(Text(DatabaseNow().keys()), Text({QStringLiteral("Base One")}));
}

// Eight runs make a database in a folder that is not there yet, all at once, again and again: every run's
// bowler is in the file, and no run fails on the folder or on another's lock.
TEST_F(SharedFilesTest, EightRunsStartingANewDatabaseFolderTogetherAllWrite) {
    constexpr int kRuns = 8;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString folder = m_Dir.filePath(QStringLiteral("new%1/db").arg(round));
        NameDatabaseFolder(folder);
        std::vector<std::unique_ptr<SecondRun>> runs;
        for (int i = 0; i < kRuns; ++i) {
            runs.push_back(std::make_unique<SecondRun>(Environment()));
            ASSERT_EQ(runs.back()->Ask({QStringLiteral("put"), QStringLiteral("Run%1").arg(i), QStringLiteral("Bowler"),
                                        QStringLiteral("p"), QStringLiteral("q")}),
                      kOk);
        }
        for (auto& run : runs) run->Send({QStringLiteral("save")});
        for (auto& run : runs) {
            std::string answer = run->Answer();
            if (answer == kWaiting) answer = run->Answer();
            EXPECT_EQ(answer, kOk);
        }
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(folder + QStringLiteral("/PlayBase003.qvdb"), &bytes, nullptr));
        ObjectList<CPlayerDatabaseRecord> records;
        ASSERT_TRUE(CPlayerDatabase::ReadRecords(bytes, records, nullptr));
        EXPECT_EQ(records.GetCount(), kRuns);
    }
}

}  // namespace
