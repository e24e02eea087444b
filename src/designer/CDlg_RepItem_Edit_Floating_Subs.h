#pragma once

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_Floaters;

// "Floating Subs" (template 154): the three fonts of the floating substitutes list, changed on the item
// at once; the item's Edit keeps the backup.
class CDlg_RepItem_Edit_Floating_Subs : public Dialog {
public:
    static constexpr int kTemplateId = 154;
    static constexpr int kIdTitleFont = 1157;
    static constexpr int kIdTitleFontText = 1073;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1083;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1084;

    explicit CDlg_RepItem_Edit_Floating_Subs(CRepItem_Floaters& item);

    CRepItem_Floaters* m_pItem;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& FloatersTemplate();

    ReportFontButton m_TitleFontButton;
    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
