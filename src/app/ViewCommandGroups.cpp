/*
 * Holds the table through which the view reaches its command groups, each a pair of functions that
 * run a command and set its menu state. A group declines an id by returning false, so the search
 * can go on to the next.
 */
#include "app/ViewCommandGroups.h"

#include <vector>

#include "app/AccountsCommands.h"
#include "app/AwardsCommands.h"
#include "app/FixtureListCommands.h"
#include "app/JuniorCommands.h"
#include "app/LeagueDetailsCommands.h"
#include "app/LeagueSetupCommands.h"
#include "app/PlayerCommands.h"
#include "app/PointsAdjustCommands.h"
#include "app/ReportsCommands.h"
#include "app/ResultsDisplayCommands.h"
#include "app/ResultsEntryCommands.h"
#include "app/ScheduleChangeCommands.h"
#include "app/SheetDisplayCommands.h"
#include "app/StandingsCommands.h"
#include "app/TeamCommands.h"
#include "app/VenueCommands.h"

// One line per group; a new menu's handlers join here.
std::span<const ViewCommandGroup> ViewCommandGroups() {
    // Static because the returned span only points into the vector and does not keep it alive.
    // Both functions in a row must belong to the same group: a mixed pair has the right types and
    // would compile, but entries would then be enabled by the wrong group.
    static const std::vector<ViewCommandGroup> groups = {
        {LeagueSetupCommand, LeagueSetupUpdate},
        {StandingsCommand, StandingsUpdate},
        {LeagueDetailsCommand, LeagueDetailsUpdate},
        {ResultsEntryCommand, ResultsEntryUpdate},
        {ResultsDisplayCommand, ResultsDisplayUpdate},
        {FixtureListCommand, FixtureListUpdate},
        {ReportsCommand, ReportsUpdate},
        {PlayerCommand, PlayerUpdate},
        {TeamCommand, TeamUpdate},
        {PointsAdjustCommand, PointsAdjustUpdate},
        {SheetDisplayCommand, SheetDisplayUpdate},
        {AccountsCommand, AccountsUpdate},
        {VenueCommand, VenueUpdate},
        {JuniorCommand, JuniorUpdate},
        {AwardsCommand, AwardsUpdate},
        {ScheduleChangeCommand, ScheduleChangeUpdate},
    };
    return groups;
}
