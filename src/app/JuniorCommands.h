#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Juniors menu: the categories and qualifying date, the two junior reports ("All Juniors",
// "Stats") and their fonts. A view command group.
bool JuniorCommand(CQuorvelView& view, int id);
bool JuniorUpdate(CQuorvelView& view, CmdUI& ui);
