#include "app/ViewCommandGroups.h"

#include <vector>

#include "app/ResultsEntryCommands.h"

// One line per group; a new menu's handlers join here.
std::span<const ViewCommandGroup> ViewCommandGroups() {
    static const std::vector<ViewCommandGroup> groups = {
        {ResultsEntryCommand, ResultsEntryUpdate},
    };
    return groups;
}
