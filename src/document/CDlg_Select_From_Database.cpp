/*
 * Lets the user pick a bowler from the player database, either to add or to delete, narrowing the
 * list by a surname mask. Each row carries the record's id, which both the details view and OK use
 * to fetch the record. OK fills the caller's m_pPlayer, while the add-new button closes with the
 * same IDOK and only raises m_AddNew, so the caller has to look at that flag first.
 */
#include "document/CDlg_Select_From_Database.h"

#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Display_Player_Details.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"

namespace {

const QString kChooseBowlerToAdd =
    QStringLiteral("Select a bowler in the list, or choose \"Add New Player\" for one the database does not hold.");
const QString kChooseBowlerToDelete = QStringLiteral("Select a bowler in the list.");

}  // namespace

CDlg_Select_From_Database::CDlg_Select_From_Database() : Dialog(SelectFromDatabaseTemplate()) {
    OnChanged(kIdMask, [this] { FillList(); });
    OnClicked(kIdAddNew, [this] { OnAddNew(); });
    OnClicked(kIdDisplay, [this] { OnDisplayPlayer(); });
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Select_From_Database::SelectFromDatabaseTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 220, 190)
                                        .Label(kIdMaskLabel, QStringLiteral("Static"), 7, 9, 50, 8)
                                        .Edit(kIdMask, 60, 7, 90, 12)
                                        .ListBox(kIdList, 7, 25, 143, 158, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 160, 7, 53, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 160, 25, 53, 14)
                                        .AddButton(kIdAddNew, QStringLiteral("Button1"), 160, 50, 53, 14)
                                        .Button(kIdDisplay, QStringLiteral("Button2"), 160, 68, 53, 14);
    return t;
}

void CDlg_Select_From_Database::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_Mode == kModeDelete ? QStringLiteral("Select For Deletion")
                                     : QStringLiteral("Add players with database"));
    SetItemText(kIdMaskLabel, QStringLiteral("Surname Mask"));
    SetItemText(kIdAddNew, QStringLiteral("Add New Player"));
    SetItemText(kIdDisplay, QStringLiteral("Display Player"));
    EnableItem(kIdAddNew, m_Mode != kModeDelete);
    // Cleared at each opening, so that an earlier add-new choice does not survive when the same
    // dialog object is shown again.
    m_AddNew = FALSE;
    FillList();
    SetFocus(kIdMask);
}

// Runs at opening and again on each change of the mask. The list is emptied before the database is
// checked, so without a database it ends up empty rather than stale.
void CDlg_Select_From_Database::FillList() {
    DlgItem list = Item(kIdList);
    list.ResetContent();
    if (!m_Doc || !m_Doc->m_pPlayerDatabase) return;
    CPlayerDatabase& database = *m_Doc->m_pPlayerDatabase;
    // The records are read as they stand: listing them changes neither the league nor the database.
    for (DWORD id = database.FindFirstBySurname(ItemText(kIdMask)); id != 0; id = database.FindNextBySurname()) {
        // Bowlers the document already holds are left out, in both modes.
        if (m_Doc->FindPlayerByDatabaseId(id)) continue;
        const CPlayerDatabaseRecord* record = database.m_pCurrent;
        // The list box is sorted, so a new row may land anywhere; the id is attached to the index
        // AddString returns, not to a running count.
        list.SetItemData(list.AddString(record->m_Surname + QLatin1Char(' ') + record->m_Forename), id);
    }
}

void CDlg_Select_From_Database::OnAddNew() {
    m_AddNew = TRUE;
    EndDialog(IDOK);
}

void CDlg_Select_From_Database::OnDisplayPlayer() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (row < 0 || !m_Doc || !m_Doc->m_pPlayerDatabase) return;
    // Looking at a record takes nothing: it is read into a work player of its own, so neither the
    // caller's player nor the league changes.
    CPlayer work;
    // The id goes in first, since the work player is all that CopyToPlayer is given to find the
    // record by.
    work.m_UniqueId = static_cast<DWORD>(list.GetItemData(row));
    if (!m_Doc->m_pPlayerDatabase->CopyToPlayer(work)) return;
    work.m_League = m_Doc;
    work.MakeFullName();
    CDlg_Display_Player_Details details;
    // The details dialog borrows a local object, which works because DoModal returns before the
    // work player goes out of scope.
    details.m_pPlayer = &work;
    details.DoModal();
}

void CDlg_Select_From_Database::OnOK() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (!m_Doc || !m_pPlayer) return;
    // OK means a bowler of the list; with none chosen there is nothing to take, and the person is told
    // what would do.
    if (row < 0) {
        MessageBox(m_Mode == kModeDelete ? kChooseBowlerToDelete : kChooseBowlerToAdd, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(list.GetCount() > 0 ? kIdList : kIdMask);
        return;
    }
    // The id has to be set before the update, which receives nothing but the player. In delete
    // mode the same happens: the dialog only reports the bowler and removes nothing itself.
    m_pPlayer->m_UniqueId = static_cast<DWORD>(list.GetItemData(row));
    m_Doc->UpdatePlayerFromDatabase(*m_pPlayer);
    EndDialog(IDOK);
}
