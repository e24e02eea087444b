#pragma once

#include <QString>

#include "platform/Types.h"

// The short labels of the report items' settings, by the setting's value. A value outside a table
// gives an empty label.

// SexFilter: "M", "F", "J", "All".
QString GetCategoryFilterLabel(int index);
// StandingsBasis: "Scratch", "Handicap", "Combined", "Pyramid Scratch", "Pyramid Handicap".
QString GetStandingsTypeName(int index);
// HiPlayerStat: "Game", "Series", "Average", ... "Game 4".
QString GetPlayerStatName(int index);
// HiTeamStat: "Game", "Series", "Average", "PinFall".
QString GetTeamStatName(int index);
// ScoreBasis and the over-average basis: "Scr", "Hcp", "> Avg".
QString GetScoreBasisLabel(int index);

// The HTML colour value 0xRRGGBB of a report colour (0x00BBGGRR): its red and blue bytes exchanged.
int ColourToHtml(COLORREF colour);
