#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The league's floating substitutes: active bowlers without a team, one or two to a line.
class CRepItem_Floaters : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Floaters";

    CRepItem_Floaters();

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte; in old files it may hold nothing at all.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Floating Subs"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, the layout flag and the three fonts.
    void CopyFrom(const CRepItem_Floaters& other);

    BYTE m_TwoPerLine = 0;  // two substitutes side by side; no control sets it, files carry it
    CFontData m_TitleFont;
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
};
