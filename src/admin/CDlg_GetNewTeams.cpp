/*
 * Moves teams one at a time from a list of candidates to an ordered list, recording each number as
 * it goes. The order of the moves is the result. The right-hand list and m_ChosenCount grow
 * together and are emptied together, so either tells how many teams are placed. OK is accepted
 * only when the wanted number is reached.
 */
#include "admin/CDlg_GetNewTeams.h"

#include <algorithm>

#include "league/CTeam.h"
#include "league/LeagueRecords.h"
#include "platform/UiHost.h"

CDlg_GetNewTeams::CDlg_GetNewTeams() : Dialog(TeamsTemplate()) {
    OnClicked(kIdMove, [this] { OnMove(); });
    OnClicked(kIdReset, [this] { FillLists(); });
    OnSelChange(kIdAvailable, [this] { UpdateMoveButton(); });
    // A double click bypasses the disabled state of the move button, so the same condition is
    // tested here.
    OnDoubleClick(kIdAvailable, [this] {
        if (CanMove()) OnMove();
    });
}

const DialogTemplate& CDlg_GetNewTeams::TeamsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Teams for new league"), 300, 200)
                                        .Label(1795, QStringLiteral("Available teams"), 7, 7, 98, 8)
                                        .ListBox(kIdAvailable, 7, 18, 98, 170)
                                        .Button(kIdMove, QStringLiteral(">>"), 109, 60, 46, 14)
                                        .Button(kIdReset, QStringLiteral("Reset Lists"), 109, 80, 46, 14)
                                        .Label(1796, QStringLiteral("New league team order"), 159, 7, 80, 8)
                                        .ListBox(kIdNewOrder, 159, 18, 80, 170)
                                        .DefButton(IDOK, QStringLiteral("OK"), 245, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 245, 25, 50, 14);
    return t;
}

void CDlg_GetNewTeams::OnInitDialog() {
    SetCaption(QStringLiteral("Teams for new league"));
    Dialog::OnInitDialog();
    // m_NewOrder has kMaxTeams places, so a request for 60 becomes 50 and a negative one 0. This
    // must precede FillLists, whose button update reads the count.
    m_TeamCount = std::clamp(m_TeamCount, 0, kMaxTeams);
    FillLists();
}

// Serves both the start and Reset Lists. Old numbers stay in m_NewOrder, but a zero m_ChosenCount
// makes the next moves overwrite them from the front.
void CDlg_GetNewTeams::FillLists() {
    DlgItem available = Item(kIdAvailable);
    available.ResetContent();
    Item(kIdNewOrder).ResetContent();
    // Only teams the league holds are offered: a number without a team would be chosen into nothing.
    for (int number = 1; number <= m_AvailableCount; ++number) {
        const CTeam* team = m_League ? m_League->FindTeam(static_cast<WORD>(number)) : nullptr;
        if (!team) continue;
        const int row = available.AddString(team->m_Name);
        // The row carries the team number because the two differ: gaps in the numbering and
        // earlier moves shift the rows.
        available.SetItemData(row, static_cast<ItemData>(number));
    }
    m_ChosenCount = 0;
    UpdateMoveButton();
}

bool CDlg_GetNewTeams::CanMove() {
    return Item(kIdAvailable).GetCurSel() >= 0 && Item(kIdNewOrder).GetCount() < m_TeamCount;
}

void CDlg_GetNewTeams::UpdateMoveButton() {
    EnableItem(kIdMove, CanMove());
}

void CDlg_GetNewTeams::OnMove() {
    DlgItem available = Item(kIdAvailable);
    const int row = available.GetCurSel();
    if (row < 0 || m_ChosenCount >= m_TeamCount) return;
    // Name and number are read before the row is deleted; afterwards the same index would mean
    // another team.
    const QString name = available.GetRowText(row);
    const ItemData number = available.GetItemData(row);
    available.DeleteString(row);
    DlgItem order = Item(kIdNewOrder);
    const int added = order.AddString(name);
    order.SetItemData(added, number);
    m_NewOrder[static_cast<std::size_t>(m_ChosenCount)] = static_cast<WORD>(number);
    ++m_ChosenCount;
    UpdateMoveButton();
}

void CDlg_GetNewTeams::OnOK() {
    // A wanted count of 0 passes at once with nothing chosen.
    if (Item(kIdNewOrder).GetCount() != m_TeamCount) {
        MessageBox(QStringLiteral("Not enough teams yet!"), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
