#include "entry/CDlg_Change_Date_Played.h"

#include "platform/DataExchange.h"

namespace {

// Two blanks stand between the date and the time.
const QString kPickerFormat = QStringLiteral("ddd dd-MMM-yyyy  hh:mm tt");

}  // namespace

CDlg_Change_Date_Played::CDlg_Change_Date_Played() : Dialog(DatePlayedTemplate()) {}

const DialogTemplate& CDlg_Change_Date_Played::DatePlayedTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 186, 70)
                                        .DatePicker(kIdPicker, 14, 14, 158, 14)
                                        .CheckBox(kIdBothTeams, QStringLiteral("Check1"), 14, 34, 100, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 14, 50, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 122, 50, 50, 14);
    return t;
}

void CDlg_Change_Date_Played::OnInitDialog() {
    SetCaption(QStringLiteral("Change Date/Time."));
    if (m_HideBothTeams) {
        ShowItem(kIdBothTeams, false);
    } else {
        SetItemText(kIdBothTeams, QStringLiteral("Set for both teams."));
    }
    Picker().SetFormat(kPickerFormat);
    Dialog::OnInitDialog();
    SetFocus(kIdPicker);
}

void CDlg_Change_Date_Played::DoDataExchange(DataExchange& dx) {
    // Loading shows the caller's date; the date chosen is taken only by OK, so Cancel hands back the
    // caller's value untouched.
    if (!dx.Saving()) dx.Date(kIdPicker, m_DatePlayed);
    dx.Check(kIdBothTeams, m_BothTeams);
}

void CDlg_Change_Date_Played::OnOK() {
    if (!UpdateData(true)) return;
    m_DatePlayed = Picker().GetTime();
    EndDialog(IDOK);
}
