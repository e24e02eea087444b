/*
 * Stores the blind score rule and routes an entered value to the field its method uses. Storing
 * and loading must keep the same field order and widths, as nothing in the data names the fields.
 */
#include "league/CBlindScore.h"

#include "platform/Archive.h"

namespace {
constexpr int kPinsShift = 8;
constexpr WORD kByteMask = 0xFF;
}  // namespace

void CBlindScore::Serialize(Archive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_AppliesToAll) << m_Method << m_FlatGross << m_FlatScore << m_Percentage;
        // Pins take the high byte and the deduction the low one: 10 and 5 are stored as 2565. Each
        // keeps only its low eight bits, so 300 would come back as 44.
        ar << static_cast<WORD>(((m_Pins & kByteMask) << kPinsShift) | (m_HcpDeduction & kByteMask));
        return;
    }
    BYTE appliesToAll = 0;
    WORD pinsAndDeduction = 0;
    ar >> appliesToAll >> m_Method >> m_FlatGross >> m_FlatScore >> m_Percentage >> pinsAndDeduction;
    m_AppliesToAll = appliesToAll;
    m_Pins = static_cast<WORD>(pinsAndDeduction >> kPinsShift);
    m_HcpDeduction = static_cast<WORD>(pinsAndDeduction & kByteMask);
    // The method picks the rule's label and calculation: one that names none is a flat score.
    if (m_Method > OpponentAvgPercentage) m_Method = FlatScore;
}

// The value is returned unchanged even when the method matches no field.
WORD CBlindScore::SetValueForMethod(WORD value) {
    switch (m_Method) {
        case FlatScore:
            m_FlatScore = value;
            break;
        case PlayerAverageLessPins:
        case PlayerAvgAndHcpLessPins:
        case OpponentAvgLessPins:
            m_Pins = value;
            break;
        case PlayerAveragePercentage:
        case TeamAveragePercentage:
        case PlayerAvgAndHcpPercentage:
        case OpponentAvgPercentage:
            m_Percentage = value;
            break;
        default:
            break;
    }
    return value;
}
