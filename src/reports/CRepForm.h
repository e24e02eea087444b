#pragma once

#include <QString>

#include "platform/Archive.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"

// A report layout: a name and the items in report order, which it owns.
class CRepForm : public Serializable {
public:
    static constexpr const char* kClassName = "CRepForm";

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    QString m_Name = QStringLiteral("Untitled");
    ObjectList<CRepItem> m_Items;
};
