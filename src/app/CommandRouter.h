#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/CmdUI.h"
#include "app/CommandTarget.h"

// Routes a command id to the first target that owns it, trying the view, the document, the frame and
// the application in that order. A command whose update handler disables it, or that no target
// owns, is not run. After every command the listeners hear of it so that the toolbar and the title
// can follow.
class CommandRouter {
public:
    enum class Stop { View = 0, Document = 1, Frame = 2, Application = 3 };
    static constexpr int kStopCount = 4;

    // An empty stop (null) is skipped.
    void SetTarget(Stop stop, CommandTarget* target);
    CommandTarget* GetTarget(Stop stop) const;

    // The state of the command as the first target that owns it sets it. A command no target owns
    // is disabled.
    CmdUI Update(int id) const;
    // Runs the command when it is enabled. Returns whether a target ran it.
    bool Dispatch(int id);

    using Listener = std::function<void(int id)>;
    void AddCommandListener(Listener listener);

private:
    std::array<CommandTarget*, kStopCount> m_Targets{};
    std::vector<Listener> m_Listeners;
};
