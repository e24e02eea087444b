/*
 * Edits a custom standings table through a sheet of three pages that change the item directly. The
 * first page reaches the columns through m_Columns and the other two hold a pointer to the item,
 * so a change made on one page is there for the others to read. Edit runs the dialog and passes
 * its result to the backup helper.
 */
#include "designer/CDlg_RepItem_Edit_Custom_Standings.h"

#include "designer/ItemEditing.h"
#include "league/NameTables.h"
#include "reports/stats/CRepItem_CustomStandings.h"

namespace {

// Copies the first count names, so count must not exceed the size of names; with 34, indexes 0 to
// 33 are offered.
std::vector<QString> OfferedNames(const auto& names, int count) {
    return {names.begin(), names.begin() + count};
}

}  // namespace

CDlg_RepItem_Edit_Custom_Standings::CDlg_RepItem_Edit_Custom_Standings(CRepItem_CustomStandings& item)
    : Dialog(StandingsEditTemplate()),
      m_pItem(&item),
      m_Page1(CustomColumnsPage::kTemplateId, CustomColumnsPage::kStandingsUnit,
              OfferedNames(kTeamStatColumnNames, kOfferedStatistics)),
      m_Columns(item.m_Columns) {}

const DialogTemplate& CDlg_RepItem_Edit_Custom_Standings::StandingsEditTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 300, 215)
                                        .DefButton(IDOK, QStringLiteral("OK"), 186, 194, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 243, 194, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Custom_Standings::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("%1 %2").arg(QStringLiteral("Edit"), QStringLiteral("Custom Standings")));
    // The links must be set before the pages are added and created: the second and third page
    // start with a null m_pItem and read through it when they initialise.
    m_Page1.m_pColumns = &m_Columns;
    m_Page2.m_pItem = m_pItem;
    m_Page3.m_pItem = m_pItem;
    m_Sheet.AddPage(m_Page1);
    m_Sheet.AddPage(m_Page2);
    m_Sheet.AddPage(m_Page3);
    m_Sheet.Create(*this, 4, 4);
    m_Sheet.SetTabText(0, QStringLiteral("Report Content"));
    m_Sheet.SetTabText(1, QStringLiteral("Fonts and Colours"));
    m_Sheet.SetTabText(2, QStringLiteral("Content"));
}

// The table is edited in place; anything but OK restores it whole, columns, basis, colours and fonts.
void CRepItem_CustomStandings::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Custom_Standings dlg(*this);
        return dlg.DoModal();
    });
}
