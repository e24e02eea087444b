#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
// returns once it has closed its window; a window a step opens is handled by the steps after it. Whatever opens beyond
// the steps fails the test and is closed.
class ModalScript {
public:
    explicit ModalScript(std::vector<std::function<void(QWidget*)>> steps) : m_Steps(std::move(steps)) {
        m_Timer.setInterval(20);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start();
    }
    bool Done() const { return m_Next == m_Steps.size(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A window that has gone may leave its address to the next one: only a live one was handled.
        // Every live handled window is remembered, not just the last: when a window opened inside another
        // closes, the outer one is active again and still belongs to the step that is handling it.
        if (!modal || WasHandled(modal)) return;
        m_Handled.emplace_back(modal);
        if (m_Next >= m_Steps.size()) {
            ADD_FAILURE() << "unexpected window " << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        // Run apart from the poll: a step whose click opens a window inside this one needs the poll, and
        // a timer is never delivered while its own handler runs.
        QTimer::singleShot(0, modal, [step = m_Steps[m_Next++], modal] { step(modal); });
    }

    bool WasHandled(const QWidget* modal) const {
        for (const QPointer<QWidget>& handled : m_Handled)
            if (handled.data() == modal) return true;
        return false;
    }

    std::vector<std::function<void(QWidget*)>> m_Steps;
    std::size_t m_Next = 0;
    std::vector<QPointer<QWidget>> m_Handled;
    QTimer m_Timer;
};
