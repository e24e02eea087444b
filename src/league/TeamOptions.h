#pragma once

#include "platform/Types.h"

// The bits of a team's stored options word (CTeam::m_Options), one per option switch of the team.
namespace TeamOptions {
constexpr WORD Folded = 0x01;
constexpr WORD OmitFromHiStats = 0x02;
constexpr WORD DeductPointsFromOpponents = 0x04;
constexpr WORD OptionFlag3 = 0x08;
constexpr WORD Bye = 0x10;
constexpr WORD OmitFromStandings = 0x20;
}  // namespace TeamOptions
