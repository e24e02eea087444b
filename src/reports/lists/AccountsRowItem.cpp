#include "reports/lists/AccountsRowItem.h"

#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"

namespace {

constexpr int kRowPercent = 125;

}  // namespace

void AccountsRowItem::EnsureFont(ReportDc& dc) {
    if (m_Font.m_TextHeight != 0) return;
    CopyDefaultFont(m_Font, m_FontSlot);
    m_Font.BuildFont(dc);
}

void AccountsRowItem::SelectFont(ReportDc& dc) const {
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
}

int AccountsRowItem::RowHeight() const {
    return ReportLineStep(kRowPercent, m_Font);
}

void AccountsRowItem::DrawAt(ReportDc& dc, int x, int y, const QString& text, COLORREF colour,
                             bool rightAligned) const {
    dc.SetTextColour(colour);
    if (rightAligned)
        DrawTextRightAligned(dc, x, y, text);
    else
        DrawTextClipped(dc, x, y, text);
}
