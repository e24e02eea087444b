// The main of every test executable: a Qt application object on the offscreen platform (unless the
// caller chose one), a pinned time zone, C locale and widget face, every case named as it starts, and
// settings and user folders in temporary folders: the run's own, and each case's (support/CaseListeners.h).
#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/CaseListeners.h"
#include "support/HeadlessUiTest.h"

#ifdef QUORVEL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// The fonts the run sees: a fixed set of the project's (tests/fonts/CMakeLists.txt), the one QUORVEL_FONT_SET
// names or else the fonts `make test` installs, so that a result never depends on what else the machine has
// installed; "machine" leaves the machine's own fonts. Set before anything reads a font, and handed down to
// every program the test starts.
void UseFontSet() {
    const char* named = std::getenv("QUORVEL_FONT_SET");
    const std::string set = named && *named ? named : "project";
    if (set == "machine") return;
    const std::string file = std::string(QUORVEL_BUILD_DIR) + "/test-fonts/" + set + "/fonts.conf";
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "No font set '%s' (%s): configure the build again\n", set.c_str(), file.c_str());
        std::exit(2);
    }
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
}

int main(int argc, char** argv) {
    UseFontSet();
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
