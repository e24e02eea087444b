/*
 * Lets the user pick two teams to drop, on top of the start round and rounds choice that the base
 * dialog handles. Opening fills both lists with playing teams and stores the team number behind
 * each name; saving turns the chosen rows back into those numbers. The overrides give the base
 * class the team count and season length of the shrunken league.
 */
#include "admin/CDlg_Contract_League.h"

#include "league/CTeam.h"
#include "league/League.h"
#include "league/ScheduleCounts.h"
#include "platform/DataExchange.h"

CDlg_Contract_League::CDlg_Contract_League() : LeagueResizeDialog(ContractTemplate()) {}

const DialogTemplate& CDlg_Contract_League::ContractTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Contract League"), 200, 150)
                                        .Label(kIdSize, QString(), 7, 7, 186, 8)
                                        .Label(kIdDropLabel, QString(), 7, 22, 186, 8)
                                        .Combo(kIdDrop1, 7, 34, 90, 100)
                                        .Combo(kIdDrop2, 103, 34, 90, 100)
                                        .Label(kIdStartLabel, QString(), 7, 62, 70, 8)
                                        .Edit(kIdStartRound, 80, 60, 30, 12)
                                        .Combo(kIdRounds, 80, 80, 80, 80)
                                        .Label(kIdRoundsBefore, QString(), 7, 102, 120, 8)
                                        .Label(kIdSeason, QString(), 130, 102, 40, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 40, 126, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 110, 126, 50, 14);
    return t;
}

// In a league of 12 with two teams to go, the count is 10 and the cycle 9 rounds, one full round
// robin. It is set before the base class initialises.
void CDlg_Contract_League::OnInitDialog() {
    // The caller already counts the two teams to go among the BYE teams.
    m_CycleLength = m_League ? CountPlayingTeams(*m_League) - 1 : 0;
    LeagueResizeDialog::OnInitDialog();
    SetItemText(kIdDropLabel, QStringLiteral("Select 2 teams to drop"));
    // Only teams that play can go: dropping a BYE team would leave both team counts wrong.
    for (int id : {kIdDrop1, kIdDrop2}) {
        DlgItem combo = Item(id);
        combo.ResetContent();
        if (!m_League) continue;
        for (const CTeam* team : m_League->m_Teams) {
            if (team->m_Bye || team->m_OptionFlag3) continue;
            // The number goes on the row AddString returns, so a choice is read back by team
            // number and two teams of the same name stay distinct.
            combo.SetItemData(combo.AddString(team->m_Name), static_cast<ItemData>(team->m_Number));
        }
    }
    // The boxes open on different teams, rows 0 and 1. With a single team in the list the second
    // box has no selection.
    Item(kIdDrop1).SetCurSel(Item(kIdDrop1).GetCount() > 0 ? 0 : -1);
    Item(kIdDrop2).SetCurSel(Item(kIdDrop2).GetCount() > 1 ? 1 : -1);
}

void CDlg_Contract_League::DoDataExchange(DataExchange& dx) {
    LeagueResizeDialog::DoDataExchange(dx);
    // The team numbers are taken only once the base exchange has succeeded, so a refused entry
    // leaves the earlier choice in place.
    if (dx.Saving() && !dx.Failed()) {
        m_DropTeam1 = DropChoice(kIdDrop1);
        m_DropTeam2 = DropChoice(kIdDrop2);
    }
}

WORD CDlg_Contract_League::DropChoice(int id) {
    DlgItem combo = Item(id);
    const int row = combo.GetCurSel();
    // 0 means no row is selected.
    return row < 0 ? WORD{0} : static_cast<WORD>(combo.GetItemData(row));
}

int CDlg_Contract_League::NewTeamCount() const {
    return m_League ? CountPlayingTeams(*m_League) : 0;
}

// With m_Sync set, 18 chosen rounds and 2 counted position rounds make a season of 20.
int CDlg_Contract_League::SeasonFor(int rounds) const {
    return m_Sync && m_League ? CountPositionRounds(*m_League) + rounds : LeagueResizeDialog::SeasonFor(rounds);
}
