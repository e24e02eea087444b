/*
 * Offers a sorted multiple-selection list of the shown league's players and hands the selection
 * back through the league object. OnInitDialog ties each row to its player, and OnOK replaces
 * m_pSelectedPlayers with the pointers gathered from the selected rows.
 */
#include "document/CDlg_Select_Players.h"

#include "document/PickerLists.h"
#include "league/ShownLeague.h"

CDlg_Select_Players::CDlg_Select_Players() : Dialog(SelectPlayersTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Select_Players::SelectPlayersTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 180, 180)
                                        .ListBox(kIdList, 7, 7, 166, 144, Style::kSorted | Style::kMultipleSel)
                                        .DefButton(IDOK, QStringLiteral("OK"), 32, 159, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 98, 159, 50, 14);
    return t;
}

void CDlg_Select_Players::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Players"));
    DlgItem list = Item(kIdList);
    if (m_Shown) {
        for (CPlayer* player : m_Shown->m_Players) list.SetItemDataPtr(list.AddString(player->m_FullName), player);
    }
    SetFocus(kIdList);
}

void CDlg_Select_Players::OnOK() {
    std::vector<CPlayer*> players = PickerLists::SelectedRecords<CPlayer>(Item(kIdList));
    // With nothing selected the dialog stays open and the earlier m_pSelectedPlayers is untouched.
    if (players.empty() || !m_Shown) return;
    // Counted before the vector is moved from on the next line, after which its size can't be
    // relied on.
    m_SelectedCount = static_cast<int>(players.size());
    m_Shown->m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(std::move(players));
    EndDialog(IDOK);
}
