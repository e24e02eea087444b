#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// League > Awards: the award categories and the manual awards issued. A view command group.
bool AwardsCommand(CQuorvelView& view, int id);
bool AwardsUpdate(CQuorvelView& view, CmdUI& ui);
