#pragma once

#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

class CFixture;
class League;

// "Exclude from Hi Game/Series" (template 227): the games of one side that must not count for high game
// and high series, one row per position and one column per game, over the side's ExcludeFromHighs bits.
// The caller sets m_League, m_pFixture and m_SideA; OK writes the bits of all five positions and four games
// from the boxes, every other bit as it was. Nothing is worked out again afterwards.
class CDlg_Exclusions : public Dialog {
public:
    static constexpr int kTemplateId = 227;
    static constexpr int kRows = 5;
    static constexpr int kGames = 4;
    static constexpr int kIdTeam = 1214;
    static constexpr int kIdAverageHeading = 1666;
    static constexpr std::array<int, kGames> kIdGameHeading{1631, 1632, 1633, 1634};
    static constexpr std::array<int, kRows> kIdAverage{1648, 1649, 1650, 1651, 1652};
    static constexpr std::array<int, kRows> kIdName{1654, 1655, 1656, 1657, 1658};
    static constexpr std::array<std::array<int, kGames>, kRows> kIdBox{{{1635, 1640, 1645, 1661},
                                                                        {1636, 1641, 1646, 1662},
                                                                        {1637, 1642, 1647, 1663},
                                                                        {1638, 1643, 1659, 1664},
                                                                        {1639, 1644, 1660, 1665}}};
    static constexpr int kIdTotal = 1653;
    static constexpr int kIdTotalLabel = 1676;

    CDlg_Exclusions();

    League* m_League = nullptr;
    CFixture* m_pFixture = nullptr;
    BOOL m_SideA = TRUE;
    std::array<std::array<BOOL, kGames>, kRows> m_Exclude{};  // [row][game]

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& ExclusionsTemplate();
    int Side() const;
    // Rows past the league's players per team and games past its games per match take no tick.
    void DisableExtraCells();
};
