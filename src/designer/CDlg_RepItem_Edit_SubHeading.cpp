/*
 * Edits the text, alignment, spacing and font of a CRepItem_SubHeading. OnInitDialog copies text
 * and spaces into the dialog's members, DoDataExchange moves them to and from the controls within
 * their limits, and OnOK stores them in the item. The font button works on the item's font
 * directly, which is why Edit wraps the whole run in EditInPlaceWithBackup.
 */
#include "designer/CDlg_RepItem_Edit_SubHeading.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/CRepItem_SubHeading.h"

CDlg_RepItem_Edit_SubHeading::CDlg_RepItem_Edit_SubHeading(CRepItem_SubHeading& item)
    : Dialog(SubHeadingTemplate()), m_pItem(&item) {
    // The reference leads into the item, so the item has to outlive the dialog.
    m_FontButton.Attach(*this, kIdFont, kIdFontText, [this]() -> CFontData& { return m_pItem->m_Font; });
}

const DialogTemplate& CDlg_RepItem_Edit_SubHeading::SubHeadingTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 240, 116)
                                        .Label(kIdTextLabel, QString(), 7, 9, 50, 8)
                                        .Edit(kIdText, 60, 7, 173, 12)
                                        .Combo(kIdAlign, 60, 25, 60, 60)
                                        .Label(kIdSpaceBeforeLabel, QString(), 7, 45, 100, 8)
                                        .Edit(kIdSpaceBefore, 110, 43, 36, 12)
                                        .Label(kIdSpaceAfterLabel, QString(), 7, 61, 100, 8)
                                        .Edit(kIdSpaceAfter, 110, 59, 36, 12)
                                        .Button(kIdFont, QString(), 7, 77, 50, 14)
                                        .Label(kIdFontText, QString(), 62, 80, 170, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 127, 95, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 183, 95, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_SubHeading::OnInitDialog() {
    SetCaption(QStringLiteral("SubHeading"));
    SetItemText(kIdTextLabel, QStringLiteral("SubHeading"));
    // One unit is a hundredth of an inch, so 150 stands for an inch and a half.
    SetItemText(kIdSpaceBeforeLabel, QStringLiteral("Space before. (1 = .01\")"));
    SetItemText(kIdSpaceAfterLabel, QStringLiteral("Space AFter (1 = .01\")"));
    ShowChoices(*this, kIdAlign, AlignmentChoices(), m_pItem->m_Align);
    m_Text = m_pItem->m_Text;
    // The WORD values are widened to unsigned, which leaves room for a typed number above 65535 to
    // be compared with kMaxSpace.
    m_SpaceAbove = m_pItem->m_SpaceAbove;
    m_SpaceBelow = m_pItem->m_SpaceBelow;
    Dialog::OnInitDialog();
    m_FontButton.Show(QStringLiteral("Hddr Font"));
}

void CDlg_RepItem_Edit_SubHeading::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdText, m_Text);
    dx.Text(kIdSpaceBefore, m_SpaceAbove, 0u, kMaxSpace);
    dx.Text(kIdSpaceAfter, m_SpaceBelow, 0u, kMaxSpace);
}

void CDlg_RepItem_Edit_SubHeading::OnOK() {
    // On failure the method returns before the first store, so the item keeps its old text,
    // alignment and spaces.
    if (!UpdateData(true)) return;
    TakeChoice(*this, kIdAlign, m_pItem->m_Align);
    m_pItem->m_Text = m_Text;
    // The cast is lossless only because of the kMaxSpace limit: without it 70000 would be stored
    // as 4464.
    m_pItem->m_SpaceAbove = static_cast<WORD>(m_SpaceAbove);
    m_pItem->m_SpaceBelow = static_cast<WORD>(m_SpaceBelow);
    EndDialog(IDOK);
}

void CRepItem_SubHeading::Edit() {
    EditInPlaceWithBackup(*this, [this] {
        CDlg_RepItem_Edit_SubHeading dlg(*this);
        return dlg.DoModal();
    });
}
