#pragma once

#include "document/LeagueChangeEnd.h"

class CQuorvelView;

// The closing step of a command of the view that changed the league, or may have: the league's part is
// SettleLeagueChange, evaluating through the view's services; the screen is the view's.
void FinishCommand(CQuorvelView& view, LeagueChange change);
