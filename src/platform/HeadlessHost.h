#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/UiHost.h"

// The UI host of tests: answers from a script, in the order the answers were scripted, and records
// what was shown. Whatever the script did not foresee (a message, dialog or chooser it holds no
// answer for, a message of another text, an answer the box does not offer, a dialog left open by its
// script, a programming error reported by a dialog) is recorded as unexpected and answered as a
// person closing the box would answer; tests/support/HeadlessUiTest.h fails the test on it.
//
//     host.ExpectMessage("Save Changes?", IDYES);
//     host.ExpectDialog<CDlg_Select_Team>([](CDlg_Select_Team& dlg) {
//         DialogDriver user(dlg);
//         user.Select(CDlg_Select_Team::kIdList, 2);
//         user.Click(IDOK);
//     });
//     host.ExpectSaveFile(QStringLiteral("/tmp/out.csv"));
class HeadlessHost : public UiHost {
public:
    struct ShownMessage {
        QString text;
        unsigned flags = 0;
        int answer = 0;
    };

    HeadlessHost() = default;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // The next message must have this text; the box answers with answer.
    void ExpectMessage(const QString& text, int answer = IDOK);
    // The next dialog runs: after its OnInitDialog the callback acts on it and must end it.
    void ExpectDialog(std::function<void(Dialog&)> drive);
    // As above, and the dialog must be a T.
    template <typename T>
    void ExpectDialog(std::function<void(T&)> drive) {
        ExpectDialogOf(typeid(T).name(), [drive = std::move(drive)](Dialog& dialog) {
            T* typed = dynamic_cast<T*>(&dialog);
            if (typed) drive(*typed);
            return typed != nullptr;
        });
    }
    // Chooser answers; std::nullopt cancels the chooser.
    void ExpectFont(std::optional<FontChoice> answer);
    void ExpectColour(std::optional<COLORREF> answer);
    void ExpectOpenFile(std::optional<QString> path);
    void ExpectSaveFile(std::optional<QString> path);
    // The id chosen from the next context menu; 0 dismisses it.
    void ExpectContextMenu(int chosenId);
    // The next wait for another run's lock: `meanwhile` is given what the wait says and acts as the person
    // looking at it, answering whether to wait on (true) or cancel. A wait nobody scripted waits as a run
    // with nobody to ask does; it is recorded, never unexpected.
    void ExpectLockWait(std::function<bool(const QString& text)> meanwhile);

    // What happened.
    const std::vector<ShownMessage>& Messages() const { return m_Messages; }
    const std::vector<int>& DialogsRun() const { return m_DialogsRun; }
    const std::vector<FileDialogOptions>& FileRequests() const { return m_FileRequests; }
    const std::vector<FontChoice>& FontRequests() const { return m_FontRequests; }
    const std::vector<std::vector<MenuItem>>& MenusShown() const { return m_MenusShown; }
    // What each wait for a lock said, in order.
    const QStringList& LockWaits() const { return m_LockWaits; }
    int WaitCursorDepth() const { return m_WaitDepth; }
    // The report notices shown (ShowReportNotices), in order; they are recorded, never unexpected.
    const QStringList& ReportNotices() const { return m_ReportNotices; }
    const QStringList& Unexpected() const { return m_Unexpected; }
    // Returns and forgets the unexpected calls, for a test that provokes one on purpose.
    QStringList TakeUnexpected() { return std::exchange(m_Unexpected, {}); }
    // The scripted answers nothing has asked for yet.
    QStringList RemainingScript() const;

    int MessageBox(const QString& text, unsigned flags) override;
    int RunModal(Dialog& dialog) override;
    bool ChooseFont(FontChoice& font) override;
    bool ChooseColour(COLORREF& colour) override;
    bool ChooseOpenFile(const FileDialogOptions& options, QString& path) override;
    bool ChooseSaveFile(const FileDialogOptions& options, QString& path) override;
    int ContextMenu(const std::vector<MenuItem>& items, QPoint globalPos) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ReportProgrammingError(const QString& what) override;
    bool WaitForLock(const QString& text, const std::function<bool()>& over, std::chrono::milliseconds limit) override;
    void ShowReportNotice(const QString& text) override { m_ReportNotices.append(text); }

private:
    enum class Kind { Message, Dialog, Font, Colour, OpenFile, SaveFile, ContextMenu };
    struct Entry {
        Kind kind;
        QString text;  // message text, file path, or the dialog's class for a typed dialog
        int answer = 0;
        bool cancel = false;
        FontChoice font;
        COLORREF colour = 0;
        std::function<bool(Dialog&)> drive;
    };

    void ExpectDialogOf(const char* className, std::function<bool(Dialog&)> drive);
    // The next entry when it is of this kind; otherwise records the call as unexpected.
    std::optional<Entry> Take(Kind kind, const QString& call);
    static QString Describe(const Entry& entry);

    std::deque<Entry> m_Script;
    std::vector<ShownMessage> m_Messages;
    std::vector<int> m_DialogsRun;
    std::vector<FileDialogOptions> m_FileRequests;
    std::vector<FontChoice> m_FontRequests;
    std::vector<std::vector<MenuItem>> m_MenusShown;
    QStringList m_Unexpected;
    QStringList m_ReportNotices;
    std::deque<std::function<bool(const QString&)>> m_LockWaitScript;
    QStringList m_LockWaits;
    int m_WaitDepth = 0;
};
