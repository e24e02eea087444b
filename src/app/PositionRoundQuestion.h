#pragma once

class CFixture;
class CQuorvelDoc;

// A position-round match whose teams are not both known yet.
bool IsUnsetPositionRound(const CFixture& fixture);
// Asks "There is a position round match which has not been set. ..." for an unset match and, on Yes,
// sets the round. True when the match can go on: it was set already, or is set now.
bool AskToSetPositionRound(CQuorvelDoc& doc, CFixture& fixture);
