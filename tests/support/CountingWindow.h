#pragma once

#include "app/ViewWindow.h"

// The window of a view under test: counts the repaints it is asked for and ignores the rest.
class CountingWindow : public ViewWindow {
public:
    void Invalidate() override { ++invalidations; }
    void ScrollSizesChanged() override {}
    void ScrollPositionChanged() override {}
    void PagesChanged() override {}
    int invalidations = 0;
};
