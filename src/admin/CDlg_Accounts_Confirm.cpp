/*
 * Shows the details of a posting as read-only labels and returns the user's answer through
 * DoModal. The caller fills the public members first, because OnInitDialog copies them into the
 * labels once and nothing updates them later.
 */
#include "admin/CDlg_Accounts_Confirm.h"

namespace {

using C = CDlg_Accounts_Confirm;

const DialogTemplate& ConfirmTemplate() {
    // Built once, on first use, and shared by later dialogs; the labels are empty here because
    // their texts are set in OnInitDialog.
    static const DialogTemplate t = DialogTemplate(C::kTemplateId, QStringLiteral("Dialog"), 240, 96)
                                        .Label(C::kIdDescription, QString(), 7, 9, 150, 8)
                                        .Label(C::kIdAmount, QString(), 160, 9, 73, 8, Style::kRight)
                                        .Label(C::kIdRoundLabel, QString(), 7, 25, 40, 8)
                                        .Label(C::kIdRound, QString(), 50, 25, 40, 8)
                                        .Label(C::kIdCommentLabel, QString(), 7, 41, 40, 8)
                                        .Label(C::kIdComment, QString(), 50, 41, 183, 24)
                                        .DefButton(IDOK, QStringLiteral("OK"), 60, 75, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 130, 75, 50, 14);
    return t;
}

}  // namespace

CDlg_Accounts_Confirm::CDlg_Accounts_Confirm() : Dialog(ConfirmTemplate()) {}

void CDlg_Accounts_Confirm::OnInitDialog() {
    Dialog::OnInitDialog();
    // Gives "Confirm Item Correct - Income" or "Confirm Item Correct - Expenses", so the kind of
    // posting is seen before OK.
    SetCaption(QStringLiteral("%1 - %2").arg(QStringLiteral("Confirm Item Correct"),
                                             m_Income ? QStringLiteral("Income") : QStringLiteral("Expenses")));
    SetItemText(kIdDescription, m_Description);
    // Already formatted by the caller, so no second conversion can make it differ from the page.
    SetItemText(kIdAmount, m_AmountText);
    SetItemText(kIdRoundLabel, QStringLiteral("Round"));
    SetItemText(kIdRound, QString::number(m_Round));
    SetItemText(kIdCommentLabel, QStringLiteral("Comment"));
    SetItemText(kIdComment, m_Comment);
}
