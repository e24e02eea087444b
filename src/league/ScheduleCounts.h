#pragma once

class CQuorvelDoc;

// Position rounds already in the season, one per first match of a position round: those rounds were
// not taken from the pairing table, so a season that goes on with the table leaves them out.
int CountPositionRounds(const CQuorvelDoc& doc);
// Teams that play: the team list without its BYE and dropped teams.
int CountPlayingTeams(const CQuorvelDoc& doc);
