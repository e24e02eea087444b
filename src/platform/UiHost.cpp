/*
 * Passes questions, waits and notices from program logic to whichever UiHost is current, and holds
 * report notices until they are shown. While g_Current is null, calls reach a fallback that
 * answers without a person. Notices are posted during drawing and shown by a separate call
 * afterwards, so the pending texts and the count of internal errors are kept apart from the host
 * and outlast a change of host.
 */
#include "platform/UiHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>
#include <cstdio>
#include <utility>

#include "platform/Dialog.h"
#include "platform/FileName.h"

// An OK/Cancel box counts as one that informs, so it gets the exclamation mark. MB_YESNO alone
// (0x4) gives 0x20, while 0x44 keeps the 0x40 it asks for.
unsigned MessageBoxIcon(unsigned flags) {
    const unsigned icon = flags & MB_ICONMASK;
    if (icon != 0) return icon;
    const unsigned type = flags & MB_TYPEMASK;
    return (type == MB_YESNO || type == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
}

std::vector<int> MessageBoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        default:
            return {IDOK};
    }
}

// Cancel wins wherever the box has it; a plain Yes/No box has none, so closing it counts as No and
// not as consent.
int MessageBoxDismissAnswer(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

namespace {

// Used when nobody installed a host: a run without a display must not hang on a question.
class FallbackHost : public UiHost {
public:
    int MessageBox(const QString& text, unsigned flags) override {
        // Straight to standard error rather than through Qt's log, which would write a file's name in
        // another encoding as some other name.
        std::fprintf(stderr, "Quorvel: %s\n", TextBytes(text).constData());
        return MessageBoxDismissAnswer(flags);
    }
    int RunModal(Dialog& dialog) override {
        qWarning() << "Quorvel: no UI host to run dialog" << dialog.TemplateId();
        return IDCANCEL;
    }
    bool ChooseFont(FontChoice&) override { return false; }
    bool ChooseColour(COLORREF&) override { return false; }
    bool ChooseOpenFile(const FileDialogOptions&, QString&) override { return false; }
    bool ChooseSaveFile(const FileDialogOptions&, QString&) override { return false; }
    int ContextMenu(const std::vector<MenuItem>&, QPoint) override { return 0; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ReportProgrammingError(const QString& what) override { qWarning().noquote() << "Quorvel:" << what; }
};

FallbackHost g_Fallback;
UiHost* g_Current = nullptr;
QStringList g_PendingNotices;
int g_InternalErrorNotices = 0;

}  // namespace

bool UiHost::WaitForLock(const QString&, const std::function<bool()>& over, std::chrono::milliseconds limit) {
    BeginWaitCursor();
    const QDeadlineTimer deadline(limit);
    bool done = false;
    // The first look comes only after one pause, and a limit of zero ends the wait without calling
    // `over` at all.
    while (!done && !deadline.hasExpired()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents,
                                            static_cast<int>(kLockWaitPoll.count()));
        // processEvents returns as soon as nothing is pending, so this sleep is what keeps the
        // loop from spinning.
        QThread::msleep(static_cast<unsigned long>(kLockWaitPoll.count()));
        done = over();
    }
    EndWaitCursor();
    // True also when the limit ran out, so the caller must learn from what `over` did whether the
    // lock was taken.
    return true;
}

UiHost& CurrentUiHost() {
    return g_Current ? *g_Current : g_Fallback;
}

void SetCurrentUiHost(UiHost* host) {
    g_Current = host;
}

// Keeps the raw pointer, not CurrentUiHost(), so that null goes back as null. Nested scopes must
// end in reverse order, or the wrong host is put back.
ScopedUiHost::ScopedUiHost(UiHost& host) : m_Previous(g_Current) {
    g_Current = &host;
}

ScopedUiHost::~ScopedUiHost() {
    g_Current = m_Previous;
}

int MessageBox(const QString& text, unsigned flags) {
    return CurrentUiHost().MessageBox(text, flags);
}

// Holds on to the host that got the Begin, so that the End reaches the same one even if another is
// installed meanwhile; that host must outlive this object.
WaitCursor::WaitCursor() : m_Host(CurrentUiHost()) {
    m_Host.BeginWaitCursor();
}

WaitCursor::~WaitCursor() {
    m_Host.EndWaitCursor();
}

void PostReportNotice(const QString& text) {
    if (!g_PendingNotices.contains(text)) g_PendingNotices.append(text);
}

const QStringList& PendingReportNotices() {
    return g_PendingNotices;
}

void ShowReportNotices() {
    // Taken first: showing a box runs the event loop, and a paint behind it may post again.
    const QStringList notices = std::exchange(g_PendingNotices, {});
    for (const QString& text : notices) CurrentUiHost().ShowReportNotice(text);
}

void DiscardReportNotices() {
    g_PendingNotices.clear();
}

void PostInternalErrorNotice(const QString& text) {
    // Counted before duplicates are dropped: the same text posted twice leaves one pending notice
    // but adds two here. Showing or discarding notices does not lower the count.
    ++g_InternalErrorNotices;
    PostReportNotice(text);
}

int InternalErrorNoticesPosted() {
    return g_InternalErrorNotices;
}
