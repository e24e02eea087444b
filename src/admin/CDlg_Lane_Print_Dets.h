#pragma once

#include "platform/Dialog.h"

struct LeagueSettings;

// "Select Rounds" (template 206): the rounds, the two omit switches and the fonts of the fixture lists
// by round or by team. The font buttons change the league's default report fonts at once.
class CDlg_Lane_Print_Dets : public Dialog {
public:
    static constexpr int kTemplateId = 206;
    static constexpr int kIdFirstRound = 1002;
    static constexpr int kIdLastRound = 1003;
    static constexpr int kIdOmitLanes = 1386;
    static constexpr int kIdOmitTime = 1387;
    static constexpr int kIdTitleFont = 1391;
    static constexpr int kIdDetailFont = 1392;
    static constexpr int kIdHeaderFont = 1393;
    static constexpr int kIdTitleFontText = 1390;
    static constexpr int kIdDetailFontText = 1394;
    static constexpr int kIdHeaderFontText = 1395;

    explicit CDlg_Lane_Print_Dets(LeagueSettings* league);

    LeagueSettings* m_League;
    BOOL m_ByTeam = FALSE;        // in: fixtures by team, else by round
    BOOL m_FontsChanged = FALSE;  // out
    unsigned m_FirstRound = 1;
    unsigned m_LastRound = 1;
    BOOL m_OmitLanes = FALSE;
    BOOL m_OmitTime = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& PrintTemplate();
    // The default font slots the buttons change: header, detail, title.
    int HeaderSlot() const;
    int DetailSlot() const;
    void ChooseFont(int slot);
    void ShowFonts();
};
