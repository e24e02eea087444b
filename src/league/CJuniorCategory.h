#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/Types.h"

// One junior age category: a junior whose age at the league's qualifying date lies from m_MinAge to
// m_MaxAge belongs to it.
class CJuniorCategory : public Serializable {
public:
    static constexpr const char* kClassName = "CJuniorCategory";
    static constexpr BYTE kDefaultMinAge = 1;
    static constexpr BYTE kDefaultMaxAge = 6;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    WORD m_Id = 0;  // unique in the league
    QString m_Name;
    BYTE m_MinAge = kDefaultMinAge;  // whole years
    BYTE m_MaxAge = kDefaultMaxAge;
};
