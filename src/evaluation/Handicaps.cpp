#include <algorithm>

#include "league/CQuorvelDoc.h"
#include "league/PlayerStatus.h"

namespace {

// The row of handicap settings of a bowler, and where each settings array keeps that row.
enum Row { kCombined, kMale, kFemale, kJunior, kRowCount };
constexpr int kBasisIndex[kRowCount] = {0, 1, 2, 3};
constexpr int kPercentIndex[kRowCount] = {0, 3, 1, 2};
constexpr int kMinMaxIndex[kRowCount] = {0, 2, 1, 3};
constexpr int kEnabledIndex[kRowCount] = {0, 1, 2, 3};

constexpr int kPercent = 100;
// Far beyond any bowler's average; keeps a wild value from overflowing the integer arithmetic.
constexpr double kAverageLimit = 100000.0;

Row RowOf(const CQuorvelDoc& doc, WORD status) {
    if (doc.m_HcpCombined) return kCombined;
    if (status & PlayerStatus::Junior) return kJunior;
    if (status & PlayerStatus::Female) return kFemale;
    return kMale;
}

}  // namespace

int CQuorvelDoc::ComputeHandicapFromAverage(double average, WORD status, WORD games) const {
    if (average == 0.0) return 0;
    if (m_ScratchGamesBeforeHandicap != 0 && games < m_ScratchGamesBeforeHandicap) return 0;

    const int whole = static_cast<int>(std::clamp(average, -kAverageLimit, kAverageLimit));
    const Row row = RowOf(*this, status);
    int handicap = (m_HcpBasis[kBasisIndex[row]] - whole) * m_HcpPercent[kPercentIndex[row]] / kPercent;
    if (m_HcpMinEnabled[kEnabledIndex[row]] && handicap < m_HcpMin[kMinMaxIndex[row]])
        handicap = m_HcpMin[kMinMaxIndex[row]];
    if (m_HcpMaxEnabled[kEnabledIndex[row]] && handicap > m_HcpMax[kMinMaxIndex[row]])
        handicap = m_HcpMax[kMinMaxIndex[row]];
    return handicap;
}
