/*
 * Declares a page that holds a copy of four league settings while it is shown; the copy is loaded
 * in OnInitDialog, and the kIdEnable tick decides whether the controls of the other three can be
 * used.
 */
#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Rolling Average": averages over a bowler's last games only.
class CDlg_Handicap_Setup_PP5 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdEnable = 1021;
    static constexpr int kIdGames = 1002;
    static constexpr int kIdGamesLabel = 1003;
    static constexpr int kIdFullAverageForHi = 1022;
    static constexpr int kIdPlayingAvgForImproved = 1023;

    CDlg_Handicap_Setup_PP5();

    BOOL m_Enable = FALSE;
    int m_Games = 0;
    BOOL m_FullAverageForHi = FALSE;
    BOOL m_PlayingAvgForImproved = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void RefreshEnabling() override;
};
