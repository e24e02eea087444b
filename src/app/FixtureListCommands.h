#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Fixtures menu's sheets and lists: Recap sheets, Makeup Recap sheets, Display by Round, Display by
// Team, Display outstanding, Re-evaluate and the fixture columns. A view command group.
bool FixtureListCommand(CQuorvelView& view, int id);
bool FixtureListUpdate(CQuorvelView& view, CmdUI& ui);
