#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The player and team sheets: Player > Display and Display by Team (record sheets), Team > Short and
// Full team details, and Team > Team Captains List. Display, Short and Full Display also answer the
// right-click menus, on the record clicked, with Back to the page clicked. A view command group.
bool SheetDisplayCommand(CQuorvelView& view, int id);
bool SheetDisplayUpdate(CQuorvelView& view, CmdUI& ui);
