#pragma once

#include <array>

#include "platform/Types.h"

class Archive;
enum class Competition;

// The Petersen points settings of both competitions, embedded in the league document. With Petersen
// points a competition's points are held in hundredths and its pinfall earns points too.
class CPetersenPoints {
public:
    static constexpr BYTE kRecordVersion = 1;
    static constexpr BYTE kDefaultPinsPerPoint = 50;
    static constexpr int kTableSize = 5;
    static constexpr int kPinsPerPointEntry = 4;
    static constexpr int kHundredthsPerHalfPoint = 50;

    void Serialize(Archive& ar);

    // Hundredths of a point for a pinfall in the competition.
    int PinsToPoints(WORD pins, Competition competition) const;
    // Half points turned into hundredths when Petersen points apply to the competition (or, with
    // bothCompetitions, to either), else unchanged.
    int WinPoints(WORD value, Competition competition, BOOL bothCompetitions) const;

    BOOL m_LegacyOn = FALSE;   // old files: Petersen points for both competitions; never written
    BOOL m_ScratchOn = FALSE;  // together the four switches are the stored options byte
    BOOL m_HandicapOn = FALSE;
    BOOL m_FractionalRemainder = FALSE;  // left-over pins as a fraction of a point, else one hundredth each
    BYTE m_Version = kRecordVersion;
    std::array<BYTE, kTableSize> m_TableA{};  // reserved, carried through the file unchanged
    std::array<BYTE, kTableSize> m_TableB{};  // reserved, carried through the file unchanged
    // Entry 4: scratch pins per point; entries 0-3 reserved.
    std::array<BYTE, kTableSize> m_TableC{50, 50, 50, 50, 50};
    // Entry 4: handicap pins per point; entries 0-3 reserved.
    std::array<BYTE, kTableSize> m_TableD{50, 50, 50, 50, 50};
};
