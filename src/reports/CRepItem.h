#pragma once

#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"
#include "reports/RepItemKind.h"

class CQuorvelDoc;

// The base of every report item: where it stands on which page, and what kind it is.
class CRepItem : public Serializable {
public:
    static constexpr const char* kClassName = "CRepItem";

    CRepItem() = default;
    explicit CRepItem(RepItemKind kind) : m_Kind(static_cast<BYTE>(kind)) {}
    ~CRepItem() override = default;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    CQuorvelDoc* m_Doc = nullptr;  // not owned; set again by every layout pass
    std::int32_t m_X = 0;          // twips
    std::int32_t m_Y = 0;          // twips, negative downwards
    BYTE m_Kind = 0;               // RepItemKind
    BYTE m_Page = 1;
    BYTE m_Spare = 0;
    BOOL m_Generated = FALSE;  // made by a layout pass, deleted before the next one and never stored
};
