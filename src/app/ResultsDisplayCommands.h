#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Results menu's displays: Results by Round and Results by Team (also the team right-click
// "Results"). A view command group.
bool ResultsDisplayCommand(CQuorvelView& view, int id);
bool ResultsDisplayUpdate(CQuorvelView& view, CmdUI& ui);
