#pragma once

#include "league/ShownLeague.h"
#include "platform/ReportFont.h"

// The team details and the team graph draw in a fixed Arial of their own, bold or plain, a little
// smaller than ten points, at the zoom.
inline ReportFont TeamPageFont(const ShownLeague& doc, bool bold) {
    constexpr int kHeight = -172;
    ReportFont font;
    font.faceName = QStringLiteral("Arial");
    font.height = doc.ApplyZoom(kHeight);
    font.weight = bold ? kFontWeightBold : kFontWeightNormal;
    return font;
}
