#pragma once

// How many displays the display target's first byte chooses among (its value modulo this): each display
// the menus offer, the player list once more with every column, the points adjustments, and last every
// report layout of the league in turn. The seeds hold one of each.
constexpr int kDisplayChoices = 24;
// The choices the seeds of particular forms are written behind.
constexpr int kLeagueDetailsChoice = 1;
constexpr int kPlayerListChoice = 2;
constexpr int kAccountsChoice = 3;
constexpr int kTreasurerChoice = 4;
constexpr int kPlayerSheetChoice = 5;
constexpr int kCaptainsChoice = 9;
constexpr int kFixturesByRoundChoice = 10;
constexpr int kFixturesByTeamChoice = 11;
constexpr int kVenueHighScoresChoice = 16;
constexpr int kRecapSheetsChoice = 20;
constexpr int kPlayerListEveryColumnChoice = 21;
constexpr int kPointsReportChoice = 22;
// Likewise, for the ways the largest sizes took last.
constexpr int kResultsByTeamChoice = 13;
constexpr int kVenueDetailsChoice = 14;
constexpr int kVenueStatisticsChoice = 15;
constexpr int kVenueAveragesChoice = 17;
