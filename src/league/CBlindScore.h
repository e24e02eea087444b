#pragma once

#include "platform/Types.h"

// The score and handicap a blind (absent) bowler of one handicap category receives.
class CBlindScore {
public:
    BOOL m_AppliesToAll = 0;  // Combined rule only: it applies to every bowler
    BYTE m_Method = 0;        // BlindMethod, 0 = flat score
    WORD m_FlatGross = 150;
    WORD m_FlatScore = 120;
    WORD m_Percentage = 90;
    WORD m_Pins = 10;
    WORD m_HcpDeduction = 11;
};
