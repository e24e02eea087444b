#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// An income or expense item type.
class CAccountItemType : public Serializable {
public:
    static constexpr const char* kClassName = "CAccountItemType";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    WORD m_Id = 0;
};
