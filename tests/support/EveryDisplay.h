#pragma once

#include <limits>

#include "reports/CRepItem.h"
#include "shown/DisplayState.h"

class ShownLeague;

// Gives one plain item to every display a mode byte can name, shown through `shown` where one is given,
// so that a test of what empties the displays holds for a display added after it was written.
inline void FillEveryDisplay(DisplayState& state, ShownLeague* shown = nullptr) {
    for (int mode = 0; mode <= std::numeric_limits<BYTE>::max(); ++mode)
        state.DisplayItems(static_cast<DisplayMode>(mode)).Emplace<CRepItem>()->m_Shown = shown;
}

// The items all displays hold together.
inline int CountDisplayedItems(const DisplayState& state) {
    int count = 0;
    for (const auto& [mode, items] : state.AllDisplayItems()) count += items.GetCount();
    return count;
}
