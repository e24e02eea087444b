#pragma once

#include "app/CommandTarget.h"

class CQuorvelApp;

// The document's stop on the command route: New, Save and Save As.
class DocumentCommands : public CommandTarget {
public:
    explicit DocumentCommands(CQuorvelApp& app) : m_App(app) {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CmdUI& ui) override;

private:
    CQuorvelApp& m_App;
};
