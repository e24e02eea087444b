#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One posted income or expense line of a round.
class CAccountItem : public Serializable {
public:
    static constexpr const char* kClassName = "CAccountItem";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}
};
