#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Results menu's entry of results: Set Round Number, Enter Results (also on the toolbar), Amend
// Results, Enter Single Result and First unplayed match. A view command group.
bool ResultsEntryCommand(CQuorvelView& view, int id);
bool ResultsEntryUpdate(CQuorvelView& view, CmdUI& ui);
