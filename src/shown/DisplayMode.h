#pragma once

#include "platform/Types.h"

// What the view shows: one display of the league, held in DisplayState::m_DisplayMode. Each display has
// its items (DisplayState::DisplayItems) and a lay-out and draw-page pair (displays/Displays.h).
enum class DisplayMode : BYTE {
    ItemList = 1,         // team details, 1 to 4 items a page
    Fixtures = 3,         // fixture lists
    LeagueDetails = 4,    // the league's set-up
    PlayerDetails = 5,    // player record sheets
    Results = 6,          // match results
    CurrentReport = 7,    // the current report layout
    PlayerList = 8,       // player cards, two a row
    RecapSheets = 9,      // recap (score) sheets
    Treasurer = 10,       // the treasurer's report
    TeamStatistics = 11,  // team statistics
    Reserved = 12,        // set by nothing; shows nothing
    GeneralItems = 13,    // venues, venue statistics, points adjustments
    Accounts = 14,        // the accounts statement
    CaptainsList = 15,    // team captains
    Juniors = 16,         // junior lists and high scores
};
