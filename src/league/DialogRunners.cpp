// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
#include <algorithm>

#include "app/CDlg_Select_Fixture.h"
#include "app/CDlg_Select_Player.h"
#include "app/CDlg_Select_Team.h"
#include "app/CDlg_Select_Teams.h"
#include "entry/CDlg_Get_Score.h"
#include "entry/CDlg_Substitutes.h"
#include "league/CQuorvelDoc.h"
#include "league/SubstituteLine.h"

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

// PLACEHOLDER until the player database picker and player editor are merged: adds nobody, which is
// the picker's own Cancel path (the floating substitutes are counted again, nothing else changes).
int CQuorvelDoc::AddPlayersFromDatabase() {
    m_NumFloatingSubs = BuildFloatingSubsTeam();
    return 0;
}

BOOL CQuorvelDoc::RunSubstitutesDialog(SubstituteLine* line) {
    if (!line) return FALSE;
    CDlg_Substitutes dlg;
    dlg.m_Doc = this;
    dlg.m_TeamNumber = line->m_TeamNumber;
    const int games = std::clamp<int>(m_GamesPerMatch, 1, SubstituteLine::kGames);
    for (int g = 0; g < games; ++g) {
        dlg.m_NonQual[g] = line->m_NonQualifying[g];
        // A score the dialog cannot show as a whole number stands as 0.
        dlg.m_GameScore[g] = static_cast<unsigned>(std::max(line->m_Score[g], 0));
        dlg.m_Pacer[g] = line->m_Substitute[g];
        const CPlayer* bowler = line->m_PlayerNumber[g] ? FindPlayer(line->m_PlayerNumber[g]) : nullptr;
        if (bowler && m_HandicapLeague) dlg.m_GameHandicap[g] = CDlg_Substitutes::PresetHandicap(bowler->m_Handicap);
    }
    dlg.m_pLine = line;
    if (dlg.DoModal() != IDOK) return FALSE;
    for (int g = 0; g < SubstituteLine::kGames; ++g) {
        line->m_Score[g] = static_cast<int>(dlg.m_GameScore[g]);
        line->m_Substitute[g] = dlg.m_Pacer[g];
        line->m_NonQualifying[g] = dlg.m_NonQual[g];
    }
    return TRUE;
}
