#pragma once

#include "platform/Dialog.h"
#include "platform/Types.h"

class ShownLeague;

// "Select Report" (template 131): picks one of the league's layouts, listed by name in alphabetical
// order. In select mode the layout moves to the front of the league's list and becomes current; in
// delete mode it is deleted and the front layout becomes current. The league's last layout is never
// deleted: every display needs a current one. m_Changed tells the opener the league's layouts changed.
class CDlg_ReportSelect : public Dialog {
public:
    static constexpr int kTemplateId = 131;
    static constexpr int kIdLayoutList = 1001;

    CDlg_ReportSelect();

    ShownLeague* m_Shown = nullptr;
    BOOL m_DeleteMode = FALSE;
    BOOL m_Changed = FALSE;  // out

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& ReportSelectTemplate();
};
