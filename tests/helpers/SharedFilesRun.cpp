// A second run of the program for the tests of the files every run shares (the player database, the
// recent-file list): the document and the recent-file list of a run, driven step by step from standard
// input, one command a line, words split at tabs. A run says "ready" once started. Each command answers one line on
// standard output: "ok", or "failed" with what went wrong. A write that finds the lock held by another says "waiting"
// first, so a test holding the lock knows this run waits on it. The settings (and so the database folder) come from
// $QUORVEL_SETTINGS_DIR.
//
//   open <league>                        opens a league file (its bowlers are linked to the database)
//   load                                 reads the database file as it is now
//   put <surname> <forename> <phone> <postcode>
//                                        writes a bowler into the database as the player editor does: the
//                                        record's details, if there is one, with the two given ("-" keeps
//                                        the record's)
//   remove <surname> <forename>          takes the bowler's record out, as Database > Delete a player does
//   save                                 writes the database's changes
//   recent-read                          reads the recent-file list
//   recent-add <path>                    puts a league first on the list and writes the list
//   recent-remove <path>                 takes a league off the list and writes the list
//   dword-get <name>                     reads a number of the settings, as a start reads the zoom
//   dword-set <name> <number>            writes a number of the settings
//   string-set <name> <text>             writes a text of the settings
//   pdf-name <hex>                       opens the league whose path's bytes are given in hex and says
//                                        "name" and the hex of the PDF name File > Print to PDF proposes
//   hold                                 takes the player database's lock, says "holding", and keeps it
//                                        until the next line comes in (a run that hangs, once stopped)
//   answer-wait                          the next wait for a lock is a window's: it says "says" and what the
//                                        window would show, then waits on when the next line is "wait" and
//                                        is cancelled when it is "cancel"
//   hold-temporary <path> <pid>          makes a temporary beside the file as a write of it by process <pid>
//                                        does, holds it as the writer does, says "holding" and its name, and
//                                        keeps it until the next line comes in, then closes it as a killed
//                                        writer would, leaving it behind (a writer in another namespace)
//   pause-at <looked|holding|closing>    the next write that reaches the step (SharedFileStep: a lock another
//                                        run made opened and not yet judged; the lock held and the file read,
//                                        not yet written; or, of any write, every byte on disk and the file not
//                                        yet closed nor in place) says "paused looked", "paused holding" or
//                                        "paused closing" there and goes on when the next line comes in
//   no-flock                             plays, from now on, a file system that keeps no flock
//   expect-message <text>                the next message the run shows has this text (answered OK)
//   notices                              says "said" and what the run told on standard error since the last
//                                        time (what a window shows once it is up)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/RecentFileList.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/FileLock.h"
#include "platform/FileName.h"
#include "platform/HeadlessHost.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/SharedFile.h"

