/*
 * Every Expect call appends an Entry to one queue, m_Script, and the override the program then
 * calls takes the front entry through Take, which checks its kind. Where Take has nothing to give,
 * the override falls back to a cancelling or dismissing answer, so the program under test runs on
 * and the mismatch stays in m_Unexpected. Waits for a lock have a queue of their own, so their
 * order against the other calls is not checked. The script must be in place before the program
 * makes the call it answers.
 */
#include "platform/HeadlessHost.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The demangler allocates its result with malloc, hence std::free as the deleter. A name it cannot
// read is kept as it came; "6Dialog" becomes "Dialog".
QString ReadableClassName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

QString AnswerName(int answer) {
    switch (answer) {
        case IDOK:
            return QStringLiteral("IDOK");
        case IDCANCEL:
            return QStringLiteral("IDCANCEL");
        case IDYES:
            return QStringLiteral("IDYES");
        case IDNO:
            return QStringLiteral("IDNO");
        default:
            return QString::number(answer);
    }
}

}  // namespace

void HeadlessHost::ExpectMessage(const QString& text, int answer) {
    m_Script.push_back(Entry{Kind::Message, text, answer, false, {}, 0, {}});
}

void HeadlessHost::ExpectLockWait(std::function<bool(const QString& text)> meanwhile) {
    m_LockWaitScript.push_back(std::move(meanwhile));
}

bool HeadlessHost::WaitForLock(const QString& text, const std::function<bool()>& over,
                               std::chrono::milliseconds limit) {
    m_LockWaits.append(text);
    if (!m_LockWaitScript.empty()) {
        // The callback is moved out and popped before it runs, so it may script a further wait
        // without disturbing itself.
        const std::function<bool(const QString&)> meanwhile = std::move(m_LockWaitScript.front());
        m_LockWaitScript.pop_front();
        // A false answer ends the wait at once, without asking over; true goes on to the base
        // class's wait with the same limit.
        if (!meanwhile(text)) return false;
    }
    return UiHost::WaitForLock(text, over, limit);
}

void HeadlessHost::ExpectDialog(std::function<void(Dialog&)> drive) {
    // With no class to check, the wrapper reports success whatever the dialog is, and the empty
    // text makes Describe say just "a dialog".
    m_Script.push_back(Entry{Kind::Dialog, QString(), 0, false, {}, 0, [drive = std::move(drive)](Dialog& dialog) {
                                 drive(dialog);
                                 return true;
                             }});
}

void HeadlessHost::ExpectDialogOf(const char* className, std::function<bool(Dialog&)> drive) {
    m_Script.push_back(Entry{Kind::Dialog, ReadableClassName(className), 0, false, {}, 0, std::move(drive)});
}

void HeadlessHost::ExpectFont(std::optional<FontChoice> answer) {
    m_Script.push_back(Entry{Kind::Font, QString(), 0, !answer, answer.value_or(FontChoice{}), 0, {}});
}

void HeadlessHost::ExpectColour(std::optional<COLORREF> answer) {
    m_Script.push_back(Entry{Kind::Colour, QString(), 0, !answer, {}, answer.value_or(0), {}});
}

void HeadlessHost::ExpectOpenFile(std::optional<QString> path) {
    // Cancelling is kept apart from the path: an empty QString is an answer with an empty path,
    // while std::nullopt sets cancel.
    m_Script.push_back(Entry{Kind::OpenFile, path.value_or(QString()), 0, !path, {}, 0, {}});
}

void HeadlessHost::ExpectSaveFile(std::optional<QString> path) {
    m_Script.push_back(Entry{Kind::SaveFile, path.value_or(QString()), 0, !path, {}, 0, {}});
}

void HeadlessHost::ExpectContextMenu(int chosenId) {
    m_Script.push_back(Entry{Kind::ContextMenu, QString(), chosenId, false, {}, 0, {}});
}

QString HeadlessHost::Describe(const Entry& entry) {
    switch (entry.kind) {
        case Kind::Message:
            // The two-argument arg fills both places in one pass, so a "%2" inside the message
            // text stays as it is.
            return QStringLiteral("message \"%1\" answered %2").arg(entry.text, AnswerName(entry.answer));
        case Kind::Dialog:
            return entry.text.isEmpty() ? QStringLiteral("a dialog") : QStringLiteral("dialog %1").arg(entry.text);
        case Kind::Font:
            return QStringLiteral("font chooser");
        case Kind::Colour:
            return QStringLiteral("colour chooser");
        case Kind::OpenFile:
            return QStringLiteral("open file chooser");
        case Kind::SaveFile:
            return QStringLiteral("save file chooser");
        case Kind::ContextMenu:
            return QStringLiteral("context menu answered %1").arg(entry.answer);
    }
    return QString();
}

QStringList HeadlessHost::RemainingScript() const {
    QStringList remaining;
    for (const Entry& entry : m_Script) remaining << Describe(entry);
    // These come last whenever they were scripted, as the two queues share no order.
    for (std::size_t i = 0; i < m_LockWaitScript.size(); ++i) remaining << QStringLiteral("a wait for a lock");
    return remaining;
}

