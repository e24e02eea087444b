#pragma once

#include <array>

#include "platform/Types.h"

// The league's multiple-prize rules for the high game and high series prizes.
class CAwardRestrictions {
public:
    WORD m_Value = 0;
    BYTE m_RulesOn = 0;
    BYTE m_ReservedFlag = 0;
    std::array<BYTE, 6> m_Options{};
};
