#pragma once

#include "platform/Dialog.h"

class League;

// "Add Position Round" (template 180): where a position round goes and from which standings it is set.
// The round is taken from after the last round holding results to one past the season, so that no
// match already bowled is renumbered.
class CDlg_Add_Position_Week : public Dialog {
public:
    static constexpr int kTemplateId = 180;
    static constexpr int kIdRound = 1002;
    static constexpr int kIdScratch = 1021;
    static constexpr int kIdHandicap = 1022;

    CDlg_Add_Position_Week();

    League* m_League = nullptr;
    BOOL m_Scratch = FALSE;
    BOOL m_Handicap = FALSE;
    int m_Round = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& PositionTemplate();
};
