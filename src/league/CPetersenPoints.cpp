/*
 * Turns pinfall and match wins into hundredths of a point and packs the switches that control this
 * into one stored byte. Serialize fills the switches and tables, and the two conversions only read
 * them.
 */
#include "league/CPetersenPoints.h"

#include "league/Competition.h"
#include "platform/Archive.h"

namespace {
// Bits of the stored options byte.
constexpr BYTE kLegacyBit = 0x01;
constexpr BYTE kFractionalBit = 0x02;
constexpr BYTE kScratchBit = 0x04;
constexpr BYTE kHandicapBit = 0x08;

constexpr int kHundredths = 100;
}  // namespace

void CPetersenPoints::Serialize(Archive& ar) {
    if (ar.IsStoring()) {
        m_LegacyOn = FALSE;
        BYTE options = 0;
        if (m_ScratchOn) options |= kScratchBit;
        if (m_HandicapOn) options |= kHandicapBit;
        if (m_FractionalRemainder) options |= kFractionalBit;
        ar << m_Version << options;
    } else {
        BYTE options = 0;
        ar >> m_Version >> options;
        // The legacy bit switches on both competitions. The next save writes their separate bits
        // instead, so loading and saving converts an old file.
        m_LegacyOn = (options & kLegacyBit) ? TRUE : FALSE;
        m_ScratchOn = m_LegacyOn || (options & kScratchBit) ? TRUE : FALSE;
        m_HandicapOn = m_LegacyOn || (options & kHandicapBit) ? TRUE : FALSE;
        m_FractionalRemainder = (options & kFractionalBit) ? TRUE : FALSE;
    }
    // The file interleaves the tables as A, C, B, D for each entry.
    for (int i = 0; i < kTableSize; ++i) ar.Io(m_TableA[i]).Io(m_TableC[i]).Io(m_TableB[i]).Io(m_TableD[i]);
    if (ar.IsLoading()) {
        if (m_TableD[kPinsPerPointEntry] == 0) m_TableD[kPinsPerPointEntry] = kDefaultPinsPerPoint;
        if (m_TableC[kPinsPerPointEntry] == 0) m_TableC[kPinsPerPointEntry] = kDefaultPinsPerPoint;
    }
}

int CPetersenPoints::PinsToPoints(WORD pins, Competition competition) const {
    int perPoint = IsHandicap(competition) ? m_TableD[kPinsPerPointEntry] : m_TableC[kPinsPerPointEntry];
    // A pins-per-point of 0 cannot come from a file; one set in memory counts as the default too.
    if (perPoint == 0) perPoint = kDefaultPinsPerPoint;
    // At 50 pins per point, 130 pins are 2 points and 30 pins over: 260 with the fractional
    // remainder, otherwise 230.
    const int whole = pins / perPoint;
    const int rest = pins % perPoint;
    return whole * kHundredths + (m_FractionalRemainder ? rest * kHundredths / perPoint : rest);
}

int CPetersenPoints::WinPoints(WORD value, Competition competition, BOOL bothCompetitions) const {
    const BOOL on = IsHandicap(competition) ? m_HandicapOn : m_ScratchOn;
    // Three half points become 150 hundredths; with Petersen points off they stay 3.
    if (on || (bothCompetitions && (m_ScratchOn || m_HandicapOn))) return value * kHundredthsPerHalfPoint;
    return value;
}
