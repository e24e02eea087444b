#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "league/CFontData.h"

class ShownLeague;
class HtmlWriter;
class ReportDc;

// What the older standings and player statistics items share.

// They have no font of their own: they draw in the league's general detail font, black, in plain
// twips. Selects it (the context keeps its own font when it cannot be built).
void SelectLegacyItemFont(ReportDc& dc, const ShownLeague* shown);

// The league's general detail font, which they draw in.
CFontData LegacyItemFont(const ShownLeague* shown);

// The step (negative twips) from one of their lines to the next: the step the table was set out with for
// the general font's usual size, or the font's own line where that is taller, so that a larger general
// font spreads the rows rather than printing them into each other. In their font, or in the font given.
int LegacyLineStep(const ShownLeague* shown, int storedStep);
int LegacyLineStep(const CFontData& font, int storedStep);

// A figure column of one of their lines: where its right end was set out, the width of its widest text
// (its caption among them) and the room it takes right of its end (a mark drawn after the figure).
struct LegacyFigure {
    int storedEnd = 0;
    int width = 0;
    int trailing = 0;
};

// Where the figure columns of a line end, left to right, standing between `left` and `right` with `gap`
// between neighbours: where they were set out, each moved only as far as it must; or, `packed`, side by
// side against `right`, leaving a name before them the rest of the line. Nothing when they cannot stand
// there at all.
std::optional<std::vector<int>> PlaceLegacyFigures(const std::vector<LegacyFigure>& figures, int left, int right,
                                                   int gap, bool packed);

// The opening of their HTML tables, of the width given ("100%", "90%", "70%").
void WriteLegacyTableStart(HtmlWriter& html, QStringView width);

// A text between the program's own tags, the text escaped.
void WriteEnclosed(HtmlWriter& html, QStringView open, const QString& text, QStringView close);
