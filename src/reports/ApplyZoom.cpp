#include <cstdint>

#include "league/ShownLeague.h"

int ShownLeague::ApplyZoom(int value) const {
    if (m_Printing || !m_Zoom) return value;
    // Multiplied first, then divided with truncation towards zero, as every zoomed display expects.
    return static_cast<int>(static_cast<std::int64_t>(value) * m_ZoomPercent / 100);
}
