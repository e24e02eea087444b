#pragma once

#include "platform/Dialog.h"
#include "platform/Types.h"

class ShownLeague;

// "Select a new report item" (template 133): the kinds a user may place, in alphabetical order.
// After IDOK m_Kind holds the chosen kind.
class CDlg_Report_AddNewItem : public Dialog {
public:
    static constexpr int kTemplateId = 133;
    static constexpr int kIdKindList = 1001;

    CDlg_Report_AddNewItem();

    ShownLeague* m_Shown = nullptr;
    BYTE m_Kind = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& AddNewItemTemplate();
    // Whether the league offers the kind: awards need award definitions, average busters a setting.
    bool Offers(BYTE kind) const;
};
