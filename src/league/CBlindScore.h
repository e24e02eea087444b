#pragma once

#include "platform/Types.h"

class Archive;

// The score and handicap a blind (absent) bowler of one handicap category receives.
class CBlindScore {
public:
    // BlindMethod
    static constexpr BYTE FlatScore = 0;
    static constexpr BYTE PlayerAveragePercentage = 1;
    static constexpr BYTE PlayerAverageLessPins = 2;
    static constexpr BYTE TeamAveragePercentage = 3;
    static constexpr BYTE PlayerAvgAndHcpPercentage = 4;
    static constexpr BYTE PlayerAvgAndHcpLessPins = 5;
    static constexpr BYTE OpponentAvgLessPins = 6;
    static constexpr BYTE OpponentAvgPercentage = 7;

    void Serialize(Archive& ar);
    // Stores the value in the field the rule's method uses and returns it.
    WORD SetValueForMethod(WORD value);

    BOOL m_AppliesToAll = 0;  // Combined rule only: it applies to every bowler
    BYTE m_Method = FlatScore;
    WORD m_FlatGross = 150;  // a flat blind's handicap is this less m_FlatScore
    WORD m_FlatScore = 120;  // score of method 0, and the fallback score
    WORD m_Percentage = 90;
    WORD m_Pins = 10;          // stored in one byte
    WORD m_HcpDeduction = 11;  // method 5; stored in one byte
};
