#pragma once

#include "platform/Types.h"

// What the previous-round high-score table asks of the recent-score collectors for one of its columns.
struct RecentScoresQuery {
    // The column's basis: bit 0 adds the handicap, bit 1 takes the average away.
    static constexpr BYTE kWithHcp = 0x01;
    static constexpr BYTE kOverAverage = 0x02;

    int m_Lines = 0;        // output lines to fill
    BOOL m_Series = FALSE;  // series, else single games
    BYTE m_Basis = 0;
    BYTE m_Group = 0;  // 0 Male, 1 Female, 2 Junior, 3 all three
};
