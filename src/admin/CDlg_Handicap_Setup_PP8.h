#pragma once

#include "admin/LiveEditing.h"
#include "admin/RecordEditSession.h"
#include "league/CBonusPts.h"
#include "platform/PropertyPage.h"

// "Bonus Points": the league's bonus point rules, edited one at a time on a working copy and committed
// with "UPDATE", and three settings written at once: whether equalling an over-average margin earns its
// points, and the points for the high team game of a match in each competition.
class CDlg_Handicap_Setup_PP8 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdRules = 1001;
    static constexpr int kIdAdd = 1015;
    static constexpr int kIdEdit = 1016;
    static constexpr int kIdDelete = 1017;
    static constexpr int kIdUpdate = 1018;
    static constexpr int kIdEqualGains = 1021;
    static constexpr int kIdHiHcpOn = 1022;
    static constexpr int kIdHiHcpPoints = 1002;
    static constexpr int kIdHiScrOn = 1023;
    static constexpr int kIdHiScrPoints = 1003;
    static constexpr int kIdDescription = 1040;
    static constexpr int kIdKind = 1029;
    static constexpr int kIdPoints = 1030;
    static constexpr int kIdLowHeading = 1041;
    static constexpr int kIdHighHeading = 1042;
    static constexpr int kIdFrom = 1004;
    static constexpr int kIdTo = 1005;
    static constexpr int kIdGame = 1024;
    static constexpr int kIdSeries = 1025;
    static constexpr int kIdSolo = 1026;
    static constexpr int kIdTeam = 1027;

    // Rule kinds of the kind list.
    static constexpr int kWithinRange = 0;
    static constexpr int kOverAverage = 1;
    static constexpr int kEqualAverage = 2;
    static constexpr int kAllPoints = 3;

    CDlg_Handicap_Setup_PP8();

    // A rule edit still to be committed is settled as the sheet closes: "Save Changes?". False where the
    // rule was refused (its message shown, its field focused): the sheet stays open for it to be put right.
    bool SettlePendingEdit();

    BOOL m_EqualGains = FALSE;
    BOOL m_HiHcpOn = FALSE;
    int m_HiHcpPoints = 0;  // whole points
    BOOL m_HiScrOn = FALSE;
    int m_HiScrPoints = 0;
    int m_From = 0;
    int m_To = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // FillRuleList, ShowRule, EndRuleEdit and BeginRuleEdit.
    void FillRuleList();
    void ShowRule();
    void EndRuleEdit();
    void BeginRuleEdit();
    bool Settle();
    // A range rule whose low end is above its high end is refused, with its message; true when it was.
    bool RefusesRange();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUpdate();
    void OnSelect();
    void OnRuleDoubleClick();
    // A change of a control of the rule: applied to the rule being edited, which then holds a change.
    void ChangeRule(const std::function<void(CBonusPts&)>& change);
    // The three league settings: settled first; a settled edit swallows the change.
    void ChangeSetting(int id, const Write& write);
    void ShowSettings();

    RecordEditSession<CBonusPts> m_Session;
    int m_SelectionIndex = -1;
};
