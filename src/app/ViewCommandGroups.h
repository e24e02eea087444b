#pragma once

#include <span>

#include "app/CmdUI.h"

class CQuorvelView;

// The view's commands beyond paging, zoom and printing come in groups, a menu (or a part of one) to a
// file of src/app: each group answers the ids it owns and returns false for the rest, as a command
// target does. The view asks its own commands first, then each group in this order.
struct ViewCommandGroup {
    bool (*command)(CQuorvelView& view, int id);
    bool (*update)(CQuorvelView& view, CmdUI& ui);
};

std::span<const ViewCommandGroup> ViewCommandGroups();
