#include "league/CAwardRestrictions.h"

#include <algorithm>

#include "platform/Archive.h"

namespace {

// Each priority chooses one of two orders.
constexpr BYTE kLastPriority = 1;

}  // namespace

void CAwardRestrictions::Serialize(Archive& ar) {
    ar.Io(m_Value);
    ar.Io(m_RulesOn);
    ar.Io(m_ReservedFlag);
    for (BYTE& option : m_Options) ar.Io(option);
    if (ar.IsStoring()) return;
    // The set-up page selects its drop-down entries by these values, so keep them to the entries there are.
    for (int i = 0; i < kOptionCount; ++i) {
        const bool isRule = i == kTeamRule || i == kPlayerRule;
        m_Options[i] = std::min(m_Options[i], isRule ? PrizeRule::Last : kLastPriority);
    }
}
