#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Player menu's editing commands (Edit, Add New, Surname first, Clear all entering averages), the
// CSV exports of the File menu (Export Players, Export Scores), the Database menu (Delete a player,
// Export Database) and View > Player List. A view command group.
bool PlayerCommand(CQuorvelView& view, int id);
bool PlayerUpdate(CQuorvelView& view, CmdUI& ui);
