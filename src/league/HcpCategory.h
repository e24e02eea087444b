#pragma once

#include "league/PlayerStatus.h"
#include "platform/Types.h"

// The row of handicap settings, and the blind-score rule, that applies to a bowler. The league's
// combined row, when it is on, serves every bowler; otherwise his status picks the row.
namespace HcpCategory {
constexpr int Combined = 0;
constexpr int Male = 1;
constexpr int Female = 2;
constexpr int Junior = 3;
constexpr int Count = 4;

// The row of a bowler's own category: junior wins over female, and a bowler with neither bit is male.
constexpr int OfStatus(WORD status) {
    if (status & PlayerStatus::Junior) return Junior;
    if (status & PlayerStatus::Female) return Female;
    return Male;
}
}  // namespace HcpCategory
