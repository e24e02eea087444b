/*
 * Measures and draws one line of text about an anchor point. The height depends only on the font
 * and the visible flag, so a visible item with empty text still takes a line but draws nothing.
 */
#include "reports/CRepItem_Text.h"

#include <algorithm>

#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TextFitting.h"

CRepItem_Text::CRepItem_Text() : CRepItem(RepItemKind::Text), m_pFont(std::make_unique<CFontData>()) {}

namespace {

constexpr int kLinePercent = 115;
enum Align { kStart = 0, kCentre = 1, kEnd = 2 };

}  // namespace

int CRepItem_Text::GetHeight(ReportDc& dc) {
    if (!m_Visible) return 0;
    EnsureFontMeasured(dc, *m_pFont);
    return ReportLineStep(kLinePercent, *m_pFont);
}

void CRepItem_Text::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_Text.isEmpty()) return;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, *m_pFont, m_pFont->m_Height, QString());
    switch (m_Align) {
        case kCentre: {
            // Twice the distance to the nearer margin is the widest a text centred on the anchor
            // can be: 2000 twips to the left margin and 5000 to the right give 4000.
            const int margins = 2 * std::min(m_AnchorX - kReportLeftEdge, kReportRightEdge - m_AnchorX);
            DrawTitleCentred(dc, m_AnchorX, m_Y, m_Text, m_MaxWidth != 0 ? m_MaxWidth : margins);
            break;
        }
        case kEnd:
            DrawTextRightAligned(dc, m_AnchorX, m_Y, m_Text);
            break;
        default:
            // Any alignment other than 1 or 2 also ends up here.
            if (m_pBowler)
                DrawBowlerName(dc, m_AnchorX, m_Y, m_pBowler, m_Text, m_MaxWidth);
            else
                DrawTextClipped(dc, m_AnchorX, m_Y, m_Text, m_MaxWidth);
    }
}
