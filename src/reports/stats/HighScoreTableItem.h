#pragma once

#include <array>
#include <cstddef>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// What the individual, team and previous-round high-score tables have in common: up to four columns
// side by side, each with its own settings, one number of rows for all, a heading and a detail font,
// and one record layout.
class HighScoreTableItem : public CRepItem {
public:
    static constexpr std::size_t kColumnCount = 4;
    static constexpr BYTE kDefaultNumberToList = 3;
    using ColumnBytes = std::array<BYTE, kColumnCount>;

    BYTE m_NumberToList = kDefaultNumberToList;  // rows per column
    BYTE m_ActiveColumns = 0;                    // shown columns; measuring counts them again
    ColumnBytes m_ColUnused{};                   // non-zero: the column is not shown
    ColumnBytes m_ColBasis{};                    // ScoreBasis
    ColumnBytes m_ColStat{};
    ColumnBytes m_ColSex{};       // SexFilter
    ColumnBytes m_ColCategory{};  // 0 every bowler, 1 to 3 average category A to C
    CFontData m_HeaderFont;
    CFontData m_DetailFont;

protected:
    // maxNumberToList: the most rows the table's work tables hold; a record asking for more is bounded
    // to it when read.
    HighScoreTableItem(RepItemKind kind, int fontsSince, BYTE maxNumberToList)
        : CRepItem(kind), m_FontsSince(fontsSince), m_MaxNumberToList(maxNumberToList) {}

    // Kind, rows, shown count, five bytes a column, then (from the table's font version) the detail and
    // the header font. The previous-round table passes its team flags: its filter byte then carries the
    // sex filter in bits 0-3 and the team flag in bit 7.
    void SerializeTable(Archive& ar, std::array<BOOL, kColumnCount>* teamFlags = nullptr);
    // Kind, page and spare byte, every setting of the table and both fonts.
    void CopyTable(const HighScoreTableItem& other);
    void ApplyTableFonts(int headerSlot, int detailSlot);

private:
    int m_FontsSince;
    BYTE m_MaxNumberToList;
};
