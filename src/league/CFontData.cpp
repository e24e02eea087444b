#include "league/CFontData.h"

#include "league/NameTables.h"
#include "platform/Archive.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"

namespace {

// A plain line takes 115 % of the character height; bold and underline each need a little more room.
constexpr int kLineSpacingPercent = 115;
constexpr int kBoldExtraPercent = 2;
constexpr int kUnderlineExtraPercent = 2;
constexpr int kPercent = 100;

}  // namespace

void CFontData::Serialize(Archive& ar) {
    // The colour follows the face name in every file, although it comes before it here.
    ar.Io(m_ScreenHeight).Io(m_Height).Io(m_PointSize).Io(m_Bold).Io(m_Italic).Io(m_StrikeOut).Io(m_Underline);
    ar.Io(m_FaceName).Io(m_Colour);
}

void CFontData::Copy(const CFontData& source) {
    *this = source;
}

int CFontData::ScaledHeight(int extraPercent) const {
    const int spacing = kLineSpacingPercent + extraPercent + (m_Bold ? kBoldExtraPercent : 0) +
                        (m_Underline ? kUnderlineExtraPercent : 0);
    return m_Height * spacing / kPercent;
}

ReportFont CFontData::ToReportFont() const {
    ReportFont font;
    font.faceName = m_FaceName;
    font.height = m_Height;
    font.weight = m_Bold ? kFontWeightBold : kFontWeightNormal;
    font.italic = m_Italic != 0;
    font.underline = m_Underline != 0;
    font.strikeOut = m_StrikeOut != 0;
    font.colour = m_Colour;
    return font;
}

BOOL CFontData::CreatePrintFont(ReportFont& font) const {
    if (m_FaceName.size() > kMaxFaceNameLength) return FALSE;
    font = ToReportFont();
    return TRUE;
}

BOOL CFontData::BuildFont(ReportDc& dc) {
    ReportFont font;
    const BOOL built = CreatePrintFont(font);
    // The font stays selected so that the text drawn next uses it.
    if (built)
        dc.SelectFont(font);
    else
        PostReportNotice(kFontCreateFailedMessage);
    m_TextHeight = -dc.GetTextMetrics().height;
    return built;
}

void CFontData::GetDescription(QString& description) const {
    description = ColourName(m_Colour) + QStringLiteral("  ") + m_FaceName;
    if (m_Bold) description += QStringLiteral(" Bold");
    if (m_Italic) description += QStringLiteral(" Italic");
    description += QStringLiteral("  %1 Pt.. ").arg(m_PointSize);
}
