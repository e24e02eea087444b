/*
 * Places bowlers and teams in the high game and high series lists, scratch and handicap, and then
 * applies the league's prize rules so that one leader does not hold places that conflict.
 * ComputeAwardPositions drives it: each list is ranked for everyone, those places are split into
 * the groups, the team lists are settled, and only then are player leaders moved out of
 * conflicting lists. The steps pass nothing to each other directly; they read and rewrite the
 * position arrays stored in the players and teams, where 0 means not placed. The order of the
 * calls therefore matters, as each step builds on the places the one before it left.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/Awards.h"
#include "evaluation/Rankings.h"
#include "evaluation/Selection.h"
#include "evaluation/SlotWalk.h"
#include "league/AwardIndex.h"
#include "league/CAwardRestrictions.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/PlayerFilters.h"
#include "league/PlayerGroups.h"

namespace {
// The fewest games a bowler must have bowled to be placed in the high game lists and in the high series
// lists, worked out once by each evaluation.
struct AwardMinimums {
    int games = 0;
    // This too is a number of games, not of series: RankAwardList compares either minimum with the
    // bowler's games, and a bowler who has exactly the minimum is ranked.
    int series = 0;
};
}  // namespace

// Steps of this file alone.
// Steps of ComputeAwardPositions: `list` is an AwardList, `group` an AwardGroup, `category` 0 to 3.
static void RankAwardList(League& league, int list, int category, const AwardMinimums& minimums);
static void DeriveGroupPositions(League& league, int list, int category);
static void RankTeamAwardList(League& league, int list, BYTE rule);
static void ApplyPrizeRule(League& league, int list, int category);
static void ApplyPrizeRuleAllCategories(League& league, int list);
static void MoveToListEnd(League& league, CPlayer* player, int list, int group, int category);

namespace {

using namespace AwardList;
using ListOrder = std::vector<int>;

// m_CategoryCounts rows; the groups Male, Female and Junior share their row numbers.
constexpr int kRowAll = 3;
// Category 0 takes bowlers of any average; a higher one takes only those whose m_AverageCategory
// equals it.
constexpr int kCategories = CPlayer::kAwardCategories;
// Rule 3 settles its four lists three times over.
constexpr int kOnlyOneRounds = 3;

// Everyone and AllThree both read the total row, while the other groups are used as the row index
// unchanged.
int RowOf(int group) {
    return group == AwardGroup::Everyone || group == AwardGroup::AllThree ? kRowAll : group;
}

// Returns a reference, so callers assign places through it. The indexes are not checked here; the
// ranking and prize steps test theirs before they call.
WORD& Place(CPlayer& player, int group, int list, int category) {
    return player.m_AwardPositions[static_cast<std::size_t>(group)][static_cast<std::size_t>(list)]
                                  [static_cast<std::size_t>(category)];
}

// The list of the same kind in the other competition, and of the other kind in the same competition.
int OtherCompetition(int list) {
    // The list number is made of two independent bits, competition and kind, so flipping one
    // leaves the other alone, and flipping it twice gives the first list back.
    return list ^ GameHcap;
}
int OtherKind(int list) {
    return list ^ SeriesScratch;
}

// Tells whether leading both lists breaks the rule. GameAndSeries sets game scratch against game
// handicap but lets a team lead a game and a series list; HcpAndScratch sets game handicap against
// series handicap but lets it lead one list in each competition. The answer is the same with the
// two lists swapped.
bool Conflicts(BYTE rule, int list, int other) {
    if (list == other) return false;
    switch (rule) {
        case PrizeRule::GameAndSeries:
            return other == OtherCompetition(list);
        case PrizeRule::HcpAndScratch:
            return other == OtherKind(list);
        case PrizeRule::OnlyOne:
            return true;
        default:
            return false;
    }
}

// The order in which the team lists are settled.
ListOrder TeamListOrder(BYTE rule, bool hcpFirst, bool seriesFirst) {
    // The team list settled first keeps its leader, because RankTeamAwardList gives a team a last
    // place when it already leads a conflicting list. The preferred lists therefore come first:
    // with handicap priority under GameAndSeries, game handicap is settled before game scratch.
    const ListOrder hcpAndScratch = seriesFirst ? ListOrder{SeriesHcap, GameHcap, SeriesScratch, GameScratch}
                                                : ListOrder{GameHcap, SeriesHcap, GameScratch, SeriesScratch};
    switch (rule) {
        case PrizeRule::GameAndSeries:
            return hcpFirst ? ListOrder{GameHcap, GameScratch, SeriesHcap, SeriesScratch}
                            : ListOrder{GameScratch, GameHcap, SeriesScratch, SeriesHcap};
        case PrizeRule::HcpAndScratch:
            return hcpAndScratch;
        case PrizeRule::OnlyOne:
            if (hcpFirst) return hcpAndScratch;
            return seriesFirst ? ListOrder{SeriesScratch, GameScratch, SeriesHcap, GameHcap}
                               : ListOrder{GameScratch, SeriesScratch, GameHcap, SeriesHcap};
        default:
            return {GameHcap, GameScratch, SeriesHcap, SeriesScratch};
    }
}

// The order in which rule 3 settles the player lists, by the two priorities.
ListOrder OnlyOneListOrder(bool hcpFirst, bool seriesFirst) {
    // This runs the opposite way to TeamListOrder. The player lists are already ranked in full,
    // and the list visited is the one that gives up a leader who is also first elsewhere, so the
    // preferred list comes last. With both priorities set, game scratch gives way first and series
    // handicap is visited last.
    if (hcpFirst) {
        return seriesFirst ? ListOrder{GameScratch, GameHcap, SeriesScratch, SeriesHcap}
                           : ListOrder{SeriesScratch, SeriesHcap, GameScratch, GameHcap};
    }
    return seriesFirst ? ListOrder{GameHcap, GameScratch, SeriesHcap, SeriesScratch}
                       : ListOrder{SeriesHcap, SeriesScratch, GameHcap, GameScratch};
}

// The games a player needs the list's minimum of: those of the list's own competition, whatever is shown.
// A league that runs one competition has no games of the other, so its lists of the other kind count the
// games of the competition it runs.
int GamesForList(const League& league, const CPlayer& player, int list) {
    const bool handicapList = IsHcap(list);
    const bool runsIt = (handicapList ? league.m_HandicapLeague : league.m_ScratchLeague) != FALSE;
    const Competition counted = runsIt ? CompetitionOf(handicapList) : OwnCompetition(league);
    return IsHandicap(counted) ? player.m_GamesH : player.m_GamesS;
}

// Searches the players in turn and returns the first one holding the place, or null when nobody
// does, as in a group without placed bowlers.
CPlayer* PlayerAt(const ObjectList<CPlayer>& players, int group, int list, int category, int place) {
    for (CPlayer* p : players)
        if (Place(*p, group, list, category) == place) return p;
    return nullptr;
}

}  // namespace

// The category counts are refreshed first because later steps use them as the number of places to
// give out. Clearing the positions also matters: categories not in use are skipped below and
// DeriveGroupPositions does not clear the groups, so old places would otherwise remain.
void ComputeAwardPositions(League& league) {
    CountPlayersByCategory(league);
    for (CPlayer* p : league.m_Players) p->m_AwardPositions = {};

    // The rules count as off in a competition without a game yet: nothing could be settled.
    const CAwardRestrictions* restrictions = league.m_pAwardRestrictions.get();
    const auto anyGames = [&](WORD CPlayer::*games) {
        return std::any_of(league.m_Players.begin(), league.m_Players.end(),
                           [&](const CPlayer* p) { return p->*games != 0; });
    };
    // Only a competition the league runs is asked for games, so a scratch league is not held back
    // by handicap counts of zero. A true result also guarantees that restrictions is not null,
    // which the later reads of its options rely on.
    const bool rulesOn = restrictions && restrictions->m_RulesOn &&
                         (!league.m_HandicapLeague || anyGames(&CPlayer::m_GamesH)) &&
                         (!league.m_ScratchLeague || anyGames(&CPlayer::m_GamesS));

    const int round = rulesOn ? GetRoundInSplit(league) : league.m_CurrentRound;
    const int games = SlotWalk::LeagueGames(league);
    // The cast drops any part of a game: a fraction of 0.5 in round 7 with 3 games a round gives
    // 10.5, so the minimum is 10.
    const AwardMinimums minimums{static_cast<int>(league.m_AwardMinFraction[1] * round * games),
                                 static_cast<int>(league.m_AwardMinFraction[2] * round * games)};

    for (int list = 0; list < Count; ++list)
        for (int category = 0; category < kCategories; ++category) {
            // Category 0 is always ranked. The in-use flags begin with category 1, hence the index
            // one lower.
            if (category != 0 && league.m_CategoryInUse[static_cast<std::size_t>(category - 1)] == 0) continue;
            RankAwardList(league, list, category, minimums);
            DeriveGroupPositions(league, list, category);
        }

    // Team lists: every one cleared first, so that a list settled early never meets the places a
    // conflicting list kept from the evaluation before.
    for (CTeam* team : league.m_Teams) team->m_AwardPositions = {};
    // With the rules off this becomes NoRule, for which TeamListOrder ignores both priorities and
    // Conflicts finds nothing.
    const BYTE teamRule = rulesOn ? restrictions->m_Options[CAwardRestrictions::kTeamRule] : PrizeRule::NoRule;
    for (int list : TeamListOrder(teamRule, restrictions && restrictions->m_Options[1] != 0,
                                  restrictions && restrictions->m_Options[2] != 0))
        RankTeamAwardList(league, list, teamRule);
    if (!rulesOn) return;

    const BYTE playerRule = restrictions->m_Options[CAwardRestrictions::kPlayerRule];
    const bool hcpFirst = restrictions->m_Options[4] != 0;
    const bool seriesFirst = restrictions->m_Options[5] != 0;
    switch (playerRule) {
        case PrizeRule::GameAndSeries:
            for (int list : {GameScratch, GameHcap, SeriesScratch, SeriesHcap})
                ApplyPrizeRuleAllCategories(league, list);
            break;
        case PrizeRule::HcpAndScratch:
            // Under this rule the visited list loses the shared leader, so only the lists without
            // priority are visited: with series first, the game lists give way.
            for (int list : seriesFirst ? ListOrder{GameScratch, GameHcap} : ListOrder{SeriesScratch, SeriesHcap})
                ApplyPrizeRuleAllCategories(league, list);
            break;
        case PrizeRule::OnlyOne:
            // Moving a leader away brings up the next bowler, who may already be first in a list
            // settled earlier in the pass, so the lists are gone through again.
            for (int pass = 0; pass < kOnlyOneRounds; ++pass)
                for (int list : OnlyOneListOrder(hcpFirst, seriesFirst)) ApplyPrizeRuleAllCategories(league, list);
            break;
        default:
            break;
    }

    // The leaders stay; those behind them are put in the order of their stored highs.
    for (int category = 0; category < kCategories; ++category)
        for (int group : {AwardGroup::Male, AwardGroup::Female, AwardGroup::AllThree}) {
            const int count =
                league.m_CategoryCounts[static_cast<std::size_t>(RowOf(group))][static_cast<std::size_t>(category)];
            for (int list = 0; list < Count; ++list) {
                // Indexed by the place itself, so entry 0 stays unused; a count of zero or less
                // still gives a valid vector.
                std::vector<CPlayer*> byPlace(static_cast<std::size_t>(std::max(count, 0)) + 1, nullptr);
                for (CPlayer* p : league.m_Players) {
                    const int place = Place(*p, group, list, category);
                    if (place >= 1 && place <= count && !byPlace[static_cast<std::size_t>(place)])
                        byPlace[static_cast<std::size_t>(place)] = p;
                }
                // A leader moved to the end by a rule comes back here to where his high belongs,
                // but no higher than second. If 240 leads and 230, 220 and the moved 250 follow,
                // they are sorted to 250, 230, 220 and get places 2, 3 and 4. Equal highs keep
                // their order, and gaps in the numbering close.
                std::vector<CPlayer*> behind;
                for (std::size_t place = 2; place < byPlace.size(); ++place)
                    if (byPlace[place]) behind.push_back(byPlace[place]);
                std::stable_sort(behind.begin(), behind.end(), [list](const CPlayer* a, const CPlayer* b) {
                    return PlayerFilters::StoredHigh(*a, list) > PlayerFilters::StoredHigh(*b, list);
                });
                for (std::size_t i = 0; i < behind.size(); ++i)
                    Place(*behind[i], group, list, category) = static_cast<WORD>(i + 2);
            }
        }
}

static void RankAwardList(League& league, int list, int category, const AwardMinimums& minimums) {
    if (list < 0 || list >= Count || category < 0 || category >= kCategories) return;
    const int minimum = IsSeries(list) ? minimums.series : minimums.games;
    const bool setsRank = list == GameHcap;
    std::vector<CPlayer*> tooFewGames;
    std::vector<Selection::Candidate<CPlayer, WORD>> ranked;
    for (CPlayer* p : league.m_Players) {
        // Cleared before the filters, so that a bowler who is left out ends with 0 and not with an
        // earlier place.
        Place(*p, AwardGroup::Everyone, list, category) = 0;
        // Cleared only in the category 0 pass, which comes first. A later category pass writes
        // over it, so a bowler placed in his own category ends with that category's place.
        if (setsRank && category == 0) p->m_RankPosition = 0;
        if (!PlayerFilters::IsActive(*p) || !PlayerFilters::PassesTeamRule(league, *p)) continue;
        if (category != 0 && p->m_AverageCategory != category) continue;
        if (GamesForList(league, *p, list) < minimum)
            tooFewGames.push_back(p);
        else
            ranked.push_back({p, PlayerFilters::RankingHigh(league, *p, list)});
    }
    const int places = league.m_CategoryCounts[kRowAll][static_cast<std::size_t>(category)];
    Selection::HandOut(tooFewGames, std::move(ranked), places, std::greater<WORD>(), [&](CPlayer* p, int place) {
        Place(*p, AwardGroup::Everyone, list, category) = static_cast<WORD>(place);
        if (setsRank) p->m_RankPosition = place;
    });
}

// Needs RankAwardList to have run for the same list and category, as it reads the Everyone places.
// Those are left untouched here and by the prize rules, so they keep the ranking as it was before
// any leader was moved.
static void DeriveGroupPositions(League& league, int list, int category) {
    if (list < 0 || list >= Count || category < 0 || category >= kCategories) return;
    const int count = league.m_CategoryCounts[kRowAll][static_cast<std::size_t>(category)];
    std::vector<CPlayer*> byPlace(static_cast<std::size_t>(std::max(count, 0)) + 1, nullptr);
    for (CPlayer* p : league.m_Players) {
        const int place = Place(*p, AwardGroup::Everyone, list, category);
        if (place >= 1 && place <= count && !byPlace[static_cast<std::size_t>(place)])
            byPlace[static_cast<std::size_t>(place)] = p;
    }
    std::array<int, 3> next{};  // Male, Female, Junior
    const std::array<WORD, 3> bits = {PlayerStatus::Male, PlayerStatus::Female, PlayerStatus::Junior};
    // Walking in order of place lets each group number its own members from 1. If a woman is
    // first, a man second and a junior man third, Female gets 1, Male gets 1 and 2, and Junior
    // gets 1, while AllThree keeps 1, 2 and 3.
    for (int place = 1; place <= count; ++place) {
        CPlayer* p = byPlace[static_cast<std::size_t>(place)];
        if (!p) continue;
        Place(*p, AwardGroup::AllThree, list, category) = static_cast<WORD>(place);
        for (std::size_t g = 0; g < bits.size(); ++g)
            if (p->m_Status & bits[g]) Place(*p, static_cast<int>(g), list, category) = static_cast<WORD>(++next[g]);
    }
}

static void RankTeamAwardList(League& league, int list, BYTE rule) {
    if (list < 0 || list >= Count) return;
    const Selection::TeamPlace place = [list](CTeam& team) -> WORD& {
        return team.m_AwardPositions[static_cast<std::size_t>(list)];
    };
    Selection::ClearTeamPlaces(league.m_Teams, place);

    // A team first in a list this one conflicts with gives its place up here: the last places.
    int places = league.m_Teams.GetCount();
    // Places are given from the bottom up: of 10 teams, two that lead conflicting lists take 10
    // and 9, and 8 places are left for the ranking below. Lists not settled yet hold only zeros,
    // so they cause no conflict. The break keeps a team that leads two conflicting lists from
    // using up two places.
    for (CTeam* team : league.m_Teams) {
        if (team->m_OptionFlag3 || places < 1) continue;
        for (int other = 0; other < Count; ++other)
            if (Conflicts(rule, list, other) && team->m_AwardPositions[static_cast<std::size_t>(other)] == 1) {
                place(*team) = static_cast<WORD>(places--);
                break;
            }
    }

    Selection::TeamRanking<WORD> ranking;
    ranking.keyOf = [list](const CTeam& team) -> std::optional<WORD> {
        return team.m_TeamHighs[static_cast<std::size_t>(list)];
    };
    ranking.isDemoted = [](const CTeam& team) { return team.m_OmitFromHiStats || team.m_Bye; };
    ranking.lastTeamTakesLeftover = false;
    Selection::PlaceTeams(league.m_Teams, places, place, ranking);
}

// Conflicts are looked for within one group and one category, so leading both Male and AllThree
// breaks no rule. The handicap priority is read only for GameAndSeries; for the other rules the
// caller expresses the priorities through the lists it visits and their order.
static void ApplyPrizeRule(League& league, int list, int category) {
    if (!league.m_pAwardRestrictions || list < 0 || list >= Count || category < 0 || category >= kCategories) return;
    const auto& options = league.m_pAwardRestrictions->m_Options;
    const BYTE rule = options[CAwardRestrictions::kPlayerRule];
    const bool hcpFirst = options[4] != 0;

    for (int group : {AwardGroup::AllThree, AwardGroup::Male, AwardGroup::Female, AwardGroup::Junior}) {
        const int count =
            league.m_CategoryCounts[static_cast<std::size_t>(RowOf(group))][static_cast<std::size_t>(category)];
        if (count == 0) continue;
        const auto holdsFirst = [&](CPlayer* p, int other) { return Place(*p, group, other, category) == 1; };
        CPlayer* leader = PlayerAt(league.m_Players, group, list, category, 1);
        if (!leader) continue;
        switch (rule) {
            case PrizeRule::GameAndSeries: {
                const int other = OtherCompetition(list);
                if (!holdsFirst(leader, other)) break;
                // He keeps the list of the competition that has priority.
                const int scratchList = AwardList::IsHcap(list) ? other : list;
                // The result does not depend on which list of the pair is visited. For game
                // handicap or game scratch alike, scratchList is game scratch, and with handicap
                // priority the leader leaves that one and keeps game handicap.
                MoveToListEnd(league, leader, hcpFirst ? scratchList : OtherCompetition(scratchList), group, category);
                break;
            }
            case PrizeRule::HcpAndScratch:
                if (holdsFirst(leader, OtherKind(list))) MoveToListEnd(league, leader, list, group, category);
                break;
            case PrizeRule::OnlyOne:
                // Each new leader is tested in turn until one leads no other list. The limit ends
                // the search when nobody qualifies: with 3 bowlers there are at most 2 moves, and
                // a bowler alone in his group is not moved at all.
                for (int tries = 0; leader && tries < count - 1; ++tries) {
                    bool firstElsewhere = false;
                    for (int other = 0; other < Count; ++other)
                        if (other != list && holdsFirst(leader, other)) firstElsewhere = true;
                    if (!firstElsewhere) break;
                    MoveToListEnd(league, leader, list, group, category);
                    leader = PlayerAt(league.m_Players, group, list, category, 1);
                }
                break;
            default:
                break;
        }
    }
}

static void ApplyPrizeRuleAllCategories(League& league, int list) {
    ApplyPrizeRule(league, list, 0);
    for (int category = 1; category < kCategories; ++category)
        if (league.m_CategoryInUse[static_cast<std::size_t>(category - 1)] != 0) ApplyPrizeRule(league, list, category);
}

// Those behind the player move up one and he takes the last place: with 5 placed, moving the first
// turns 2 to 5 into 1 to 4 and gives him 5. Places ahead of him do not change.
static void MoveToListEnd(League& league, CPlayer* player, int list, int group, int category) {
    if (!player || list < 0 || list >= Count || group < 0 || group >= AwardGroup::Count || category < 0 ||
        category >= kCategories)
        return;
    const int from = Place(*player, group, list, category);
    // Without this return, a player who is not placed would push everyone else up and be added to
    // the list.
    if (from == 0) return;
    int placed = 0;
    for (CPlayer* p : league.m_Players) {
        WORD& place = Place(*p, group, list, category);
        if (place == 0) continue;
        ++placed;
        if (place > from) --place;
    }
    Place(*player, group, list, category) = static_cast<WORD>(placed);
}
