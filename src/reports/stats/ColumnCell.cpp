#include "reports/stats/ColumnCell.h"

#include "platform/ReportDc.h"
#include "reports/CRepItem.h"
#include "reports/HtmlContent.h"

namespace {

constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;

}  // namespace

int DrawColumnText(ReportDc& dc, int x, int y, int width, BYTE align, const QString& text, int centredLeft) {
    switch (align) {
        case kAlignCentre:
            CRepItem::DrawTextClipped(dc, centredLeft, y, text);
            return centredLeft;
        case kAlignRight:
            CRepItem::DrawTextRightAligned(dc, x + width, y, text);
            return x + width - dc.GetTextExtent(text).width();
        default:
            CRepItem::DrawTextClipped(dc, x, y, text);
            return x;
    }
}

void WriteColumnCell(HtmlWriter& html, const CFontData& font, BYTE align, const QString& text) {
    switch (align) {
        case kAlignCentre:
            CRepItem::WriteHtmlCellCentre(html, font, text);
            break;
        case kAlignRight:
            CRepItem::WriteHtmlCellRight(html, font, text);
            break;
        default:
            CRepItem::WriteHtmlCellLeft(html, font, text);
    }
}
