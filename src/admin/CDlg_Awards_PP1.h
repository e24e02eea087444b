#pragma once

#include <array>

#include "admin/RecordEditSession.h"
#include "league/CAwards.h"
#include "platform/PropertyPage.h"

class League;

// "Automatic Awards": the award categories that a rule gives (a score range, pins or a percentage over
// average, pins over average below an average), edited one at a time on a working copy and committed
// with "Update"; and the minimum games for the average award, stored only by the sheet's OK.
class CDlg_Awards_PP1 : public PropertyPage {
public:
    static constexpr int kTemplateId = 173;
    static constexpr int kIdList = 1001;
    static constexpr int kIdAdd = 1002;
    static constexpr int kIdEdit = 1003;
    static constexpr int kIdDelete = 1004;
    static constexpr int kIdUpdate = 1005;
    static constexpr int kIdName = 1006;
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

    // Before another action and as the sheet closes: a category not committed asks "Save Changes?".
    // Returns false when Yes committed it (the action is then not carried out).
    bool Settle();
    // Takes "Min games for Avg award." from its edit; false (the message shown) when it is refused.
    bool ReadMinGames();

    League* m_League = nullptr;
    int m_MinGames = 0;

protected:
    void OnInitDialog() override;
    bool OnKillActive() override;

private:
    void FillList();
    void ShowCurrent();
    void BeginEditing();
    void EnableRule(bool enable);
    void OnSelect();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUpdate();
    void OnRuleClicked(BYTE rule);
    void OnSeriesClicked(BYTE series);
    void OnValueChanged(int id);
    // The working copy changed: its rule's values and name are shown again and "Update" opens.
    void Refresh();
    void ShowValues(const CAwards& category);

    RecordEditSession<CAwards> m_Session;
    int m_SelectionIndex = 0;
};
