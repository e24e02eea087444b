/*
 * Gives the League Details items their two fonts, selects them and works out line steps from them.
 * The fonts have to be ensured before a step is asked for, because the steps rest on their
 * measures.
 */
#include "reports/LeagueDetailsItem.h"

#include <algorithm>

#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"

namespace {

constexpr int kPlainLinePercent = 115;

}  // namespace

void LeagueDetailsItem::EnsureDetailFont(ReportDc& dc) {
    // A text height of zero marks a font not yet measured; later calls keep the first copy.
    if (m_DetailFont.m_TextHeight != 0) return;
    CopyDefaultFont(m_DetailFont, FontSlot::GeneralDetail);
    m_DetailFont.BuildFont(dc);
}

void LeagueDetailsItem::EnsureHeaderFont(ReportDc& dc, bool forceBold) {
    if (m_HeaderFont.m_TextHeight != 0) return;
    CopyDefaultFont(m_HeaderFont, FontSlot::GeneralHeader);
    // Set before BuildFont, so that the measures are those of the bold face.
    if (forceBold) m_HeaderFont.m_Bold = 1;
    m_HeaderFont.BuildFont(dc);
}

void LeagueDetailsItem::SelectFont(ReportDc& dc, const CFontData& font) const {
    const COLORREF colour = dc.TextColour();
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(colour);
}

int LeagueDetailsItem::LineStep(const CFontData& font) const {
    return ReportLineStep(kPlainLinePercent, font);
}

int LeagueDetailsItem::StepBetween(const CFontData& above, const CFontData& below) const {
    return StepBetweenFonts(LineStep(above), above, below);
}
