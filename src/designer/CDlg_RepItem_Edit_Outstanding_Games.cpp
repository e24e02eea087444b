/*
 * Edits the heading, alignment, print flag and two fonts of a CRepItem_LateGames. OnInitDialog
 * copies the heading and flag into members, and OnOK copies them back once UpdateData has
 * succeeded. The other settings have no member: the alignment combo is filled from the item by
 * ShowChoices and read back by TakeChoice, and the font buttons refer straight to the item's
 * fonts.
 */
#include "designer/CDlg_RepItem_Edit_Outstanding_Games.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/lists/CRepItem_LateGames.h"

CDlg_RepItem_Edit_Outstanding_Games::CDlg_RepItem_Edit_Outstanding_Games(CRepItem_LateGames& item)
    : Dialog(OutstandingTemplate()), m_pItem(&item) {
    // The lambdas keep the dialog's this and return references into the item, so both must exist
    // for as long as the buttons are used.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Outstanding_Games::OutstandingTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 240, 118)
                                        .Label(kIdHeadingLabel, QString(), 7, 7, 160, 8)
                                        .Edit(kIdHeading, 7, 18, 160, 12)
                                        .Combo(kIdAlign, 172, 18, 60, 60)
                                        .CheckBox(kIdAlwaysPrint, QString(), 7, 36, 160, 10)
                                        .Button(kIdHeaderFont, QString(), 7, 52, 50, 14)
                                        .Label(kIdHeaderFontText, QString(), 62, 55, 170, 8)
                                        .Button(kIdDetailFont, QString(), 7, 70, 50, 14)
                                        .Label(kIdDetailFontText, QString(), 62, 73, 170, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 127, 97, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 183, 97, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Outstanding_Games::OnInitDialog() {
    SetCaption(QStringLiteral("Outstanding Games"));
    const QString always = QStringLiteral("Always print the heading.");
    SetItemText(kIdHeadingLabel, always);
    SetItemText(kIdAlwaysPrint, always);
    ShowChoices(*this, kIdAlign, AlignmentChoices(), m_pItem->m_Align);
    m_Title = m_pItem->m_Title;
    // A non-zero flag of whatever value is reduced to TRUE; loading it before the base call has it
    // ready when the controls are set up.
    m_AlwaysPrint = m_pItem->m_AlwaysPrintHeading ? TRUE : FALSE;
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

void CDlg_RepItem_Edit_Outstanding_Games::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdHeading, m_Title);
    dx.Check(kIdAlwaysPrint, m_AlwaysPrint);
}

void CDlg_RepItem_Edit_Outstanding_Games::OnOK() {
    // Returning ahead of TakeChoice means a failed exchange changes neither heading, alignment nor
    // flag, and the dialog stays open.
    if (!UpdateData(true)) return;
    TakeChoice(*this, kIdAlign, m_pItem->m_Align);
    m_pItem->m_Title = m_Title;
    m_pItem->m_AlwaysPrintHeading = m_AlwaysPrint ? 1 : 0;
    EndDialog(IDOK);
}

void CRepItem_LateGames::Edit() {
    // DoModal's result is handed on because the fonts may already differ when the dialog is
    // cancelled.
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Outstanding_Games dlg(*this);
        return dlg.DoModal();
    });
}
