#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"

// An income or expense item type (a kind of fee, say) with a default amount.
class CAccountItemType : public Serializable {
public:
    static constexpr const char* kClassName = "CAccountItemType";
    static constexpr WORD kIncomeFlag = 0x01;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    WORD m_Id = 0;  // referred to by postings; 0 to n - 1 within its list
    // The stored flags word, kept whole as read; rebuilt from m_Income when stored.
    WORD m_Flags = 0;
    BOOL m_Income = FALSE;  // else an expense type
    QString m_Description;
    std::int32_t m_DefaultAmount = 0;  // hundredths
};
