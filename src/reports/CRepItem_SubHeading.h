#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// One line of text the user places in a layout, left, centred or right.
class CRepItem_SubHeading : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_SubHeading";
    static constexpr WORD kDefaultSpace = 5;

    CRepItem_SubHeading();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("SubHeading"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // One line of its font and both spaces.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, text, alignment, font and both spaces; not the two spare bytes.
    void CopyFrom(const CRepItem_SubHeading& other);

    QString m_Text = QStringLiteral("SubHeading");
    BYTE m_Align = 0;                   // 0 left, 1 centred, 2 right
    WORD m_SpaceAbove = kDefaultSpace;  // hundredths of an inch
    WORD m_SpaceBelow = kDefaultSpace;
    BYTE m_SpareByte1 = 0;  // stored before the alignment, never read
    BYTE m_SpareByte2 = 0;  // stored after the alignment, never read
    CFontData m_Font;
};
