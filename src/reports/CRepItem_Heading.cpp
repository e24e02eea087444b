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

}  // namespace

void CRepItem_Heading::DrawTitleLine(ReportDc& dc, const ShownLeague& doc, int y, const QString& title, int left,
                                     int centre, int right) {
    DrawTextCentred(dc, centre, y, title);
    // The league name keeps to the left of the centred title, so a long one never runs through it.
    const int titleLeft = centre - dc.GetTextExtent(title).width() / 2;
    DrawTextClipped(dc, left, y, title.isEmpty() ? doc.m_LeagueName : FitText(dc, doc.m_LeagueName, titleLeft - left));
    DrawTextRightAligned(dc, right, y, QLatin1String(kQuorvelTitle));
}

int CRepItem_Heading::GetHeight(ReportDc& dc) {
    if (!m_Doc) return 0;
    EnsureFontMeasured(dc, m_Doc->m_HeadingFont);
    return ReportLineStep(kHeadingRowPercent, m_Doc->m_HeadingFont, ReportZoomPercent(m_Doc)) * kHeadingRows;
}

void CRepItem_Heading::Draw(ReportDc& dc, const PrintInfo& info) {
    if (!m_Doc) return;
    const ShownLeague& doc = *m_Doc;
    const CFontData& font = doc.m_HeadingFont;
    const int zoom = ReportZoomPercent(m_Doc);
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, ZoomedFontHeight(font, zoom),
                     QStringLiteral("System Error - Failed to create Hddr font in ri_head"));

    const int left = doc.ApplyZoom(kReportLeftEdge);
    const int centre = doc.ApplyZoom(kReportCentreLine);
    DrawTitleLine(dc, doc, m_Y, doc.m_ReportTitle, left, centre, doc.ApplyZoom(kReportRightEdge));

    const int y2 = m_Y + ReportLineStep(kSecondRowPercent, font, zoom);
    const QString page =
        QStringLiteral("  (%1 %2/%3)").arg(QStringLiteral("Page")).arg(info.m_CurPage).arg(info.m_MaxPage);
    DrawTextCentred(dc, centre, y2, page);
    // The association line stops where the page number's box begins (its two leading blanks keep them apart).
    const int pageLeft = centre - dc.GetTextExtent(page).width() / 2;

    if (!doc.m_BowlingAssociation.isEmpty() || !doc.m_SanctionNumber.isEmpty()) {
        QString sanction = doc.m_BowlingAssociation;
        if (!doc.m_SanctionNumber.isEmpty()) {
            if (!sanction.isEmpty()) sanction += QLatin1Char(' ');
            sanction += QStringLiteral("Sanction Number ") + doc.m_SanctionNumber;
        }
        DrawTextClipped(dc, left, y2, FitText(dc, sanction, pageLeft - left));
    }
}

int CRepItem_Title::GetHeight(ReportDc& dc) {
    if (!m_Doc) return 0;
    EnsureFontMeasured(dc, m_Doc->m_HeadingFont);
    return ReportLineStep(kHeadingRowPercent, m_Doc->m_HeadingFont, kUnzoomedPercent);
}

void CRepItem_Title::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Doc) return;
    const CFontData& font = m_Doc->m_HeadingFont;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, font, font.m_Height, QString());
    CRepItem_Heading::DrawTitleLine(dc, *m_Doc, m_Y, m_Text, kReportLeftEdge, kReportCentreLine, kReportRightEdge);
}
