#include "reports/ReportFontUse.h"

#include "league/CFontData.h"
#include "league/CQuorvelDoc.h"
#include "platform/UiHost.h"

namespace {

constexpr int kPercent = 100;
constexpr int kBoldExtraPercent = 2;
constexpr int kUnderlineExtraPercent = 2;
constexpr int kMaxFaceNameLength = 31;

// The drawing layer's form of a report font; false when the font system cannot build it.
bool MakeFont(const CFontData& data, ReportFont& font) {
    if (data.m_FaceName.size() > kMaxFaceNameLength) return false;
    font.faceName = data.m_FaceName;
    font.height = data.m_Height;
    font.weight = data.m_Bold ? kFontWeightBold : kFontWeightNormal;
    font.italic = data.m_Italic != 0;
    font.underline = data.m_Underline != 0;
    font.strikeOut = data.m_StrikeOut != 0;
    font.colour = data.m_Colour;
    return true;
}

}  // namespace

int ReportZoomPercent(const CQuorvelDoc* doc) {
    // A zoom of nothing cannot be drawn; the document never holds one, but a zoom divides here and there.
    if (!doc || doc->m_Printing || !doc->m_Zoom || doc->m_ZoomPercent <= 0) return kUnzoomedPercent;
    return doc->m_ZoomPercent;
}

int ReportZoom(const CQuorvelDoc* doc, int value) {
    return doc ? doc->ApplyZoom(value) : value;
}

int ZoomedFontHeight(const CFontData& font, int zoomPercent) {
    return zoomPercent * font.m_Height / kPercent;
}

int ReportLineStep(int basePercent, const CFontData& font, int zoomPercent) {
    const int percent =
        basePercent + (font.m_Bold ? kBoldExtraPercent : 0) + (font.m_Underline ? kUnderlineExtraPercent : 0);
    return percent * ZoomedFontHeight(font, zoomPercent) / kPercent;
}

void EnsureFontMeasured(ReportDc& dc, CFontData& font) {
    if (font.m_TextHeight != 0) return;
    ReportFont built;
    if (MakeFont(font, built))
        dc.SelectFont(built);
    else
        MessageBox(QStringLiteral("Major system error. Unable to create a Font."), MB_OK);
    font.m_TextHeight = -dc.GetTextMetrics().height;
}

bool SelectReportFont(ReportDc& dc, const CFontData& font, int height, const QString& failureMessage) {
    ReportFont built;
    const bool made = MakeFont(font, built);
    if (made) {
        built.height = height;
        dc.SelectFont(built);
    } else if (!failureMessage.isEmpty()) {
        MessageBox(failureMessage, MB_OK);
    }
    dc.SetTextColour(font.m_Colour);
    return made;
}
