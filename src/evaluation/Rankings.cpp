/*
 * Ranks players and teams by names, high figures, averages, wins, awards and pinfall, and looks up
 * who holds a given place. Each player ranking supplies a key function that returns no value for
 * players who do not qualify, and PlacePlayers turns the keys into places in m_RankPosition. That
 * field is shared, so it holds the latest ranking only and has to be read before another one runs;
 * team rankings share m_ReportPosition in the same way. The high series and high game rankings
 * also keep their places in m_PlainPositions, which the Find functions read afterwards. Two
 * smaller helpers count the active players and number the current round within its split.
 */
#include "evaluation/Rankings.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/Selection.h"
#include "league/AwardIndex.h"
#include "league/CAwardData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/PlayerFilters.h"
#include "league/SeasonHighs.h"

namespace {

using namespace AwardList;

// Entering averages are held in tenths of a pin, so a calculated average is multiplied by this
// before the two are compared.
constexpr int kTenths = 10;
constexpr int kHundredths = 100;
constexpr WORD kMaxWord = 0xFFFF;
// Wins per game in hundredths of a percent: a won game is two half wins, worth 10000.
constexpr std::int64_t kWinsPercentScale = 5000;
// The gain of a player without an entering average, and the gain a player must exceed to be listed.
constexpr int kGainWithoutEnteringAverage = -300;
// The test is strict: a gain of -400 is left out and -399 is listed. The -300 given to players
// without an entering average lies above it, so they stay in the list.
constexpr int kGainFloor = -400;
// Used when negative improvements are shown; a change in average exactly at the floor is still
// listed.
constexpr double kNegativeImprovementFloor = -1000.0;
// The split table holds the start rounds of at most this many splits.
constexpr std::size_t kSplitTableEntries = 12;

bool IsResigned(const CPlayer& p) {
    return (p.m_Status & PlayerStatus::Resigned) != 0;
}
// One shared bit is enough, so a mask may name several groups at once; a mask of 0 matches nobody.
bool InGroup(const CPlayer& p, WORD mask) {
    return (p.m_Status & mask) != 0;
}
// Category 0 stands for all categories.
bool InCategory(const CPlayer& p, BYTE category) {
    return category == 0 || p.m_AverageCategory == category;
}
int GamesIn(Competition competition, const CPlayer& p) {
    return IsHandicap(competition) ? p.m_GamesH : p.m_GamesS;
}

// The one player ranking: every player's m_RankPosition cleared, then places 1, 2, ... to the eligible
// players (those `keyOf` gives a key) by key, `better` first, the one met first keeping the better place
// among equals. `limit` places at most (none when negative); `also` sees every place handed out.
template <typename Key, typename Better = std::greater<Key>>
int PlacePlayers(const ObjectList<CPlayer>& players, int limit,
                 const std::function<std::optional<Key>(CPlayer&)>& keyOf, Better better = {},
                 const std::function<void(CPlayer&, int)>& also = {}) {
    std::vector<Selection::Candidate<CPlayer, Key>> ranked;
    // Everyone is cleared before the first key is asked for, so a player who gets no place ends at
    // 0 and no place survives from an earlier ranking.
    for (CPlayer* p : players) p->m_RankPosition = 0;
    // The key function runs once for each player in list order, including those who end up beyond
    // the limit. Some callers rely on this to store a figure on the player as they go.
    for (CPlayer* p : players)
        if (std::optional<Key> key = keyOf(*p)) ranked.push_back({p, *key});
    const int places = limit < 0 ? static_cast<int>(ranked.size()) : limit;
    return Selection::HandOut<CPlayer, Key>({}, std::move(ranked), places, better, [&](CPlayer* p, int place) {
        // The shared position is set before the extra callback runs, so the callback can already
        // read it.
        p->m_RankPosition = place;
        if (also) also(*p, place);
    });
}

// The report rankings list `count` players; they hand out one place more, so that a tie at the last
// listed place shows in the positions.
template <typename Key, typename Better = std::greater<Key>>
int RankForReport(const ObjectList<CPlayer>& players, int count,
                  const std::function<std::optional<Key>(CPlayer&)>& keyOf, Better better = {},
                  const std::function<void(CPlayer&, int)>& also = {}) {
    // A negative count is treated as 0. One place is still handed out then, but the returned
    // number is 0.
    const int listed = std::max(count, 0);
    const int handed = PlacePlayers<Key>(players, listed + 1, keyOf, better, also);
    // The extra place is not reported to the caller: with a count of 10 and 30 eligible players,
    // 11 places are asked for and at most 10 are returned.
    return std::min(handed, listed);
}

// The four high-figure rankings.
int RankByHigh(League& league, int list, int count) {
    const auto i = static_cast<std::size_t>(list);
    // Only the chosen list is cleared, so the places of the other three high rankings remain valid
    // for later lookups.
    for (CPlayer* p : league.m_Players) p->m_PlainPositions[i] = 0;
    return RankForReport<WORD>(
        league.m_Players, count,
        [&league, i](CPlayer& p) -> std::optional<WORD> {
            if (IsResigned(p) || !InGroup(p, PlayerStatus::CategoryMask)) return std::nullopt;
            return PlayerFilters::RankingHigh(league, p, static_cast<int>(i));
        },
        std::greater<WORD>(), [i](CPlayer& p, int place) { p.m_PlainPositions[i] = static_cast<WORD>(place); });
}

// Eligible for the average and game-number rankings.
bool AverageEligible(const League& league, const CPlayer& p, Competition gamesIn, WORD mask, int minGames,
                     BYTE category) {
    // These tests hold whatever the minimum number of games is. The games may be counted in
    // another competition than the one whose figure is ranked, which is why gamesIn is passed
    // separately.
    if (!PlayerFilters::IsActive(p) || !PlayerFilters::PassesTeamRule(league, p) || !InGroup(p, mask) ||
        !InCategory(p, category))
        return false;
    return minGames < 1 || GamesIn(gamesIn, p) >= minGames;
}

// Team rankings: omitted and BYE teams take the last places, the others go by value.
void RankTeams(League& league, const std::function<double(CTeam&)>& valueOf) {
    const Selection::TeamPlace place = Selection::Member(&CTeam::m_ReportPosition);
    Selection::ClearTeamPlaces(league.m_Teams, place);
    Selection::TeamRanking<double> ranking;
    // Every team gets a key, so none drops out of the ranking. The value function may also store
    // its result on the team.
    ranking.keyOf = [&](CTeam& team) -> std::optional<double> { return valueOf(team); };
    ranking.isDemoted = [](const CTeam& team) { return team.m_OmitFromHiStats || team.m_Bye; };
    Selection::PlaceTeams(league.m_Teams, league.m_Teams.GetCount(), place, ranking);
}

// A team's average counts for nothing once it has folded, and for the teams that are not ranked by it.
bool AverageCounts(const League& league, const CTeam& team) {
    if (team.m_OmitFromHiStats || team.m_Bye) return false;
    // A folded team still counts in its last scored round: with m_ScoreToRound at 10 its average
    // holds in round 10 and becomes 0 from round 11.
    return !(team.m_Folded && team.m_ScoreToRound < league.m_CurrentRound);
}

// A team without games gets 0 instead of a division by zero.
double Ratio(double pins, int games) {
    return games == 0 ? 0.0 : pins / games;
}

CPlayer* FindAtPosition(const ObjectList<CPlayer>& players, int list, int position, int groupMask, int category) {
    // Position 0 marks a player without a place, so asking for it would return the first unplaced
    // player. The category is checked even for the plain positions, which do not use it, because
    // it is an index into the award positions otherwise.
    if (position < 1 || category < 0 || category >= CPlayer::kAwardCategories) return nullptr;
    // A mask that gives no award group yields a negative number and selects the plain positions.
    // Those are filled by RankByHigh, so the matching high ranking must have run first; the award
    // positions are only read here.
    const int group = AwardGroup::OfMask(groupMask);
    const auto l = static_cast<std::size_t>(list);
    for (CPlayer* p : players) {
        if (IsResigned(*p)) continue;
        const WORD held =
            group < 0 ? p->m_PlainPositions[l]
                      : p->m_AwardPositions[static_cast<std::size_t>(group)][l][static_cast<std::size_t>(category)];
        // Players are searched in list order, and nullptr is returned when nobody holds the place.
        if (held == position) return p;
    }
    return nullptr;
}

}  // namespace

