#pragma once

#include "designer/CDlg_RepItem_Edit_Custom_Standings_pp2.h"
#include "designer/CDlg_RepItem_Edit_Custom_Standings_pp3.h"
#include "designer/CustomColumnsPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"
#include "reports/stats/CRepItem_CustomItem.h"

class CRepItem_CustomStandings;

// "Edit Custom Standings" (template 141): three pages working directly on the item; the item's Edit
// keeps a backup and puts it back unless the dialog ends with OK.
class CDlg_RepItem_Edit_Custom_Standings : public Dialog {
public:
    static constexpr int kTemplateId = 141;
    // The standings column names offered ("Space" to "Avg Pts/Game (All)").
    static constexpr int kOfferedStatistics = 34;

    explicit CDlg_RepItem_Edit_Custom_Standings(CRepItem_CustomStandings& item);

    CRepItem_CustomStandings* m_pItem;
    PropertySheet m_Sheet;
    CustomColumnsPage m_Page1;
    CDlg_RepItem_Edit_Custom_Standings_pp2 m_Page2;
    CDlg_RepItem_Edit_Custom_Standings_pp3 m_Page3;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& StandingsEditTemplate();
    ColumnListAccess<CRepItem_CustomItem> m_Columns;
};
