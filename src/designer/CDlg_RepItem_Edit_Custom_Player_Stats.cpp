/*
 * Joins two property pages into one dialog that edits a custom player statistics item in place,
 * the first page for its columns and the second for its design. The dialog only wires them up: it
 * passes pointers to its own members and to the item, and the pages do the editing. Edit guards
 * the item with a backup and may then spread its fonts.
 */
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats.h"

#include "designer/ItemEditing.h"
#include "league/NameTables.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"

// The first page is offered only the leading 32 names of the table. The column access is built
// around the item's own column list.
CDlg_RepItem_Edit_Custom_Player_Stats::CDlg_RepItem_Edit_Custom_Player_Stats(CRepItem_CustomPlayerStats& item)
    : Dialog(PlayerStatsEditTemplate()),
      m_pItem(&item),
      m_Page1(kColumnsTemplateId, CustomColumnsPage::kPlayerStatsUnit,
              {kPlayerStatColumnNames.begin(), kPlayerStatColumnNames.begin() + kOfferedStatistics}),
      m_Columns(item.m_Columns) {}

const DialogTemplate& CDlg_RepItem_Edit_Custom_Player_Stats::PlayerStatsEditTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 300, 215)
                                        .DefButton(IDOK, QStringLiteral("OK"), 186, 194, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 243, 194, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Custom_Player_Stats::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("%1 %2").arg(QStringLiteral("Edit"), QStringLiteral("Custom Player Stats")));
    // The pages work through these pointers, so they are set before the sheet is created. The
    // second page reports its font box straight into the dialog's member.
    m_Page1.m_pColumns = &m_Columns;
    m_Page2.m_pItem = m_pItem;
    m_Page2.m_pApplyFontsToAll = &m_ApplyFontsToAll;
    m_Sheet.AddPage(m_Page1);
    m_Sheet.AddPage(m_Page2);
    m_Sheet.Create(*this, 4, 4);
    m_Sheet.SetTabText(0, QStringLiteral("Report Content"));
    m_Sheet.SetTabText(1, QStringLiteral("Report Design"));
}

void CRepItem_CustomPlayerStats::Edit() {
    BOOL applyToAll = FALSE;
    const int result = EditInPlaceWithBackup(*this, [this, &applyToAll] {
        CDlg_RepItem_Edit_Custom_Player_Stats dlg(*this);
        const int answer = dlg.DoModal();
        // Copied out before the dialog is destroyed at the end of the lambda.
        applyToAll = dlg.m_ApplyFontsToAll;
        return answer;
    });
    // A recap sheet's table belongs to no layout: its fonts go nowhere else.
    if (result == IDOK && applyToAll && !m_Embedded) ApplyFontsToAllOfKind(m_Shown, *this);
}
