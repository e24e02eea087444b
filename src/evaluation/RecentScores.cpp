/*
 * Turns the fixtures of a league into two kinds of report figures: ranked lists of the best recent
 * scores, and average pins per score. The player and team collectors work alike: they fix the
 * round window, walk the fixtures, push one entry per accepted game or series, and let FillLines
 * sort, drop repeated ids and pad the output. The two average functions sum pins and score counts
 * over their own choice of fixtures and divide once at the end. The league is only read; the
 * caller's ids and values are overwritten.
 */
#include "evaluation/RecentScores.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <vector>

#include "evaluation/RecentScoresQuery.h"
#include "evaluation/SlotWalk.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureCounting.h"
#include "league/League.h"

namespace {

using namespace FixtureSlotFlags;

// The table's group index 0 to 3: Male, Female, Junior, all three.
constexpr std::array<WORD, 4> kGroupMasks = {PlayerStatus::Male, PlayerStatus::Female, PlayerStatus::Junior,
                                             PlayerStatus::CategoryMask};
// A score of 0 lies outside this range, so it does not enlarge the divisor of the averages.
constexpr int kLowestScore = 1;
constexpr int kHighestScore = 300;

// A candidate for one output line. The value is signed because taking the average away can bring
// it below zero.
struct Entry {
    WORD id;
    int value;
};

// The rounds of the last playing date.
std::pair<int, int> RecentRounds(const League& league) {
    const int last = league.m_CurrentRound;
    // With current round 7 and three rounds per date the window is 5 to 7; with current round 2 it
    // is cut to 1 to 2. A setting of 0 or 1 leaves the current round alone.
    const int first = league.m_RoundsPerDate < 2 ? last : std::max(1, last - league.m_RoundsPerDate + 1);
    return {first, last};
}

bool InRounds(const CFixture& fixture, const std::pair<int, int>& rounds) {
    return fixture.m_Round >= rounds.first && fixture.m_Round <= rounds.second;
}

// Best first, equal values in the order met; one line for each id, the lines left over 0.
void FillLines(std::vector<Entry> entries, int lines, std::vector<WORD>& ids, std::vector<int>& values) {
    // A negative line count is treated as 0, which gives empty lists instead of a huge size.
    const auto size = static_cast<std::size_t>(std::max(lines, 0));
    ids.assign(size, 0);
    values.assign(size, 0);
    // Sorting has to come before the duplicate check, so that the first entry met for an id is its
    // best. Entries (5, 200), (8, 210), (5, 220) with three lines give ids 5, 8, 0 and values 220,
    // 210, 0.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    QSet<WORD> listed;
    std::size_t line = 0;
    for (const Entry& entry : entries) {
        if (line == size) break;
        if (listed.contains(entry.id)) continue;
        listed.insert(entry.id);
        ids[line] = entry.id;
        values[line] = entry.value;
        ++line;
    }
}

int SlotAverage(const CFixture& fixture, int game, int side, int position) {
    return fixture.m_Average[game][side][position];
}

const CTeam* TeamOf(const CFixture& fixture, int side) {
    return side == CFixture::kSideA ? fixture.m_pTeamA : fixture.m_pTeamB;
}

// The counted pins and the number of scores from 1 to 300 of one side.
void AddSide(const CFixture& fixture, int side, long long& pins, long long& scores) {
    for (int g = 0; g < CFixture::kMaxGames; ++g) pins += fixture.GameCountedTotal(side, g, FALSE);
    scores += side == CFixture::kSideA ? fixture.CountScoresInRangeA(kLowestScore, kHighestScore)
                                       : fixture.CountScoresInRangeB(kLowestScore, kHighestScore);
}

// The result is weighted by scores: 1000 pins in 5 scores and 1500 in 10 give 2500 / 15, about
// 166.7, not the 175 midway between both averages. Without any score it is 0.
double Average(long long pins, long long scores) {
    return scores == 0 ? 0.0 : static_cast<double>(pins) / static_cast<double>(scores);
}

}  // namespace