int RankPlayersByName(League& league) {
    // Every active bowler gets a place, whatever letter his name starts with.
    return PlacePlayers<QString>(
        league.m_Players, -1,
        [](CPlayer& p) -> std::optional<QString> {
            if (!PlayerFilters::IsActive(p)) return std::nullopt;
            // Lower case makes the order ignore capitals. QString compares by character code and
            // not by language rules, so a name starting with an accented letter sorts after z.
            return (p.m_Surname + QLatin1Char(' ') + p.m_Forename).toLower();
        },
        std::less<QString>());
}

int RankPlayersByHighSeries(League& league, Competition competition, int count) {
    return RankByHigh(league, IsHandicap(competition) ? SeriesHcap : SeriesScratch, count);
}

int RankPlayersByHighGame(League& league, Competition competition, int count) {
    return RankByHigh(league, IsHandicap(competition) ? GameHcap : GameScratch, count);
}

int RankPlayersByMostImproved(League& league, Competition gamesIn, int count, WORD groupMask, int minGames,
                              BYTE category) {
    // Without negative improvements the floor is 0, and a player whose average has not changed is
    // still listed.
    const double floor = league.m_ShowNegativeImprovements ? kNegativeImprovementFloor : 0.0;
    return RankForReport<double>(league.m_Players, count, [&](CPlayer& p) -> std::optional<double> {
        // A base of 0 or a locked base excludes the player before GetAverageChange is called.
        if (!PlayerFilters::IsActive(p) || !PlayerFilters::PassesTeamRule(league, p) || p.m_ImprovedBaseLocked ||
            p.m_ImprovedBase == 0 || !InGroup(p, groupMask) || !InCategory(p, category) ||
            GamesIn(gamesIn, p) < minGames)
            return std::nullopt;
        const double gain = p.GetAverageChange();
        if (gain < floor) return std::nullopt;
        return gain;
    });
}

