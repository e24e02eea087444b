#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/ReportFont.h"
#include "platform/Types.h"

class ReportDc;

// One report font: face, size, style and colour. Defaults describe Arial 10 pt, plain, black.
// Stored embedded, in the same nine-field form wherever it is stored.
class CFontData {
public:
    // The longest face name the font system takes; a longer one cannot be built.
    static constexpr int kMaxFaceNameLength = 31;

    void Serialize(Archive& ar);
    // Every member, the measured height included, so the copy needs no new measurement.
    void Copy(const CFontData& source);

    // Height in twips (negative, downwards) of one line of text in this font, with line spacing.
    // extraPercent loosens the line (10 for a title).
    int ScaledHeight(int extraPercent) const;

    // The font as the drawing layer takes it, at its stored height.
    ReportFont ToReportFont() const;
    // Fills font for drawing; FALSE, without a message, when this font cannot be built.
    BOOL CreatePrintFont(ReportFont& font) const;
    // Selects the font into the context and remembers the height of its text there. A font that
    // cannot be built is posted as a report notice (a report measures its fonts while it lays out, where
    // no box may open), nothing new is selected, and the height is taken from the font the context
    // already holds; then returns FALSE.
    BOOL BuildFont(ReportDc& dc);

    // One line for the font buttons of the edit dialogs, such as "Navy  Arial Bold Italic  12 Pt.. ".
    void GetDescription(QString& description) const;

    std::int16_t m_ScreenHeight = -14;  // the font chooser's screen height in pixels
    std::int16_t m_Height = -200;       // twips, negative = character height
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

// Shown when a report font cannot be built.
inline const QString kFontCreateFailedMessage = QStringLiteral("Major system error. Unable to create a Font.");
