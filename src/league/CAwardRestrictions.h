#pragma once

#include <array>

#include "platform/Types.h"

class Archive;

// A multiple-prize rule of the high game and high series prizes (CAwardRestrictions::m_Options [0], [3]).
namespace PrizeRule {
constexpr BYTE NoRule = 0;         // "No Rule"
constexpr BYTE GameAndSeries = 1;  // "1 Game + 1 Series"
constexpr BYTE HcpAndScratch = 2;  // "1 Hcp + 1 Scratch"
constexpr BYTE OnlyOne = 3;        // "Only 1"
constexpr BYTE Last = OnlyOne;
}  // namespace PrizeRule

// The league's multiple-prize rules for the high game and high series prizes. Embedded in the league
// file's tail.
class CAwardRestrictions {
public:
    static constexpr int kOptionCount = 6;
    static constexpr int kTeamRule = 0;
    static constexpr int kPlayerRule = 3;

    void Serialize(Archive& ar);

    WORD m_Value = 0;         // stored; nothing reads it
    BYTE m_RulesOn = 0;       // the multiple-prize rules are on
    BYTE m_ReservedFlag = 0;  // stored; nothing reads it
    // [0] team rule, [1] team priority between scratch and handicap (0 scratch first), [2] team
    // priority between game and series (0 game first), [3] to [5] the same for players.
    std::array<BYTE, kOptionCount> m_Options{};
};
