// The main of every test executable: a Qt application object on the offscreen platform (unless the
// caller chose one), a pinned time zone, C locale and widget face, and settings and user data in a
// temporary folder of their own; every case named as it starts (support/CaseListeners.h).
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

    QTemporaryDir settingsDir;
    setenv("QUORVEL_SETTINGS_DIR", settingsDir.path().toLocal8Bit().constData(), 1);
    // The default player database folder lies under the user's data folder: keep tests out of the real one.
    setenv("XDG_DATA_HOME", (settingsDir.path() + QStringLiteral("/data")).toLocal8Bit().constData(), 1);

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
