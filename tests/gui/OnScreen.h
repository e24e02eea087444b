#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What a widget of a shown window looks like on the screen: its part of the window as the window system
// was last given it. Nothing is painted afresh for the look, so a change whose repaint nobody asked for
// still shows the picture from before it. The window system delivers a repaint a moment after it is asked
// for: a look after a change waits for that paint.
class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* widget) : m_Widget(widget) { widget->installEventFilter(this); }
    ~OnScreen() override { m_Widget->removeEventFilter(this); }

    // The widget as it shows once it has been painted again since the last look; a null image when no
    // paint comes.
    QImage AfterRepaint() {
        const bool painted = QTest::qWaitFor([this] { return m_Paints > m_Seen; });
        m_Seen = m_Paints;
        return painted ? Now() : QImage();
    }
    QImage Now() const {
        QWidget* window = m_Widget->window();
        const QRect area(m_Widget->mapTo(window, QPoint(0, 0)), m_Widget->size());
        return window->screen()->grabWindow(window->winId()).copy(area).toImage();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_Paints;
        return false;
    }

private:
    QWidget* m_Widget;
    int m_Paints = 0;
    int m_Seen = 0;
};
