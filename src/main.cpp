#include <QApplication>
#include <QPrinterInfo>
#include <optional>

#include "app/CQuorvelApp.h"
#include "gui/CMainFrame.h"
#include "gui/CSplashScreenEx.h"
#include "gui/QtUiHost.h"
#include "platform/UiHost.h"

namespace {

// The reader shows the league's name for about a second, in two steps.
constexpr int kSplashPauseMs = 500;

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindlecote"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));

    // On the offscreen platform (printing from the command line without a display) nobody could
    // answer a box: the messages go to the log instead, and every question takes its dismiss answer.
    QtUiHost host;
    std::optional<ScopedUiHost> installHost;
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) installHost.emplace(host);
    CQuorvelApp app;
    CMainFrame frame(app);
    InstallLeagueSplash(&frame, kSplashPauseMs);
    app.m_InstalledPrinters = QPrinterInfo::availablePrinterNames();
    app.m_DefaultPrinter = QPrinterInfo::defaultPrinterName();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return app.GetExitCode();

    frame.show();
    return application.exec();
}
