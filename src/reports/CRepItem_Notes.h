#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The secretary's note: a title line and a body of several lines, each in its own font. Layouts hold
// it, and every recap sheet owns one.
class CRepItem_Notes : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Notes";

    CRepItem_Notes() : CRepItem(RepItemKind::Notes) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Secretary's note"); }
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, alignment, centring, title, text and both fonts (measured heights too).
    void CopyFrom(const CRepItem_Notes& other);

    BYTE m_Align = 0;  // of the title: 0 left, 1 centre, 2 right
    QString m_Title = QStringLiteral("Title");
    QString m_Text = QStringLiteral("Text");  // lines separated by CR LF
    CFontData m_TitleFont;
    CFontData m_TextFont;
    BOOL m_CentreText = FALSE;  // the body's lines centred on the page
};
