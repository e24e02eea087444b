#include <algorithm>
#include <array>
#include <cstdint>

#include "league/CFixture.h"
#include "league/CVenue.h"
#include "league/Schedule.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kRoundSlots = 256;  // every round a fixture's byte can name
constexpr int kSecondsPerMinute = 60;

// Where a league's or a venue's lanes start, wrap and jump.
struct LaneSettings {
    int first = 1;
    int last = 0;  // last lane before the numbering wraps to the first; 0 = no wrapping
    bool split = false;
    int splitStart = 0;        // the lane the numbering continues at after the split
    int lanesBeforeSplit = 0;  // positions before the split
};

BYTE LaneAt(const LaneSettings& s, int position) {
    if (s.last != 0) {
        const int count = s.last - s.first + 1;
        // A last lane below the first leaves nothing to wrap over: the lanes run on.
        return static_cast<BYTE>(count > 0 ? s.first + position % count : s.first + position);
    }
    if (s.split && position >= s.lanesBeforeSplit)
        return static_cast<BYTE>(s.splitStart + position - s.lanesBeforeSplit);
    return static_cast<BYTE>(s.first + position);
}

}  // namespace

void ShownLeague::BuildLaneTable(int venueId) {
    if (m_CustomLanesOn) {
        m_LaneTable = m_CustomLanes;
        return;
    }
    LaneSettings settings{m_StartLane, m_LastLane, m_SplitLanesOn != 0, m_SplitLanes[0], m_SplitLanes[1]};
    // A venue id that names no venue of the league (a fixture left pointing at a deleted venue) falls
    // back on the league's own lanes. A venue's split applies as the league's does, so that the split
    // the venue details store has the effect they promise.
    const CVenue* venue = venueId > 0 && venueId <= 255 ? FindVenue(static_cast<BYTE>(venueId)) : nullptr;
    if (venue) {
        settings = LaneSettings{venue->m_Options[CVenue::kStartLane], venue->m_Options[CVenue::kLastLane],
                                venue->m_SplitLanes != 0, venue->m_Options[CVenue::kSplitStart],
                                venue->m_Options[CVenue::kLanesBeforeSplit]};
    }
    // Every position is filled: a league of 42 to 50 teams bowls up to 25 matches a round.
    for (int i = 0; i < kMaxMatches; ++i) m_LaneTable[i] = LaneAt(settings, i);
}

int ShownLeague::GetTeamLane(int team, int round, int matchBase) const {
    for (const CFixture* fixture : m_Fixtures) {
        if (fixture->m_Round != round) continue;
        int side = 0;
        if (fixture->m_TeamA == team) {
            side = CFixture::kSideA;
        } else if (fixture->m_TeamB == team) {
            side = CFixture::kSideB;
        } else {
            continue;
        }
        // A lane offset or match base out of step with the table still names one of its lane pairs.
        const std::int64_t match =
            std::int64_t{fixture->m_MatchNumber} + fixture->m_LaneOffset - std::int64_t{matchBase};
        const auto pair = static_cast<int>(std::clamp<std::int64_t>(match, 1, kMaxMatches / 2));
        return m_LaneTable[2 * pair - 2 + side];
    }
    return kNoLane;
}

void AssignMatchTimes(League& league) {
    // The due date of match 1 of every round; the last such match in list order counts. A round
    // without a match 1 has nothing to be timed from, so its fixtures keep their dates.
    std::array<bool, kRoundSlots> hasFirst{};
    std::array<CTime, kRoundSlots> firstDue{};
    for (const CFixture* fixture : league.m_Fixtures) {
        if (fixture->m_MatchNumber != 1) continue;
        hasFirst[fixture->m_Round] = true;
        firstDue[fixture->m_Round] = fixture->m_DateDue;
    }

    if (league.m_SplitSessions) {
        // Squads are as many matches as the range has lane pairs. A range of fewer than two lanes
        // (no last lane, or one below the first) has no pairs to repeat: every match bowls at once.
        const int pairs = (int{league.m_LastLane} - int{league.m_StartLane} + 1) / 2;
        for (CFixture* fixture : league.m_Fixtures) {
            if (!hasFirst[fixture->m_Round]) continue;
            int squad = pairs > 0 ? (int{fixture->m_MatchNumber} - 1) / pairs : 0;
            squad = std::clamp(squad, 0, LeagueSettings::kMaxMatches - 1);
            CTime due = firstDue[fixture->m_Round];
            if (squad != 0) due += CTimeSpan(std::int64_t{league.m_SquadDelayMinutes[squad]} * kSecondsPerMinute);
            fixture->SetDateDue(due);
        }
        return;
    }

    for (CFixture* fixture : league.m_Fixtures) {
        if (!hasFirst[fixture->m_Round]) continue;
        // A side that bowled on another day than the one it was due keeps that day.
        const bool followA = !fixture->m_PlayedA || fixture->m_DatePlayedA == fixture->m_DateDue;
        const bool followB = !fixture->m_PlayedB || fixture->m_DatePlayedB == fixture->m_DateDue;
        fixture->SetDateDue(firstDue[fixture->m_Round]);
        if (followA) fixture->m_DatePlayedA = fixture->m_DateDue;
        if (followB) fixture->m_DatePlayedB = fixture->m_DateDue;
    }
}
