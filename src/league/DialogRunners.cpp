// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
#include "app/CDlg_Select_Fixture.h"
#include "app/CDlg_Select_Player.h"
#include "app/CDlg_Select_Team.h"
#include "app/CDlg_Select_Teams.h"
#include "entry/CDlg_Get_Score.h"
#include "league/CQuorvelDoc.h"

// ---- Score entry ----

namespace {

// The one body of the five score-entry runners: the sheet edits the match in place, so Cancel puts back
// the whole match as it stood before the sheet filled its line-up.
template <typename Sheet>
BOOL RunScoreSheet(CQuorvelDoc& doc, CFixture* fixture) {
    if (!fixture || !doc.FindTeam(fixture->m_TeamA) || !doc.FindTeam(fixture->m_TeamB)) return FALSE;
    const CFixture snapshot(*fixture);
    Sheet sheet;
    sheet.m_Doc = &doc;
    sheet.m_pFixture = fixture;
    if (sheet.DoModal() == IDOK) {
        doc.SetModifiedFlag(TRUE);
        return TRUE;
    }
    fixture->Copy(snapshot);
    return FALSE;
}

}  // namespace

BOOL CQuorvelDoc::RunScoreEntry1(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score1>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry2(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score2>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry3(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score3>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry4(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score4>(*this, fixture);
}
BOOL CQuorvelDoc::RunScoreEntry5(CFixture* fixture) {
    return RunScoreSheet<CDlg_Get_Score5>(*this, fixture);
}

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
