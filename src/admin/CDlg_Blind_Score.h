#pragma once

#include <array>

#include "admin/CDlg_Blind_Score_PP1.h"
#include "admin/CDlg_Blind_Score_PP2.h"
#include "admin/CDlg_Blind_Score_PP3.h"
#include "league/CBlindScore.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class League;

// "Blind Scores" (template 168): the blind rules of the four categories, the incremental deduction and
// the limits on blind games, on working copies. The opener copies the league's settings in (CopyFrom)
// and, after OK only, back (CopyTo); Cancel leaves the league untouched.
class CDlg_Blind_Score : public Dialog {
public:
    static constexpr int kTemplateId = 168;

    CDlg_Blind_Score();

    // Working copies of every blind setting of the league, and the incremental mode as two switches.
    void CopyFrom(const League& league);
    // The incremental mode becomes 0 when not enabled, else 2 by team or 1 by player.
    void CopyTo(League& league) const;

    League* m_League = nullptr;
    BOOL m_HandicapLeague = FALSE;  // in only: the handicap labels show
    std::array<CBlindScore, 4> m_BlindScores;
    int m_BlindGamesBeforeIncrements = 0;
    int m_BlindGamesPerStep = 0;
    int m_MaxPinDeduction = 0;
    int m_PinDeductionPerStep = 0;
    BOOL m_IncrementalEnabled = FALSE;
    BOOL m_IncrementByTeam = FALSE;
    int m_MaxBlindGamesPerPlayer = 0;
    int m_MaxBlindScore = 0;
    BOOL m_IncludeBlindPinfall = FALSE;
    BOOL m_CountSequentialOnly = FALSE;

    // The mode as the league stored it: one that is none of 0, 1 and 2 stays until a switch is changed.
    BYTE m_StoredIncrementalMode = 0;

    PropertySheet m_Sheet;
    CDlg_Blind_Score_PP1 m_Page1;
    CDlg_Blind_Score_PP2 m_Page2;
    CDlg_Blind_Score_PP3 m_Page3;

protected:
    void OnInitDialog() override;
    // What the page on show holds reaches the working copies before the opener copies them back.
    void OnOK() override;
};
