#pragma once

#include <QString>

#include "platform/ReportFont.h"

// Whether a Qt context draws each letter as a real glyph: not blank, and not the box a face draws for a
// character it has no glyph for. Read from the ink, so it holds whatever the context does to find a face.

// The letters and figures of the text (each once) that a Qt context draws in the font as no real glyph,
// though the same face at its regular weight, upright, draws them: what an installed face has is drawn in
// every style. A letter no installed face has is not counted.
QString LettersWithoutGlyph(const ReportFont& font, const QString& text);
// The same, against another font: the letters the font draws as no real glyph though `reference` does.
QString LettersWithoutGlyph(const ReportFont& font, const QString& text, const ReportFont& reference);
