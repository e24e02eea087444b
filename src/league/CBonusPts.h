#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One bonus-point rule.
class CBonusPts : public Serializable {
public:
    static constexpr const char* kClassName = "CBonusPts";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}
};
