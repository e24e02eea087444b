#include "reports/stats/CRepItem_StatColumn.h"

#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/stats/ColumnCell.h"

namespace {

constexpr int kLinePercent = 115;

}  // namespace

CRepItem_StatColumn::CRepItem_StatColumn(BYTE stat, const QString& heading, BYTE align, WORD width)
    : CRepItem(RepItemKind::Unspecified), m_Heading(heading), m_Align(align), m_StatId(stat), m_Width(width) {}

void CRepItem_StatColumn::Serialize(Archive& ar) {
    ar.Io(m_StatId).Io(m_Heading).Io(m_Align).Io(m_Width);
}

QRect CRepItem_StatColumn::DrawCellText(ReportDc& dc, int width, const QString& text, CentredLeft centredLeft) {
    const int zoom = ReportZoomPercent(m_Doc);
    const int lineHeight = ReportLineStep(kLinePercent, m_Font, zoom);
    const COLORREF colour = dc.TextColour();
    // The table has said already when its font cannot be made.
    SelectReportFont(dc, m_Font, ZoomedFontHeight(m_Font, zoom), QString());
    // A text that starts at the cell's left edge (a name, most often) stops at its right edge instead of
    // running over the next columns; centred and right-aligned figures are never shortened.
    const bool startsAtLeft = m_Align != kAlignCentre && m_Align != kAlignRight;
    if (startsAtLeft && width > 0) {
        const CRepItem::FittedText shown = CRepItem::FitText(dc, text, width);
        CRepItem::DrawFitted(dc, m_X, m_Y, shown);
        dc.SetTextColour(colour);
        return QRect(QPoint(m_X, m_Y), QPoint(m_X + shown.width, m_Y + lineHeight));
    }
    const int extent = dc.GetTextExtent(text).width();
    const int left = DrawColumnText(dc, m_X, m_Y, width, m_Align, text, centredLeft(m_X, width, extent));
    dc.SetTextColour(colour);
    return QRect(QPoint(left, m_Y), QPoint(left + extent, m_Y + lineHeight));
}

void CRepItem_StatColumn::WriteCellText(HtmlWriter& html, const QString& text) const {
    WriteColumnCell(html, m_Font, m_Align, text);
}
