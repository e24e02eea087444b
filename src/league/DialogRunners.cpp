// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
#include "league/CQuorvelDoc.h"

// ---- Score entry ----

// ---- Pickers ----

// ---- Players, substitutes and venues ----
