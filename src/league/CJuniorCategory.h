#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// One junior age category.
class CJuniorCategory : public Serializable {
public:
    static constexpr const char* kClassName = "CJuniorCategory";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    WORD m_Id = 0;
};
