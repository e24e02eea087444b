/*
 * Works out where up to four columns stand on a line and how they share out into blocks when fewer
 * fit. FewerAcross gives the counts to try, ColumnBlocks cuts the columns up for one of them, and
 * BlockLefts places a block's columns, using SideBySideLefts when all share a line.
 */
#include "reports/stats/SideBySideColumns.h"

#include <algorithm>

#include "reports/ReportGeometry.h"

namespace {

// The centres of two columns, the gap between three, and the edges of four.
constexpr int kTwoColumnsLeftCentre = 3840;
constexpr int kTwoColumnsRightCentre = 7680;
constexpr int kThreeColumnsGap = 1440;
constexpr int kFourColumnsSecondEnd = 5616;
constexpr int kFourColumnsThird = 5904;

}  // namespace

int SideBySideGap(int blank) {
    return std::max(kSideBySideGap, blank);
}

std::vector<int> SideBySideLefts(std::size_t count) {
    const int width = kSideBySideWidth;
    const int half = width / 2;
    const int middle = kReportCentreLine - half;
    switch (count) {
        case 1:
            return {middle};
        case 2:
            // With a half width of 1116 the columns start at 2724 and 6564.
            return {kTwoColumnsLeftCentre - half, kTwoColumnsRightCentre - half};
        case 3:
            return {middle - width - kThreeColumnsGap, middle, middle + kThreeColumnsGap + width};
        case 4:
            return {kReportLeftEdge, kFourColumnsSecondEnd - width, kFourColumnsThird, kReportRightEdge - width};
        default:
            // No columns, or more than four, have no places: the result is empty.
            return {};
    }
}

std::vector<BlockColumns> ColumnBlocks(const BlockColumns& shown, int across) {
    std::vector<BlockColumns> blocks;
    for (const std::size_t column : shown) {
        // An `across` of 0 or less still puts one column in each block.
        if (blocks.empty() || static_cast<int>(blocks.back().size()) >= across) blocks.emplace_back();
        blocks.back().push_back(column);
    }
    return blocks;
}

std::vector<int> FewerAcross(int shown) {
    std::vector<int> across;
    // Rounds up, and skips a repeated count: four columns give 4, 2, 2, 1, kept as 4, 2, 1.
    for (int blocks = 1; blocks <= shown; ++blocks)
        if (const int a = (shown + blocks - 1) / blocks; across.empty() || across.back() != a) across.push_back(a);
    return across;
}

std::vector<int> BlockLefts(int across, int shown) {
    if (across >= shown) return SideBySideLefts(static_cast<std::size_t>(shown));
    std::vector<int> lefts;
    // One gap is added before dividing because the last column needs none after it; each share is
    // then a column's room plus a gap.
    const int share = (kReportContentWidth + kSideBySideGap) / std::max(across, 1);
    for (int k = 0; k < across; ++k) lefts.push_back(kReportLeftEdge + k * share);
    return lefts;
}
