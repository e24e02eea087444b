#include "reports/stats/LegacyTables.h"

#include <algorithm>

#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

namespace {

// The general fonts' usual size, which the tables' line steps were set out for.
constexpr int kSetOutHeight = -200;
// A plain line of a font, in per cent of its character height.
constexpr int kPlainLinePercent = 115;

}  // namespace

CFontData LegacyItemFont(const ShownLeague* shown) {
    CFontData font;
    if (shown)
        if (const CFontData* detail = shown->m_pFontSlots[FontSlot::GeneralDetail].get()) font = *detail;
    return font;
}

void SelectLegacyItemFont(ReportDc& dc, const ShownLeague* shown) {
    const CFontData font = LegacyItemFont(shown);
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(0);
}

int LegacyLineStep(const ShownLeague* shown, int storedStep) {
    return LegacyLineStep(LegacyItemFont(shown), storedStep);
}

int LegacyLineStep(const CFontData& font, int storedStep) {
    // A positive height is the whole cell of the font rather than its characters: as tall a line as that.
    if (font.m_Height > 0) return std::min(storedStep, -static_cast<int>(font.m_Height));
    if (font.m_Height >= kSetOutHeight) return storedStep;
    return std::min(storedStep, ReportLineStep(kPlainLinePercent, font));
}

std::optional<std::vector<int>> PlaceLegacyFigures(const std::vector<LegacyFigure>& figures, int left, int right,
                                                   int gap, bool packed) {
    std::vector<int> ends;
    if (figures.empty()) return ends;
    const std::size_t count = figures.size();
    ends.resize(count);
    // Left to right, each clear of what stands before it.
    int before = left - gap;
    for (std::size_t i = 0; i < count; ++i) {
        const int least = before + gap + figures[i].width;
        ends[i] = packed ? least : std::max(figures[i].storedEnd, least);
        before = ends[i] + figures[i].trailing;
    }
    // Right to left, each inside what stands after it: packed, every column as far right as it goes.
    int after = right + gap;
    for (std::size_t i = count; i-- > 0;) {
        const int most = after - gap - figures[i].trailing;
        ends[i] = packed ? most : std::min(ends[i], most);
        after = ends[i] - figures[i].width;
    }
    if (after < left) return std::nullopt;
    return ends;
}

void WriteLegacyTableStart(HtmlWriter& html, QStringView width) {
    html.Markup(u"<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"");
    html.Markup(width);
    html.Markup(u"\" ALIGN=\"center\">\n");
}

void WriteEnclosed(HtmlWriter& html, QStringView open, const QString& text, QStringView close) {
    html.Markup(open);
    html.Text(text);
    html.Markup(close);
}
