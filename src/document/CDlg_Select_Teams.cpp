/*
 * Offers the teams without m_OptionFlag3 in a sorted multiple-selection list and stores those
 * chosen in the shown league. OnOK sets the vector, the index and the current team together, so
 * that the three agree when the dialog closes.
 */
#include "document/CDlg_Select_Teams.h"

#include "document/PickerLists.h"
#include "league/ShownLeague.h"

CDlg_Select_Teams::CDlg_Select_Teams() : Dialog(SelectTeamsTemplate()) {}

const DialogTemplate& CDlg_Select_Teams::SelectTeamsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 160, 150)
                                        .ListBox(kIdList, 7, 7, 146, 114, Style::kSorted | Style::kMultipleSel)
                                        .DefButton(IDOK, QStringLiteral("OK"), 22, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 88, 129, 50, 14);
    return t;
}

void CDlg_Select_Teams::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Teams"));
    DlgItem list = Item(kIdList);
    if (m_Shown) {
        for (CTeam* team : m_Shown->m_Teams)
            if (!team->m_OptionFlag3) list.SetItemDataPtr(list.AddString(team->m_Name), team);
    }
    SetFocus(kIdList);
}

void CDlg_Select_Teams::OnOK() {
    std::vector<CTeam*> teams = PickerLists::SelectedRecords<CTeam>(Item(kIdList));
    // Returning here keeps the dialog open and the earlier selection whole; it also guarantees
    // that front() below has an element.
    if (teams.empty() || !m_Shown) return;
    m_SelectedCount = static_cast<int>(teams.size());
    m_Shown->m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(std::move(teams));
    m_Shown->m_SelectedTeamIndex = 0;
    // Read from the stored vector, as the local one has been moved from; index 0 and this pointer
    // name the same team.
    m_Shown->m_pSelectedTeam = m_Shown->m_pSelectedTeams->front();
    EndDialog(IDOK);
}
