#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One entry of the round-date list: a block of rounds bowled from one date, or a free date.
class CFreeWeek : public Serializable {
public:
    static constexpr const char* kClassName = "CFreeWeek";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}
};
