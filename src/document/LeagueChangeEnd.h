#pragma once

#include <functional>

#include "league/LeagueChange.h"

class CQuorvelDoc;

// The league's part of ending a change, in that order: the modified mark, then the evaluation, through
// `evaluate` when given (a view evaluates through its services), else the league's own.
void SettleLeagueChange(CQuorvelDoc& doc, LeagueChange change,
                        const std::function<void(CQuorvelDoc&)>& evaluate = nullptr);

// The end of a change where no command of the view runs (the league's own flows, a dialog that shows
// new figures while it is open): the change settled, then every view of the league draws it again,
// unless the screen is kept. A command ends through FinishCommand instead.
void EndLeagueChange(CQuorvelDoc& doc, LeagueChange change);
