#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The league's money: League Accounts (the ledger and item types), the accounts statement (View >
// Accounts), the treasurer's sheet of a round (View > Treasurer) and the Arrears of a bowler or a team
// (Player and Team menus, and their right-click menus). A view command group.
bool AccountsCommand(CQuorvelView& view, int id);
bool AccountsUpdate(CQuorvelView& view, CmdUI& ui);