int RankPlayersByAwardCount(League& league, WORD awardId, WORD groupMask, int count) {
    // Award results name their winner by number, so the players are indexed once instead of being
    // searched for every award. When two players share a number, the first in the list receives
    // the awards.
    QHash<WORD, CPlayer*> byNumber;
    for (CPlayer* p : league.m_Players) {
        // The counts are rebuilt from zero on each call, so repeated calls do not add up, and
        // m_AwardCount afterwards refers to the last awardId asked for.
        p->m_AwardCount = 0;
        if (!byNumber.contains(p->m_Number)) byNumber.insert(p->m_Number, p);
    }
    for (const CAwardData* award : league.m_AwardResults) {
        if (award->m_Round == 0 || award->m_AwardId != awardId) continue;
        // An award whose number belongs to no player finds nullptr and is skipped.
        if (CPlayer* winner = byNumber.value(award->m_PlayerNumber)) ++winner->m_AwardCount;
    }
    return RankForReport<WORD>(league.m_Players, count, [groupMask](CPlayer& p) -> std::optional<WORD> {
        if (p.m_AwardCount == 0 || !InGroup(p, groupMask)) return std::nullopt;
        return p.m_AwardCount;
    });
}

int RankPlayersByGamesOverAverage(League& league, Competition competition, int count, WORD groupMask, int minGames,
                                  BYTE category) {
    const bool hcp = IsHandicap(competition);
    return RankForReport<int>(league.m_Players, count, [&](CPlayer& p) -> std::optional<int> {
        const int games = GamesIn(competition, p);
        // Players without an entering average are left out, since there is no average to be over.
        // Activity is not tested here, unlike in the wins ranking.
        if (p.m_EnteringAverage == 0 || !InGroup(p, groupMask) || !InCategory(p, category) || games < minGames)
            return std::nullopt;
        return hcp ? p.m_GamesOverAverageH : p.m_GamesOverAverageS;
    });
}

