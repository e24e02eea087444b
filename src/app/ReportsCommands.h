#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Reports menu (layouts: choose, create, edit, delete, copy, export, import, default fonts) and
// File > HTML (the background placeholder and the report's HTML page).
bool ReportsCommand(CQuorvelView& view, int id);
bool ReportsUpdate(CQuorvelView& view, CmdUI& ui);
