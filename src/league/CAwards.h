#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One award definition: a rule that a game or series must meet.
class CAwards : public Serializable {
public:
    static constexpr const char* kClassName = "CAwards";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    WORD m_Id = 0;
};
