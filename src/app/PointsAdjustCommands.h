#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Results menu's "Points Adjust": Adjustment, Clear All and Report. A view command group.
bool PointsAdjustCommand(CQuorvelView& view, int id);
bool PointsAdjustUpdate(CQuorvelView& view, CmdUI& ui);
