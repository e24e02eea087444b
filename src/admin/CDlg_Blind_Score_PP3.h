#pragma once

#include "admin/WorkingCopyPage.h"

// "Miscellaneous" of the blind scores: which blind games count, and the limits on them.
class CDlg_Blind_Score_PP3 : public WorkingCopyPage {
public:
    static constexpr int kIdSequentialOnly = 1021;
    static constexpr int kIdIncludePinfall = 1022;
    static constexpr int kIdMaxGames = 1002;
    static constexpr int kIdMaxScore = 1003;

    CDlg_Blind_Score_PP3();

    // The dialog's working copies.
    BOOL* m_CountSequentialOnly = nullptr;
    BOOL* m_IncludeBlindPinfall = nullptr;
    int* m_MaxBlindGamesPerPlayer = nullptr;
    int* m_MaxBlindScore = nullptr;

protected:
    void OnInitDialog() override;
};
