#pragma once

#include "platform/Types.h"

// The competition an evaluation step works in (its argument) or a display shows (m_HandicapCompetition).
namespace Competition {
constexpr BOOL Scratch = 0;
constexpr BOOL Handicap = 1;
}  // namespace Competition
