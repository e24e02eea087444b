#include "reports/lists/CRepItem_ResultSummary.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"

namespace {

constexpr BYTE kHandicapPointsBit = 0x01;
constexpr BYTE kPyramidHandicapPointsBit = 0x02;
constexpr BYTE kPyramidScratchPointsBit = 0x04;
constexpr BYTE kScratchPointsBit = 0x08;
constexpr BYTE kOption5Bit = 0x10;
constexpr BYTE kOption6Bit = 0x20;
constexpr BYTE kWithMatchHighBit = 0x40;

// The summary gained its fonts in this version, and its separate scratch-points and layout bits in the
// later one; before that the scratch points were simply "not handicap".
constexpr int kVersionFonts = 39;
constexpr int kVersionAllFlags = 66;

BYTE Bit(BOOL flag, BYTE bit) {
    return flag ? bit : 0;
}

BOOL Has(BYTE bits, BYTE bit) {
    return (bits & bit) ? TRUE : FALSE;
}

}  // namespace

void CRepItem_ResultSummary::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Round);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(
            Bit(m_HandicapPoints, kHandicapPointsBit) | Bit(m_PyramidHandicapPoints, kPyramidHandicapPointsBit) |
            Bit(m_PyramidScratchPoints, kPyramidScratchPointsBit) | Bit(m_ScratchPoints, kScratchPointsBit) |
            Bit(m_Option5, kOption5Bit) | Bit(m_Option6, kOption6Bit) | Bit(m_WithMatchHigh, kWithMatchHighBit));
    } else {
        BYTE bits = 0;
        ar >> bits;
        m_HandicapPoints = Has(bits, kHandicapPointsBit);
        m_PyramidHandicapPoints = Has(bits, kPyramidHandicapPointsBit);
        m_PyramidScratchPoints = Has(bits, kPyramidScratchPointsBit);
        if (FieldPresent(ar, kVersionAllFlags)) {
            m_ScratchPoints = Has(bits, kScratchPointsBit);
            m_Option5 = Has(bits, kOption5Bit);
            m_Option6 = Has(bits, kOption6Bit);
            m_WithMatchHigh = Has(bits, kWithMatchHighBit);
        } else {
            m_ScratchPoints = m_HandicapPoints ? FALSE : TRUE;
            // A pyramid scratch summary of an old file counts its pyramid points alone.
            if (m_PyramidScratchPoints) m_HandicapPoints = m_ScratchPoints = m_PyramidHandicapPoints = FALSE;
        }
    }
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    m_LoseFont.Serialize(ar);
    m_WinFont.Serialize(ar);
}

void CRepItem_ResultSummary::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::ResultsSummaryHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::ResultsSummaryDets);
    CopyDefaultFont(m_WinFont, FontSlot::ResultsSummaryWinners);
    CopyDefaultFont(m_LoseFont, FontSlot::ResultsSummaryLosers);
}

void CRepItem_ResultSummary::CopyFrom(const CRepItem_ResultSummary& other) {
    CopyKindAndPage(other);
    m_Round = other.m_Round;
    m_HandicapPoints = other.m_HandicapPoints;
    m_WithMatchHigh = other.m_WithMatchHigh;
    m_ScratchPoints = other.m_ScratchPoints;
    m_PyramidHandicapPoints = other.m_PyramidHandicapPoints;
    m_PyramidScratchPoints = other.m_PyramidScratchPoints;
    m_HeaderFont = other.m_HeaderFont;
    m_DetailFont = other.m_DetailFont;
    m_WinFont = other.m_WinFont;
    m_LoseFont = other.m_LoseFont;
}
