#pragma once

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_AvgBusters;

// "Average Busters" (template 259): every change goes into the item at once; the item's Edit keeps the
// backup.
class CDlg_RepItem_Edit_AverageBuster : public Dialog {
public:
    static constexpr int kTemplateId = 259;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1083;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1084;
    static constexpr int kIdFontGroup = 1117;
    static constexpr int kIdNumberLabel = 1847;
    static constexpr int kIdNumber = 1846;
    static constexpr int kIdCurrentRoundOnly = 1848;
    // The stored count keeps seven bits.
    static constexpr unsigned kMaxNumberToList = 127;

    explicit CDlg_RepItem_Edit_AverageBuster(CRepItem_AvgBusters& item);

    CRepItem_AvgBusters* m_pItem;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& BusterTemplate();

    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
