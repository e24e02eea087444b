/*
 * Measures, draws, exports and stores a horizontal rule. Heights are negative because y falls down
 * the page, so the layout adds them to move on. Drawing uses the stored width and thickness as
 * they are, while the HTML output first brings them into range.
 */
#include "reports/CRepItem_line.h"

#include "platform/ReportDc.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"

CRepItem_line::CRepItem_line() : CRepItem(RepItemKind::Line) {}

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;
constexpr int kRuleRoom = 72;       // twips the rule itself takes
constexpr int kThicknessUnit = 14;  // twips of pen per unit of thickness
constexpr int kMaxThickness = 4;
constexpr int kMaxWidthPercent = 100;

int SpaceTwips(int hundredths) {
    // Multiplying first keeps the fraction: 5 hundredths give 7200 / 100 = 72 twips.
    return hundredths * kTwipsPerInch / kHundredthsPerInch;
}

}  // namespace

int CRepItem_line::GetHeight(ReportDc&) {
    const int spaces = m_SpaceAbove + m_SpaceBelow;
    // With both spaces at 5 this is -144 - 72 = -216.
    return -SpaceTwips(spaces) - kRuleRoom;
}

void CRepItem_line::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_WidthPercent == 0) return;
    const int usable = kReportPageWidth - 2 * kReportLeftEdge;
    const int length = static_cast<int>(m_WidthPercent / 100.0 * usable);
    const int x = kReportCentreLine - length / 2;
    const int y = m_Y - SpaceTwips(m_SpaceAbove);
    const ReportPen previous = dc.SelectPen(ReportPen{PenStyle::Solid, kThicknessUnit * m_Thickness, RGB(0, 0, 0)});
    dc.MoveTo(x, y);
    dc.LineTo(x + length, y);
    dc.SelectPen(previous);
}

void CRepItem_line::WriteHTML(HtmlWriter& html) {
    // A thickness of 0 or above 4 becomes 1, not the nearest limit; a width of 0, which Draw
    // skips, is written as 1 percent.
    const int thickness = m_Thickness == 0 || m_Thickness > kMaxThickness ? 1 : m_Thickness;
    const int width = m_WidthPercent > kMaxWidthPercent ? kMaxWidthPercent : (m_WidthPercent == 0 ? 1 : m_WidthPercent);
    html.Markup(QStringLiteral("<HR SIZE=%1 WIDTH=\"%2%\"></P></CENTER>\n").arg(thickness).arg(width));
}

void CRepItem_line::Serialize(Archive& ar) {
    SerializeKind(ar);
    // This order is the stored layout, so changing it would misread saved items.
    ar.Io(m_WidthPercent).Io(m_Thickness).Io(m_SpaceAbove).Io(m_SpaceBelow);
}

void CRepItem_line::CopyFrom(const CRepItem_line& other) {
    CopySettings(*this, other);
}
