/*
 * Lets the user change the three fonts of a CRepItem_Floaters in a modal dialog. The item's Edit
 * builds the dialog on itself, the constructor ties one button to each font, and OnInitDialog
 * captions the window and shows the buttons. There is no OnOK or data exchange here because no
 * value waits in the dialog to be copied back.
 */
#include "designer/CDlg_RepItem_Edit_Floating_Subs.h"

#include "reports/lists/CRepItem_Floaters.h"

CDlg_RepItem_Edit_Floating_Subs::CDlg_RepItem_Edit_Floating_Subs(CRepItem_Floaters& item)
    : Dialog(FloatersTemplate()), m_pItem(&item) {
    // Each lambda finds the font through m_pItem when it is called and returns a reference, so a
    // change lands in the item itself; the item must outlive the dialog.
    m_TitleFontButton.Attach(*this, kIdTitleFont, kIdTitleFontText,
                             [this]() -> CFontData& { return m_pItem->m_TitleFont; });
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Floating_Subs::FloatersTemplate() {
    // Built on the first call and shared by later dialogs. The method is static because the
    // constructor calls it before the Dialog base exists.
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 240, 92)
                                        .Button(kIdTitleFont, QString(), 7, 7, 50, 14)
                                        .Label(kIdTitleFontText, QString(), 62, 10, 170, 8)
                                        .Button(kIdHeaderFont, QString(), 7, 25, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 28, 170, 8)
                                        .Button(kIdDetailFont, QString(), 7, 43, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 46, 170, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 127, 71, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 183, 71, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Floating_Subs::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Floating Subs"));
    m_TitleFontButton.Show(QStringLiteral("Title Font"));
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

void CRepItem_Floaters::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Floating_Subs dlg(*this);
        return dlg.DoModal();
    });
}
