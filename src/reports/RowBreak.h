#pragma once

#include <memory>
#include <optional>

#include "platform/Types.h"

// The rows of a table that one item draws where pages break the table: from `first` up to `end` (none: up
// to the last). The item that starts the table draws from its first row; each part a page break carries on
// draws from where the part before it ended.
struct RowRange {
    int first = 0;
    std::optional<int> end;
};

// Where a part of a table drawing rows [range.first, end) breaks to keep within `room` below its top
// (negative, as heights run): after the most rows whose part, `height(first, fits)` high, stands within it.
// None where every row fits, or not even the first does (the part keeps its first row with its heading, and
// moves to the next page whole).
template <typename Height>
std::optional<int> RowsThatFit(const RowRange& range, int end, int room, Height&& height) {
    int fits = end;
    while (fits > range.first && height(range.first, fits) < room) --fits;
    if (fits == end || fits == range.first) return std::nullopt;
    return fits;
}

// The part of a table a page break carries on from row `fits`: a copy of the item as a page break makes it,
// drawing the rest of the item's rows, which `rows` picks out of an item; the item itself now ends at `fits`.
template <typename Item, typename Rows>
std::unique_ptr<Item> CarryRowsOn(Item& item, int fits, Rows&& rows) {
    auto rest = std::make_unique<Item>();
    rest->CopyFrom(item);
    rest->CopyBase(item);
    rest->m_Generated = TRUE;
    RowRange& ending = rows(item);
    rows(*rest) = RowRange{fits, ending.end};
    ending.end = fits;
    return rest;
}

// The printed lines of a row a part draws, from the first up to the end, counted from the row's first line. A
// part that starts inside the row draws the name again on a line of its own above them, so that the lines carried
// on read as his.
struct LineWindow {
    int first = 0;
    int end = 0;
    bool Holds(int line) const { return line >= first && line < end; }
    bool NameAgain() const { return first > 0; }
    bool DrawsName() const { return Holds(0) || NameAgain(); }
    // The lines the part draws of the row, the name drawn again among them.
    int Drawn() const { return end - first + (NameAgain() ? 1 : 0); }
};
