#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "league/CAwardRestrictions.h"
#include "platform/PropertyPage.h"

// "Individual Award Rules": the share of games a bowler must have bowled to qualify for each
// individual award, and the multiple-prize rules of the high game and series prizes.
class CDlg_Misc_Setup_PP2 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kAwards = 5;
    static constexpr std::array<int, kAwards> kIdMinPct{1002, 1003, 1004, 1007, 1005};
    static constexpr int kIdRulesDisabled = 1021;
    // By CAwardRestrictions::m_Options index: team rule and priorities, then the player's.
    static constexpr std::array<int, CAwardRestrictions::kOptionCount> kIdOptions{1029, 1031, 1033, 1030, 1032, 1034};
    static constexpr int kMaxPct = 100;

    CDlg_Misc_Setup_PP2();

    std::array<int, kAwards> m_MinPct{};
    BOOL m_RulesDisabled = FALSE;
    std::array<int, CAwardRestrictions::kOptionCount> m_Options{};

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void RefreshEnabling() override;
};
