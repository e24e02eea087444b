#pragma once

#include <QString>

#include "platform/Types.h"

class CFontData;
class HtmlWriter;
class ReportDc;

// The text of one cell of a custom table's column, placed by the column's alignment (0 left, 1 centre,
// 2 right; anything else left). The two tables centre with their own rounding, so the caller gives the
// start of a centred text. Returns where the text starts.
int DrawColumnText(ReportDc& dc, int x, int y, int width, BYTE align, const QString& text, int centredLeft);

// The same cell as an HTML table cell in the font; the text is league text, escaped.
void WriteColumnCell(HtmlWriter& html, const CFontData& font, BYTE align, const QString& text);
