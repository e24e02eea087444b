#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

// The widget the Qt host made for control `id` of a dialog shown in `window`.
template <typename T>
T* Control(QWidget* window, int id) {
    return window->findChild<T*>(QString::number(id));
}

inline void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The modal windows that open while a command runs, each handled in turn by the next step; a step
// returns once it has closed its window; a window a step opens is handled by the steps after it. Whatever
// opens beyond the steps fails the test and is closed.
//
// The script hears of a window the moment it is shown, so how long anything takes never decides which step
// gets which window: a window that is active again after one opened inside it closes is not shown again and
// stays with its step.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::vector<std::function<void(QWidget*)>> steps) : m_Steps(std::move(steps)) {
        qApp->installEventFilter(this);
    }
    ~ModalScript() override { qApp->removeEventFilter(this); }
    bool Done() const { return m_Next == m_Steps.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal()) Shown(window);
        return false;
    }

private:
    void Shown(QWidget* window) {
        if (m_Next >= m_Steps.size()) {
            ADD_FAILURE() << "unexpected window " << window->windowTitle().toStdString();
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        // The step runs once the window's own event loop does: the window is being shown, not yet running,
        // and a step whose click opens a window inside this one needs that window's show heard too.
        QMetaObject::invokeMethod(
            window, [step = m_Steps[m_Next++], window] { step(window); }, Qt::QueuedConnection);
    }

    std::vector<std::function<void(QWidget*)>> m_Steps;
    std::size_t m_Next = 0;
};
