/*
 * Turns the zoom percentage into paint scales, 150 giving 1.5.
 */
#include <algorithm>

#include "shown/ShownLeague.h"

namespace {

constexpr double kPercent = 100.0;

}  // namespace

double ShownLeague::ScreenScale() const {
    if (!m_Zoom || m_ZoomPercent <= 0) return 1.0;
    return m_ZoomPercent / kPercent;
}

double ShownLeague::CoarsestScreenScale() const {
    // Capped at the unzoomed scale: 400 gives 1.0, 50 gives 0.5.
    return m_ZoomPercent > 0 ? std::min(1.0, m_ZoomPercent / kPercent) : 1.0;
}
