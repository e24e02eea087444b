/*
 * Lists the layouts of a ShownLeague and applies the pick to the league itself. The opener sets
 * m_Shown, and m_DeleteMode if wanted, before running the dialog; OnInitDialog fills the list and
 * OnOK, also reached by double-click, reorders or removes.
 */
#include "designer/CDlg_ReportSelect.h"

#include "reports/CRepForm.h"
#include "shown/ShownLeague.h"

CDlg_ReportSelect::CDlg_ReportSelect() : Dialog(ReportSelectTemplate()) {
    OnDoubleClick(kIdLayoutList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_ReportSelect::ReportSelectTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 186, 130)
                                        .ListBox(kIdLayoutList, 7, 7, 116, 116, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 129, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 129, 24, 50, 14);
    return t;
}

void CDlg_ReportSelect::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Report"));
    if (!m_Shown) return;
    DlgItem list = Item(kIdLayoutList);
    for (CRepForm* layout : m_Shown->m_ReportForms) {
        const int row = list.AddString(layout->m_Name);
        // The list is sorted, so a row number says nothing about the place in m_ReportForms; the
        // pointer identifies the layout even when two share a name.
        list.SetItemDataPtr(row, layout);
    }
    list.SetCurSel(0);
    SetFocus(kIdLayoutList);
}

void CDlg_ReportSelect::OnOK() {
    if (!m_Shown) return;
    DlgItem list = Item(kIdLayoutList);
    const int row = list.GetCurSel();
    if (row < 0) return;
    auto* chosen = list.GetItemDataPtr<CRepForm>(row);
    const int index = m_Shown->m_ReportForms.IndexOf(chosen);
    if (index < 0) return;
    if (!m_DeleteMode) {
        // Worked out before the current layout is replaced: choosing the front layout when it is
        // already current gives FALSE.
        m_Changed = index != 0 || m_Shown->m_pCurrentReport != chosen;
        m_Shown->m_ReportForms.Move(index, 0);
        m_Shown->m_pCurrentReport = chosen;
    } else if (m_Shown->m_ReportForms.GetCount() > 1) {
        // The count was above 1, so a layout remains for GetHead. With a single layout the dialog
        // closes with IDOK and m_Changed is left alone.
        m_Shown->m_ReportForms.RemoveAt(index);
        m_Shown->m_pCurrentReport = m_Shown->m_ReportForms.GetHead();
        m_Changed = TRUE;
    }
    EndDialog(IDOK);
}
