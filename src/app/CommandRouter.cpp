#include "app/CommandRouter.h"

void CommandRouter::SetTarget(Stop stop, CommandTarget* target) {
    m_Targets[static_cast<int>(stop)] = target;
}

CommandTarget* CommandRouter::GetTarget(Stop stop) const {
    return m_Targets[static_cast<int>(stop)];
}

CmdUI CommandRouter::Update(int id) const {
    for (CommandTarget* target : m_Targets) {
        if (!target) continue;
        // A target that owns the command enables it unless its handler says otherwise.
        CmdUI candidate(id);
        candidate.enabled = true;
        if (target->OnUpdateCommand(candidate)) {
            candidate.owned = true;
            return candidate;
        }
    }
    return CmdUI(id);
}

bool CommandRouter::Dispatch(int id) {
    if (!Update(id).enabled) return false;
    bool handled = false;
    for (CommandTarget* target : m_Targets) {
        if (target && target->OnCommand(id)) {
            handled = true;
            break;
        }
    }
    if (!handled) return false;
    // A listener may add listeners (a menu rebuilt); work on a copy.
    const auto listeners = m_Listeners;
    for (const Listener& listener : listeners) listener(id);
    return true;
}

void CommandRouter::AddCommandListener(Listener listener) {
    m_Listeners.push_back(std::move(listener));
}
