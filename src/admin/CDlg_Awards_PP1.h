#pragma once

#include <array>

#include "admin/AwardCategoryPage.h"

// "Automatic Awards": the award categories that a rule gives (a score range, pins or a percentage over
// average, pins over average below an average), edited one at a time on a working copy and committed
// with "Update"; and the minimum games for the average award, stored only by the sheet's OK.
class CDlg_Awards_PP1 : public AwardCategoryPage {
public:
    static constexpr int kTemplateId = 173;
    // The rule check boxes, in rule order (AwardRule 1 to 4).
    static constexpr int kIdRange = 1010;
    static constexpr int kIdOver = 1011;
    static constexpr int kIdPercent = 1012;
    static constexpr int kIdBelow = 1013;
    static constexpr int kIdRangeLow = 1020;
    static constexpr int kIdRangeHigh = 1021;
    static constexpr int kIdOverLow = 1022;
    static constexpr int kIdOverHigh = 1023;
    static constexpr int kIdPercentLow = 1024;
    static constexpr int kIdBelowLow = 1025;
    static constexpr int kIdBelowLimit = 1026;
    static constexpr int kIdGame = 1030;
    static constexpr int kIdSeries = 1031;
    static constexpr int kIdMinGames = 1040;
    static constexpr int kMaxMinGames = 99;

    CDlg_Awards_PP1();

    // Takes "Min games for Avg award." from its edit; false (the message shown) when it is refused.
    bool ReadMinGames();

    int m_MinGames = 0;

protected:
    void OnInitDialog() override;

private:
    void FillList();
    void EnableRule(bool enable);
    void ShowValues(const CAwards& category);
    void ShowCurrent() override;
    void BeginEditing();
    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnUpdate() override;
    void OnRuleClicked(BYTE rule);
    void OnSeriesClicked(BYTE series);
    void OnValueChanged(int id);
    // The working copy changed: its rule's values and name are shown again and "Update" opens.
    void Refresh();
};
