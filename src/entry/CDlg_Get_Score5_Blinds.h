#pragma once

#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

class CFixture;

// The blind games of one side (template 225, caption "Dialog"): a grid of boxes, one row per position
// and one column per game, over the side's Blind bits. The fixture changes only on OK, which writes the
// side's five slot flag words back whole with every other bit as it was read.
class CDlg_Get_Score5_Blinds : public Dialog {
public:
    static constexpr int kTemplateId = 225;
    static constexpr int kRows = 5;
    static constexpr int kGames = 4;
    static constexpr int kIdTeam = 1214;
    static constexpr std::array<int, kRows> kIdName{1640, 1641, 1642, 1643, 1644};
    static constexpr std::array<std::array<int, kGames>, kRows> kIdBox{{{1635, 1646, 1651, 1656},
                                                                        {1636, 1647, 1652, 1657},
                                                                        {1637, 1648, 1653, 1658},
                                                                        {1638, 1649, 1654, 1659},
                                                                        {1639, 1650, 1655, 1660}}};

    CDlg_Get_Score5_Blinds();

    CFixture* m_pFixture = nullptr;
    int m_GamesPerMatch = kGames;
    BOOL m_SideA = TRUE;
    std::array<DWORD, kRows> m_SlotFlags{};
    std::array<std::array<BOOL, kGames>, kRows> m_Blind{};

    void OnBlindCheck(int row, int game);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& BlindsTemplate();
    int Side() const;
};
