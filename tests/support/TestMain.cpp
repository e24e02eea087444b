// The main of every test executable: a Qt application object on the offscreen platform (unless the
// caller chose one), a pinned time zone, C locale and widget face, every case named as it starts, and
// settings and user folders in temporary folders: the run's own, and each case's (support/CaseListeners.h).
#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <ctime>

#include "support/CaseListeners.h"
#include "support/HeadlessUiTest.h"

#ifdef QUORVEL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A zone with daylight saving, written as a POSIX rule so no time zone database is needed.
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    tzset();
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");

    // Keeps the tests out of the user's own settings and player database from the start.
    QTemporaryDir runFolder;
    UseRunFolders(runFolder.path());

    TestApplication app(argc, argv);
    // The widgets' default face is whatever the machine's fontconfig prefers for "Sans Serif", which
    // changes with the fonts installed; the dialog tests measure real text, so they name one that
    // `make test` installs.
    QFont face = TestApplication::font();
    face.setFamily(QStringLiteral("DejaVu Sans"));
    TestApplication::setFont(face);
    ::testing::InitGoogleTest(&argc, argv);
    InstallCaseListeners();
    InstallStrictTestHosts();
    return RUN_ALL_TESTS();
}
