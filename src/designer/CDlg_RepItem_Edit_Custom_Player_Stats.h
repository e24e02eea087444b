#pragma once

#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats_pp2.h"
#include "designer/CustomColumnsPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"
#include "reports/stats/CRepItem_PlayerItem.h"

class CRepItem_CustomPlayerStats;

// "Edit Custom Player Stats" (template 148): two pages working directly on the item. After IDOK the
// item's Edit reads m_ApplyFontsToAll.
class CDlg_RepItem_Edit_Custom_Player_Stats : public Dialog {
public:
    static constexpr int kTemplateId = 148;
    static constexpr int kColumnsTemplateId = 149;
    // The player statistics column names offered ("Space" to "Pct Games Played").
    static constexpr int kOfferedStatistics = 32;

    explicit CDlg_RepItem_Edit_Custom_Player_Stats(CRepItem_CustomPlayerStats& item);

    CRepItem_CustomPlayerStats* m_pItem;
    BOOL m_ApplyFontsToAll = FALSE;
    PropertySheet m_Sheet;
    CustomColumnsPage m_Page1;
    CDlg_RepItem_Edit_Custom_Player_Stats_pp2 m_Page2;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& PlayerStatsEditTemplate();
    ColumnListAccess<CRepItem_PlayerItem> m_Columns;
};
