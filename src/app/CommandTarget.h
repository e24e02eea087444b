#pragma once

#include "app/CmdUI.h"

// One stop of the command route (view, document, frame, application). A target answers only the
// commands it owns and returns false for every other id, so the route can go on to the next.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Runs the command; true when this target owns it.
    virtual bool OnCommand(int id) = 0;
    // Fills in the state of a command this target owns and returns true; false leaves `ui` untouched.
    virtual bool OnUpdateCommand(CmdUI& ui) = 0;
};
