// PLACEHOLDERS. Services of other parts of the program that the league file calls and that are not
// written yet. Each stands in with the least the league file needs; the part that owns it replaces
// it (and deletes it from here) when it lands.
#include "league/CQuorvelDoc.h"

// Placeholder for the lane allocation: the table keeps what it has.
void CQuorvelDoc::BuildLaneTable(int) {}
