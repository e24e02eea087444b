#pragma once

#include "platform/Types.h"

// A standings tie-break rule, three bits wide in CQuorvelDoc::m_StandingsRules, and the ranking modes
// of CTeam::GetRankingKey.
namespace StandingsRule {
constexpr BYTE Default = 0;  // the rule's default
constexpr BYTE PointsScored = 1;
constexpr BYTE PercentageWins = 2;
constexpr BYTE ScratchPinfall = 3;
constexpr BYTE TeamAverage = 4;
constexpr BYTE GamesPlayed = 5;
constexpr BYTE HandicapPinfall = 6;
// Ranking modes that no set-up page offers.
constexpr BYTE Points = 0;                  // CTeam::m_Points
constexpr BYTE CombinedPercentageWins = 8;  // won and lost of both competitions

constexpr BYTE kMask = 0x7;
// Where each rule sits in m_StandingsRules: handicap rules 1 to 3, then scratch rules 1 to 3.
constexpr int kHcapShift[3] = {20, 16, 12};
constexpr int kScratchShift[3] = {8, 4, 0};
}  // namespace StandingsRule

// The points the combined standings add up: bits 8 to 11 of the custom standings item's basis word
// (CRepItem_CustomStandings::m_Basis).
namespace CombinedSource {
inline constexpr WORD Scratch = 0x100;
inline constexpr WORD Handicap = 0x200;
inline constexpr WORD PyramidScratch = 0x400;
inline constexpr WORD PyramidHandicap = 0x800;
}  // namespace CombinedSource
