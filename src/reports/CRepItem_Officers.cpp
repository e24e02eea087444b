#include "reports/CRepItem_Officers.h"

#include <algorithm>

#include "platform/ReportDc.h"
#include "reports/CRepForm.h"
#include "reports/FieldDirection.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TextFitting.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kRowPercent = 140;
constexpr int kSecondRowPercent = 130;
constexpr int kRows = 2;
constexpr int kLabelGap = 144;  // twips between a label and its entry

// Where either could move the other, the name and its telephone number are isolated, so that the number
// reads as typed and stays after the name; the name is cut, where it must be, before its number.
QString Entry(const QString& name, const QString& phone) {
    if (phone.isEmpty()) return name;
    const bool isolate = NeedsIsolating(name) || NeedsIsolating(phone);
    return FieldOfLine(name, isolate) + QStringLiteral("  (") + (isolate ? AsTyped(phone) : phone) + QLatin1Char(')');
}

}  // namespace

CFontData& CRepItem_Officers::Font() const {
    return m_Shown->m_pCurrentReport ? m_Shown->m_pCurrentReport->m_HeadingFont : m_Shown->m_HeadingFont;
}

int CRepItem_Officers::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    CFontData& font = Font();
    EnsureFontMeasured(dc, font);
    return kRows * ReportLineStep(kRowPercent, font);
}

void CRepItem_Officers::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    const CFontData& font = Font();
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QStringLiteral("System Error - Failed to create Hddr font in ri_cst"));

    const int left = kReportLeftEdge;
    const int right = kReportRightEdge;
    const int gap = kLabelGap;
    // The two entries share the line between the labels, a clear gap apart: an entry takes the room the
    // other leaves, and a name gives way before the telephone number after it, which is whole or left out.
    const int middleGap = std::max(2 * gap, EmWidth(dc));
    auto row = [&](int y, const QString& leftLabel, const QString& leftEntry, const QString& rightLabel,
                   const QString& rightEntry) {
        const int leftEntryX = left + gap + dc.GetTextExtent(leftLabel).width();
        const int rightEntryEnd = right - gap - dc.GetTextExtent(rightLabel).width();
        const auto [shownLeft, shownRight] =
            FitSideBySide(dc, leftEntry, rightEntry, rightEntryEnd - leftEntryX - middleGap);
        DrawTextClipped(dc, left, y, leftLabel);
        DrawFitted(dc, leftEntryX, y, shownLeft);
        DrawTextRightAligned(dc, right, y, rightLabel);
        DrawFitted(dc, rightEntryEnd - shownRight.width, y, shownRight);
    };
    row(m_Y, QStringLiteral("President"), Entry(shown.m_PresidentName, shown.m_PresidentPhone),
        QStringLiteral("Secretary"), Entry(shown.m_SecretaryName, shown.m_SecretaryPhone));
    row(m_Y + ReportLineStep(kSecondRowPercent, font), QStringLiteral("Vice Pres."),
        Entry(shown.m_VicePresidentName, shown.m_VicePresidentPhone), QStringLiteral("Treasurer"),
        Entry(shown.m_TreasurerName, shown.m_TreasurerPhone));
}

void CRepItem_Officers::WriteHTML(HtmlWriter& html) {
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    const CFontData& font = Font();
    const HtmlContent space = HtmlContent::Markup(QStringLiteral("&nbsp;&nbsp;"));
    auto row = [&](const QString& leftLabel, const QString& leftName, const QString& rightName,
                   const QString& rightLabel) {
        html.Markup(u"<TR>");
        WriteHtmlCellLeft(html, font, HtmlContent::Markup(leftLabel) + space + leftName);
        WriteHtmlCellRight(html, font, rightName + space + HtmlContent::Markup(rightLabel));
        html.Markup(u"</TR>\n");
    };
    html.Markup(u"<CENTER><TABLE COLS=2 WIDTH=\"100%\" >\n");
    row(QStringLiteral("President"), shown.m_PresidentName, shown.m_SecretaryName, QStringLiteral("Secretary"));
    row(QStringLiteral("Vice Pres."), shown.m_VicePresidentName, shown.m_TreasurerName, QStringLiteral("Treasurer"));
    html.Markup(u"</TABLE></CENTER>\n");
}
