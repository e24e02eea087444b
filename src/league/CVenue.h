#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// A bowling centre where matches are bowled.
class CVenue : public Serializable {
public:
    static constexpr const char* kClassName = "CVenue";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    BYTE m_Id = 0;  // unique in the league; 0 in a fixture means no venue
};
