#pragma once

#include <QString>

#include "platform/ReportFont.h"

// The team details and the team graph draw in a fixed Arial of their own, bold or plain, a little
// smaller than ten points.
inline ReportFont TeamPageFont(bool bold) {
    constexpr int kHeight = -172;
    ReportFont font;
    font.faceName = QStringLiteral("Arial");
    font.height = kHeight;
    font.weight = bold ? kFontWeightBold : kFontWeightNormal;
    return font;
}
