#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Team menu's editing commands: Edit team, the six "Set team order" commands and Roving subs as a
// team. A view command group.
bool TeamCommand(CQuorvelView& view, int id);
bool TeamUpdate(CQuorvelView& view, CmdUI& ui);
