#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"

// A subscription that falls due every round between a start round and an end round.
class CPaymentItem : public Serializable {
public:
    static constexpr const char* kClassName = "CPaymentItem";
    // Set when the item is added; the payments due in a round count only enabled items.
    static constexpr BYTE kEnabled = 0x02;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    BYTE m_Flags = 0;
    BYTE m_StartRound = 0;      // 0 = from the start
    BYTE m_EndRound = 0;        // 0 = to the end
    std::int32_t m_Amount = 0;  // hundredths per round
    QString m_Description;
};
