/*
 * Prints the league's bonus point rules as centred lines under a title. GetHeight and Draw use the
 * same fonts and line steps, and must change together or the space reserved will no longer match
 * what is drawn.
 */
#include "reports/stats/CRepItem_LeagueBonusPoints.h"

#include "league/CBonusPts.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_LeagueBonusPoints::CRepItem_LeagueBonusPoints() : LeagueDetailsItem(RepItemKind::LeagueBonusPoints) {}

int CRepItem_LeagueBonusPoints::GetHeight(ReportDc& dc) {
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc, true);
    // Without a league the count is 0, and the height still covers the title and one line. Three
    // rules take the title's step and four detail lines, the last of them left blank by Draw.
    const int rules = m_Shown ? m_Shown->m_BonusRules.GetCount() : 0;
    return StepBetween(m_HeaderFont, m_DetailFont) + (rules + 1) * LineStep(m_DetailFont);
}

void CRepItem_LeagueBonusPoints::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc, true);
    const int centre = kReportCentreLine;
    int y = m_Y;
    SelectFont(dc, m_HeaderFont);
    DrawTextCentred(dc, centre, y, QStringLiteral("Bonus Points"));
    y += StepBetween(m_HeaderFont, m_DetailFont);
    SelectFont(dc, m_DetailFont);
    for (const CBonusPts* rule : m_Shown->m_BonusRules) {
        QString text;
        rule->GetDescription(text);
        // A rule's description keeps within the margins at any size, condensed or cut where it must be.
        DrawTitleCentred(dc, centre, y, text, kReportContentWidth);
        y += LineStep(m_DetailFont);
    }
}
