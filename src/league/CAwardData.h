#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One issued award.
class CAwardData : public Serializable {
public:
    static constexpr const char* kClassName = "CAwardData";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    WORD m_Id = 0;
};
