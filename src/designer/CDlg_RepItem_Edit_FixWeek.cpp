/*
 * Changes the header and detail fonts of a fixtures item and can pass them on to the other items
 * of its kind. The font buttons write into the item at once, so Edit runs the dialog under a
 * backup. The tick box travels through DoDataExchange into m_ApplyFontsCheck, and OnOK copies it
 * to m_ApplyFontsToAll, which Edit reads after the dialog has ended.
 */
#include "designer/CDlg_RepItem_Edit_FixWeek.h"

#include "platform/DataExchange.h"
#include "reports/lists/CRepItem_FixWeek.h"

CDlg_RepItem_Edit_FixWeek::CDlg_RepItem_Edit_FixWeek(CRepItem_FixWeek& item)
    : Dialog(FixWeekTemplate()), m_pItem(&item) {
    // Both functions fetch the font from the item when called, so the buttons work on the item's
    // fonts and not on copies.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_FixWeek::FixWeekTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 277, 82)
                                        .Button(kIdHeaderFont, QString(), 7, 7, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 10, 208, 8)
                                        .Button(kIdDetailFont, QString(), 7, 25, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 28, 208, 8)
                                        .CheckBox(kIdApplyFonts, QString(), 7, 45, 160, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 164, 61, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 220, 61, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_FixWeek::OnInitDialog() {
    // The caption is the one the fixtures item's dialog has always carried.
    SetCaption(QStringLiteral("Result Summary "));
    SetItemText(kIdApplyFonts, QStringLiteral("Apply fonts to all these report items"));
    // The box starts unticked each time, so spreading the fonts is a fresh decision for every
    // edit.
    m_ApplyFontsCheck = FALSE;
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

void CDlg_RepItem_Edit_FixWeek::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdApplyFonts, m_ApplyFontsCheck);
}

// If the exchange fails, the dialog stays open and nothing is taken over. The request is recorded
// here alone, so after Cancel m_ApplyFontsToAll is still FALSE even if the box was ticked.
void CDlg_RepItem_Edit_FixWeek::OnOK() {
    if (!UpdateData(true)) return;
    m_ApplyFontsToAll = m_ApplyFontsCheck;
    EndDialog(IDOK);
}

void CRepItem_FixWeek::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_FixWeek dlg(*this);
        const int result = dlg.DoModal();
        // Runs inside the callback because the dialog, and with it the flag, is gone once the
        // callback returns. The item already holds the new fonts at this point, so it can serve as
        // the source.
        if (result == IDOK && dlg.m_ApplyFontsToAll) ApplyFontsToAllOfKind(m_Shown, *this);
        return result;
    });
}
