/*
 * Lets the user rename the league's association membership types and add new ones. Nothing is
 * stored while typing: the Update and Add New buttons change the league's list, mark the league
 * modified and then call FillTypes, which rebuilds the combo from the league. Combo rows and list
 * positions therefore match, and the selected row can be used directly as an index.
 */
#include "admin/CDlg_Misc_Setup_PP7.h"

#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP7;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = DialogTemplate(202, QStringLiteral("Association"), 360, 132)
                                        .Label(1194, QStringLiteral("Association Membership Type"), 7, 9, 120, 8)
                                        .Combo(P::kIdTypes, 130, 7, 140, 100)
                                        .GroupBox(1807, QStringLiteral("Enter new items here"), 7, 30, 346, 60)
                                        .Edit(P::kIdSelectedName, 14, 44, 160, 12)
                                        .Button(P::kIdUpdate, QStringLiteral("Update"), 182, 43, 60, 14)
                                        .Edit(P::kIdNewName, 14, 66, 160, 12)
                                        .AddButton(P::kIdAddNew, QStringLiteral("Add New"), 182, 65, 60, 14);
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP7::CDlg_Misc_Setup_PP7() : LiveEditing(PageTemplate()) {
    OnSelChange(kIdTypes, [this] { SetItemText(kIdSelectedName, ItemText(kIdTypes)); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
    OnClicked(kIdAddNew, [this] { OnAddNew(); });
}

void CDlg_Misc_Setup_PP7::OnInitDialog() {
    LiveEditing::OnInitDialog();
    FillTypes(0);
}

// Clearing the list loses the selection, so the caller passes the row to select again. A row out
// of range falls back to the first, and an empty list selects none and empties the name field.
void CDlg_Misc_Setup_PP7::FillTypes(int selected) {
    DlgItem list = Item(kIdTypes);
    list.ResetContent();
    for (const QString& name : m_League->m_MembershipTypes) list.AddString(name);
    list.SetCurSel(selected >= 0 && selected < list.GetCount() ? selected : (list.GetCount() > 0 ? 0 : -1));
    SetItemText(kIdSelectedName, list.GetCurSel() >= 0 ? list.GetRowText(list.GetCurSel()) : QString());
}

void CDlg_Misc_Setup_PP7::OnUpdate() {
    const QString name = ItemText(kIdSelectedName);
    const int selected = Item(kIdTypes).GetCurSel();
    // An empty name or a missing selection changes nothing. The upper bound keeps the row within
    // the league's list before it is used as an index.
    if (name.isEmpty() || selected < 0 || selected >= m_League->m_MembershipTypes.size()) return;
    // Replacing the name in place keeps the type's position, and so the bowlers' references to it.
    m_League->m_MembershipTypes[selected] = name;
    m_League->MarkModified();
    FillTypes(selected);
}

void CDlg_Misc_Setup_PP7::OnAddNew() {
    const QString name = ItemText(kIdNewName);
    if (name.isEmpty()) return;
    m_League->m_MembershipTypes.append(name);
    m_League->MarkModified();
    // Selects the type just added: with three types before, the list now holds four and row 3 is
    // chosen.
    FillTypes(static_cast<int>(m_League->m_MembershipTypes.size()) - 1);
    // The name stays for a like one; selected, the next name typed replaces it.
    GoToField(kIdNewName);
}
