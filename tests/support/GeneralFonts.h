#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "league/CFontData.h"
#include "league/FontSlot.h"
#include "shown/ShownLeague.h"

// Gives the league's general detail and header fonts the size `points`, in the default face: what a test
// of an item at a large general font starts from.
inline void SetGeneralFontsTo(ShownLeague& shown, int points) {
    for (const int slot : {FontSlot::GeneralDetail, FontSlot::GeneralHeader}) {
        auto font = std::make_unique<CFontData>();
        font->m_Height = static_cast<std::int16_t>(-20 * points);
        font->m_PointSize = static_cast<BYTE>(points);
        shown.m_pFontSlots[static_cast<std::size_t>(slot)] = std::move(font);
    }
}
