#pragma once

#include <QString>
#include <cstdint>

#include "league/CFontData.h"
#include "platform/Archive.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"

// A report layout: the user's design of a report, a name and the items in report order, which it owns.
// Its stored form is the same in the league file and as the whole body of a layout (.rep) file.
class CRepForm : public Serializable {
public:
    static constexpr const char* kClassName = "CRepForm";

    CRepForm() = default;
    CRepForm(const CRepForm&) = delete;
    CRepForm& operator=(const CRepForm&) = delete;

    const char* GetClassName() const override { return kClassName; }
    // Storing drops the generated items first (the next layout pass makes them again). Reading allows
    // the layout item classes only.
    void Serialize(Archive& ar) override;

    // Makes this layout a copy of the other: its name, heading font and a fresh copy of every item that
    // is neither generated nor of a kind outside the layout kinds. The copies have no position or
    // generated flag until the next layout, and no document unless their class's copy takes it (the
    // best-games item's does); the spare values stay 0.
    void CopyFrom(const CRepForm& other);
    // Removes and deletes the items that the last layout pass made.
    void RemoveGeneratedItems();

    QString m_Name = QStringLiteral("Untitled");
    ObjectList<CRepItem> m_Items;
    // Stored after the name and never read by anything.
    std::int32_t m_SpareInt1 = 0;
    std::int32_t m_SpareInt2 = 0;
    BYTE m_SpareByte1 = 0;
    BYTE m_SpareByte2 = 0;
    CFontData m_HeadingFont;  // page heading and the HTML header table
};
