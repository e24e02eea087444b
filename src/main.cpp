#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/CQuorvelApp.h"
#include "app/CommandLine.h"
#include "gui/CMainFrame.h"
#include "gui/CSplashScreenEx.h"
#include "gui/QtUiHost.h"
#include "gui/WindowSystem.h"
#include "platform/FileName.h"
#include "platform/Settings.h"
#include "platform/UiHost.h"
#include "platform/UserFolders.h"

namespace {

// The reader shows the league's name for about a second, in two steps.
constexpr int kSplashPauseMs = 500;

// What a start says before its window is up waits for the window, so that no box stands alone on an empty
// desktop: a plain message is kept and answered OK; a question, a dialog or a chooser goes to the window
// system at once, as it needs its answer now. A wait for another run's lock shows the window first, and
// says over it what it waits for.
class StartHost : public UiHost {
public:
    StartHost(UiHost& host, std::function<void()> showWindow) : m_Host(host), m_ShowWindow(std::move(showWindow)) {}

    int MessageBox(const QString& text, unsigned flags) override {
        if ((flags & MB_TYPEMASK) != MB_OK) return m_Host.MessageBox(text, flags);
        m_Held.push_back(text);
        return IDOK;
    }
    int RunModal(Dialog& dialog) override { return m_Host.RunModal(dialog); }
    bool ChooseFont(FontChoice& font) override { return m_Host.ChooseFont(font); }
    bool ChooseColour(COLORREF& colour) override { return m_Host.ChooseColour(colour); }
    bool ChooseOpenFile(const FileDialogOptions& options, QString& path) override {
        return m_Host.ChooseOpenFile(options, path);
    }
    bool ChooseSaveFile(const FileDialogOptions& options, QString& path) override {
        return m_Host.ChooseSaveFile(options, path);
    }
    int ContextMenu(const std::vector<MenuItem>& items, QPoint globalPos) override {
        return m_Host.ContextMenu(items, globalPos);
    }
    void BeginWaitCursor() override { m_Host.BeginWaitCursor(); }
    void EndWaitCursor() override { m_Host.EndWaitCursor(); }
    void ReportProgrammingError(const QString& what) override { m_Host.ReportProgrammingError(what); }
    bool WaitForLock(const QString& text, const std::function<bool()>& over, std::chrono::milliseconds limit) override {
        m_ShowWindow();
        return m_Host.WaitForLock(text, over, limit);
    }

    QStringList TakeHeld() { return std::exchange(m_Held, {}); }

private:
    UiHost& m_Host;
    std::function<void()> m_ShowWindow;
    QStringList m_Held;
};

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail with "File too large", said and survived like a full disk,
    // rather than end the run with no word and no file.
    std::signal(SIGXFSZ, SIG_IGN);
    MakeUserFoldersAbsolute();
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
    // A print run has no window to wait for: its messages go where they go at once.
    const CommandLineInfo::Action action = ParseCommandLine(arguments).action;
    const bool windowStart = action == CommandLineInfo::Action::FileOpen || action == CommandLineInfo::Action::FileNew;
    bool started = false;
    QStringList held;
    {
        StartHost startHost(CurrentUiHost(), [&frame] { frame.show(); });
        std::optional<ScopedUiHost> holdMessages;
        if (windowStart) holdMessages.emplace(startHost);
        started = app.InitInstance(arguments);
        held = startHost.TakeHeld();
    }
    if (!started) {
        // No window comes: what the start had to say is said now.
        for (const QString& message : held) MessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return app.GetExitCode();
    }

    frame.show();
    // A settings file or recent-file list that could not be read was named on standard error when found;
    // the user who started the program from a menu hears of it too, once the window is there, with what
    // the league's open had to say.
    const QStringList notices = held + TakeStartNotices();
    if (!notices.isEmpty())
        QTimer::singleShot(0, &frame,
                           [notices] { MessageBox(notices.join(QStringLiteral("\n\n")), MB_OK | MB_ICONEXCLAMATION); });
    return application.exec();
}
