#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"

// One posted income or expense line of a round.
class CAccountItem : public Serializable {
public:
    static constexpr const char* kClassName = "CAccountItem";

    CAccountItem() = default;
    CAccountItem(WORD itemType, BOOL income) : m_ItemType(itemType), m_Income(income) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    WORD m_ItemType = 0;  // m_Id of the item type
    WORD m_Round = 0;
    BOOL m_Income = FALSE;      // copied from the item type; else an expense
    std::int32_t m_Amount = 0;  // hundredths
    QString m_Comment;
};
