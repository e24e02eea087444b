#include "league/CQuorvelDoc.h"

// PLACEHOLDER until the evaluation lands: the league is read and stored, but nothing is evaluated.
void CQuorvelDoc::Evaluate() {}
