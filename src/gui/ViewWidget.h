#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "app/ViewWindow.h"

class CQuorvelView;

// The main window's view: paints the page the view shows through a report context, scrolls over the
// page (zoomed while zoom is on), and hands the keys and the right mouse button to the view. The
// view keeps the state; this widget shows it and tells the view what the user scrolled to.
class ViewWidget : public QAbstractScrollArea, public ViewWindow {
public:
    explicit ViewWidget(CQuorvelView& view, QWidget* parent = nullptr);
    ~ViewWidget() override;

    CQuorvelView& View() const { return m_View; }
    // Called once the page count or page shown changed, after the paint that found it out.
    void SetPagesChangedHandler(std::function<void()> handler) { m_PagesChangedHandler = std::move(handler); }

    void Invalidate() override;
    void ScrollSizesChanged() override;
    void ScrollPositionChanged() override;
    void PagesChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double PixelsPerTwipX() const;
    double PixelsPerTwipY() const;
    void UpdateScrollBars();
    void TellClientArea();

    CQuorvelView& m_View;
    std::function<void()> m_PagesChangedHandler;
    bool m_PagesChangePending = false;
    bool m_SettingScrollBars = false;
};
