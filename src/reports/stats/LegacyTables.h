#pragma once

#include <QString>
#include <QStringView>

class ShownLeague;
class HtmlWriter;
class ReportDc;

// What the older standings and player statistics items share.

// They have no font of their own: they draw in the league's general detail font, black, in plain
// twips. Selects it (the context keeps its own font when it cannot be built).
void SelectLegacyItemFont(ReportDc& dc, const ShownLeague* shown);

// The opening of their HTML tables, of the width given ("100%", "90%", "70%").
void WriteLegacyTableStart(HtmlWriter& html, QStringView width);

// A text between the program's own tags, the text escaped.
void WriteEnclosed(HtmlWriter& html, QStringView open, const QString& text, QStringView close);
