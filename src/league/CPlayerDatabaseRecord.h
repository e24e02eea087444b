#pragma once

#include "platform/Archive.h"
#include "platform/Types.h"

// The details of one bowler kept across leagues.
class CPlayerDatabaseRecord : public Serializable {
public:
    static constexpr const char* kClassName = "CPlayerDatabaseRecord";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    DWORD m_Id = 0;
};
