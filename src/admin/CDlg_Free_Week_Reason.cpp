/*
 * Asks for a short text and a yes/no placement choice, which the caller reads from the two public
 * members.
 */
#include "admin/CDlg_Free_Week_Reason.h"

#include "platform/DataExchange.h"

CDlg_Free_Week_Reason::CDlg_Free_Week_Reason() : Dialog(ReasonTemplate()) {}

const DialogTemplate& CDlg_Free_Week_Reason::ReasonTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Adjust Fixture Dates"), 220, 60)
            .Label(IDC_STATIC, QStringLiteral("Reason"), 7, 9, 30, 8)
            .Edit(kIdReason, 40, 7, 120, 12)
            .CheckBox(kIdInsertAfter, QStringLiteral("Insert After Selected Date"), 40, 26, 120, 10)
            .DefButton(IDOK, QStringLiteral("OK"), 166, 7, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 166, 25, 50, 14);
    return t;
}

void CDlg_Free_Week_Reason::OnInitDialog() {
    SetCaption(QStringLiteral("Adjust Fixture Dates"));
    Dialog::OnInitDialog();
    // Done after the base start-up, so the user can type the reason at once.
    SetFocus(kIdReason);
}

// Both members pass through here, so a value the caller sets beforehand can serve as the starting
// value.
void CDlg_Free_Week_Reason::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdReason, m_Reason);
    dx.Check(kIdInsertAfter, m_InsertAfter);
}
