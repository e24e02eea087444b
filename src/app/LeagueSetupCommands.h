#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The League menu's set-up sheets: "Blind Score Setup", "Scratch League Setup", "Handicap League Setup"
// and "Miscellaneous Setup", each enabled while the league is ready.
bool LeagueSetupCommand(CQuorvelView& view, int id);
bool LeagueSetupUpdate(CQuorvelView& view, CmdUI& ui);
