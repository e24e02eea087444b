/*
 * Asks for one line of text and leaves it in m_Name. The opener reads m_Name after DoModal returns
 * IDOK; the dialog itself neither checks the name nor touches a layout.
 */
#include "designer/CDlg_ReportNewName.h"

#include "platform/DataExchange.h"

CDlg_ReportNewName::CDlg_ReportNewName() : Dialog(NewNameTemplate()) {}

const DialogTemplate& CDlg_ReportNewName::NewNameTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 230, 46)
                                        .Edit(kIdName, 7, 7, 160, 12)
                                        .DefButton(IDOK, QStringLiteral("OK"), 173, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 173, 25, 50, 14);
    return t;
}

void CDlg_ReportNewName::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Name for copy of this report"));
}

void CDlg_ReportNewName::DoDataExchange(DataExchange& dx) {
    // No length limit or other condition is passed, so an empty name goes through.
    dx.Text(kIdName, m_Name);
}
