#pragma once

#include "app/CommandTarget.h"

class CQuorvelApp;

// The document's stop on the command route: Save and Save As. New belongs here too, but starting a
// new league comes with the new-league flow; until then nobody owns it and it stays disabled.
class DocumentCommands : public CommandTarget {
public:
    explicit DocumentCommands(CQuorvelApp& app) : m_App(app) {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CmdUI& ui) override;

private:
    CQuorvelApp& m_App;
};
