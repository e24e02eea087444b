#pragma once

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
