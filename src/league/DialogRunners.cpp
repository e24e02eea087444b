// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
#include "app/CDlg_Select_Fixture.h"
#include "app/CDlg_Select_Player.h"
#include "app/CDlg_Select_Team.h"
#include "app/CDlg_Select_Teams.h"
#include "league/CQuorvelDoc.h"

// ---- Score entry ----

// ---- Pickers ----

int CQuorvelDoc::SelectTeams() {
    m_pSelectedTeams.reset();
    CDlg_Select_Teams dlg;
    dlg.m_Doc = this;
    if (dlg.DoModal() != IDOK || dlg.m_SelectedCount == 0 || !m_pSelectedTeams) return 0;
    m_SelectedTeamIndex = 0;
    m_pSelectedTeam = m_pSelectedTeams->front();
    return dlg.m_SelectedCount;
}

CTeam* CQuorvelDoc::SelectTeam() {
    CDlg_Select_Team dlg;
    dlg.m_Doc = this;
    return dlg.DoModal() == IDOK ? dlg.m_Team : nullptr;
}

CPlayer* CQuorvelDoc::SelectPlayer() {
    CDlg_Select_Player dlg;
    dlg.m_Doc = this;
    dlg.m_Player = nullptr;
    return dlg.DoModal() == IDOK ? dlg.m_Player : nullptr;
}

CFixture* CQuorvelDoc::SelectFixture(int round, BOOL playedOnly) {
    CDlg_Select_Fixture dlg;
    dlg.m_Doc = this;
    dlg.m_ByRound = TRUE;
    dlg.m_Round = round;
    dlg.m_PlayedOnly = playedOnly ? 1 : 0;
    dlg.m_Fixture = nullptr;
    return dlg.DoModal() == IDOK ? dlg.m_Fixture : nullptr;
}

// ---- Players, substitutes and venues ----
