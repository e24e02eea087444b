#pragma once

#include "platform/Types.h"

class CFontData;

// Runs the font chooser on a report font and, on OK, stores the choice into it (its measured height
// is cleared, to be measured again at the next use). Returns whether the user chose; Cancel changes
// nothing.
bool ChooseReportFont(CFontData& font);

// Runs the report colour chooser (CDlg_GetColour) preset to a colour; returns the colour chosen, or the
// preset on Cancel.
COLORREF ChooseColour(COLORREF colour);