namespace {

const QString kKeep = QStringLiteral("-");

void Answer(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

CPlayer Bowler(const QString& surname, const QString& forename) {
    CPlayer player;
    player.m_Surname = surname;
    player.m_Forename = forename;
    player.m_UniqueId = CPlayerDatabase::NameId(surname + u' ' + forename);
    return player;
}

std::string NextLine() {
    std::string next;
    std::getline(std::cin, next);
    return next;
}

// A temporary of the file named as a write by process `pid` names it, flock()ed as a writer holds it.
bool HoldTemporary(const QString& path, qint64 pid) {
    const QByteArray target = FileNameBytes(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name =
        target.left(slash + 1) + TemporaryNamePrefix(target.mid(slash + 1)) + QByteArray::number(pid) + ".Wr1tng";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::write(fd, "half", 4) != 4) return false;
    Answer(QStringLiteral("holding ") + FileNameFromBytes(name));
    NextLine();
    ::close(fd);
    return true;
}

int NoLocksKept(int, int) {
    errno = ENOLCK;
    return -1;
}

// The step a write stops at, once, for the test to act meanwhile, by its name in the commands.
std::optional<QString> g_PauseAt;

void PauseIfAsked(const QString& step) {
    if (g_PauseAt != step) return;
    g_PauseAt.reset();
    Answer(QStringLiteral("paused ") + step);
    NextLine();
}

bool PauseAt(const QString& step) {
    if (step != QStringLiteral("looked") && step != QStringLiteral("holding") && step != QStringLiteral("closing"))
        return false;
    g_PauseAt = step;
    return true;
}

bool Run(CQuorvelDoc& doc, RecentFileList& recent, HeadlessHost& host, const QStringList& words) {
    const QString& command = words.value(0);
    if (command == QStringLiteral("open") && words.size() == 2) return doc.OnOpenDocument(words[1]) == TRUE;
    if (command == QStringLiteral("load")) {
        doc.LoadPlayerDatabase();
        return true;
    }
    if (command == QStringLiteral("put") && words.size() == 5) {
        CPlayer player = Bowler(words[1], words[2]);
        doc.m_pPlayerDatabase->CopyToPlayer(player);
        if (words[3] != kKeep) player.m_PhoneHome = words[3];
        if (words[4] != kKeep) player.m_Postcode = words[4];
        doc.AddPlayerToDatabase(player);
        return true;
    }
    if (command == QStringLiteral("remove") && words.size() == 3) {
        CPlayerDatabase& database = *doc.m_pPlayerDatabase;
        CPlayerDatabaseRecord* record = database.FindRecord(Bowler(words[1], words[2]).m_UniqueId);
        if (!record) return false;
        database.RemoveRecord(record);
        return true;
    }
    if (command == QStringLiteral("save")) return doc.SavePlayerDatabase() == TRUE;
    if (command == QStringLiteral("recent-read")) {
        recent.ReadList();
        return true;
    }
    if (command == QStringLiteral("recent-add") && words.size() == 2) {
        recent.Add(words[1]);
        recent.WriteList();
        return true;
    }
    if (command == QStringLiteral("recent-remove") && words.size() == 2) {
        const int index = static_cast<int>(recent.Files().indexOf(words[1]));
        if (index < 0) return false;
        recent.Remove(index);
        recent.WriteList();
        return true;
    }
    if (command == QStringLiteral("dword-get") && words.size() == 2) {
        DWORD value = 0;
        RegGetDword(kRegistryKey, words[1], value, 0);
        return true;
    }
    if (command == QStringLiteral("dword-set") && words.size() == 3)
        return RegWriteDword(kRegistryKey, words[1], words[2].toUInt()) == TRUE;
    if (command == QStringLiteral("string-set") && words.size() == 3)
        return RegWriteString(kRegistryKey, words[1], words[2]) == TRUE;
    if (command == QStringLiteral("answer-wait")) {
        host.ExpectLockWait([](const QString& text) {
            Answer(QStringLiteral("says ") + text);
            return NextLine() != "cancel";
        });
        return true;
    }
    if (command == QStringLiteral("pause-at") && words.size() == 2) return PauseAt(words[1]);
    if (command == QStringLiteral("no-flock")) {
        static const ScopedFlockCall noLocks(&NoLocksKept);
        return true;
    }
    if (command == QStringLiteral("notices")) {
        Answer(QStringLiteral("said ") + TakeStartNotices().join(QLatin1Char(' ')));
        return true;
    }
    if (command == QStringLiteral("expect-message") && words.size() == 2) {
        host.ExpectMessage(words[1]);
        return true;
    }
    if (command == QStringLiteral("hold-temporary") && words.size() == 3)
        return HoldTemporary(words[1], words[2].toLongLong());
    if (command == QStringLiteral("pdf-name") && words.size() == 2) {
        // The path goes as hex: a line of text carries no byte that is not UTF-8.
        const QString league = FileNameFromBytes(QByteArray::fromHex(words[1].toLatin1()));
        if (!doc.OnOpenDocument(league)) return false;
        doc.SetPathName(league);
        Answer(QStringLiteral("name ") +
               QString::fromLatin1(FileNameBytes(PdfFileName(doc.GetPathName(), doc.GetTitle())).toHex()));
        return true;
    }
    if (command == QStringLiteral("hold")) {
        UpdateSharedFile(
            doc.PlayerDatabaseFilePath(), kMaxReadFileSize,
            [](const std::optional<QByteArray>&, QByteArray*, QString* reason) {
                Answer(QStringLiteral("holding"));
                NextLine();
                *reason = QStringLiteral("held");
                return false;
            },
            nullptr);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // Nothing is scripted: every message the program would show is unexpected here, and goes to the answer
    // of the command that raised it.
    HeadlessHost host;
    ScopedUiHost installHost(host);
    SetSharedFileWaitObserver([](const QString&) { Answer(QStringLiteral("waiting")); });
    SetSharedFileStepHook([](SharedFileStep step, const QString&) {
        PauseIfAsked(step == SharedFileStep::LookedAtLock ? QStringLiteral("looked") : QStringLiteral("holding"));
    });
    SetWriteClosingHook([](const QString&) { PauseIfAsked(QStringLiteral("closing")); });
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("pause-at") && !PauseAt(arguments[2])) return 2;

    CQuorvelDoc doc;
    RecentFileList recent;
    // Whatever the start writes (a missing setting's default) is written by now: a test that starts two
    // runs at once waits for this, so that neither run's first command meets the other's start.
    Answer(QStringLiteral("ready"));
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char('\t'));
        const bool done = Run(doc, recent, host, words);
        const QString said = host.TakeUnexpected().join(QLatin1Char(' '));
        Answer(done && said.isEmpty() ? QStringLiteral("ok") : QStringLiteral("failed ") + said);
    }
    return 0;
}
