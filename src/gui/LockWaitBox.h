#pragma once

#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <functional>

// The box a window shows while it waits for another run's lock: what it waits for, that the window takes
// no keys meanwhile, and Cancel. The event loop runs, so every window paints. The box has the focus; a key
// typed while it is up acts nowhere (it says so), but for Escape, which cancels: the window does not take
// keys it could only act on long after they were typed, in a state the user did not see.
class LockWaitBox : public QDialog {
public:
    LockWaitBox(const QString& text, std::function<bool()> over, std::chrono::milliseconds limit, QWidget* owner);
    ~LockWaitBox() override;

    // Waits until `over` says the wait is over or the time is up (true), or the user cancels (false).
    bool Wait();

    // The object names a test finds the box and its parts by.
    static const QString kName;
    static const QString kTextName;
    static const QString kKeysName;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    // Whether the object is the box, its window or one of its parts.
    bool Holds(const QObject* object) const;

    std::function<bool()> m_Over;
    QDeadlineTimer m_Deadline;
    QTimer m_Poll;
};
