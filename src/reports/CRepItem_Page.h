#pragma once

#include <QString>

#include "reports/CRepItem.h"
#include "reports/ReportGeometry.h"

// A page break in a layout. The layouts turn it into a break that takes no room.
class CRepItem_Page : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Page";

    CRepItem_Page();

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("New Page"); }
    // One whole page, the height of the page limits it is measured against.
    int GetHeight(ReportDc&) override { return kNewPageHeight; }

    void CopyFrom(const CRepItem_Page& other) { CopySettings(*this, other); }
};
