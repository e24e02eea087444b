#pragma once

#include <type_traits>

// What a command, or a flow of the league or a dialog that runs without one, did to the league, said once
// at its end (document/LeagueChangeEnd.h). The closing step acts on it in one order: the modified mark,
// then the evaluation, then the screen, so no change can evaluate a league it has not yet marked or
// repaint figures it has not yet worked out. Displays that showed a removed record are forgotten by the removal itself
// (ObjectList::SetRemovalWatch), not here.
enum class LeagueChange : unsigned {
    // Nothing stored changed and no figure can differ: only the screen is drawn again.
    Nothing = 0,
    // Records or settings stored with the league changed: the league is marked modified.
    StoredData = 1u << 0,
    // Stored data changed and what the command ran marked the league itself (a live page, a score
    // sheet's runner, the schedule generator): it is not marked again here. The call says which.
    AlreadyMarked = 1u << 1,
    // Averages, handicaps, points or standings may differ: the league is evaluated again.
    Figures = 1u << 2,
    // The command showed a display anew (one it chose, or a report it made current): its first page is
    // shown, at the top. Without it, the display on the screen stays at its page and scroll position, and
    // one the command left in its place is shown anew all the same (CQuorvelView::Repaint).
    FirstPage = 1u << 3,
    // The screen is left as it is; what changed shows at the next repaint.
    KeepScreen = 1u << 4,
};

constexpr LeagueChange operator|(LeagueChange a, LeagueChange b) {
    using U = std::underlying_type_t<LeagueChange>;
    return static_cast<LeagueChange>(static_cast<U>(a) | static_cast<U>(b));
}

constexpr bool Has(LeagueChange set, LeagueChange flag) {
    using U = std::underlying_type_t<LeagueChange>;
    return (static_cast<U>(set) & static_cast<U>(flag)) != 0;
}
