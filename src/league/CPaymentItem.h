#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// A subscription that falls due every round between a start round and an end round.
class CPaymentItem : public Serializable {
public:
    static constexpr const char* kClassName = "CPaymentItem";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}
};
