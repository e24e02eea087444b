#pragma once

#include "platform/Dialog.h"

class CFixture;
class LeagueRecords;

// "Change Lanes" (template 215): the lanes of one match while its recap sheet is made, or the match left
// out as cancelled or postponed. The caller sets m_pFixture and m_FirstLane; after the dialog it reads
// m_FirstLane and m_Cancelled.
class CDlg_Lane_Override : public Dialog {
public:
    static constexpr int kTemplateId = 215;
    static constexpr int kIdRound = 1188;
    static constexpr int kIdTeamA = 1189;
    static constexpr int kIdTeamB = 1190;
    static constexpr int kIdLanes = 1386;
    static constexpr int kIdDown = 1432;
    static constexpr int kIdUp = 1433;
    static constexpr int kIdCancelled = 1021;
    static constexpr int kLowestLane = 1;
    static constexpr int kHighestLane = 255;

    CDlg_Lane_Override(LeagueRecords* league, CFixture* fixture);

    LeagueRecords* m_League;
    CFixture* m_pFixture;
    int m_FirstLane = 1;
    BOOL m_Cancelled = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& OverrideTemplate();
    void Step(int by);
    void ShowLanes();
};
