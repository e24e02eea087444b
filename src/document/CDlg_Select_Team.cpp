/*
 * Lets the user pick one team from a sorted list whose rows carry the team pointers. OnInitDialog
 * labels and fills the rows, and OnOK, which a double-click also runs, reads the pointer back from
 * the current row.
 */
#include "document/CDlg_Select_Team.h"

#include "document/PickerLists.h"
#include "league/LeagueRecords.h"

CDlg_Select_Team::CDlg_Select_Team() : Dialog(SelectTeamTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Select_Team::SelectTeamTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 160, 150)
                                        .ListBox(kIdList, 7, 7, 146, 114, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 22, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 88, 129, 50, 14);
    return t;
}

void CDlg_Select_Team::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Team"));
    DlgItem list = Item(kIdList);
    if (m_League) {
        for (CTeam* team : m_League->m_Teams) {
            // The mark is only in the row's text; m_Name is unchanged, and the choice goes by the
            // pointer.
            const QString text = team->m_OptionFlag3 ? QStringLiteral("~") + team->m_Name : team->m_Name;
            list.SetItemDataPtr(list.AddString(text), team);
        }
    }
    // Selected only after filling, since each sorted insertion can move the rows.
    if (list.GetCount() > 0) list.SetCurSel(0);
    SetFocus(kIdList);
}

void CDlg_Select_Team::OnOK() {
    const std::optional<ItemData> team = PickerLists::TakeCurrentOrCancel(*this, kIdList);
    // Leaves m_Team as it was when no record comes back.
    if (!team) return;
    m_Team = reinterpret_cast<CTeam*>(*team);
    EndDialog(IDOK);
}
