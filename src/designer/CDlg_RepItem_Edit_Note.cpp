/*
 * Edits a CRepItem_Notes in a modal dialog whose controls reach the item by two routes. The font
 * buttons and the handlers for alignment and centring act on the item while the dialog is open;
 * title and text wait in the dialog's members until OnOK. CRepItem_Notes::Edit runs the dialog
 * inside EditInPlaceWithBackup because the first route has already altered the item when Cancel is
 * pressed.
 */
#include "designer/CDlg_RepItem_Edit_Note.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/CRepItem_Notes.h"
#include "shown/ShownLeague.h"

CDlg_RepItem_Edit_Note::CDlg_RepItem_Edit_Note(CRepItem_Notes& item) : Dialog(NoteTemplate()), m_pItem(&item) {
    // UpdateData pulls what was typed so far into the members; only the alignment goes on to the
    // item here.
    OnSelChange(kIdAlign, [this] {
        UpdateData(true);
        TakeChoice(*this, kIdAlign, m_pItem->m_Align);
    });
    OnClicked(kIdCentreText, [this] {
        UpdateData(true);
        // The box is read directly, so the item follows it whatever UpdateData returned.
        m_pItem->m_CentreText = GetCheck(kIdCentreText) ? TRUE : FALSE;
    });
    // Leaving a field refreshes the dialog's members only; the item gets both texts in OnOK.
    OnKillFocus(kIdTitle, [this] { UpdateData(true); });
    OnKillFocus(kIdText, [this] { UpdateData(true); });
    m_TitleFontButton.Attach(*this, kIdTitleFont, kIdTitleFontText,
                             [this]() -> CFontData& { return m_pItem->m_TitleFont; });
    m_TextFontButton.Attach(*this, kIdTextFont, kIdTextFontText,
                            [this]() -> CFontData& { return m_pItem->m_TextFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Note::NoteTemplate() {
    // The note's field has kWantReturn so that Enter starts a new line there instead of pressing
    // the default OK button.
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 260, 200)
                                        .GroupBox(kIdTitleGroup, QString(), 7, 7, 246, 52)
                                        .Button(kIdTitleFont, QString(), 13, 18, 50, 14)
                                        .Label(kIdTitleFontText, QString(), 68, 21, 120, 8)
                                        .Combo(kIdAlign, 192, 18, 55, 60)
                                        .Edit(kIdTitle, 13, 38, 234, 12)
                                        .GroupBox(kIdTextGroup, QString(), 7, 63, 246, 112)
                                        .Button(kIdTextFont, QString(), 13, 74, 50, 14)
                                        .Label(kIdTextFontText, QString(), 68, 77, 120, 8)
                                        .CheckBox(kIdCentreText, QString(), 192, 76, 58, 10)
                                        .Edit(kIdText, 13, 94, 234, 75, Style::kMultiLine | Style::kWantReturn)
                                        .DefButton(IDOK, QStringLiteral("OK"), 147, 180, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 203, 180, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Note::OnInitDialog() {
    SetCaption(QStringLiteral("Secretary's Note"));
    SetItemText(kIdTitleGroup, QStringLiteral("Title"));
    SetItemText(kIdTextGroup, QStringLiteral("Note"));
    SetItemText(kIdCentreText, QStringLiteral("Center Text"));
    ShowChoices(*this, kIdAlign, AlignmentChoices(), m_pItem->m_Align);
    // The members are loaded before the base call because nothing else here sends them to the
    // controls.
    m_Title = m_pItem->m_Title;
    m_Text = m_pItem->m_Text;
    m_CentreText = m_pItem->m_CentreText ? TRUE : FALSE;
    Dialog::OnInitDialog();
    m_TitleFontButton.Show(QStringLiteral("Hddr Font"));
    m_TextFontButton.Show(QStringLiteral("Detail Font"));
}

void CDlg_RepItem_Edit_Note::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdTitle, m_Title);
    dx.Text(kIdText, m_Text, kMaxTextChars);
    dx.Check(kIdCentreText, m_CentreText);
}

// OK marks the league changed even when nothing was: the secretary confirmed the note.
void CDlg_RepItem_Edit_Note::OnOK() {
    // A failed exchange leaves the dialog open and the item's title and text as they were.
    if (!UpdateData(true)) return;
    m_pItem->m_Title = m_Title;
    m_pItem->m_Text = m_Text;
    m_pItem->m_CentreText = m_CentreText;
    // m_Shown may be null; the note is then saved without marking a league.
    if (m_pItem->m_Shown) m_pItem->m_Shown->MarkModified();
    EndDialog(IDOK);
}

void CRepItem_Notes::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_Note dlg(*this);
        return dlg.DoModal();
    });
}
