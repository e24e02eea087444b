#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program is started with, as far as the choice of window system goes. Read before the
// application object exists: once Qt has failed to open a display it ends the process.
struct StartEnvironment {
    QStringList arguments;      // after the program's name, Qt's own options included
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM
    QByteArray x11Display;      // DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY

    // The environment of this process and the arguments of main().
    static StartEnvironment OfProcess(int argc, char** argv);
};

// The window systems to try, in order, for QT_QPA_PLATFORM.
struct PlatformChoice {
    enum class Kind {
        AsGiven,     // the caller chose a platform (QT_QPA_PLATFORM or -platform): left to Qt
        TryInOrder,  // try `platforms` in order; the last, offscreen, stands in for a missing display
        NoDisplay    // nothing to show a window on and nothing to print: the run ends at once
    };
    Kind kind = Kind::AsGiven;
    QByteArray platforms;
    // A print run (/p, /pt with a league) needs no screen and goes on offscreen without one.
    bool printRun = false;
};

PlatformChoice ChoosePlatform(const StartEnvironment& start);

// The one line said on standard error when there is no display to show a league on.
QString NoDisplayMessage();

// Whether the platform in use has a screen a person looks at (not offscreen or minimal). Needs the
// application object.
bool HasScreen();

// While it lives, holds back what Qt says while it opens the window system (that a display cannot be
// opened, that a folder it wants is missing): when the offscreen platform then stands in, all of it is
// no news to the caller. Fatal messages pass at once.
class PlatformMessages {
public:
    PlatformMessages();
    ~PlatformMessages();
    PlatformMessages(const PlatformMessages&) = delete;
    PlatformMessages& operator=(const PlatformMessages&) = delete;

    // Stops holding messages back. `fellBack`: the offscreen platform stands in for a display that
    // could not be opened, and the held messages are dropped; otherwise they are written as usual.
    void Release(bool fellBack);

private:
    bool m_Holding = true;
};
