#pragma once

#include <QStringList>

class ShownLeague;

// Gives a league of at least five teams of four and three bowlers on no team (the every-item league: the
// sample in two divisions, with floating substitutes and a layout of each kind of table) the names a league
// secretary really meets, each kind where it is hardest to tell apart:
// four sisters of one surname and initial on one team; fathers and sons, "Sr." and "Jr."; particles and
// apostrophes (O'Sullivan, D'Arcy, van der Westhuizen); a hyphenated forename beside its first part
// (Pieter-Jan beside Pieter) and a two-word forename beside another starting alike (Jo Ann Mae beside
// Josephine); initials for a forename (A. J. MacDonald beside Al); ALL-CAPS and accented names;
// international telephone numbers on the officers, the substitutes and a player; a venue of four address
// lines and a postcode; venues shown in the reports.
void GiveHardNames(ShownLeague& shown);

// After GiveHardNames: an officer, bowlers, teams and a venue named in Hebrew and in Arabic, with
// international telephone numbers, beside the names in Latin letters.
void GiveRightToLeftNames(ShownLeague& shown);

// The texts GiveRightToLeftNames gives that a page must print in reading order: whole names, venues and
// teams (each a field of its own beside its neighbours) and telephone numbers (read as typed).
struct RightToLeftTexts {
    QStringList fields;
    QStringList numbers;
};
RightToLeftTexts RightToLeftNamesGiven();

// After GiveRightToLeftNames: names that could move what stands beside them on a line, beside the others.
// An officer's and a bowler's name ending in a right-to-left override someone typed, an officer's opening an
// isolate it never closes, each with a telephone number; a team's name holding an embedding; a team and a
// venue named in Arabic figures only; a Hebrew team's name with Latin letters and figures after its Hebrew,
// which in its own direction reads right to left, its figures at its left; a Hebrew bowler who owes arrears.
void GiveNamesThatMoveTheirNeighbours(ShownLeague& shown);
RightToLeftTexts NamesThatMoveTheirNeighboursGiven();
