// A window's wait for another run's lock, on the Qt host: a box says who holds which lock while the window
// goes on; the wait ends by itself when the holder lets go, or when the user cancels it. The box has the
// keys meanwhile and says that the window takes none: no key typed then acts, during the wait or after it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/CQuorvelApp.h"
#include "document/CQuorvelDoc.h"
#include "gui/CMainFrame.h"
#include "gui/LockWaitBox.h"
#include "gui/ModalScript.h"
#include "gui/OnScreen.h"
#include "gui/QtUiHost.h"
#include "gui/ViewWidget.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SharedFile.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"
#include "support/RenderedPage.h"

namespace {

SharedFileMerge Put(const QByteArray& bytes) {
    return [bytes](const std::optional<QByteArray>&, QByteArray* out, QString*) {
        *out = bytes;
        return true;
    };
}

TEST(LockWaitBoxTest, TheBoxSaysWhoHoldsWhichLockAndThatTheWindowTakesNoKeysMeanwhile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PlayBase003.qvdb"));
    const QString lockPath = SharedFileLockPath(file);
    const struct {
        const char* what;
        // Ends the wait from the box, as the user or the holder would; true when the write goes on.
        std::function<bool(QWidget* box, QLockFile& lock)> end;
    } cases[] = {
        {"the holder lets go",
         [](QWidget*, QLockFile& lock) {
             lock.unlock();
             return true;
         }},
        {"Cancel is clicked",
         [](QWidget* box, QLockFile&) {
             Click(box->findChild<QPushButton*>());
             return false;
         }},
        {"Escape is pressed",
         [](QWidget* box, QLockFile&) {
             QTest::keyClick(box, Qt::Key_Escape);
             return false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        QLineEdit window;
        int opened = 0;
        auto* open = new QAction(&window);
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        window.addAction(open);
        QObject::connect(open, &QAction::triggered, [&opened] { ++opened; });
        window.show();
        window.activateWindow();
        window.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock(0));

        QtUiHost host;
        const ScopedUiHost install(host);
        QString said;
        QString keys;
        bool goesOn = false;
        ModalScript script({[&](QWidget* box) {
            EXPECT_EQ(box->objectName(), LockWaitBox::kName);
            EXPECT_TRUE(QTest::qWaitForWindowActive(box)) << "the box has not the keys";
            said = box->findChild<QLabel*>(LockWaitBox::kTextName)->text();
            keys = box->findChild<QLabel*>(LockWaitBox::kKeysName)->text();
            // Typed at the box, meant for the window behind it: Enter and Space press nothing, Ctrl+O opens
            // nothing; nor do keys that reach the window behind it.
            QTest::keyClicks(box, QStringLiteral("ab c"));
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
            QTest::keyClicks(&window, QStringLiteral("xy"));
            QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
            EXPECT_TRUE(box->isVisible()) << "a key typed meanwhile ended the wait";
            goesOn = c.end(box, lock);
        }});
        QString error;
        const bool written = UpdateSharedFile(file, 1024, Put("mine"), &error);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(said.toStdString(), QStringLiteral("Waiting for process %1 on %2, which holds the lock %3 of %4.")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QSysInfo::machineHostName(), lockPath, file)
                                          .toStdString());
        EXPECT_EQ(written, goesOn) << error.toStdString();
        QByteArray bytes;
        EXPECT_EQ(ReadWholeFile(file, &bytes, nullptr), goesOn);
        if (!goesOn) {
            EXPECT_TRUE(error.endsWith(QStringLiteral("was cancelled."))) << error.toStdString();
        }
        EXPECT_EQ(keys.toStdString(), "The window is waiting: keys typed now are not taken.");
        QCoreApplication::processEvents();
        EXPECT_EQ(window.text().toStdString(), "");
        EXPECT_EQ(opened, 0);
    }
}

// A window that opens a league while another run holds the player database's lock shows that league for as
// long as the box says what it waits for: under the league's name, unmarked, and its page as it stands once
// the wait is over. The keys typed meanwhile act nowhere (Ctrl+O opens no chooser), and the league's bowlers
// are written once the holder lets go.
TEST(LockWaitBoxTest, AWindowThatWaitsShowsItsLeague) {
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("Riverside.tpb"));
    {
        CQuorvelDoc writer;
        LeagueBuilder(writer).Teams(2, 2).Round(1, {{1, 2}});
        writer.m_LeagueName = QStringLiteral("Riverside Tuesday");
        ASSERT_TRUE(writer.OnSaveDocument(league)) << writer.GetLastError().toStdString();
    }
    QtUiHost host;
    const ScopedUiHost install(host);
    CQuorvelApp app;
    app.InitInstance({});
    // A player database of the test's own, holding none of the league's bowlers: the open writes them in.
    CQuorvelDoc& doc = app.GetDocument();
    doc.m_DatabasePath = dir.filePath(QStringLiteral("database"));
    ASSERT_TRUE(QDir().mkpath(doc.m_DatabasePath));
    CMainFrame frame(app);
    frame.resize(1000, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    OnScreen page(frame.View()->viewport());
    QLockFile lock(SharedFileLockPath(doc.PlayerDatabaseFilePath()));
    ASSERT_TRUE(lock.tryLock(0));

    QString title;
    bool marked = true;
    QImage waiting;
    ModalScript script({[&](QWidget* box) {
        EXPECT_EQ(box->objectName(), LockWaitBox::kName);
        title = frame.windowTitle();
        marked = frame.isWindowModified();
        waiting = page.AfterRepaint();
        QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("ab"));
        lock.unlock();
    }});
    ASSERT_TRUE(app.OpenDocumentFile(league));
    EXPECT_TRUE(script.Done());
    const QImage opened = page.Now();
    EXPECT_EQ(title.toStdString(), "Riverside.tpb[*] - Quorvel");
    EXPECT_FALSE(marked);
    EXPECT_FALSE(waiting.isNull()) << "the window was not drawn while it waited";
    EXPECT_TRUE(HasInk(opened, opened.rect()));
    EXPECT_TRUE(waiting == opened) << "the window showed another page while it waited: "
                                   << KeepPage(waiting, QStringLiteral("lock-wait-window.png"), true).toStdString();
    EXPECT_FALSE(doc.PlayerDatabaseUnwritten());
    EXPECT_TRUE(IsRegularFile(doc.PlayerDatabaseFilePath()));
}

}  // namespace
