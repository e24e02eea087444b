/*
 * Supplies the size-dependent figures for growing a league by two teams; the rest of the behaviour
 * comes from the base dialog.
 */
#include "admin/CDlg_Expand_League.h"

#include "league/ScheduleCounts.h"

CDlg_Expand_League::CDlg_Expand_League() : LeagueResizeDialog(ExpandTemplate()) {}

// Static, so the constructor can call it to build the base before this object exists; the layout
// is made once and shared.
const DialogTemplate& CDlg_Expand_League::ExpandTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Expand League"), 200, 110)
                                        .Label(kIdSize, QString(), 7, 7, 186, 8)
                                        .Label(kIdStartLabel, QString(), 7, 24, 70, 8)
                                        .Edit(kIdStartRound, 80, 22, 30, 12)
                                        .Combo(kIdRounds, 80, 42, 80, 80)
                                        .Label(kIdRoundsBefore, QString(), 7, 64, 120, 8)
                                        .Label(kIdSeason, QString(), 130, 64, 40, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 40, 88, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 110, 88, 50, 14);
    return t;
}

void CDlg_Expand_League::OnInitDialog() {
    // One cycle at the new size: the playing teams plus the two new ones, less one.
    m_CycleLength = m_League ? CountPlayingTeams(*m_League) + 1 : 0;
    // The cycle length is set before the base start-up, so it is in place for whatever runs there.
    // With 10 playing teams it is 11.
    LeagueResizeDialog::OnInitDialog();
}

// Ten playing teams give 12; without a league the answer is 0.
int CDlg_Expand_League::NewTeamCount() const {
    return m_League ? CountPlayingTeams(*m_League) + 2 : 0;
}
