#pragma once

#include <QString>
#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

class CFixture;
class ShownLeague;

// The points breakdown of one match (template 228, caption "Dialog"): for each side, per position, for
// the team, in total and in bonus, game by game and for the series, in the scratch or the handicap
// competition, with the bonus points in place of the position and team points on request. It shows
// what the last points calculation left in the match and changes nothing.
class CDlg_Display_Points : public Dialog {
public:
    static constexpr int kTemplateId = 228;
    static constexpr int kColumns = 5;  // games 1 to 4 and the series
    static constexpr int kPositions = 5;
    // Rows of a side's grid: positions 1 to 5, then these.
    static constexpr int kRowTeam = 5;
    static constexpr int kRowTotal = 6;
    static constexpr int kRowBonus = 7;
    static constexpr int kRows = 8;
    using Grid = std::array<std::array<int, kColumns>, kRows>;  // [row][column]
    static constexpr std::array<Grid, 2> kIdCell{{
        {{{1667, 1679, 1687, 1695, 1703},
          {1668, 1680, 1688, 1696, 1704},
          {1669, 1681, 1689, 1697, 1705},
          {1670, 1682, 1690, 1698, 1706},
          {1672, 1684, 1692, 1700, 1708},
          {1671, 1683, 1691, 1699, 1707},
          {1673, 1685, 1693, 1701, 1709},
          {1674, 1686, 1694, 1702, 1710}}},
        {{{1711, 1719, 1727, 1735, 1743},
          {1712, 1720, 1728, 1736, 1744},
          {1713, 1721, 1729, 1737, 1745},
          {1714, 1722, 1730, 1738, 1746},
          {1715, 1723, 1731, 1739, 1747},
          {1716, 1724, 1732, 1740, 1748},
          {1717, 1725, 1733, 1741, 1749},
          {1718, 1726, 1734, 1742, 1750}}},
    }};
    static constexpr std::array<std::array<int, kColumns>, 2> kIdHeading{
        {{1675, 1676, 1677, 1678, 1756}, {1751, 1752, 1753, 1754, 1755}}};
    static constexpr std::array<int, kRows> kIdRowLabel{1757, 1758, 1759, 1760, 1761, 1762, 1763, 1764};
    static constexpr std::array<int, 2> kIdTeamName{1189, 1190};
    static constexpr std::array<int, 2> kIdMatchPoints{1565, 1566};
    static constexpr int kIdHandicap = 1765;
    static constexpr int kIdScratch = 1766;
    static constexpr int kIdBonusPoints = 1767;
    // m_Cells: each side's rows in grid order, column by column, then its match points.
    static constexpr int kCellsPerSide = kRows * kColumns + 1;

    CDlg_Display_Points();

    CFixture* m_pFixture = nullptr;
    ShownLeague* m_Shown = nullptr;
    BOOL m_ShowHandicap = FALSE;
    BOOL m_ShowBonus = FALSE;
    BOOL m_ShowScratch = FALSE;
    std::array<QString, 2 * kCellsPerSide> m_Cells;

    // Every text of both grids for the competition and view chosen, then shown.
    void FillCells();
    void OnHandicap();
    void OnScratch();
    void OnBonusPoints();

    static int CellIndex(int side, int row, int column) { return side * kCellsPerSide + row * kColumns + column; }
    static int MatchPointsIndex(int side) { return side * kCellsPerSide + kRows * kColumns; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& DisplayPointsTemplate();
    int Positions() const;
    int Games() const;
    void ChooseCompetition();
};
