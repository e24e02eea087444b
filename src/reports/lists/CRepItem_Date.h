#pragma once

#include <QString>
#include <cstdint>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CTime;

// The time written in the date item's format (DateFormat; a code above 4 writes as 4). A time of 0, a
// league never saved, gives no text.
QString FormatReportDate(int format, const CTime& time);

// One line with the time the league was last saved, in one of five formats.
class CRepItem_Date : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Date";

    CRepItem_Date();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Date"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, format, alignment, both spaces and the font.
    void CopyFrom(const CRepItem_Date& other);

    BYTE m_Format = 0;               // DateFormat; 4 and above write the month in full
    BYTE m_Align = 0;                // 0 left, 1 centre, 2 right; any other value draws as left
    std::int16_t m_SpaceBefore = 0;  // hundredths of an inch
    std::int16_t m_SpaceAfter = 0;
    CFontData m_Font;
};
