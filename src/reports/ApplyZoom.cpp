#include "league/ShownLeague.h"

namespace {

constexpr double kPercent = 100.0;

}  // namespace

int ShownLeague::ApplyZoom(int value) const {
    // The zoom is the screen context's scale, never an item's sum: an item that worked out a zoomed
    // position of its own would be zoomed twice, and one that forgot would stand still while the rest grew.
    return value;
}

double ShownLeague::ScreenScale() const {
    if (!m_Zoom || m_ZoomPercent <= 0) return 1.0;
    return m_ZoomPercent / kPercent;
}
