#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/CQuorvelApp.h"
#include "app/CommandLine.h"
#include "gui/CMainFrame.h"
#include "gui/CSplashScreenEx.h"
#include "gui/DisplayPlatform.h"
#include "gui/QtUiHost.h"
#include "platform/FileName.h"
#include "platform/Settings.h"
#include "platform/UiHost.h"

namespace {

// The reader shows the league's name for about a second, in two steps.
constexpr int kSplashPauseMs = 500;

}  // namespace

int main(int argc, char** argv) {
    // A print switch without a league has nothing to do: said at once, before any window system is
    // asked for, so that no run waits on a window nobody can see.
    const StartEnvironment start = StartEnvironment::OfProcess(argc, argv);
    if (ParseCommandLine(start.arguments).action == CommandLineInfo::Action::Usage) {
        std::fprintf(stderr, "%s\n", qPrintable(CommandLineUsage()));
        return 1;
    }
    // Without a display Qt would end the process in its own way: a print run goes offscreen instead,
    // and any other run says what is missing and stops.
    const PlatformChoice platform = ChoosePlatform(start);
    if (platform.kind == PlatformChoice::Kind::NoDisplay) {
        std::fprintf(stderr, "%s\n", qPrintable(NoDisplayMessage()));
        return 1;
    }
    if (platform.kind == PlatformChoice::Kind::TryInOrder) qputenv("QT_QPA_PLATFORM", platform.platforms);
    PlatformMessages platformMessages;
    QApplication application(argc, argv);
    const bool fellBack = platform.kind == PlatformChoice::Kind::TryInOrder && !HasScreen();
    platformMessages.Release(fellBack);
    if (fellBack && !platform.printRun) {
        std::fprintf(stderr, "%s\n", qPrintable(NoDisplayMessage()));
        return 1;
    }
    QApplication::setOrganizationName(QStringLiteral("Brindlecote"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));

    // On the offscreen platform (printing from the command line without a display) nobody could
    // answer a box: the messages go to the log instead, and every question takes its dismiss answer.
    QtUiHost host;
    std::optional<ScopedUiHost> installHost;
    if (HasScreen()) installHost.emplace(host);
    CQuorvelApp app;
    CMainFrame frame(app);
    // Without a screen nobody would see the splash, and the read need not wait for it.
    if (HasScreen()) InstallLeagueSplash(&frame, kSplashPauseMs);
    app.m_InstalledPrinters = QPrinterInfo::availablePrinterNames();
    app.m_DefaultPrinter = QPrinterInfo::defaultPrinterName();

    // Qt has taken its own options out of argv by now. Qt's arguments() would read each as UTF-8 and put
    // U+FFFD for a byte it cannot read: a league named in another encoding would be another file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(FileNameFromBytes(argv[i]));
    if (!app.InitInstance(arguments)) return app.GetExitCode();

    frame.show();
    // A settings file or recent-file list that could not be read was named on standard error when found;
    // the user who started the program from a menu hears of it too, once the window is there.
    const QStringList notices = TakeStartNotices();
    if (!notices.isEmpty())
        QTimer::singleShot(0, &frame,
                           [notices] { MessageBox(notices.join(QStringLiteral("\n\n")), MB_OK | MB_ICONEXCLAMATION); });
    return application.exec();
}
