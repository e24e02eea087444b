#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// The score sheets share one arrangement of controls: side A's box above side B's, one row per bowler
// in each, the team rows and the match controls below the rows, the round line and the buttons under
// both boxes. A sheet of fewer bowlers drops rows from the bottom of each side and moves what stood
// below them up, so every sheet keeps the same control ids for what it has.
namespace ScoreSheet {

inline constexpr int kMaxRows = 5;
inline constexpr int kGames = 4;
inline constexpr int kSides = 2;

// The ids of one side's controls.
struct SideIds {
    int box;                              // captioned with the team's name
    int headingHcp;                       // "Hcp"
    std::array<int, kGames> headingGame;  // "G1" .. "G4"
    int headingSeries;
    std::array<int, kMaxRows> combo;
    std::array<std::array<int, kGames>, kMaxRows> cell;  // [row][game]
    std::array<int, kMaxRows> handicap;
    std::array<int, kMaxRows> series;
    std::array<int, kMaxRows> handicapSeries;
    int defaultedLabel;
    std::array<int, kGames> defaulted;
    int totalsScrLabel;
    std::array<int, kGames> totalsScr;
    int totalsScrSeries;
    int handicapLabel;
    std::array<int, kGames> handicapRow;
    int handicapRowSeries;
    int totalsHcpLabel;
    std::array<int, kGames> totalsHcp;
    int totalsHcpSeries;
    int pointsBox;
    int scrLabel;
    int scrPoints;
    int hcpLabel;
    int hcpPoints;
    int subs;
    int blinds;
    int changeDate;
    int exclude;
    int played;
    int dateLine;
};

inline constexpr SideIds kSideA{1559,
                                1468,
                                {1469, 1484, 1485, 1504},
                                1505,
                                {1440, 1445, 1450, 1455, 1460},
                                {{{1441, 1442, 1443, 1444},
                                  {1446, 1447, 1448, 1449},
                                  {1451, 1452, 1453, 1454},
                                  {1456, 1457, 1458, 1459},
                                  {1461, 1462, 1463, 1464}}},
                                {1465, 1470, 1471, 1472, 1473},
                                {1474, 1476, 1478, 1480, 1482},
                                {1475, 1477, 1479, 1481, 1483},
                                1509,
                                {1466, 1501, 1502, 1503},
                                1510,
                                {1486, 1487, 1488, 1489},
                                1498,
                                1511,
                                {1490, 1491, 1492, 1493},
                                1499,
                                1512,
                                {1494, 1495, 1496, 1497},
                                1500,
                                1565,
                                1513,
                                1521,
                                1514,
                                1522,
                                1515,
                                1520,
                                1506,
                                1507,
                                1508,
                                1591};

inline constexpr SideIds kSideB{1598,
                                1592,
                                {1593, 1594, 1595, 1596},
                                1597,
                                {1516, 1527, 1535, 1543, 1551},
                                {{{1517, 1518, 1519, 1523},
                                  {1528, 1529, 1530, 1531},
                                  {1536, 1537, 1538, 1539},
                                  {1544, 1545, 1546, 1547},
                                  {1552, 1553, 1554, 1555}}},
                                {1524, 1532, 1540, 1548, 1556},
                                {1525, 1533, 1541, 1549, 1557},
                                {1526, 1534, 1542, 1550, 1558},
                                1599,
                                {1572, 1574, 1575, 1576},
                                1600,
                                {1569, 1577, 1578, 1579},
                                1588,
                                1601,
                                {1570, 1580, 1581, 1582},
                                1589,
                                1602,
                                {1571, 1583, 1584, 1585},
                                1590,
                                1566,
                                1603,
                                1605,
                                1604,
                                1606,
                                1567,
                                1568,
                                1573,
                                1586,
                                1587,
                                1607};

inline constexpr std::array<const SideIds*, kSides> kSideIds{&kSideA, &kSideB};

// The ids of side 0 (A) or 1 (B).
inline const SideIds& IdsOf(int side) {
    return *kSideIds[side];
}

inline constexpr int kIdAutoTab = 1560;
inline constexpr int kIdRoundLine = 1561;
inline constexpr int kIdAwards = 1562;
inline constexpr int kIdNewPlayer = 1563;
inline constexpr int kIdPoints = 1564;
inline constexpr int kIdRandom = 1608;

// The template of the sheet of `rows` bowlers a side (1 to 5): 233, 232, 231, 230 and 221.
const DialogTemplate& Template(int rows);
int TemplateId(int rows);

}  // namespace ScoreSheet
