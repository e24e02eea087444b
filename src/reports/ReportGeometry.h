#pragma once

// The page every report is laid out on, in twips (1440 to the inch), y negative downwards.
inline constexpr int kReportPageWidth = 11520;
inline constexpr int kReportPageHeight = 16560;
inline constexpr int kReportLeftEdge = 720;  // x of every laid-out item
inline constexpr int kReportRightEdge = 10800;
inline constexpr int kReportCentreLine = 5760;
inline constexpr int kReportContentWidth = kReportRightEdge - kReportLeftEdge;
inline constexpr int kReportFirstItemTop = -720;
// The lowest bottom an item may reach before it moves to the next page.
inline constexpr int kReportBottomLimit = -15840;
inline constexpr int kAccountsBottomLimit = -15240;
// The height of an item that does not measure itself.
inline constexpr int kDefaultItemHeight = -432;
// A page break is one whole page high.
inline constexpr int kNewPageHeight = -kReportPageHeight;

// The item list's items a page as its lay-out reads the setting: 2 to 4 as they stand, anything else 1.
inline int ItemListItemsPerPage(int setting) {
    return setting >= 2 && setting <= 4 ? setting : 1;
}
