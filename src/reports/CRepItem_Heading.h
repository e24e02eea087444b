#pragma once

#include <QString>

#include "reports/CRepItem.h"

// The page heading a layout pass puts at the top of every page. Always generated, so never stored in
// a layout, though its class keeps a stored record (the kind byte).
class CRepItem_Heading : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Heading";

    CRepItem_Heading() : CRepItem(RepItemKind::PageHeading) {}

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("League Heading"); }

    QString m_Text;  // the report title, set by the layouts
};
