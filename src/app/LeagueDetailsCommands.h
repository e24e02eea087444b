#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// View > League Details: the league's set-up (officers, points rules, handicap tables) as a display.
bool LeagueDetailsCommand(CQuorvelView& view, int id);
bool LeagueDetailsUpdate(CQuorvelView& view, CmdUI& ui);
