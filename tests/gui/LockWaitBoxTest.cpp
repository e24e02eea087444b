// A window's wait for another run's lock, on the Qt host: a box says who holds which lock while the window
// goes on; the wait ends by itself when the holder lets go, or when the user cancels it, and the keys typed
// meanwhile reach the window afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "gui/LockWaitBox.h"
#include "gui/ModalScript.h"
#include "gui/QtUiHost.h"
#include "platform/ReadFile.h"
#include "platform/SharedFile.h"

namespace {

SharedFileMerge Put(const QByteArray& bytes) {
    return [bytes](const std::optional<QByteArray>&, QByteArray* out, QString*) {
        *out = bytes;
        return true;
    };
}

TEST(LockWaitBoxTest, TheBoxSaysWhoHoldsWhichLockAndTheKeysTypedMeanwhileReachTheWindow) {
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
        window.show();
        window.activateWindow();
        window.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock(0));

        QtUiHost host;
        const ScopedUiHost install(host);
        QString said;
        bool goesOn = false;
        ModalScript script({[&](QWidget* box) {
            EXPECT_EQ(box->objectName(), LockWaitBox::kName);
            said = box->findChild<QLabel*>(LockWaitBox::kTextName)->text();
            // Typed at the box, meant for the window behind it: Enter and Space press nothing.
            QTest::keyClicks(box, QStringLiteral("ab c"));
            QTest::keyClick(box, Qt::Key_Return);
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
        QCoreApplication::processEvents();
        EXPECT_EQ(window.text().toStdString(), "ab c");
    }
}

}  // namespace
