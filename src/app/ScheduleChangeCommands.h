#pragma once

#include "app/CmdUI.h"

class CQuorvelView;

// The Fixtures menu's changes to the schedule: Amend Fixture Dates, Extend Season, Increase and
// Decrease League Size, Lane Allocation and Edit Schedule. A view command group.
bool ScheduleChangeCommand(CQuorvelView& view, int id);
bool ScheduleChangeUpdate(CQuorvelView& view, CmdUI& ui);
