/*
 * Passes the three file commands on to the application object and declines other ids.
 */
#include "app/DocumentCommands.h"

#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"

bool DocumentCommands::OnCommand(int id) {
    switch (id) {
        case ID_FILE_NEW:
            m_App.OnFileNew();
            return true;
        case ID_FILE_SAVE:
            m_App.DoFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            m_App.DoSave(QString());
            return true;
        default:
            return false;
    }
}

bool DocumentCommands::OnUpdateCommand(CmdUI& ui) {
    // Claiming the id is enough to enable it, since the router presets enabled to true.
    return ui.id == ID_FILE_NEW || ui.id == ID_FILE_SAVE || ui.id == ID_FILE_SAVE_AS;
}
