/*
 * Holds working copies of the league's blind score settings and shows them on three pages.
 * CopyFrom must run before the dialog opens; OnInitDialog then gives the pages pointers into this
 * object, so their edits change the copies and not the league. OnOK collects what the active page
 * still holds, and CopyTo writes the copies back.
 */
#include "admin/CDlg_Blind_Score.h"

#include "admin/SetupSheet.h"
#include "league/League.h"

namespace {

enum IncrementalMode : BYTE { kOff = 0, kByPlayer = 1, kByTeam = 2 };

const DialogTemplate& BlindTemplate() {
    static const DialogTemplate t = DialogTemplate(CDlg_Blind_Score::kTemplateId, QStringLiteral("Dialog"), 387, 166)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, 145, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 330, 145, 50, 14);
    return t;
}

}  // namespace

CDlg_Blind_Score::CDlg_Blind_Score() : Dialog(BlindTemplate()) {}

void CDlg_Blind_Score::CopyFrom(const League& league) {
    m_HandicapLeague = league.m_HandicapLeague;
    for (size_t i = 0; i < m_BlindScores.size(); ++i) {
        // A category without a record in the league keeps its default working copy, and CopyTo
        // skips the same slot.
        if (league.m_pBlindScore[i]) m_BlindScores[i] = *league.m_pBlindScore[i];
    }
    m_BlindGamesBeforeIncrements = league.m_IncrementalBlind[0];
    m_BlindGamesPerStep = league.m_IncrementalBlind[1];
    m_MaxPinDeduction = league.m_IncrementalBlind[2];
    m_PinDeductionPerStep = league.m_IncrementalBlind[3];
    m_StoredIncrementalMode = league.m_IncrementalBlindMode;
    // The stored mode splits into two switches: 0 gives off, 1 gives on by player, 2 gives on by
    // team. A value such as 5 gives on by player.
    m_IncrementalEnabled = league.m_IncrementalBlindMode != kOff ? TRUE : FALSE;
    m_IncrementByTeam = league.m_IncrementalBlindMode == kByTeam ? TRUE : FALSE;
    m_MaxBlindGamesPerPlayer = league.m_MaxBlindGames;
    m_MaxBlindScore = league.m_MaxBlindScore;
    m_IncludeBlindPinfall = league.m_IncludeBlindPinfall;
    m_CountSequentialOnly = league.m_SequentialBlindsOnly;
}

void CDlg_Blind_Score::CopyTo(League& league) const {
    for (size_t i = 0; i < m_BlindScores.size(); ++i) {
        if (league.m_pBlindScore[i]) *league.m_pBlindScore[i] = m_BlindScores[i];
    }
    // The order of the four words must match the indexes CopyFrom reads: games before increments,
    // games per step, maximum deduction, deduction per step.
    league.m_IncrementalBlind = {static_cast<WORD>(m_BlindGamesBeforeIncrements),
                                 static_cast<WORD>(m_BlindGamesPerStep), static_cast<WORD>(m_MaxPinDeduction),
                                 static_cast<WORD>(m_PinDeductionPerStep)};
    const BYTE mode = !m_IncrementalEnabled ? kOff : m_IncrementByTeam ? kByTeam : kByPlayer;
    // An unknown stored mode reads as enabled by player; left so, it is not rewritten.
    const bool untouchedUnknown = m_StoredIncrementalMode > kByTeam && mode == kByPlayer;
    // Only the final state of the switches counts. A stored 5 is written back as 5 when they end
    // as on by player, but becomes 2 by team and 0 when disabled.
    league.m_IncrementalBlindMode = untouchedUnknown ? m_StoredIncrementalMode : mode;
    league.m_MaxBlindGames = static_cast<WORD>(m_MaxBlindGamesPerPlayer);
    league.m_MaxBlindScore = static_cast<WORD>(m_MaxBlindScore);
    league.m_IncludeBlindPinfall = m_IncludeBlindPinfall;
    league.m_SequentialBlindsOnly = m_CountSequentialOnly;
}

void CDlg_Blind_Score::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Blind Scores"));
    m_Page1.m_HandicapLeague = m_HandicapLeague;
    // All pointers must be set before CreateSetupSheet, as the pages read through them when they
    // initialise.
    for (size_t i = 0; i < m_BlindScores.size(); ++i) m_Page1.m_BlindScores[i] = &m_BlindScores[i];
    m_Page2.m_IncrementalEnabled = &m_IncrementalEnabled;
    m_Page2.m_IncrementByTeam = &m_IncrementByTeam;
    m_Page2.m_BlindGamesBeforeIncrements = &m_BlindGamesBeforeIncrements;
    m_Page2.m_BlindGamesPerStep = &m_BlindGamesPerStep;
    m_Page2.m_PinDeductionPerStep = &m_PinDeductionPerStep;
    m_Page2.m_MaxPinDeduction = &m_MaxPinDeduction;
    m_Page3.m_CountSequentialOnly = &m_CountSequentialOnly;
    m_Page3.m_IncludeBlindPinfall = &m_IncludeBlindPinfall;
    m_Page3.m_MaxBlindGamesPerPlayer = &m_MaxBlindGamesPerPlayer;
    m_Page3.m_MaxBlindScore = &m_MaxBlindScore;
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page1, QStringLiteral("Blind Scores")},
                      {&m_Page2, QStringLiteral("Incremental Blind Scores")},
                      {&m_Page3, QStringLiteral("Miscellaneous")}});
}

void CDlg_Blind_Score::OnOK() {
    for (WorkingCopyPage* page : {static_cast<WorkingCopyPage*>(&m_Page2), static_cast<WorkingCopyPage*>(&m_Page3)}) {
        // Page 1 stores numbers as they are typed and needs no call here. Of the other two only
        // the active one is asked, and a refusal keeps the dialog open.
        if (m_Sheet.GetActivePage() == page && !page->TakeValues()) return;
    }
    EndDialog(IDOK);
}
