#pragma once

#include <cstddef>
#include <vector>

// The tables of up to four columns side by side, the high-score tables and the Hi Awards table: where
// their columns stand on a line, and how the shown columns share out into blocks of fewer across, one
// block below the other, where their names cannot keep their told-apart form all side by side.

// Every column is this wide on the page, at 100 %.
constexpr int kSideBySideWidth = 2232;
// The least room kept between one column's texts and the next column's, at 100 %.
constexpr int kSideBySideGap = 144;

// The room kept between one column's texts and the next column's where the widest blank of the table's fonts
// is `blank`: the least room, or that blank where it is wider, so that at a large size a name and the next
// column's figure read apart.
int SideBySideGap(int blank);

// A block's columns, by their index in the table, in column order.
using BlockColumns = std::vector<std::size_t>;

// The left edges of `count` columns standing side by side on one line: one about the centre line, two
// about the centres of the halves, three a gap apart about the centre line, four from margin to margin.
std::vector<int> SideBySideLefts(std::size_t count);

// The shown columns in blocks of `across`, in column order.
std::vector<BlockColumns> ColumnBlocks(const BlockColumns& shown, int across);

// How many across a table of `shown` columns may print, the most first, in blocks as even as the columns
// allow (four print two and two, three two and one), down to one a line, its most giving way, last.
std::vector<int> FewerAcross(int shown);

// The left edges of the columns of a table of `shown` columns that prints `across` of them a line: where
// all of them stand on one line, their places side by side; where they print in blocks of fewer, each block
// from the left margin, its columns sharing the line alike, so that a block carried over to a page of its
// own starts where the table's first block does and its names have the whole line.
std::vector<int> BlockLefts(int across, int shown);
