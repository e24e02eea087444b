#pragma once

#include <optional>

#include "shown/DisplayMode.h"

class CQuorvelDoc;
class ReportDc;
struct PrintInfo;

// The document operations the view calls for whatever display it shows: the display mode's lay-out
// and draw-page pair, and the evaluations of the whole league. Tests put a fake in their place to watch
// the view and the commands drive them.
class DisplayServices {
public:
    virtual ~DisplayServices() = default;
    // Lays the display of the document's mode out on the context and returns its number of pages;
    // nothing for a mode that has no display.
    virtual std::optional<int> LayOut(CQuorvelDoc& doc, ReportDc& dc);
    // Draws the items of the print information's current page of that display.
    virtual void DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info);
    // The league worked out as it stands: what closes a command (FinishCommand) or a print job.
    virtual void Evaluate(CQuorvelDoc& doc);
    // The figures a flow goes on with, those in force after `round`: the current round becomes it. Not
    // the end of the command, which still closes through FinishCommand.
    virtual void EvaluateAsOfRound(CQuorvelDoc& doc, int round);
};

// The display of the mode by the name a reader knows it by ("the team captains"), for a message that
// names it; "nothing" for a mode that has no display.
const char* DisplayName(DisplayMode mode);
