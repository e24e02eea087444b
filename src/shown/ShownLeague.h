#pragma once

#include "league/League.h"
#include "shown/DisplayState.h"

// shown/ holds what is shown (the display state, the league as shown, the competition an item shows);
// reports/ holds the report items and their drawing helpers; displays/ lays out and draws each display.

// A league as it is shown: the league and what its displays show of it. A report item holds a
// ShownLeague*: it reads the league and the display state, and never asks the user or touches a file. The
// displays are free functions over it (displays/Displays.h), so that adding one rebuilds only its callers.
class ShownLeague : public League, public DisplayState {
public:
    ShownLeague();

    // The scale the screen paints a page at: the zoom percentage / 100 while the zoom is on, else 1. Items
    // lay out and draw in the page's own twips on every device; the screen's zoom is only the scale of the
    // context it paints through, which grows text and lines, sizes and positions alike about the page's
    // top-left corner.
    double ScreenScale() const;
    // The smaller of the two scales the View menu's Zoom switches the screen between (the zoom off and the
    // zoom percentage): where a screen pixel covers the most of the page.
    double CoarsestScreenScale() const;

    // ---- Lanes (shown/Lanes.cpp) ----
    static constexpr int kNoLane = 99;  // GetTeamLane's answer for a team without a fixture
    // Fills the lane table from the custom lanes, from the venue with that id (not 0), or from the
    // league's own lane settings.
    void BuildLaneTable(int venueId);
    // The lane the team bowls on in the round, counting match numbers from matchBase; kNoLane when
    // the team has no fixture in the round.
    int GetTeamLane(int team, int round, int matchBase) const;
};
