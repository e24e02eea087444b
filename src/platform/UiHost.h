#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/Types.h"

class Dialog;

// Results of message boxes and modal dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message box buttons (one of) and icon (one of), or-ed together.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// The second button is the default one (No in a Yes/No box).
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;

// The icon a box shows: the one asked for, or, when none is, the exclamation mark for boxes that
// only inform and the question mark for boxes that ask.
unsigned MessageBoxIcon(unsigned flags);
// The buttons of a box, as the results they give, in the order they are shown.
std::vector<int> MessageBoxButtons(unsigned flags);
// The answer of a box that is closed without a choice (Escape, or no person to ask).
int MessageBoxDismissAnswer(unsigned flags);

// A report font as the font chooser shows and returns it. The league's font record converts to and
// from this; nothing here knows about twips.
struct FontChoice {
    QString face = QStringLiteral("Arial");
    int pointSizeTenths = 100;  // 10.0 pt
    int screenHeight = -14;     // logical pixel height on the screen; negative = character height
    int weight = 400;           // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    COLORREF colour = 0;  // one of the sixteen standard colours

    bool operator==(const FontChoice&) const = default;
};

// What an open or save chooser is asked for. The filter is in the program's form:
// "Report Files (*.rep) | *.rep | All Files (*.*) | *.* ||" (see FileFilter.h).
struct FileDialogOptions {
    QString filter;
    QString defaultName;       // file name (or path) the chooser starts with
    QString defaultExtension;  // added to a typed name without one ("htm"); save chooser only
    QString title;             // empty: the chooser's own title
    // Where the chooser starts when defaultName names no folder; empty: where the chooser starts by itself.
    // Set by ChooseFileToOpen and ChooseFileToSave (platform/FileChoosers.h).
    QString startFolder;
};

// How often a wait for another run's lock looks again.
inline constexpr std::chrono::milliseconds kLockWaitPoll{50};

// One line of a context menu. An id of 0 is a separator.
struct MenuItem {
    int id = 0;
    QString text;
    bool enabled = true;
    bool checked = false;
};

// The one door from program logic to a person. The GUI installs the Qt host; tests install
// HeadlessHost, which answers from a script.
class UiHost {
public:
    virtual ~UiHost() = default;

    // Shows text in a box captioned with the program's name; returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int MessageBox(const QString& text, unsigned flags) = 0;
    // Runs the dialog modally (Dialog::DoModal comes here) and returns its result.
    virtual int RunModal(Dialog& dialog) = 0;
    // Preset from font; on OK the choice is written back and true returned.
    virtual bool ChooseFont(FontChoice& font) = 0;
    virtual bool ChooseColour(COLORREF& colour) = 0;
    virtual bool ChooseOpenFile(const FileDialogOptions& options, QString& path) = 0;
    virtual bool ChooseSaveFile(const FileDialogOptions& options, QString& path) = 0;
    // Shows the menu at a global screen position; returns the chosen id, or 0 when dismissed.
    virtual int ContextMenu(const std::vector<MenuItem>& items, QPoint globalPos) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Waits while another run of the program holds a file's lock: shows `text` (who holds which lock) for as
    // long as the wait lasts and calls `over` every kLockWaitPoll until it says the wait is over (the lock
    // taken, or no lock to be had) or `limit` has passed. False when the person cancelled the wait. This
    // one waits under the wait cursor, painting but taking no input meanwhile, and cannot be cancelled: a
    // run with nobody to ask keeps to that.
    virtual bool WaitForLock(const QString& text, const std::function<bool()>& over, std::chrono::milliseconds limit);
    // A fault in program code found at run time (a control id a dialog does not have, say): tests
    // fail on it, the program logs it and goes on.
    virtual void ReportProgrammingError(const QString& what) = 0;
    // Shows one notice that a report raised while it was laid out, drawn, printed or exported (see
    // PostReportNotice): an OK box, unless the host keeps such notices some other way.
    virtual void ShowReportNotice(const QString& text) { MessageBox(text, MB_OK); }
};

// The host in use. Before any is installed a fallback answers every question with its dismiss
// answer, cancels every chooser and logs what it was asked.
UiHost& CurrentUiHost();
// nullptr puts the fallback back.
void SetCurrentUiHost(UiHost* host);

// Installs a host for the lifetime of the object and puts the previous one back afterwards.
class ScopedUiHost {
public:
    explicit ScopedUiHost(UiHost& host);
    ~ScopedUiHost();
    ScopedUiHost(const ScopedUiHost&) = delete;
    ScopedUiHost& operator=(const ScopedUiHost&) = delete;

private:
    UiHost* m_Previous;
};

// Shorthand for CurrentUiHost().MessageBox.
int MessageBox(const QString& text, unsigned flags = MB_OK);

// Report items speak while they are laid out and drawn, inside a paint, where no box may open. They
// post what they have to say here instead; each distinct text is kept once until the view shows the
// notices after its paint, print job or export.
void PostReportNotice(const QString& text);
// The texts posted and not yet shown, in the order they were first posted.
const QStringList& PendingReportNotices();
// Shows the pending notices through the current host, each once, and forgets them. A notice posted
// while they are shown waits for the next call.
void ShowReportNotices();
// Forgets the pending notices unshown (a test starting afresh).
void DiscardReportNotices();
// A notice of an internal error (a fault of the program's own working-out, such as a standings order that
// leaves a place without a team): posted as any notice is, and counted, so that a run that cannot show it
// to anyone (a print from a script) can end with a failure rather than pass the pages off as sound.
void PostInternalErrorNotice(const QString& text);
// How many internal error notices this run has posted so far.
int InternalErrorNoticesPosted();

// Shows the wait cursor while it lives; nests.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UiHost& m_Host;
};
