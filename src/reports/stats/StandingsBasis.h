#pragma once

#include "platform/Types.h"

// The standings a custom standings table follows: the low four bits of CRepItem_CustomStandings::m_Basis.
enum class StandingsBasis : BYTE {
    Scratch = 0,
    Handicap = 1,
    Combined = 2,
    PyramidScratch = 3,
    PyramidHandicap = 4,
};

// The points a combined table adds up: bits 8 to 11 of CRepItem_CustomStandings::m_Basis.
namespace CombinedSource {
inline constexpr WORD Scratch = 0x100;
inline constexpr WORD Handicap = 0x200;
inline constexpr WORD PyramidScratch = 0x400;
inline constexpr WORD PyramidHandicap = 0x800;
}  // namespace CombinedSource
