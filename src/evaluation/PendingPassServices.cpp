#include "league/CQuorvelDoc.h"

// Stand-in for the standings pass's split reset, which comes with the standings pass: until then a
// split start resets nothing. Delete this file when the standings pass is merged.
void CQuorvelDoc::ResetSplitTotals(int) {}
