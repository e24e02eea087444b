#pragma once

// What a draw pass tells an item about the page it draws: the page being drawn (1-based) and the
// last page of the display.
struct PrintInfo {
    int m_CurPage = 1;
    int m_MaxPage = 1;
};
