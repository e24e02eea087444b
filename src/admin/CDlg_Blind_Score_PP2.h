#pragma once

#include "admin/WorkingCopyPage.h"

// "Incremental Blind Scores": a growing deduction for bowlers (or teams) often blind.
class CDlg_Blind_Score_PP2 : public WorkingCopyPage {
public:
    static constexpr int kIdEnable = 1021;
    static constexpr int kIdTeam = 1022;
    static constexpr int kIdPlayer = 1023;
    static constexpr int kIdGamesBeforeIncrements = 1002;
    static constexpr int kIdGamesPerStep = 1003;
    static constexpr int kIdDeductionPerStep = 1004;
    static constexpr int kIdMaxDeduction = 1005;

    CDlg_Blind_Score_PP2();

    // The dialog's working copies.
    BOOL* m_IncrementalEnabled = nullptr;
    BOOL* m_IncrementByTeam = nullptr;
    int* m_BlindGamesBeforeIncrements = nullptr;
    int* m_BlindGamesPerStep = nullptr;
    int* m_PinDeductionPerStep = nullptr;
    int* m_MaxPinDeduction = nullptr;

protected:
    void OnInitDialog() override;

private:
    void Enable();
    // "Team" and "Player" always show opposite ticks.
    void SetByTeam(bool byTeam);
};
