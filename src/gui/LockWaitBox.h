#pragma once

#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// The box a window shows while it waits for another run's lock: what it waits for, and Cancel. The event
// loop runs meanwhile, so every window paints. Keys typed while the box is up are kept and handed, in
// order, to the widget that had the focus before, once the wait is over; Escape alone cancels, and no
// shortcut fires meanwhile.
class LockWaitBox : public QDialog {
public:
    LockWaitBox(const QString& text, std::function<bool()> over, std::chrono::milliseconds limit, QWidget* owner);
    ~LockWaitBox() override;

    // Waits until `over` says the wait is over or the time is up (true), or the user cancels (false).
    bool Wait();

    // The object names a test finds the box and its parts by.
    static const QString kName;
    static const QString kTextName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();

    std::function<bool()> m_Over;
    QDeadlineTimer m_Deadline;
    QTimer m_Poll;
    std::vector<std::unique_ptr<QEvent>> m_Kept;
};
