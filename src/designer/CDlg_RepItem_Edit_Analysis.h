#pragma once

#include <array>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"
#include "reports/stats/CRepItem_Analysis1.h"

class ShownLeague;

// "Analysis by round." (template 151): the round range, the league basis, the general statistics and
// ten rows of the round analysis. Works on the item itself: the league basis and the fonts change at
// once, the rest on OK; the item's Edit keeps the backup.
class CDlg_RepItem_Edit_Analysis : public Dialog {
public:
    static constexpr int kTemplateId = 151;
    static constexpr int kIdCurrentRoundOnly = 1128;
    static constexpr int kIdCurrentRoundOnlyLabel = 1151;
    static constexpr int kIdAllRounds = 1129;
    static constexpr int kIdAllRoundsLabel = 1152;
    static constexpr int kIdFromLabel = 1057;
    static constexpr int kIdFrom = 1126;
    static constexpr int kIdToLabel = 1058;
    static constexpr int kIdTo = 1127;
    static constexpr int kIdLeagueBasis = 1125;
    static constexpr int kIdGeneralStats = 1150;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1083;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1084;
    static constexpr std::size_t kRows = CRepItem_Analysis1::kRowCount;

    // The controls of one row, left to right.
    struct RowIds {
        int check, game, bowlers, category, basis, measure, low, high;
    };
    static const std::array<RowIds, kRows>& Rows();

    explicit CDlg_RepItem_Edit_Analysis(CRepItem_Analysis1& item);

    CRepItem_Analysis1* m_pItem;
    ShownLeague* m_Shown;

    // Applies the enabling of one row to its controls.
    void EnableAnalysisRow(std::size_t row);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& AnalysisTemplate();
    int CurrentRound() const;
    void OnCurrentRoundOnly();
    void OnAllRounds();
    void OnLeagueBasis();
    void EnableRange();

    BOOL m_CurrentRoundOnly = FALSE;
    BOOL m_AllRoundsToCurrent = FALSE;
    BOOL m_IncludeGeneralStats = FALSE;
    unsigned m_FromRound = 0;
    unsigned m_ToRound = 0;
    std::array<BOOL, kRows> m_RowEnabled{};
    std::array<unsigned, kRows> m_RowLow{};
    std::array<unsigned, kRows> m_RowHigh{};
    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
