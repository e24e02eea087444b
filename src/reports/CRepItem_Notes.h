#pragma once

#include <QString>
#include <QStringList>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The secretary's note: a title line and a body of several lines, each in its own font. Layouts hold
// it, and every recap sheet owns one.
class CRepItem_Notes : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Notes";

    CRepItem_Notes();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Secretary's note"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    void ApplyDefaultFonts() override;
    int GetHeight(ReportDc& dc) override { return MeasureLines(dc); }
    void WriteHTML(HtmlWriter& html) override;
    // The title in its alignment, then the body's lines, each wrapped to the page's width.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The title's line, when there is a title, and every wrapped line of the body, the way Draw draws
    // them; an empty body counts one line.
    int MeasureLines(ReportDc& dc);
    // The body's lines. A line ends at a carriage return and line feed (or either alone); a break at the
    // very end starts no further line, and an empty text is one empty line.
    static QStringList SplitLines(const QString& text);

    // Kind, page, spare byte, alignment, centring, title, text and both fonts (measured heights too).
    void CopyFrom(const CRepItem_Notes& other);

    BYTE m_Align = 0;  // of the title: 0 left, 1 centre, 2 right
    QString m_Title = QStringLiteral("Title");
    QString m_Text = QStringLiteral("Text");  // lines separated by CR LF
    CFontData m_TitleFont;
    CFontData m_TextFont;
    BOOL m_CentreText = FALSE;  // the body's lines centred on the page
};
