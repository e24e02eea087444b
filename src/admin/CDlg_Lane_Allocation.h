#pragma once

#include "platform/Dialog.h"

class League;

// "Lane Allocation Setup" (template 254): the league's lane settings, edited on copies the caller
// stores back after OK. Custom Lanes and Set Squad Times open their own dialogs, which write the league
// on their OK.
class CDlg_Lane_Allocation : public Dialog {
public:
    static constexpr int kTemplateId = 254;
    static constexpr int kIdSplitSessions = 1827;
    static constexpr int kIdStartLane = 1828;
    static constexpr int kIdLastLane = 1829;
    static constexpr int kIdSquadTimes = 1830;
    static constexpr int kIdSplitGroup = 1831;
    static constexpr int kIdSplitLanes = 1832;
    static constexpr int kIdSplitStart = 1835;
    static constexpr int kIdLanesBeforeSplit = 1836;
    static constexpr int kIdCustomLanes = 1837;
    static constexpr int kIdUseCustomLanes = 1838;
    static constexpr int kMaxLane = 255;

    CDlg_Lane_Allocation();

    League* m_League = nullptr;
    unsigned m_StartLane = 1;
    unsigned m_LastLane = 0;
    BOOL m_SplitSessions = FALSE;
    BOOL m_SplitLanes = FALSE;
    unsigned m_SplitStart = 0;
    unsigned m_LanesBeforeSplit = 0;
    BOOL m_UseCustomLanes = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& AllocationTemplate();
    // An even lane typed is raised to the odd lane above it.
    void MakeOdd(int id);
    void OnSplitSessions();
    // A last lane typed writes the start and last lane to the league there and then.
    void OnLastLaneKillFocus();
    // Split lanes and custom lanes each untick the other two options.
    void OnExclusive(int clicked);
    void OnCustomLanes();
    void OnSquadTimes();
    // The start and last lane typed, each 0 when not a number.
    int TypedLane(int id);
    // Sessions split into squads need lanes to wrap: a last lane above the start lane.
    bool CanSplitSessions();
    int Squads();
};
