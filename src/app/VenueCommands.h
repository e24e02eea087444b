#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Venues menu: adding, editing and deleting venues, assigning them to rounds, and the venue
// reports (details, statistics, high scores, averages by venue). A view command group.
bool VenueCommand(CQuorvelView& view, int id);
bool VenueUpdate(CQuorvelView& view, CmdUI& ui);
