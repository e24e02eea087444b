#pragma once

#include <memory>
#include <utility>

#include "reports/WorkedOut.h"

// The layout an item works out when it is measured, kept for the drawing that follows the measure and
// taken by it: a page drawn again without a fresh measure, or an item drawn without one, works its layout
// out afresh, so that a drawing never shows what the league or the item held before an edit. Every item
// that keeps a layout from its measure to its drawing keeps it here, by this one rule. It is worked out,
// not a setting: a copy of the item starts without one, and an assignment leaves the target's own.
//
// What an item's Prepare chooses for the lay-out (how many across, a stretch, the way it gives way) is the
// other half of the rule (`Prepared`, reports/Prepared.h). An item holding either has a case in the
// drawn-again test (tests/reports/KeptLayoutTest.cpp: `kCases` draws it again after an edit without a fresh
// measure, `kPreparedCases` lays it out again), and the ctest `kept_layouts` fails when one has none.
template <typename T>
class KeptLayout {
public:
    // Keeps what a measure worked out for the drawing after it, in place of anything kept before, and
    // returns it for the measure to read.
    const T& Keep(T layout) {
        *m_Kept = std::make_shared<T>(std::move(layout));
        return **m_Kept;
    }

    // The layout for a drawing: the one the last measure kept, which this takes, so that the next drawing
    // without a measure has none; else `layOut()`, worked out afresh.
    template <typename LayOut>
    T Take(LayOut&& layOut) {
        if (!*m_Kept) return layOut();
        T layout = std::move(**m_Kept);
        m_Kept->reset();
        return layout;
    }

    // The layout the last measure kept while no drawing has taken it, else null: for what the item tells
    // of its measure to the display that places it.
    const T* Kept() const { return m_Kept->get(); }

private:
    // Shared, not unique, so that an item may declare its layout's type in its source alone.
    WorkedOut<std::shared_ptr<T>> m_Kept;
};
