#pragma once

// What the view asks of the window that shows it. The view keeps its state (page, scroll position,
// scroll sizes) itself and tells the window when something it shows has changed; without a window
// (in tests, or printing from the command line) nothing is shown and the state still holds.
class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    // The whole client area is to be painted again, erased first.
    virtual void Invalidate() = 0;
    // The scroll sizes changed (zoom switched, a league started): the window takes them from the view;
    // the main window keeps the size the user gave it.
    virtual void ScrollSizesChanged() = 0;
    // The scroll position changed by the program; the window moves its scroll bars to it.
    virtual void ScrollPositionChanged() = 0;
    // The page shown or the number of pages changed while painting: the page commands' states follow.
    virtual void PagesChanged() = 0;
};
