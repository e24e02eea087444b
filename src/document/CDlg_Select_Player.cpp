/*
 * Lets the user pick one player from a sorted list whose rows carry the player pointers
 * themselves. OnInitDialog fills it from the league and selects the top row; OK and a double-click
 * both end in OnOK, which turns the row's data back into a pointer.
 */
#include "document/CDlg_Select_Player.h"

#include "document/PickerLists.h"
#include "league/LeagueRecords.h"

CDlg_Select_Player::CDlg_Select_Player() : Dialog(SelectPlayerTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Select_Player::SelectPlayerTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 300, 180)
                                        .ListBox(kIdList, 7, 7, 286, 144, Style::kSorted | Style::kMultiColumn)
                                        .DefButton(IDOK, QStringLiteral("OK"), 92, 159, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 158, 159, 50, 14);
    return t;
}

void CDlg_Select_Player::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Player"));
    DlgItem list = Item(kIdList);
    list.SetColumnWidth(kColumnWidth);
    if (m_League) {
        for (CPlayer* player : m_League->m_Players) {
            // The name is built afresh, so that a change of the name order shows here at once.
            player->MakeFullName();
            // The list is sorted, so a name can land on any row; the pointer goes to the row
            // AddString returns.
            list.SetItemDataPtr(list.AddString(player->m_FullName), player);
        }
    }
    if (list.GetCount() > 0) list.SetCurSel(0);
    SetFocus(kIdList);
}

void CDlg_Select_Player::OnOK() {
    const std::optional<ItemData> player = PickerLists::TakeCurrentOrCancel(*this, kIdList);
    // Without a record m_Player becomes null and the dialog is not closed with IDOK.
    m_Player = player ? reinterpret_cast<CPlayer*>(*player) : nullptr;
    if (player) EndDialog(IDOK);
}
