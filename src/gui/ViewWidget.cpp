#include "gui/ViewWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/CQuorvelView.h"
#include "platform/QtReportDc.h"
#include "platform/UiHost.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;
// A click on a scroll bar's arrow moves a hundredth of the page.
constexpr int kLineStepsPerPage = 100;

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

ViewWidget::ViewWidget(CQuorvelView& view, QWidget* parent) : QAbstractScrollArea(parent), m_View(view) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint erases the client area before the page is drawn on it.
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    m_View.SetWindow(this);
    TellClientArea();
    UpdateScrollBars();
}

ViewWidget::~ViewWidget() {
    m_View.SetWindow(nullptr);
}

double ViewWidget::PixelsPerTwipX() const {
    return viewport()->logicalDpiX() / kTwipsPerInch;
}

double ViewWidget::PixelsPerTwipY() const {
    return viewport()->logicalDpiY() / kTwipsPerInch;
}

void ViewWidget::TellClientArea() {
    m_View.SetClientArea(viewport()->size(), QPointF(viewport()->logicalDpiX(), viewport()->logicalDpiY()));
}

void ViewWidget::UpdateScrollBars() {
    const QSize total = m_View.GetTotalSize();
    const int width = Round(total.width() * PixelsPerTwipX());
    const int height = Round(total.height() * PixelsPerTwipY());
    const QSize client = viewport()->size();
    const QPoint position = m_View.GetScrollPosition();
    m_SettingScrollBars = true;
    horizontalScrollBar()->setRange(0, std::max(0, width - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, width / kLineStepsPerPage));
    verticalScrollBar()->setRange(0, std::max(0, height - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    verticalScrollBar()->setSingleStep(std::max(1, height / kLineStepsPerPage));
    horizontalScrollBar()->setValue(Round(position.x() * PixelsPerTwipX()));
    verticalScrollBar()->setValue(Round(-position.y() * PixelsPerTwipY()));
    m_SettingScrollBars = false;
    viewport()->update();
}

void ViewWidget::Invalidate() {
    viewport()->update();
}

void ViewWidget::ScrollSizesChanged() {
    // The window keeps the size the user gave it; the scroll bars reach the new page size.
    UpdateScrollBars();
}

void ViewWidget::ScrollPositionChanged() {
    UpdateScrollBars();
}

void ViewWidget::PagesChanged() {
    if (!m_PagesChangedHandler || m_PagesChangePending) return;
    // Told while painting; the toolbar is brought up to date once the paint is over.
    m_PagesChangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_PagesChangePending = false;
            if (m_PagesChangedHandler) m_PagesChangedHandler();
        },
        Qt::QueuedConnection);
}

void ViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPoint position = m_View.GetScrollPosition();
    // Exactly the mapping the view hit-tests with: the scroll position, in the screen's twips, at the top
    // left, and the page at the zoom beneath it, so that every item grows alike about the page's corner.
    painter.translate(-position.x() * PixelsPerTwipX(), position.y() * PixelsPerTwipY());
    QtReportDc dc(painter, false, m_View.ScreenScale());
    m_View.OnDraw(dc);
    // A box may not open inside a paint: what the page had to say is shown once the paint is over.
    if (!PendingReportNotices().isEmpty())
        QMetaObject::invokeMethod(
            this, [] { ShowReportNotices(); }, Qt::QueuedConnection);
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    TellClientArea();
    UpdateScrollBars();
}

void ViewWidget::scrollContentsBy(int, int) {
    if (!m_SettingScrollBars) {
        const QPoint logical(Round(horizontalScrollBar()->value() / PixelsPerTwipX()),
                             -Round(verticalScrollBar()->value() / PixelsPerTwipY()));
        m_View.ScrollToPosition(logical);
    }
    viewport()->update();
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    if (m_View.OnKeyDown(event->key())) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        m_View.OnRButtonDown(event->position().toPoint(), event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}
