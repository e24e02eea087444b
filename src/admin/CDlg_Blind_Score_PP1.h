#pragma once

#include <array>

#include "league/CBlindScore.h"
#include "platform/PropertyPage.h"

// "Blind Scores": how the score of an absent bowler is made up, one rule for everybody (the Combined
// row, when its box is ticked) or one per category. Edits the dialog's working copies of the rules.
class CDlg_Blind_Score_PP1 : public PropertyPage {
public:
    static constexpr int kRows = 4;  // Combined, Male, Female, Junior
    static constexpr int kIdAppliesToAll = 1021;
    static constexpr std::array<int, kRows> kIdMethod{1029, 1030, 1031, 1032};
    static constexpr std::array<int, kRows> kIdLabelA{1050, 1051, 1052, 1053};
    static constexpr std::array<int, kRows> kIdEditA{1002, 1004, 1006, 1008};
    static constexpr std::array<int, kRows> kIdLabelB{1060, 1061, 1062, 1063};
    static constexpr std::array<int, kRows> kIdEditB{1003, 1005, 1007, 1009};

    CDlg_Blind_Score_PP1();

    BOOL m_HandicapLeague = FALSE;
    std::array<CBlindScore*, kRows> m_BlindScores{};

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& PageTemplate();
    // ShowCategories.
    void ShowCategories();
    void OnMethodChanged(int row);
    void OnEditAChanged(int row);
    void OnEditBChanged(int row);
    // The value an edit shows, and the field it writes, for the row's method.
    static WORD& ValueA(CBlindScore& score);
    static WORD& ValueB(CBlindScore& score);
    static int MaxA(CBlindScore& score);
    static int MaxB(CBlindScore& score);
    // Reads a typed number of 0 to max into the field; a refused one leaves the field as it was.
    void TakeNumber(int id, WORD& field, int max);
};
