#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "league/CFontData.h"
#include "league/CJuniorReportData.h"
#include "platform/Types.h"

class Archive;

// The settings of the two junior reports ("All Juniors" and "Stats"), embedded in the league document.
class CJuniorReport {
public:
    static constexpr std::int32_t kAllJuniors = 1;
    static constexpr std::int32_t kStats = 2;
    static constexpr int kOptionCount = 4;
    static constexpr int kFontCount = 5;
    // Font order: the captions of the junior fonts dialog.
    static constexpr int kTitleFont = 0;        // "Title"
    static constexpr int kListHeaderFont = 1;   // "List Hddr"
    static constexpr int kListDetailFont = 2;   // "List Dets"
    static constexpr int kStatsHeaderFont = 3;  // "Stats Hddr"
    static constexpr int kStatsDetailFont = 4;  // "Stats Dets"

    CJuniorReport();

    void Serialize(Archive& ar);

    // Runtime object of the junior displays, made on demand by the junior commands.
    std::unique_ptr<CJuniorReportData> m_pData;
    // Which report the junior display shows: kAllJuniors or kStats; set by the junior commands before
    // they switch the display, so 0 (neither) until then. Not stored.
    std::int32_t m_ReportKind = 0;
    // "All Juniors" lists by surname, then forename; 0 lists by date of birth, youngest first.
    BYTE m_ListByName = 0;
    // Stored as 16 bits; nothing reads them.
    DWORD m_ReservedWord1 = 0;
    DWORD m_ReservedWord2 = 0;
    // Sections of "Stats", each shown when non-zero: high game handicap, high game scratch, high series
    // handicap, high series scratch.
    std::array<BYTE, kOptionCount> m_Options;
    std::array<std::unique_ptr<CFontData>, kFontCount> m_Fonts;
};
