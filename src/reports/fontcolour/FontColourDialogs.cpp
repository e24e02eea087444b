#include "reports/fontcolour/FontColourDialogs.h"

#include <algorithm>
#include <cstdint>

#include "league/CFontData.h"
#include "platform/UiHost.h"
#include "reports/fontcolour/CDlg_GetColour.h"
#include "reports/text/TextBoundaries.h"

namespace {

constexpr int kTenthsPerPoint = 10;
constexpr int kTwipsPerTenthPoint = 2;  // 20 twips a point
// The font record keeps its point size in a byte: 1 to 255 points.
constexpr int kMinPointSizeTenths = 1 * kTenthsPerPoint;
constexpr int kMaxPointSizeTenths = 255 * kTenthsPerPoint + (kTenthsPerPoint - 1);
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

FontChoice ToChoice(const CFontData& font) {
    FontChoice choice;
    choice.face = TruncateAtBoundary(font.m_FaceName, CFontData::kMaxFaceNameLength);
    // The height in twips keeps tenths of a point that the point size byte has lost.
    choice.pointSizeTenths =
        font.m_Height < 0 ? -font.m_Height / kTwipsPerTenthPoint : font.m_PointSize * kTenthsPerPoint;
    choice.screenHeight = font.m_ScreenHeight;
    choice.weight = font.m_Bold ? kBoldWeight : kNormalWeight;
    choice.italic = font.m_Italic != 0;
    choice.underline = font.m_Underline != 0;
    choice.strikeOut = font.m_StrikeOut != 0;
    choice.colour = font.m_Colour;
    return choice;
}

}  // namespace

bool ChooseReportFont(CFontData& font) {
    const FontChoice given = ToChoice(font);
    FontChoice choice = given;
    if (!CurrentUiHost().ChooseFont(choice)) return false;
    // OK on the font as it was given changes nothing: the record keeps every byte, those the choice
    // cannot tell apart (a bold byte of 2, a height the point size byte disagrees with) included.
    if (choice == given) return true;
    const int tenths = std::clamp(choice.pointSizeTenths, kMinPointSizeTenths, kMaxPointSizeTenths);
    font.m_Height = static_cast<std::int16_t>(-(tenths * kTwipsPerTenthPoint));
    font.m_FaceName = TruncateAtBoundary(choice.face, CFontData::kMaxFaceNameLength);
    font.m_Colour = choice.colour;
    font.m_ScreenHeight = static_cast<std::int16_t>(std::clamp<int>(choice.screenHeight, INT16_MIN, INT16_MAX));
    font.m_StrikeOut = choice.strikeOut ? 1 : 0;
    font.m_Underline = choice.underline ? 1 : 0;
    font.m_Italic = choice.italic ? 1 : 0;
    // Only the bold weight itself counts as bold; heavier weights are drawn plain.
    font.m_Bold = choice.weight == kBoldWeight ? 1 : 0;
    font.m_TextHeight = 0;
    font.m_PointSize = static_cast<BYTE>(tenths / kTenthsPerPoint);
    return true;
}

COLORREF ChooseColour(COLORREF colour) {
    // Reports name and write only the sixteen standard colours, so the choice is among them alone.
    CDlg_GetColour dlg;
    dlg.m_Colour = colour;
    return dlg.DoModal() == IDOK ? dlg.m_Colour : colour;
}
