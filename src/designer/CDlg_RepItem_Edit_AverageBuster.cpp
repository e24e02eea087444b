/*
 * Edits the report item behind its pointer directly: a handler bound in the constructor writes a
 * changed number or a clicked box into the item straight away, and the font buttons reach the
 * item's own fonts. OnInitDialog fills the controls from the item, so the item must outlive the
 * dialog. Since the dialog keeps no values of its own, undoing is left to Edit, which wraps the
 * modal run in a backup.
 */
#include "designer/CDlg_RepItem_Edit_AverageBuster.h"

#include "designer/ItemEditChoices.h"
#include "reports/stats/CRepItem_AvgBusters.h"

CDlg_RepItem_Edit_AverageBuster::CDlg_RepItem_Edit_AverageBuster(CRepItem_AvgBusters& item)
    : Dialog(BusterTemplate()), m_pItem(&item) {
    OnChanged(kIdNumber, [this] {
        // Starts from the stored count, and the item is written only when TakeNumber reports
        // success. The upper limit of 127 is also what lets the cast to BYTE keep the whole value.
        unsigned number = m_pItem->m_NumberToList;
        if (TakeNumber(*this, kIdNumber, number, 0, kMaxNumberToList))
            m_pItem->m_NumberToList = static_cast<BYTE>(number);
    });
    OnClicked(kIdCurrentRoundOnly,
              [this] { m_pItem->m_CurrentRoundOnly = GetCheck(kIdCurrentRoundOnly) ? TRUE : FALSE; });
    // The lambda hands out a reference found through m_pItem at the time of the call, so the
    // button works on the item's font and not on a copy.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_AverageBuster::BusterTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 220, 110)
                                        .GroupBox(kIdFontGroup, QString(), 7, 7, 206, 48)
                                        .Button(kIdHeaderFont, QString(), 13, 17, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 68, 20, 140, 8)
                                        .Button(kIdDetailFont, QString(), 13, 35, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 68, 38, 140, 8)
                                        .Label(kIdNumberLabel, QString(), 7, 64, 56, 8)
                                        .Edit(kIdNumber, 66, 62, 28, 12)
                                        .CheckBox(kIdCurrentRoundOnly, QString(), 104, 63, 100, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 107, 89, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 163, 89, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_AverageBuster::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Average Busters"));
    SetItemText(kIdNumberLabel, QStringLiteral("Number to List"));
    SetItemText(kIdCurrentRoundOnly, QStringLiteral("Current Round Only"));
    SetItemInt(kIdNumber, m_pItem->m_NumberToList);
    SetCheck(kIdCurrentRoundOnly, m_pItem->m_CurrentRoundOnly ? 1 : 0);
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

// In place with a backup: the dialog writes at once, anything but OK puts the item back.
void CRepItem_AvgBusters::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        // The dialog lives inside the lambda; its DoModal result is what the backup wrapper gets
        // to decide between keeping and restoring.
        CDlg_RepItem_Edit_AverageBuster dlg(*this);
        return dlg.DoModal();
    });
}