int RankPlayersByWins(League& league, Competition competition, int count, WORD groupMask, int minGames, BYTE category,
                      BOOL percentage) {
    const bool hcp = IsHandicap(competition);
    return RankForReport<WORD>(league.m_Players, count, [&](CPlayer& p) -> std::optional<WORD> {
        const int games = GamesIn(competition, p);
        if (!PlayerFilters::IsActive(p) || !InGroup(p, groupMask) || !InCategory(p, category) || games < minGames)
            return std::nullopt;
        const WORD wins = hcp ? p.m_WinsH : p.m_WinsS;
        if (!percentage) return wins;
        // With a minimum of 0 a player without games can get this far; he ranks at 0 percent, and
        // the division below is avoided.
        if (games == 0) return WORD(0);
        // Wins are counted in halves: 15 half wins in 10 games give 15 * 5000 / 10 = 7500, which
        // is 75.00 percent. The division drops any remainder, and the cap keeps the result within
        // the 16-bit key.
        return static_cast<WORD>(std::min<std::int64_t>(wins * kWinsPercentScale / games, kMaxWord));
    });
}

int RankPlayersByAverage(League& league, Competition competition, Competition gamesIn, int count, WORD groupMask,
                         int minGames, BYTE category) {
    return RankForReport<double>(league.m_Players, count, [&](CPlayer& p) -> std::optional<double> {
        if (!AverageEligible(league, p, gamesIn, groupMask, minGames, category)) return std::nullopt;
        const double average = p.CalcAverage(competition, league.m_GamesWithEnteringAverage);
        // The true average is stored for every eligible player, listed or not, before the key
        // below is scaled down. Players who fail the test above keep whatever value they had.
        p.m_StartAverage = average;
        // Bowlers who have not bowled yet rank behind everyone who has.
        const int games = GamesIn(competition, p);
        // Dividing keeps the order among those who have not bowled: averages of 190 and 180 become
        // keys of 1.90 and 1.80.
        return games == 0 ? average / kHundredths : average;
    });
}

int RankPlayersByAverageGain(League& league, Competition competition, int count) {
    return RankForReport<int>(league.m_Players, count, [&](CPlayer& p) -> std::optional<int> {
        if (!PlayerFilters::IsActive(p) || !PlayerFilters::PassesTeamRule(league, p) ||
            !InGroup(p, PlayerStatus::CategoryMask))
            return std::nullopt;
        const double average = p.CalcAverage(competition, league.m_GamesWithEnteringAverage);
        // Both sides are whole tenths: an average of 185.47 becomes 1854, and against an entering
        // average of 1800 the gain is 54, or 5.4 pins. The cast cuts off further decimals, so
        // smaller differences count as equal.
        const int gain = p.m_EnteringAverage == 0
                             ? kGainWithoutEnteringAverage
                             : static_cast<int>(average * kTenths) - static_cast<int>(p.m_EnteringAverage);
        if (gain <= kGainFloor) return std::nullopt;
        return gain;
    });
}

int RankPlayersByHighGameNumber(League& league, int game, Competition competition, Competition gamesIn, int count,
                                WORD groupMask, int minGames, BYTE category) {
    const std::size_t entry = IsHandicap(competition) ? SeasonHigh::ByGameHcap : SeasonHigh::ByGameScratch;
    return RankForReport<WORD>(league.m_Players, count, [&](CPlayer& p) -> std::optional<WORD> {
        if (!AverageEligible(league, p, gamesIn, groupMask, minGames, category)) return std::nullopt;
        // The game number is used directly as an index, so it counts from 0 and the caller must
        // keep it within the table.
        return p.m_HighByGame[static_cast<std::size_t>(game)][entry];
    });
}

