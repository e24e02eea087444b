#pragma once

class ShownLeague;

// Every name as long as the records let a secretary type it (the first two bowlers of each team sharing
// a surname and the first letters of their forenames; in the first two teams, teammates of one forename
// whose surnames differ only near their end): 31-character teams, 38- to 40-character bowlers, a
// 60-character association with its sanction number.
void GiveLongNames(ShownLeague& shown);
// The bowlers on no team pace a game each in the last round bowled, so that they have figures to show.
void AddPacers(ShownLeague& shown);
// PINs of three figures, as an association numbers its bowlers: the one-across player table's first
// column is narrowest of all.
void GiveThreeFigurePins(ShownLeague& shown);
// A layout of each kind of table, every table set to draw the most it can, with the award categories
// its awards tables list: high scores, standings, player statistics, awards and every other item.
void AddEveryItemLayouts(ShownLeague& shown);
