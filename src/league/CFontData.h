#pragma once

#include <QString>
#include <cstdint>

#include "platform/Types.h"

// One report font: face, size, style and colour. Defaults describe Arial 10 pt, plain, black.
class CFontData {
public:
    std::int16_t m_ScreenHeight = -14;
    std::int16_t m_Height = -200;  // twips, negative = character height
    BYTE m_PointSize = 10;
    BYTE m_Bold = 0;
    BYTE m_Italic = 0;
    BYTE m_StrikeOut = 0;
    BYTE m_Underline = 0;
    COLORREF m_Colour = 0;
    QString m_FaceName = QStringLiteral("Arial");
    // Measured line height (negative); 0 until measured, never stored.
    std::int32_t m_TextHeight = 0;
};
