#pragma once

#include <QString>

#include "reports/CRepItem.h"

class CFontData;

// The league's four officers with their telephone numbers. Its names and numbers come from the
// document and its font from the page heading of what is shown, so it has no settings of its own to store.
class CRepItem_Officers : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Officers";

    CRepItem_Officers();

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("League Officers"); }
    // Two rows of 140 % of the font; the second row is drawn 130 % below the first.
    int GetHeight(ReportDc& dc) override;
    // The names only, without telephone numbers, in a two-column table.
    void WriteHTML(HtmlWriter& html) override;
    // President and Secretary, then Vice President and Treasurer: labels at the edges, entries inside.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    void CopyFrom(const CRepItem_Officers& other) { CopySettings(*this, other); }

private:
    // The page heading's font: the layout's own in a layout, the league's in the League Details.
    CFontData& Font() const;
};
