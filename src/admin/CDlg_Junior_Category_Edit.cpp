/*
 * Edits the name and age limits of one junior category in a modal dialog. The exchange carries the
 * public members to the fields and back, and OK compares the two ages before it lets the dialog
 * end. No league is touched here; the caller takes the result from the members.
 */
#include "admin/CDlg_Junior_Category_Edit.h"

#include "platform/DataExchange.h"
#include "platform/UiHost.h"

namespace {

constexpr int kMaxAge = 255;  // the league keeps an age in one byte

}  // namespace

CDlg_Junior_Category_Edit::CDlg_Junior_Category_Edit() : Dialog(EditTemplate()) {}

const DialogTemplate& CDlg_Junior_Category_Edit::EditTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Junior Categories"), 157, 84)
                                        .Label(IDC_STATIC, QStringLiteral("Name"), 7, 9, 30, 8)
                                        .Edit(kIdName, 40, 7, 110, 12)
                                        .Label(IDC_STATIC, QStringLiteral("Upper"), 7, 27, 30, 8)
                                        .Edit(kIdUpper, 40, 25, 30, 12, Style::kDigitsOnly)
                                        .Label(IDC_STATIC, QStringLiteral("Lower"), 7, 45, 30, 8)
                                        .Edit(kIdLower, 40, 43, 30, 12, Style::kDigitsOnly)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, 63, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 100, 63, 50, 14);
    return t;
}

void CDlg_Junior_Category_Edit::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdName, m_Name);
    // Both ages are BYTE members, so the limit must not go above 255.
    dx.Text(kIdUpper, m_Upper, 0, kMaxAge);
    dx.Text(kIdLower, m_Lower, 0, kMaxAge);
}

// The exchange runs first because the comparison reads the members, not the fields. Upper 12 with
// lower 10 closes the dialog; 12 with 12 does not.
void CDlg_Junior_Category_Edit::OnOK() {
    if (!UpdateData(true)) return;
    // A category of one age is refused as well: the lower age must lie below the upper one.
    if (m_Lower >= m_Upper) {
        MessageBox(QStringLiteral("Age range error!"));
        GoToField(kIdLower);
        return;
    }
    EndDialog(IDOK);
}