// Only the front entry is looked at, and one of another kind stays there. With a dialog and then a
// message scripted, a message that comes first is recorded as unexpected and the dialog is still
// next.
std::optional<HeadlessHost::Entry> HeadlessHost::Take(Kind kind, const QString& call) {
    if (m_Script.empty() || m_Script.front().kind != kind) {
        m_Unexpected << (m_Script.empty()
                             ? QStringLiteral("%1, with nothing scripted").arg(call)
                             : QStringLiteral("%1, while the script expects %2").arg(call, Describe(m_Script.front())));
        return std::nullopt;
    }
    Entry entry = std::move(m_Script.front());
    m_Script.pop_front();
    return entry;
}

int HeadlessHost::MessageBox(const QString& text, unsigned flags) {
    const QString call = QStringLiteral("message \"%1\"").arg(text);
    // The dismissing answer stands unless the scripted text matches and the box has the scripted
    // button. An entry that fails either check is used up all the same.
    int answer = MessageBoxDismissAnswer(flags);
    if (std::optional<Entry> entry = Take(Kind::Message, call)) {
        const std::vector<int> buttons = MessageBoxButtons(flags);
        if (entry->text != text) {
            m_Unexpected << QStringLiteral("%1, while the script expects \"%2\"").arg(call, entry->text);
        } else if (std::find(buttons.begin(), buttons.end(), entry->answer) == buttons.end()) {
            m_Unexpected << QStringLiteral("%1 answered %2, a button the box does not have")
                                .arg(call, AnswerName(entry->answer));
        } else {
            answer = entry->answer;
        }
    }
    m_Messages.push_back(ShownMessage{text, flags, answer});
    return answer;
}

int HeadlessHost::RunModal(Dialog& dialog) {
    const QString call = QStringLiteral("dialog %1").arg(dialog.TemplateId());
    m_DialogsRun.push_back(dialog.TemplateId());
    std::optional<Entry> entry = Take(Kind::Dialog, call);
    // The dialog is never started here, though its template id is already recorded.
    if (!entry) return IDCANCEL;
    dialog.StartModal(nullptr);
    // A dialog may end itself while starting; its entry is then used up without the callback being
    // run.
    if (!dialog.IsEnded()) {
        // False means the dialog is not of the scripted class, whose name is in the entry's text.
        if (!entry->drive(dialog)) {
            m_Unexpected << QStringLiteral("%1 is not a %2").arg(call, entry->text);
        } else if (!dialog.IsEnded()) {
            m_Unexpected << QStringLiteral("%1 was left open by its script").arg(call);
        }
        // Whatever the callback did, the dialog has ended before FinishModal is called.
        if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
    }
    dialog.FinishModal();
    return dialog.Result();
}

bool HeadlessHost::ChooseFont(FontChoice& font) {
    // Copied before the answer overwrites it, so the record shows the font the caller proposed. On
    // cancel the caller's font is left untouched.
    m_FontRequests.push_back(font);
    std::optional<Entry> entry = Take(Kind::Font, QStringLiteral("font chooser"));
    if (!entry || entry->cancel) return false;
    font = entry->font;
    return true;
}

bool HeadlessHost::ChooseColour(COLORREF& colour) {
    std::optional<Entry> entry = Take(Kind::Colour, QStringLiteral("colour chooser"));
    if (!entry || entry->cancel) return false;
    colour = entry->colour;
    return true;
}

bool HeadlessHost::ChooseOpenFile(const FileDialogOptions& options, QString& path) {
    // Open and save requests go into the same list, in the order they were made.
    m_FileRequests.push_back(options);
    std::optional<Entry> entry = Take(Kind::OpenFile, QStringLiteral("open file chooser"));
    if (!entry || entry->cancel) return false;
    path = entry->text;
    return true;
}

bool HeadlessHost::ChooseSaveFile(const FileDialogOptions& options, QString& path) {
    m_FileRequests.push_back(options);
    std::optional<Entry> entry = Take(Kind::SaveFile, QStringLiteral("save file chooser"));
    if (!entry || entry->cancel) return false;
    path = entry->text;
    return true;
}

int HeadlessHost::ContextMenu(const std::vector<MenuItem>& items, QPoint) {
    m_MenusShown.push_back(items);
    std::optional<Entry> entry = Take(Kind::ContextMenu, QStringLiteral("context menu"));
    if (!entry) return 0;
    const bool offered = std::any_of(items.begin(), items.end(), [&entry](const MenuItem& item) {
        // Id 0 is left out because it stands for dismissal; a disabled item cannot be chosen
        // either. Scripting 5 when item 5 is disabled is recorded and answers 0.
        return item.id != 0 && item.id == entry->answer && item.enabled;
    });
    if (entry->answer != 0 && !offered) {
        m_Unexpected << QStringLiteral("context menu answered %1, which it does not offer").arg(entry->answer);
        return 0;
    }
    return entry->answer;
}

void HeadlessHost::BeginWaitCursor() {
    ++m_WaitDepth;
}

void HeadlessHost::EndWaitCursor() {
    // The depth never drops below zero: one begin and two ends leave it at 0 with one unexpected
    // entry.
    if (m_WaitDepth == 0) {
        m_Unexpected << QStringLiteral("wait cursor ended more often than begun");
        return;
    }
    --m_WaitDepth;
}

void HeadlessHost::ReportProgrammingError(const QString& what) {
    m_Unexpected << what;
}
