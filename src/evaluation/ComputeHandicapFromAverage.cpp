#include <cstdint>

#include "league/CQuorvelDoc.h"
#include "league/PlayerStatus.h"

namespace {

// The row of handicap settings that applies to a bowler.
enum HcpCategory { kCombined = 0, kMale = 1, kFemale = 2, kJunior = 3 };

// Each array of settings keeps its four rows in its own order: the entry of each row, by HcpCategory.
constexpr int kBasisEntry[] = {0, 1, 2, 3};
constexpr int kPercentEntry[] = {0, 3, 1, 2};
constexpr int kMinMaxEntry[] = {0, 2, 1, 3};
constexpr int kEnabledEntry[] = {0, 1, 2, 3};

HcpCategory CategoryOf(const CQuorvelDoc& doc, WORD status) {
    if (doc.m_HcpCombined) return kCombined;
    if (status & PlayerStatus::Junior) return kJunior;
    if (status & PlayerStatus::Female) return kFemale;
    return kMale;
}

}  // namespace

int CQuorvelDoc::ComputeHandicapFromAverage(double average, WORD status, WORD games) const {
    if (average == 0.0) return 0;
    if (m_ScratchGamesBeforeHandicap != 0 && games < m_ScratchGamesBeforeHandicap) return 0;

    const HcpCategory row = CategoryOf(*this, status);
    const auto whole = static_cast<std::int32_t>(average);
    const std::int32_t basis = m_HcpBasis[kBasisEntry[row]];
    const std::int32_t percent = m_HcpPercent[kPercentEntry[row]];
    std::int32_t handicap = (basis - whole) * percent / 100;

    const std::int32_t minimum = m_HcpMin[kMinMaxEntry[row]];
    const std::int32_t maximum = m_HcpMax[kMinMaxEntry[row]];
    if (m_HcpMinEnabled[kEnabledEntry[row]] && handicap < minimum) handicap = minimum;
    if (m_HcpMaxEnabled[kEnabledEntry[row]] && handicap > maximum) handicap = maximum;
    return handicap;
}
