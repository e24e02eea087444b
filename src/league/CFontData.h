#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"

// One report font: face, size, style and colour. Defaults describe Arial 10 pt, plain, black.
class CFontData {
public:
    // The nine stored fields, the colour after the face name; the measured height is never stored.
    void Serialize(Archive& ar) {
        ar.Io(m_ScreenHeight);
        ar.Io(m_Height);
        ar.Io(m_PointSize);
        ar.Io(m_Bold);
        ar.Io(m_Italic);
        ar.Io(m_StrikeOut);
        ar.Io(m_Underline);
        ar.Io(m_FaceName);
        ar.Io(m_Colour);
    }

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
