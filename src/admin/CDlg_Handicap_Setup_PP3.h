#pragma once

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Miscellaneous" of the handicap sheet: entering averages, how often handicaps are recalculated, and
// when a bowler's own average and handicap start to count.
class CDlg_Handicap_Setup_PP3 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdGamesWithEnteringAverage = 1002;
    static constexpr int kIdCutoffRound = 1003;
    static constexpr int kIdRecalcFrequency = 1004;
    static constexpr int kIdSeriesToEstablish = 1005;
    static constexpr int kIdScratchGames = 1006;
    static constexpr int kIdNegativeImprovements = 1021;
    static constexpr int kMinRecalcFrequency = 1;
    static constexpr int kMaxRecalcFrequency = 99;

    CDlg_Handicap_Setup_PP3();

    int m_GamesWithEnteringAverage = 0;
    int m_CutoffRound = 0;
    int m_RecalcFrequency = 1;
    int m_SeriesToEstablish = 0;
    int m_ScratchGames = 0;
    BOOL m_NegativeImprovements = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
