#pragma once

class ShownLeague;

// Whether the standings of a split season are final for the current split: the season is complete, or
// the current round closes the split (a multiple of the old fixed split length, or the round before the
// next split starts). A split index outside the table of start rounds closes nothing.
bool CurrentSplitIsFinal(const ShownLeague& shown);
