/*
 * Chooses the window systems to try from the arguments and environment, and buffers Qt's messages
 * while one is being opened. ChoosePlatform works on a StartEnvironment alone, so it can run
 * before the application object exists. PlatformMessages must be constructed before that object to
 * catch its messages, and Release then drops or writes them. The buffer and the previous handler
 * are function-local statics because Qt takes a plain function as handler, which cannot carry an
 * object.
 */
#include "gui/WindowSystem.h"

#include <QGuiApplication>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "platform/FileName.h"

namespace {

const QByteArray kOffscreen = QByteArrayLiteral("offscreen");
const QByteArray kMinimal = QByteArrayLiteral("minimal");
const QByteArray kX11 = QByteArrayLiteral("xcb");
const QByteArray kWayland = QByteArrayLiteral("wayland");
const QString kPlatformOption = QStringLiteral("-platform");

bool IsPrintRun(const QStringList& arguments) {
    const CommandLineInfo info = ParseCommandLine(arguments);
    return info.action == CommandLineInfo::Action::FilePrint || info.action == CommandLineInfo::Action::FilePrintTo;
}

std::vector<QString>& HeldMessages() {
    static std::vector<QString> held;
    return held;
}

QtMessageHandler& PassedOnTo() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The exchange empties the list, so a second call writes nothing twice.
void WriteHeldMessages() {
    for (const QString& line : std::exchange(HeldMessages(), {})) std::fprintf(stderr, "%s\n", qPrintable(line));
}

void HoldMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // Formatted at once, since the context is only lent for the duration of the call.
        HeldMessages().push_back(qFormatLogMessage(type, context, message));
        return;
    }
    // Qt gives up: what it said before explains why.
    WriteHeldMessages();
    if (PassedOnTo())
        PassedOnTo()(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

StartEnvironment StartEnvironment::OfProcess(int argc, char** argv) {
    StartEnvironment start;
    for (int i = 1; i < argc; ++i) start.arguments.push_back(FileNameFromBytes(argv[i]));
    start.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    start.x11Display = qgetenv("DISPLAY");
    start.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    return start;
}

PlatformChoice ChoosePlatform(const StartEnvironment& start) {
    PlatformChoice choice;
    choice.printRun = IsPrintRun(start.arguments);
    // printRun is already set here, so it also holds when the caller named the platform.
    if (!start.qpaPlatform.isEmpty() || start.arguments.contains(kPlatformOption)) return choice;

    // The displays the environment names, in the order Qt itself prefers them, and offscreen behind
    // them for a display that is named but cannot be opened.
    QByteArrayList platforms;
    if (!start.waylandDisplay.isEmpty()) platforms.push_back(kWayland);
    if (!start.x11Display.isEmpty()) platforms.push_back(kX11);
    // A print run without a display goes on with "offscreen" as its whole list; with both displays
    // named the list is "wayland;xcb;offscreen".
    if (platforms.isEmpty() && !choice.printRun) {
        choice.kind = PlatformChoice::Kind::NoDisplay;
        return choice;
    }
    platforms.push_back(kOffscreen);
    choice.kind = PlatformChoice::Kind::TryInOrder;
    choice.platforms = platforms.join(';');
    return choice;
}

QString NoDisplayMessage() {
    return QStringLiteral(
        "Quorvel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are unset or cannot be opened); "
        "to print a league without one, run: quorvel /pt league.tpb out.pdf");
}

bool HasScreen() {
    const QByteArray platform = QGuiApplication::platformName().toLatin1();
    return platform != kOffscreen && platform != kMinimal;
}

PlatformMessages::PlatformMessages() {
    HeldMessages().clear();
    PassedOnTo() = qInstallMessageHandler(HoldMessages);
}

// If Release was never called, the held messages are written rather than lost.
PlatformMessages::~PlatformMessages() {
    if (m_Holding) Release(false);
}

void PlatformMessages::Release(bool fellBack) {
    // Only the first call counts; a later one must not install the old handler again over one set
    // since.
    if (!m_Holding) return;
    m_Holding = false;
    qInstallMessageHandler(PassedOnTo());
    if (fellBack)
        HeldMessages().clear();
    else
        WriteHeldMessages();
}
