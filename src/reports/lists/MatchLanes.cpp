/*
 * Finds the lanes a match plays on and the names printed with it. The lookups read the league's
 * one lane table, so BuildLanesForVenueOf has to run for the match's venue first. They also take
 * the count from ByeMatchesBefore, so that byes use up no lanes.
 */
#include "reports/lists/MatchLanes.h"

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "shown/ShownLeague.h"

namespace {

std::optional<int> LaneEntry(const ShownLeague& shown, const CFixture& fixture, int byesBefore, int sideOffset) {
    const int pair = fixture.m_MatchNumber - byesBefore;
    // Each pair takes two entries: match 5 after one bye is pair 4, at entries 6 and 7.
    const int index = 2 * pair - 2 + sideOffset;
    if (pair < 1 || index >= static_cast<int>(shown.m_LaneTable.size())) return std::nullopt;
    return shown.m_LaneTable[static_cast<std::size_t>(index)];
}

}  // namespace

int ByeMatchesBefore(const ShownLeague& shown, const CFixture& match) {
    int byes = 0;
    for (const CFixture* fixture : shown.m_Fixtures) {
        // Compared by address, so a copy of the match would count every bye of its round.
        if (fixture == &match) break;
        if (fixture->m_Round == match.m_Round && fixture->IsByeMatch()) ++byes;
    }
    return byes;
}

std::optional<int> FirstLaneOfMatch(const ShownLeague& shown, const CFixture& fixture, int byesBefore) {
    return LaneEntry(shown, fixture, byesBefore, 0);
}

std::optional<int> SecondLaneOfMatch(const ShownLeague& shown, const CFixture& fixture, int byesBefore) {
    return LaneEntry(shown, fixture, byesBefore, 1);
}

QString LaneText(std::optional<int> lane) {
    return lane ? QString::number(*lane) : QStringLiteral("?");
}

QString TeamName(const ShownLeague& shown, int number) {
    // Tested before the cast, which would turn -1 into 65535.
    const CTeam* team = number > 0 ? shown.FindTeam(static_cast<WORD>(number)) : nullptr;
    return team ? team->m_Name : QString();
}

void BuildLanesForVenueOf(ShownLeague& shown, const CFixture& fixture) {
    shown.BuildLaneTable(fixture.m_VenueId);
}

std::optional<QString> VenueNameOf(const ShownLeague& shown, const CFixture& fixture) {
    if (fixture.m_VenueId == 0) return std::nullopt;
    const CVenue* venue = shown.FindVenue(fixture.m_VenueId);
    if (!venue) return std::nullopt;
    return venue->m_Texts[0];
}
