#include "app/ViewCommandGroups.h"

#include <vector>

#include "app/StandingsCommands.h"

// One line per group; a new menu's handlers join here.
std::span<const ViewCommandGroup> ViewCommandGroups() {
    static const std::vector<ViewCommandGroup> groups = {
        {StandingsCommand, StandingsUpdate},
    };
    return groups;
}
