#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// View > Standings: back to the current report, where the standings and high scores stand.
bool StandingsCommand(CQuorvelView& view, int id);
bool StandingsUpdate(CQuorvelView& view, CmdUI& ui);
