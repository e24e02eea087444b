#include "reports/CRepItem_Heading.h"

#include "league/ShownLeague.h"
#include "platform/ProgramVersion.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Title.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"

namespace {

// The heading's rows take 140 % of the font, its second row starts 120 % below the first.
constexpr int kHeadingRowPercent = 140;
constexpr int kSecondRowPercent = 120;
constexpr int kHeadingRows = 2;
// Room kept between the league name and the title, and between the title and the program's name.
constexpr int kHeadingGap = 144;

}  // namespace

void CRepItem_Heading::DrawTitleLine(ReportDc& dc, const ShownLeague& doc, int y, const QString& title, int left,
                                     int centre, int right) {
    const QString program = QLatin1String(kQuorvelTitle);
    const int programLeft = right - dc.GetTextExtent(program).width();
    // The title stays centred, as wide as the room on its narrower side allows; the league name keeps
    // to the left of it, so a long one never runs through it.
    const FittedText shownTitle = FitText(dc, title, 2 * (programLeft - kHeadingGap - centre));
    const int titleLeft = centre - shownTitle.width / 2;
    DrawFitted(dc, titleLeft, y, shownTitle);
    DrawTextClipped(dc, left, y, doc.m_LeagueName, (title.isEmpty() ? programLeft : titleLeft) - kHeadingGap - left);
    DrawTextRightAligned(dc, right, y, program);
}

int CRepItem_Heading::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    EnsureFontMeasured(dc, m_Shown->m_HeadingFont);
    return ReportLineStep(kHeadingRowPercent, m_Shown->m_HeadingFont, ReportZoomPercent(m_Shown)) * kHeadingRows;
}

void CRepItem_Heading::Draw(ReportDc& dc, const PrintInfo& info) {
    if (!m_Shown) return;
    const ShownLeague& doc = *m_Shown;
    const CFontData& font = doc.m_HeadingFont;
    const int zoom = ReportZoomPercent(m_Shown);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, ZoomedFontHeight(font, zoom),
                     QStringLiteral("System Error - Failed to create Hddr font in ri_head"));

    const int left = doc.ApplyZoom(kReportLeftEdge);
    const int centre = doc.ApplyZoom(kReportCentreLine);
    DrawTitleLine(dc, doc, m_Y, doc.m_ReportTitle, left, centre, doc.ApplyZoom(kReportRightEdge));

    const int y2 = m_Y + ReportLineStep(kSecondRowPercent, font, zoom);
    const QString page =
        QStringLiteral("  (%1 %2/%3)").arg(QStringLiteral("Page")).arg(info.m_CurPage).arg(info.m_MaxPage);
    QString sanction = doc.m_BowlingAssociation;
    if (!doc.m_SanctionNumber.isEmpty()) {
        if (!sanction.isEmpty()) sanction += QLatin1Char(' ');
        sanction += QStringLiteral("Sanction Number ") + doc.m_SanctionNumber;
    }
    // The page number sits centred unless the association line needs that room: then it ends at the
    // right edge, and the association line takes everything up to it (its two leading blanks keep them
    // apart). Only beyond that is the association line narrowed.
    const int pageWidth = dc.GetTextExtent(page).width();
    int pageLeft = centre - pageWidth / 2;
    if (left + dc.GetTextExtent(sanction).width() > pageLeft) pageLeft = doc.ApplyZoom(kReportRightEdge) - pageWidth;
    DrawTextClipped(dc, pageLeft, y2, page);
    if (!sanction.isEmpty()) DrawTextClipped(dc, left, y2, sanction, pageLeft - left);
}

int CRepItem_Title::GetHeight(ReportDc& dc) {
    if (!m_Shown) return 0;
    EnsureFontMeasured(dc, m_Shown->m_HeadingFont);
    return ReportLineStep(kHeadingRowPercent, m_Shown->m_HeadingFont, kUnzoomedPercent);
}

void CRepItem_Title::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const CFontData& font = m_Shown->m_HeadingFont;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    CRepItem_Heading::DrawTitleLine(dc, *m_Shown, m_Y, m_Text, kReportLeftEdge, kReportCentreLine, kReportRightEdge);
}
