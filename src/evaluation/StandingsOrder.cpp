/*
 * Turns the figures already gathered on the teams into places, so those figures must be up to date
 * before a call. Each ordering function first clears one place field, then builds up to three
 * integer keys per team and hands them to Selection::PlaceTeams. The handicap and scratch
 * standings write to fields of their own, while the pyramid and combined orders share
 * m_ReportPosition, so the later call replaces the earlier one's places. The combined order also
 * overwrites m_Points on every team before it ranks them.
 */
#include <array>
#include <optional>

#include "evaluation/Selection.h"
#include "evaluation/Standings.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/StandingsRule.h"

namespace {

// The three rule keys of a team, compared rule by rule.
using Keys = std::array<int, 3>;
using Rules = std::array<BYTE, 3>;

// Index into Rules, counted from 0.
constexpr int kSecondRule = 1;

// The three rules of one competition, defaults applied. An unset third handicap rule is Handicap
// Pinfall, as the handicap set-up page shows it, so that the order is the one the secretary sees chosen.
Rules RulesOf(const League& league, Competition competition) {
    const bool hcp = IsHandicap(competition);
    constexpr Rules kScratchDefaults = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                                        StandingsRule::ScratchPinfall};
    constexpr Rules kHcapDefaults = {StandingsRule::PointsScored, StandingsRule::PercentageWins,
                                     StandingsRule::HandicapPinfall};
    const int* shifts = hcp ? StandingsRule::kHcapShift : StandingsRule::kScratchShift;
    const Rules& defaults = hcp ? kHcapDefaults : kScratchDefaults;
    Rules rules{};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Both competitions' codes are packed into one league setting; the shift table picks the
        // competition and the slot, and the mask cuts off the neighbouring codes.
        const auto code = static_cast<BYTE>((league.m_StandingsRules >> shifts[i]) & StandingsRule::kMask);
        // Defaults are applied slot by slot: with only the second handicap code unset, the first
        // and third stay as chosen and the second becomes PercentageWins.
        rules[i] = code == StandingsRule::Default ? defaults[i] : code;
    }
    return rules;
}

// Ranks by the three rules' keys in one competition.
Selection::TeamRanking<Keys> ByRules(const Rules& rules, Competition competition) {
    Selection::TeamRanking<Keys> ranking;
    // The rules are captured by value, so the ranking does not depend on the caller's array. This
    // function gives every team a key, so none is left out here.
    ranking.keyOf = [rules, competition](const CTeam& team) -> std::optional<Keys> {
        return Keys{team.GetRankingKey(rules[0], competition), team.GetRankingKey(rules[1], competition),
                    team.GetRankingKey(rules[2], competition)};
    };
    ranking.isDemoted = [](const CTeam& team) { return team.m_OmitFromStandings != 0; };
    return ranking;
}

}  // namespace

void OrderStandings(League& league, Competition competition) {
    const Selection::TeamPlace position =
        Selection::Member(IsHandicap(competition) ? &CTeam::m_OrderA : &CTeam::m_OrderB);
    Selection::ClearTeamPlaces(league.m_Teams, position);
    // BYE teams take no place: 12 entries with 2 BYE teams give 10 places.
    const int places = league.m_Teams.GetCount() - league.m_NumByeTeams;
    Selection::PlaceTeams(league.m_Teams, places, position, ByRules(RulesOf(league, competition), competition));
}

void OrderPyramidStandings(League& league, Competition competition, Competition tieBreakIn) {
    const bool hcp = IsHandicap(competition);
    Selection::ClearTeamPlaces(league.m_Teams, Selection::Member(&CTeam::m_ReportPosition));
    // The tie-break rule is chosen by the ranked competition's settings, but its key is read in
    // tieBreakIn, which may be the other competition.
    const BYTE tieBreak = RulesOf(league, competition)[kSecondRule];
    Selection::TeamRanking<Keys> ranking;
    ranking.keyOf = [hcp, tieBreak, tieBreakIn](const CTeam& team) -> std::optional<Keys> {
        const int won = hcp ? team.m_PyramidWonH : team.m_PyramidWonS;
        // A negative figure leaves the team without a key; zero points won still counts as a
        // result.
        if (won < 0) return std::nullopt;
        // The third key is the same for all teams, so it separates nobody.
        return Keys{won, team.GetRankingKey(tieBreak, tieBreakIn), 0};
    };
    // The handicap order leaves BYE teams out of its count; the scratch order has always counted them.
    const int places = hcp ? league.m_NumTeams : league.m_Teams.GetCount();
    Selection::PlaceTeams(league.m_Teams, places, Selection::Member(&CTeam::m_ReportPosition), ranking);
}

void OrderStandingsCombined(League& league, std::optional<WORD> basis, Competition keys) {
    Selection::ClearTeamPlaces(league.m_Teams, Selection::Member(&CTeam::m_ReportPosition));
    for (CTeam* team : league.m_Teams) {
        if (!basis) {
            // Without a basis only m_Points is set; m_PointsLost keeps its earlier value.
            team->m_Points = team->m_WonS + team->m_WonH;
            continue;
        }
        const WORD s = *basis;
        // The sums below add up, so both totals start from zero. The bits are independent: Scratch
        // and Handicap together, with 10 and 7 points won, give 17.
        team->m_Points = 0;
        team->m_PointsLost = 0;
        if (s & CombinedSource::Scratch) {
            team->m_Points += team->m_WonS;
            team->m_PointsLost += team->m_LostS;
        }
        if (s & CombinedSource::Handicap) {
            team->m_Points += team->m_WonH;
            team->m_PointsLost += team->m_LostH;
        }
        if (s & CombinedSource::PyramidScratch) {
            team->m_Points += team->m_PyramidWonS;
            team->m_PointsLost += team->m_PyramidLostS;
        }
        if (s & CombinedSource::PyramidHandicap) {
            team->m_Points += team->m_PyramidWonH;
            team->m_PointsLost += team->m_PyramidLostH;
        }
    }

    // The rules come from the handicap settings even when `keys` is scratch. Defaults are already
    // filled in, so three unset codes end as Points, CombinedPercentageWins and HandicapPinfall
    // after the loop.
    Rules rules = RulesOf(league, Competition::Handicap);
    for (BYTE& rule : rules) {
        if (rule == StandingsRule::PointsScored) rule = StandingsRule::Points;
        if (rule == StandingsRule::PercentageWins) rule = StandingsRule::CombinedPercentageWins;
    }
    // The full team count is used here, BYE teams included, unlike in OrderStandings.
    Selection::PlaceTeams(league.m_Teams, league.m_Teams.GetCount(), Selection::Member(&CTeam::m_ReportPosition),
                          ByRules(rules, keys));
}
