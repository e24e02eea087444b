#pragma once

#include <array>
#include <optional>

// What one standings pass works out once for all its matches. The pass creates it and hands it to the
// steps that use it; it ends with the pass. A match taken on its own has none and works everything out.
class StandingsPass {
public:
    // The most points a match can give in each competition ([0] handicap, [1] scratch), in its units, as
    // the pass's first match worked them out: the settings they come from stay as they are in a pass.
    std::optional<std::array<int, 2>> matchMaxima;
};
