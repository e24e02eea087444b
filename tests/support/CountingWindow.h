#pragma once

#include "app/ViewWindow.h"

// The window of a view under test: counts what it is asked for, the repaints first of all.
class CountingWindow : public ViewWindow {
public:
    void Invalidate() override { ++invalidations; }
    void ScrollSizesChanged() override { ++sizeChanges; }
    void ScrollPositionChanged() override { ++scrolls; }
    void PagesChanged() override { ++pageChanges; }
    int invalidations = 0;
    int sizeChanges = 0;
    int scrolls = 0;
    int pageChanges = 0;
};
