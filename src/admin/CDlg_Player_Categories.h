#pragma once

#include <array>

#include "platform/Dialog.h"

class League;

// "Player Categories" (template 253): sets every player's average category A, B or C from two starting
// averages, or removes them, and counts the players of each. The buttons write the players at once; the
// opener takes the two starts and the choice of average back whatever closes the dialog.
class CDlg_Player_Categories : public Dialog {
public:
    static constexpr int kTemplateId = 253;
    static constexpr int kIdStartA = 1809;
    static constexpr int kIdStartB = 1810;
    static constexpr int kIdUseEntering = 1820;
    static constexpr int kIdUseCurrent = 1128;
    static constexpr int kIdRemove = 1811;
    static constexpr int kIdSet = 1812;
    // Counts of A, B, C and of players without a category.
    static constexpr std::array<int, 4> kIdCount{1816, 1817, 1818, 1822};

    CDlg_Player_Categories();

    League* m_League = nullptr;
    int m_StartCategoryA = 0;
    int m_StartCategoryB = 0;
    BOOL m_UseEnteringAverage = TRUE;
    BOOL m_UseCurrentAverage = FALSE;
    // Whether a button wrote the players' categories.
    BOOL m_CategoriesWritten = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void ShowCounts();
    void RemoveCategories();
    void SetCategories();

    // The start typed last: where "Category 'B' is higher than Category 'A'" sends the person to put it
    // right. Before either is typed, the start the message names.
    int m_LastTypedStart = kIdStartB;
};
