#pragma once

#include <QString>
#include <optional>

class CFixture;
class ShownLeague;

// The matches with a BYE team before this one in its round: what FirstLaneOfMatch takes as byesBefore.
int ByeMatchesBefore(const ShownLeague& shown, const CFixture& match);
// The first lane of a match's lane pair: pair k = match number - byesBefore reads the lane table at
// 2k - 2 (side A; side B's is the entry after). Nothing when the pair falls outside the table, as it
// can for a league of more matches a round than the table has pairs.
std::optional<int> FirstLaneOfMatch(const ShownLeague& shown, const CFixture& fixture, int byesBefore);
// The lane of side B from the table entry after side A's.
std::optional<int> SecondLaneOfMatch(const ShownLeague& shown, const CFixture& fixture, int byesBefore);
// A lane as "%d", or "?" where there is none to print.
QString LaneText(std::optional<int> lane);
// The team's name, or an empty text when the number matches no team.
QString TeamName(const ShownLeague& shown, int number);
// Rebuilds the lane table for the match's venue, or for the league's own lanes when it has none (venue
// 0): the table is shared, and whatever was drawn before may have left another venue's lanes in it.
void BuildLanesForVenueOf(ShownLeague& shown, const CFixture& fixture);
// The name of the match's venue; nothing when it has none or it is not found.
std::optional<QString> VenueNameOf(const ShownLeague& shown, const CFixture& fixture);
