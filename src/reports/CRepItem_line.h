#pragma once

#include <QString>

#include "reports/CRepItem.h"

// A horizontal rule across part of the page.
class CRepItem_line : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_line";
    static constexpr BYTE kDefaultWidthPercent = 75;
    static constexpr WORD kDefaultSpace = 5;

    CRepItem_line();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Line"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // Both spaces and 72 twips for the rule itself.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    // A rule centred on the page, of its width in percent of the content width, below its space above.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // Kind, page, spare byte, width, thickness and both spaces.
    void CopyFrom(const CRepItem_line& other);

    BYTE m_WidthPercent = kDefaultWidthPercent;  // of the content width
    BYTE m_Thickness = 1;                        // pen width in units of 14 twips, 1 to 4
    WORD m_SpaceAbove = kDefaultSpace;           // hundredths of an inch
    WORD m_SpaceBelow = kDefaultSpace;
};
