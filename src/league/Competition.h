#pragma once

#include "platform/Types.h"

// The competition an evaluation pass or a display works on (CQuorvelDoc::m_HandicapCompetition).
namespace Competition {
constexpr BOOL Scratch = 0;
constexpr BOOL Handicap = 1;
}  // namespace Competition
