// The document's dialog runners: the few flows of the league layer that run a dialog of a higher layer
// (score entry, the pickers, substitutes, players from the database, venues). They are the named
// exception to the layers, kept in this file so that the exception stays visible.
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

// ---- Players, substitutes and venues ----
