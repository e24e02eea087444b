#include "reports/ReportFontUse.h"

#include "league/CFontData.h"
#include "league/ShownLeague.h"
#include "platform/UiHost.h"

namespace {

constexpr int kPercent = 100;
// A plain line's spacing, which CFontData::ScaledHeight adds its extra to.
constexpr int kPlainLinePercent = 115;

}  // namespace

int ReportZoomPercent(const ShownLeague*) {
    return kUnzoomedPercent;
}

int ReportZoom(const ShownLeague* doc, int value) {
    return doc ? doc->ApplyZoom(value) : value;
}

int ZoomedFontHeight(const CFontData& font, int zoomPercent) {
    return zoomPercent * font.m_Height / kPercent;
}

int ReportLineStep(int basePercent, const CFontData& font, int zoomPercent) {
    return font.ScaledHeight(basePercent - kPlainLinePercent, zoomPercent);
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