void CollectRecentPlayerScores(const League& league, const RecentScoresQuery& query, std::vector<WORD>& ids,
                               std::vector<int>& values, BYTE category) {
    // A group index above 3 falls back to the last mask, all three groups, rather than reading
    // past the table.
    const WORD mask = kGroupMasks[std::min<std::size_t>(query.m_Group, kGroupMasks.size() - 1)];
    const bool hcp = query.m_Basis & RecentScoresQuery::kWithHcp;
    const bool overAverage = query.m_Basis & RecentScoresQuery::kOverAverage;
    const int games = SlotWalk::LeagueGames(league);
    const auto rounds = RecentRounds(league);
    // An empty slot is refused first, so the pushes below can use the bowler's number. Category 0
    // accepts every category.
    const auto wanted = [&](const CPlayer* p) {
        return p && (p->m_Status & mask) && (category == 0 || p->m_AverageCategory == category);
    };

    std::vector<Entry> entries;
    for (const CFixture* f : league.m_Fixtures) {
        // Both sides must be marked as played before either side's players count; the team
        // collector asks about each side separately.
        if (!InRounds(*f, rounds) || !f->m_PlayedA || !f->m_PlayedB) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            for (int position = 0; position < SlotWalk::Positions(*f); ++position) {
                if (query.m_Series) {
                    const bool sameBowler =
                        side == CFixture::kSideA ? f->SamePlayerAllGamesA(position) : f->SamePlayerAllGamesB(position);
                    const CPlayer* bowler = f->m_pPlayer[side][0][position];
                    // A series stands or falls as a whole: any flag at the position or a change of
                    // player drops it, while single games are judged one by one below.
                    if (SlotWalk::IsDefaulted(*f, side, 0) || f->SlotFlags(side, position) != 0 || !sameBowler ||
                        !wanted(bowler))
                        continue;
                    int value = side == CFixture::kSideA ? f->GetPositionTotalA(position, hcp)
                                                         : f->GetPositionTotalB(position, hcp);
                    // The average stored with the first game stands for every game: 600 pins over
                    // three games at an average of 180 leave 60.
                    if (overAverage) value -= games * SlotAverage(*f, 0, side, position);
                    entries.push_back({bowler->m_Number, value});
                    continue;
                }
                for (int g = 0; g < games; ++g) {
                    const CPlayer* bowler = f->m_pPlayer[side][g][position];
                    if (!CountsForBowler(*f, side, position, g) || !wanted(bowler)) continue;
                    // A score of 200 with handicap 20 and average 180 enters as 200 with no basis
                    // bit, 220 with handicap, 20 over average, and 40 with both.
                    int value = f->m_Score[g][side][position];
                    if (hcp) value += f->m_Handicap[g][side][position];
                    if (overAverage) value -= SlotAverage(*f, g, side, position);
                    entries.push_back({bowler->m_Number, value});
                }
            }
        }
    }
    FillLines(std::move(entries), query.m_Lines, ids, values);
}

void CollectRecentTeamScores(const League& league, const RecentScoresQuery& query, std::vector<WORD>& ids,
                             std::vector<int>& values) {
    const bool hcp = query.m_Basis & RecentScoresQuery::kWithHcp;
    const bool overAverage = query.m_Basis & RecentScoresQuery::kOverAverage;
    const int games = SlotWalk::LeagueGames(league);
    const auto rounds = RecentRounds(league);

    std::vector<Entry> entries;
    for (const CFixture* f : league.m_Fixtures) {
        if (!InRounds(*f, rounds)) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            if (!f->HasBowled(side)) continue;
            const WORD team = side == CFixture::kSideA ? f->m_TeamA : f->m_TeamB;
            const auto& averages = side == CFixture::kSideA ? f->m_TeamAverageA : f->m_TeamAverageB;
            if (query.m_Series) {
                int value = side == CFixture::kSideA ? f->GetMatchTotalA(hcp) : f->GetMatchTotalB(hcp);
                // Team averages are held per game, so each game's own figure is subtracted, unlike
                // the single average used for a player's series.
                if (overAverage)
                    for (int g = 0; g < games; ++g) value -= averages[static_cast<std::size_t>(g)];
                const CTeam* t = TeamOf(*f, side);
                if (side == CFixture::kSideB && t && t->m_OmitFromHiStats) value = 0;
                entries.push_back({team, value});
                continue;
            }
            for (int g = 0; g < games; ++g) {
                // Only the defaulted game is left out; the side's other games still enter the
                // list.
                if (SlotWalk::IsDefaulted(*f, side, g)) continue;
                int value = f->GameTotal(side, g, hcp);
                if (overAverage) value -= averages[static_cast<std::size_t>(g)];
                entries.push_back({team, value});
            }
        }
    }
    FillLines(std::move(entries), query.m_Lines, ids, values);
}

double GetLeagueGameAverageToDate(const League& league, const CTime& date) {
    long long pins = 0;
    long long scores = 0;
    for (const CFixture* f : league.m_Fixtures) {
        // A match dated exactly `date` still counts.
        if (f->IsByeMatch() || f->m_DatePlayed > date) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB})
            if (f->HasBowled(side)) AddSide(*f, side, pins, scores);
    }
    return Average(pins, scores);
}

double GetRoundGameAverage(const League& league, int round) {
    long long pins = 0;
    long long scores = 0;
    for (const CFixture* f : league.m_Fixtures) {
        if (f->m_Round != round) continue;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) AddSide(*f, side, pins, scores);
    }
    return Average(pins, scores);
}
