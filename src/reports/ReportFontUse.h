#pragma once

#include <QString>

#include "platform/ReportDc.h"

class CFontData;

// How the report items size and select their fonts.

// The height in twips (negative) of one line of a font: basePercent of its character height, 2 % more
// each for bold and underline. Divisions truncate towards zero.
int ReportLineStep(int basePercent, const CFontData& font);

// The room above a measured font's letters in its cell, for the accents: negative, as heights run; none for a
// font not yet measured or whose height gives its whole cell.
int FontLeading(const CFontData& font);

// The step from a line whose cell is `cell` high (negative, as heights run), `step` apart as the item sets its
// lines, to what follows it: the step, or more where the cell reaches lower than that into the letters below
// (a face whose cell is tall for its size). `belowLeading` is the room above the letters that follow
// (FontLeading of their font); none where they are not known, as below an item's last line.
int StepClearingCell(int step, int cell, int belowLeading = 0);

// The step from a line of `above` to whatever follows it, a page's foot or a line of any font: `step`, or
// the whole cell of `above` where the face is tall for its size: its cell reaches further below the step
// than the step reaches below the letters' own height. Measured.
int StepBelowFont(int step, const CFontData& above);

// The font with its letters `size` twips high, their measured height in proportion; the font as it is where
// that is its size already.
CFontData FontAtSize(const CFontData& font, int size);

// Measures the font's line height on the context unless it has one already. Measuring selects the
// font (or, when it cannot be built, says so and measures the font the context holds).
void EnsureFontMeasured(ReportDc& dc, CFontData& font);

// Selects the report font at the height given (twips, negative for the character height) and sets the
// text colour to its colour. A font that cannot be built is reported with failureMessage (none when
// empty) and the context keeps its font; the colour is set all the same. Returns whether it was built.
bool SelectReportFont(ReportDc& dc, const CFontData& font, int height, const QString& failureMessage);

// Condenses the context's selected font to `stretch` per cent (a full stretch leaves it as it is).
void CondenseSelectedFont(ReportDc& dc, int stretch);

// Puts back the context's font and text colour when the scope ends, as every item leaves the
// context as it found it.
class KeepFontAndColour {
public:
    explicit KeepFontAndColour(ReportDc& dc) : m_Dc(dc), m_Font(dc.Font()), m_Colour(dc.TextColour()) {}
    ~KeepFontAndColour() {
        m_Dc.SetTextColour(m_Colour);
        m_Dc.SelectFont(m_Font);
    }
    KeepFontAndColour(const KeepFontAndColour&) = delete;
    KeepFontAndColour& operator=(const KeepFontAndColour&) = delete;

private:
    ReportDc& m_Dc;
    ReportFont m_Font;
    COLORREF m_Colour;
};