// Uses the same activity test as the ranking by name.
int CountActivePlayers(const League& league) {
    return static_cast<int>(std::count_if(league.m_Players.begin(), league.m_Players.end(),
                                          [](const CPlayer* p) { return PlayerFilters::IsActive(*p); }));
}

CPlayer* FindPlayerAtSeriesPosition(const League& league, Competition competition, int position, int group,
                                    int category) {
    return FindAtPosition(league.m_Players, IsHandicap(competition) ? SeriesHcap : SeriesScratch, position, group,
                          category);
}

CPlayer* FindPlayerAtGamePosition(const League& league, Competition competition, int position, int group,
                                  int category) {
    return FindAtPosition(league.m_Players, IsHandicap(competition) ? GameHcap : GameScratch, position, group,
                          category);
}

void RankTeamsByAverage(League& league, Competition competition) {
    if (IsHandicap(competition)) {
        RankTeams(league, [&league](CTeam& team) {
            // The average is stored as well as ranked. A folded team past its last scored round is
            // not demoted but ranks with 0, ahead of the omitted and BYE teams.
            team.m_AverageH =
                AverageCounts(league, team) ? Ratio(static_cast<std::int32_t>(team.m_PinsH), team.m_GamesH) : 0.0;
            return team.m_AverageH;
        });
        return;
    }
    RankTeams(league, [&league](CTeam& team) {
        // A league with a handicap competition takes its scratch pins from m_HandicapPinsH, even
        // if it also has a scratch competition.
        const double pins = league.m_HandicapLeague ? team.m_HandicapPinsH : static_cast<std::int32_t>(team.m_PinsS);
        // When no scratch games are recorded, the handicap games serve as the divisor.
        const int games = team.m_GamesS != 0 ? team.m_GamesS : team.m_GamesH;
        team.m_AverageS = AverageCounts(league, team) ? Ratio(pins, games) : 0.0;
        return team.m_AverageS;
    });
}

void RankTeamsByPinfall(League& league, Competition competition) {
    if (IsHandicap(competition)) {
        // Pinfall is ranked without the AverageCounts test, so a folded team keeps its pins and
        // its place by them.
        RankTeams(league, [](CTeam& team) { return static_cast<double>(team.m_PinsH); });
        return;
    }
    RankTeams(league, [&league](CTeam& team) {
        return league.m_ScratchLeague ? static_cast<double>(team.m_PinsS) : static_cast<double>(team.m_HandicapPinsH);
    });
}

int GetRoundInSplit(const League& league) {
    const int round = league.m_CurrentRound;
    if (league.m_SplitsEnabled) {
        // The split under way began at the latest start round not after the current round; its rounds
        // count from 1.
        int start = 0;
        // Entries of 0 are unused. Taking the largest start that is not after the round means the
        // table need not be sorted: with starts 1, 11 and 21, round 14 belongs to the split from
        // 11 and is its round 4.
        for (std::size_t i = 0; i < kSplitTableEntries && i < league.m_SplitStartRounds.size(); ++i)
            if (league.m_SplitStartRounds[i] != 0 && league.m_SplitStartRounds[i] <= round)
                start = std::max<int>(start, league.m_SplitStartRounds[i]);
        // Before the first split start, the round keeps its season number.
        return start == 0 ? round : round - start + 1;
    }
    if (league.m_LegacySplits && league.m_LegacySplitLength != 0) {
        // Equal splits make the remainder the round number, except in the last round of a split,
        // where it is 0: with a length of 10, round 20 gives 10 and round 21 gives 1.
        const int inSplit = round % league.m_LegacySplitLength;
        return inSplit == 0 ? league.m_LegacySplitLength : inSplit;
    }
    return round;
}
