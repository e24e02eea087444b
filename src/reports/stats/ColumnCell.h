#pragma once

#include <QString>

#include "platform/Types.h"
#include "reports/text/TextFitting.h"

class CFontData;
class CPlayer;
class CTeam;
class HtmlWriter;
class OneFormPerBowler;
class ReportDc;

// The text of one cell of a custom table's column, placed by the column's alignment (0 left, 1 centre,
// 2 right; anything else left). The two tables centre with their own rounding, so the caller gives the
// start of a centred text. Returns where the text starts.
int DrawColumnText(ReportDc& dc, int x, int y, int width, BYTE align, const QString& text, int centredLeft);

// A name with a figure after it on its line, the figure drawn whole to end at figureRight and the name
// fitted to the room before it, a blank's width apart; a bowler's name (player given) by the bowler rule, a
// team's (team given) by the team rule. Returns where the figure starts.
int DrawNameBeforeFigure(ReportDc& dc, int nameX, int y, const QString& name, int figureRight, const QString& figure,
                         const CPlayer* player = nullptr, const CTeam* team = nullptr);

// A figure and the name after it, with the venue in brackets after that when one is given, drawn from x as
// one text when they fit the slot; else the figure whole and the name fitted to the rest of the slot, a
// bowler's (player given) by the bowler rule, the venue giving way before the name (FitBowlerNameBeside).
// With `names`, the bowler prints in the one form they keep for him.
void DrawFigureThenName(ReportDc& dc, int x, int y, const QString& figure, const QString& name, int slot,
                        const CPlayer* player = nullptr, const QString& venue = QString(),
                        OneFormPerBowler* names = nullptr);

// The same for a team's name: the venue giving way before the name by the team rule (FitTeamNameBeside).
void DrawFigureThenTeamName(ReportDc& dc, int x, int y, const QString& figure, const CTeam* team, const QString& name,
                            int slot, const QString& venue);

// The same cell as an HTML table cell in the font; the text is league text, escaped.
void WriteColumnCell(HtmlWriter& html, const CFontData& font, BYTE align, const QString& text);
