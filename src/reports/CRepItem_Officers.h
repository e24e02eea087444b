#pragma once

#include <QString>

#include "reports/CRepItem.h"

// The league's four officers with their telephone numbers. Its names and numbers come from the
// document and its font from the current layout, so it has no settings of its own to store.
class CRepItem_Officers : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Officers";

    CRepItem_Officers() : CRepItem(RepItemKind::Officers) {}

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("League Officers"); }

    void CopyFrom(const CRepItem_Officers& other) { CopyKindAndPage(other); }
};
