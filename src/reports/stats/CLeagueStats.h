#pragma once

#include <QString>
#include <array>

#include "reports/stats/CRepItem_Analysis1.h"

class CFixture;
class CPlayer;
class ShownLeague;

// The figures of a round analysis: one walk over the fixtures of the item's round range that counts the
// league's games and offers every game and series to the item's rows. Made for one drawing or one HTML
// page and dropped after it.
class CLeagueStats {
public:
    static constexpr int kRows = static_cast<int>(CRepItem_Analysis1::kRowCount);

    // Gathers the range's figures of the league (none without one) and formats every row.
    CLeagueStats(const ShownLeague* league, const CRepItem_Analysis1& item);

    // Offer one game or one position's series to row r; it counts when the bowler and the value pass the
    // row's tests.
    void AddGame(const CPlayer* player, int value, int row);
    void AddSeries(const CPlayer* player, int value, int row);
    // The row's value as it is shown; empty for a disabled row.
    void FormatRow(int row);
    // What the row counts, in words: "Average Scratch Games.", "Percentage Male Scratch Games 200 - 300."
    QString GetRowCaption(int row) const;

    int m_ScratchPins = 0;
    int m_HandicapPins = 0;
    int m_CompositeGames = 0;  // non-qualifying games
    int m_GamesBowled = 0;
    int m_BlindGames = 0;
    int m_SeriesCount = 0;  // positions whose every game was bowled and qualified
    int m_DefaultedGames = 0;
    std::array<QString, kRows> m_RowText{};
    std::array<int, kRows> m_RowCount{};
    std::array<int, kRows> m_RowSum{};
    int m_FromRound = 0;
    int m_ToRound = 0;

private:
    void AddSide(const CFixture& fixture, int side);
    // The row tests both offers share: enabled, the bowler's category and sex, and the score band.
    bool RowTakes(const CPlayer* player, int value, int row) const;
    void Count(int value, int row);

    const ShownLeague* m_Shown;
    const CRepItem_Analysis1& m_Item;
};
