#include "reports/ReportFontUse.h"

#include <algorithm>

#include "league/CFontData.h"
#include "platform/UiHost.h"

namespace {

// A plain line's spacing, which CFontData::ScaledHeight adds its extra to.
constexpr int kPlainLinePercent = 115;

}  // namespace

int ReportLineStep(int basePercent, const CFontData& font) {
    return font.ScaledHeight(basePercent - kPlainLinePercent);
}

int StepBelowFont(int step, const CFontData& above) {
    if (above.m_Height >= 0 || above.m_TextHeight == 0) return step;
    // Heights run negative: how far the cell reaches below the step, against the room the step leaves below
    // the letters' own height. A usual face's cell stays within that room; a face tall for its size does not.
    const int overhang = step - above.m_TextHeight;
    const int room = above.m_Height - step;
    return overhang > room ? above.m_TextHeight : step;
}

CFontData FontAtSize(const CFontData& font, int size) {
    const int asSet = -font.m_Height;
    if (size == asSet || asSet <= 0) return font;
    CFontData sized = font;
    sized.m_TextHeight = static_cast<int>(static_cast<long long>(font.m_TextHeight) * size / asSet);
    sized.m_Height = static_cast<std::int16_t>(-size);
    return sized;
}

void EnsureFontMeasured(ReportDc& dc, CFontData& font) {
    if (font.m_TextHeight == 0) font.BuildFont(dc);
}

bool SelectReportFont(ReportDc& dc, const CFontData& font, int height, const QString& failureMessage) {
    ReportFont built;
    const bool made = font.CreatePrintFont(built) != FALSE;
    if (made) {
        built.height = height;
        dc.SelectFont(built);
    } else if (!failureMessage.isEmpty()) {
        PostReportNotice(failureMessage);
    }
    dc.SetTextColour(font.m_Colour);
    return made;
}

void CondenseSelectedFont(ReportDc& dc, int stretch) {
    if (stretch <= 0 || stretch >= kFontStretchNormal) return;
    ReportFont narrower = dc.Font();
    narrower.stretch = std::min(narrower.stretch, stretch);
    dc.SelectFont(narrower);
}

int FontLeading(const CFontData& font) {
    // A negative height is the letters' own; the cell measured holds the accents' room above them.
    return font.m_Height < 0 && font.m_TextHeight != 0 ? font.m_TextHeight - font.m_Height : 0;
}

int StepClearingCell(int step, int cell, int belowLeading) {
    // Heights run negative: the larger step is the smaller number.
    return std::min(step, cell - belowLeading);
}
