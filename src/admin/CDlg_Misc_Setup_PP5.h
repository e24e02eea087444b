#pragma once

#include <vector>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Split Season": the rounds at which each split of the season starts (m_SplitStartRounds, ascending,
// ended by 0), and whether the bowlers' figures start again with each split.
class CDlg_Misc_Setup_PP5 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdEnable = 1021;
    static constexpr int kIdResetPlayerStats = 1022;
    static constexpr int kIdResetHighStats = 1023;
    static constexpr int kIdSplits = 1001;
    static constexpr int kIdDelete = 1015;
    static constexpr int kIdSplit = 1016;
    static constexpr int kIdLength = 1002;
    static constexpr int kIdSelectedText = 1381;
    static constexpr int kMaxSplits = 12;
    // A split of this many rounds or fewer is not split again.
    static constexpr int kMinRoundsToSplit = 3;

    CDlg_Misc_Setup_PP5();

    BOOL m_Enable = FALSE;
    BOOL m_ResetPlayerStats = FALSE;
    BOOL m_ResetHighStats = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The starts the list shows: the table up to its end, its 12th split, or its first entry that is not
    // after the one before it or lies past the season.
    std::vector<int> Starts() const;
    void StoreStarts(const std::vector<int>& starts);
    void ConvertOldForm();
    void FillList();
    void OnSelect();
    void OnSplit();
    void OnDelete();
    void Changed();
};
