#include <gtest/gtest.h>

#include "shown/ShownLeague.h"

namespace {

// The zoom is the scale the screen paints at, never an item's sum: items draw the page's own twips and
// the screen scales them while the zoom is on, printing or not.
TEST(ScreenScaleTest, TheScreenScaleIsTheZoomWhileItIsOn) {
    ShownLeague shown;
    struct Case {
        BOOL zoom;
        int percent;
        double scale;
    };
    for (const Case& c : {Case{TRUE, 150, 1.5}, Case{TRUE, 33, 0.33}, Case{FALSE, 150, 1.0}, Case{TRUE, 100, 1.0}}) {
        shown.m_Zoom = c.zoom;
        shown.m_ZoomPercent = c.percent;
        for (const BOOL printing : {FALSE, TRUE}) {
            shown.m_Printing = printing;
            EXPECT_DOUBLE_EQ(shown.ScreenScale(), c.scale) << c.zoom << " " << c.percent;
        }
    }
}

}  // namespace
