#include "reports/stats/CRepItem_StatColumn.h"

#include <algorithm>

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

void CRepItem_StatColumn::SetSlotEnds(ReportDc& dc, const std::vector<CRepItem_StatColumn*>& cells,
                                      const std::vector<int>& lefts, const std::vector<int>& widths, int rightEdge) {
    int next = rightEdge;
    for (std::size_t k = cells.size(); k-- > 0;) {
        CRepItem_StatColumn& cell = *cells[k];
        SelectReportFont(dc, cell.m_Font, ZoomedFontHeight(cell.m_Font, ReportZoomPercent(cell.m_Shown)), QString());
        cell.m_SlotEnd = next - dc.GetTextExtent(QStringLiteral(" ")).width();
        const QString text = cell.DrawnText();
        if (text.isEmpty()) continue;
        switch (cell.m_Align) {
            case kAlignCentre:
                next = cell.Centring()(lefts[k], widths[k], dc.GetTextExtent(text).width());
                break;
            case kAlignRight:
                next = lefts[k] + widths[k] - dc.GetTextExtent(text).width();
                break;
            default:
                next = lefts[k];
        }
    }
}

QRect CRepItem_StatColumn::DrawCellText(ReportDc& dc, int width, const QString& text, CentredLeft centredLeft,
                                        const CPlayer* player) {
    const int zoom = ReportZoomPercent(m_Shown);
    const int lineHeight = ReportLineStep(kLinePercent, m_Font, zoom);
    const COLORREF colour = dc.TextColour();
    // The table has said already when its font cannot be made.
    SelectReportFont(dc, m_Font, ZoomedFontHeight(m_Font, zoom), QString());
    // A text that starts at the cell's left edge (a name, most often) keeps to the room up to the next text
    // on its line; centred and right-aligned figures are never narrowed.
    const bool startsAtLeft = m_Align != kAlignCentre && m_Align != kAlignRight;
    if (startsAtLeft && width > 0) {
        const int room = m_SlotEnd > m_X ? m_SlotEnd - m_X : width;
        const CRepItem::FittedText shown = CRepItem::FitBowlerName(dc, player, text, std::max(1, room));
        CRepItem::DrawFitted(dc, m_X, m_Y, shown);
        dc.SetTextColour(colour);
        return QRect(QPoint(m_X, m_Y), QPoint(m_X + shown.width, m_Y + lineHeight));
    }
    // A heading over a figure keeps inside its own cell, a blank short of it, so that two headings never
    // run together.
    if (m_HeadingRow && width > 0) {
        const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        const CRepItem::FittedText shown = CRepItem::FitText(dc, text, std::max(1, width - blank));
        const int left = m_Align == kAlignRight ? m_X + width - shown.width : centredLeft(m_X, width, shown.width);
        CRepItem::DrawFitted(dc, left, m_Y, shown);
        dc.SetTextColour(colour);
        return QRect(QPoint(left, m_Y), QPoint(left + shown.width, m_Y + lineHeight));
    }
    const int extent = dc.GetTextExtent(text).width();
    const int left = DrawColumnText(dc, m_X, m_Y, width, m_Align, text, centredLeft(m_X, width, extent));
    dc.SetTextColour(colour);
    return QRect(QPoint(left, m_Y), QPoint(left + extent, m_Y + lineHeight));
}

void CRepItem_StatColumn::WriteCellText(HtmlWriter& html, const QString& text) const {
    WriteColumnCell(html, m_Font, m_Align, text);
}
