#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/Types.h"

// The rule of an award definition (CAwards::m_RuleType).
namespace AwardRule {
constexpr BYTE Manual = 0;
constexpr BYTE AbsoluteRange = 1;        // "Absolute Range"
constexpr BYTE OverAverage = 2;          // "Over Average"
constexpr BYTE PercentOverAverage = 3;   // "% Over Average"
constexpr BYTE OverOffAverageBelow = 4;  // "Over off Average <"
constexpr BYTE Last = OverOffAverageBelow;
}  // namespace AwardRule

// One award definition (an award category): a rule that a game or series must meet, or a manual award
// given by hand.
class CAwards : public Serializable {
public:
    static constexpr const char* kClassName = "CAwards";
    // Files before this version hold only the id and the description.
    static constexpr BYTE kVersionRules = 45;
    static constexpr WORD kDefaultHigh = 300;
    static constexpr WORD kDefaultLow = 275;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    void Copy(const CAwards& other);
    // Renews m_Description from the rule.
    void MakeDescription();

    WORD m_Id = 0;
    QString m_Description;
    BYTE m_RuleType = AwardRule::AbsoluteRange;
    BYTE m_Series = 0;  // non-zero: the rule applies to a series, else to a game
    WORD m_High = kDefaultHigh;
    // Lower bound of the range; the percentage of rule 3; the pins over average of rule 4.
    WORD m_Low = kDefaultLow;
    BYTE m_Extra1 = 0;  // non-zero: deleted, so not evaluated and left out of every list
    WORD m_Extra2 = 0;  // highest average that may win (0 = no limit); rule 4's average limit
};
