/*
 * Gives the score, handicap and average of a slot whose bowler is absent, in one competition. The
 * three public functions take the same path: check the indices, resolve the slot to its bowler,
 * its opponent and a rule number, then apply either a vacancy rule (number above 0) or the blind
 * rule of the bowler's category (number 0). They change nothing, but read what the evaluation has
 * written so far: averages, team totals, blind-game counts and the opposing cells. The results
 * therefore depend on when in the evaluation they are asked for.
 */
#include "evaluation/AbsentSlots.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "evaluation/SlotWalk.h"
#include "league/CBlindScore.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/HcpCategory.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerAverage.h"

namespace {

constexpr double kPercent = 100.0;
// The score of a vacancy rule whose mode is none of those VacancyScore handles.
constexpr int kUnknownModeScore = 120;
constexpr int kMaxScore = 0xFFFF;  // a score cell is a WORD
constexpr BYTE kIncrementalPerTeam = 2;
// Method 3's handicap comes from a team average as established as it can be.
constexpr WORD kEstablishedGames = 999;

// Drops the fraction toward zero (182.9 gives 182, -3.7 gives -3). The clamp has to come before
// the cast, as casting a double that int cannot hold is undefined; NaN would pass through the
// clamp and is caught first.
int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Who and what one absent slot game is scored from.
struct AbsentSlot {
    const CFixture& fixture;
    int side;
    int position;
    int game;
    CPlayer* own;
    CPlayer* opponent;
    BYTE robotNumber;         // 0: the blind rule of own's category
    Competition competition;  // the one the slot counts in
};

// Resolve indexes the fixture's arrays without checks of its own, so the public functions call
// this before it.
bool ValidSlot(const CFixture* fixture, int side, int position, int game) {
    return fixture && (side == CFixture::kSideA || side == CFixture::kSideB) && position >= 0 &&
           position < CFixture::kMaxPlayersPerTeam && game >= 0 && game < CFixture::kMaxGames;
}

AbsentSlot Resolve(const League& league, const CFixture& fixture, int side, int position, int game, BYTE asDefaultRobot,
                   Competition competition) {
    CPlayer* own = fixture.m_pPlayer[side][game][position];
    CPlayer* opponent = fixture.m_pPlayer[SlotWalk::OtherSide(side)][game][position];
    // Vacancy rules are numbered from 1 while the league's default mode counts from 0, hence the +
    // 1: mode 0 becomes rule 1 and is not mistaken for 0, the blind rule. A slot with no bowler
    // and no marker falls to the blind rule.
    const BYTE robot =
        asDefaultRobot ? static_cast<BYTE>(league.m_DefaultRobotMode + 1) : (own ? own->m_RobotNumber : 0);
    return {fixture, side, position, game, own, opponent, robot, competition};
}

// A combined rule that applies to all wins over the categories. Without a bowler the category is
// that of status 0. The combined rule is read whichever is chosen, so it must exist.
const CBlindScore& BlindRuleOf(const League& league, const CPlayer* own) {
    const CBlindScore& combined = *league.m_pBlindScore[HcpCategory::Combined];
    if (combined.m_AppliesToAll) return combined;
    return *league.m_pBlindScore[HcpCategory::OfStatus(own ? own->m_Status : 0)];
}

// A bowler's average in the slot's competition, in whole pins.
int CurrentAverage(const League& league, const AbsentSlot& slot, CPlayer* player) {
    // An absent player gives 0, which the blind rules then bring up to their flat score.
    return player ? TruncToInt(player->CalcAverage(slot.competition, league.m_GamesWithEnteringAverage)) : 0;
}

// The average as it stands on the record, the same for either competition, where CurrentAverage
// works one out for the slot's competition.
int StoredAverage(const CPlayer* player) {
    return player ? player->m_Average : 0;
}

CTeam* SideTeam(const League& league, const CFixture& fixture, int side) {
    return league.FindTeam(side == CFixture::kSideA ? fixture.m_TeamA : fixture.m_TeamB);
}

struct TeamValue {
    int value;
    bool beforeFirstGame;  // the rule's flat value stood in, and stands uncapped
};

// Blind method 3: a percentage of the side's team average per bowler. Until the team has bowled in the
// competition, or when no team has the side's number, the rule's flat value of the competition.
TeamValue TeamAverageValue(const League& league, const AbsentSlot& slot, const CBlindScore& rule) {
    const bool hcp = IsHandicap(slot.competition);
    const CTeam* team = SideTeam(league, slot.fixture, slot.side);
    const long long games = team ? (hcp ? team->m_GamesH : team->m_GamesS) : 0;
    // The team's pins are those of all its bowlers, so they are divided by games times bowlers.
    // With 5 bowlers and 30 games that is 150; 27100 pins give 180.67, and 90 percent of it is
    // 162.6, cut to 162 only at the end.
    const long long bowlerGames = slot.fixture.m_PlayersPerTeam * games;
    // A missing team also has 0 games and returns here, so `team` is not null below.
    if (bowlerGames == 0) return {hcp ? rule.m_FlatGross : rule.m_FlatScore, true};
    const double pins = hcp ? team->m_HandicapPinsH : team->m_PinsS;
    return {TruncToInt(pins / double(bowlerGames) * rule.m_Percentage / kPercent), false};
}

// Pins taken off for a run of blind games: nothing for the first games, then one step more every few.
int IncrementalDeduction(const League& league, const AbsentSlot& slot) {
    // The names bind by position and must follow the order of the struct's fields.
    const auto& [before, perStep, most, pinsPerStep] = league.m_IncrementalBlind;
    // Mode 0 switches the deduction off, and a step of 0 games would divide by zero below.
    if (league.m_IncrementalBlindMode == 0 || perStep == 0) return 0;
    const bool hcp = IsHandicap(slot.competition);
    WORD blindGames = 0;
    if (league.m_IncrementalBlindMode == kIncrementalPerTeam) {
        const CTeam* team = SideTeam(league, slot.fixture, slot.side);
        if (!team) return 0;
        blindGames = hcp ? team->m_BlindGamesH : team->m_BlindGamesS;
    } else {
        if (!slot.own) return 0;
        blindGames = hcp ? slot.own->m_BlindGamesH : slot.own->m_BlindGamesS;
    }
    // This game is one of the run.
    const auto count = static_cast<WORD>(blindGames + 1);
    if (count <= before) return 0;
    // Rounds up, so the first game past `before` already costs a step. With before 3, perStep 2,
    // pinsPerStep 5 and most 20, the third game costs 0, the fourth and fifth 5, the sixth 10, and
    // from the tenth on it stays at 20.
    const long long steps = (count - before + perStep - 1) / perStep;
    return static_cast<int>(std::min<long long>(steps * pinsPerStep, most));
}

int BlindScore(const League& league, const AbsentSlot& slot) {
    const CBlindScore& rule = BlindRuleOf(league, slot.own);
    long long score = 0;
    // Tells whether a result below 1 gives way to the rule's flat score, as it does for the rules
    // built on a bowler's or an opponent's average. An average of 0 less 10 pins is -10 and
    // becomes the flat score, which the cap below can still lower.
    bool floored = true;
    switch (rule.m_Method) {
        case CBlindScore::FlatScore:
            score = rule.m_FlatScore;
            floored = false;
            break;
        case CBlindScore::PlayerAveragePercentage:
        case CBlindScore::PlayerAvgAndHcpPercentage:
            // Both methods score alike and differ in AbsentSlotHandicap, where one takes the whole
            // handicap and the other a percentage of it.
            score = LeagueSettings::PercentOfAverage(CurrentAverage(league, slot, slot.own), rule.m_Percentage);
            break;
        case CBlindScore::PlayerAverageLessPins:
            // The one blind method that also takes pins off for a run of blind games.
            score = CurrentAverage(league, slot, slot.own) - rule.m_Pins - IncrementalDeduction(league, slot);
            break;
        case CBlindScore::TeamAveragePercentage: {
            const TeamValue team = TeamAverageValue(league, slot, rule);
            // Returns at once to pass by the cap below.
            if (team.beforeFirstGame) return team.value;
            score = team.value;
            floored = false;
            break;
        }
        case CBlindScore::PlayerAvgAndHcpLessPins:
            score = CurrentAverage(league, slot, slot.own) - rule.m_Pins;
            break;
        case CBlindScore::OpponentAvgLessPins:
            score = StoredAverage(slot.opponent) - rule.m_Pins;
            break;
        case CBlindScore::OpponentAvgPercentage:
            score = LeagueSettings::PercentOfAverage(StoredAverage(slot.opponent), rule.m_Percentage);
            break;
        default:
            return 0;
    }
    if (floored && score < 1) score = rule.m_FlatScore;
    // A maximum of 0 means there is no cap.
    if (league.m_MaxBlindScore != 0 && score > league.m_MaxBlindScore) score = league.m_MaxBlindScore;
    return ClampToInt(score);
}

// What the rule's flat gross adds to its flat score: 190 gross over 150 gives 40.
int FlatRobotHandicap(const CRobot& robot) {
    return ClampToInt(static_cast<long long>(robot.m_FlatGross) - robot.m_Average);
}

// Vacancy rules are never capped: the cap is for blinds.
long long VacancyScore(const League& league, const AbsentSlot& slot, const CRobot& robot) {
    switch (robot.m_Mode) {
        case CRobot::FlatScore:
            return static_cast<long long>(robot.m_Average) - IncrementalDeduction(league, slot);
        case CRobot::OpposingAvgPercent:
            return LeagueSettings::PercentOfAverage(CurrentAverage(league, slot, slot.opponent), robot.m_Percentage);
        case CRobot::OpposingAvgLessPins: {
            const long long score = CurrentAverage(league, slot, slot.opponent) - static_cast<long long>(robot.m_Pins);
            // With too low an opposing average, or no opponent, the rule's own flat figure stands
            // in.
            return score < 1 ? robot.m_Average : score;
        }
        case CRobot::OpposingScore:
            // Copies whatever the opposing cell holds at this moment, so that cell has to be
            // filled first for the two to agree.
            return slot.fixture.m_Score[slot.game][SlotWalk::OtherSide(slot.side)][slot.position];
        default:
            return kUnknownModeScore;
    }
}

}  // namespace

// Cuts the fraction of the pins taken off, not of the result, so a part pin goes to the bowler: 90
// percent of 175 takes off 17 of 17.5 and leaves 158. The double constant keeps the subtraction
// signed, so 110 percent adds 17 and gives 192.
int LeagueSettings::PercentOfAverage(int average, DWORD percentage) {
    return TruncToInt(average - std::trunc((kPercent - percentage) * average / kPercent));
}

int AbsentSlotScore(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                    Competition competition) {
    if (!ValidSlot(fixture, side, position, game)) return 0;
    const AbsentSlot slot = Resolve(league, *fixture, side, position, game, asDefaultRobot, competition);
    long long score = 0;
    if (slot.robotNumber == 0) {
        score = BlindScore(league, slot);
    } else if (const CRobot* robot = league.GetRobot(slot.robotNumber)) {
        score = VacancyScore(league, slot, *robot);
    }
    // Callers store the score in a WORD cell, where a negative or larger figure would wrap round.
    // A rule number the league does not know leaves the score at 0.
    return static_cast<int>(std::clamp<long long>(score, 0, kMaxScore));
}

int AbsentSlotHandicap(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                       Competition competition) {
    if (!ValidSlot(fixture, side, position, game) || !league.m_HandicapLeague) return 0;
    // A position round set from the scratch standings carries no handicap unless the league plays
    // those games in both competitions.
    if (fixture->m_PositionRound && fixture->m_PositionRoundScratch && !league.m_PositionGamesBoth) return 0;
    const AbsentSlot slot = Resolve(league, *fixture, side, position, game, asDefaultRobot, competition);

    if (slot.robotNumber != 0) {
        const CRobot* robot = league.GetRobot(slot.robotNumber);
        if (!robot) return 0;
        if (robot->m_Mode == CRobot::FlatScore) return FlatRobotHandicap(*robot);
        // An opponent without a vacancy number has his handicap on his record, so the order of the
        // sides does not matter for him.
        if (slot.opponent && slot.opponent->m_RobotNumber == 0) return slot.opponent->m_Handicap;
        // An opposing robot's handicap is in its cell, not in the player record. The other side's pass
        // may not have reached that cell yet in this evaluation (a side bowled late is taken after its
        // opponents), so a flat robot's, which needs nothing else, is worked out here: read from the cell
        // it would be the last evaluation's figure, and evaluating twice would give two answers.
        const int other = SlotWalk::OtherSide(side);
        const bool opponentBlind =
            (fixture->SlotFlags(other, position) & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, game)) != 0;
        const bool opponentDefaulted = (fixture->Defaulted(other) & DefaultedGames::ForGame(game)) != 0;
        // Mirrors the choice made in Resolve: a defaulted opponent is scored by the league's
        // default vacancy rule, so his handicap has to come from that rule as well.
        const BYTE opposingNumber = opponentDefaulted && league.m_PlayRobotIfOpponentsDefault
                                        ? static_cast<BYTE>(league.m_DefaultRobotMode + 1)
                                        : (slot.opponent ? slot.opponent->m_RobotNumber : 0);
        const CRobot* opposing = opponentBlind ? league.GetRobot(opposingNumber) : nullptr;
        if (opposing && opposing->m_Mode == CRobot::FlatScore) return FlatRobotHandicap(*opposing);
        return fixture->m_Handicap[game][other][position];
    }

    const CBlindScore& rule = BlindRuleOf(league, slot.own);
    const int ownHandicap = slot.own ? slot.own->m_Handicap : 0;
    switch (rule.m_Method) {
        case CBlindScore::FlatScore:
            // Score and handicap together make the flat gross: 160 and 40 for a gross of 200.
            return rule.m_FlatGross - rule.m_FlatScore;
        case CBlindScore::TeamAveragePercentage: {
            const CTeam* team = SideTeam(league, *fixture, side);
            // Widened before the multiplication, so that the product is worked out in long long.
            const long long bowlerGames = team ? static_cast<long long>(fixture->m_PlayersPerTeam) * team->m_GamesH : 0;
            // Until the team has bowled, its score in the handicap competition is the flat gross,
            // which already includes a handicap; 0 keeps it from counting twice.
            if (bowlerGames == 0) return 0;
            return HcpSettings::HandicapFromAverage(league, team->m_HandicapPinsH / double(bowlerGames),
                                                    slot.own ? slot.own->m_Status : 0, kEstablishedGames);
        }
        case CBlindScore::PlayerAvgAndHcpPercentage:
            // The part pin goes to the bowler here too: 90 percent of 45 takes off 4 and leaves
            // 41.
            return league.PercentOfAverage(ownHandicap, rule.m_Percentage);
        case CBlindScore::PlayerAvgAndHcpLessPins:
            return ownHandicap - rule.m_HcpDeduction;
        case CBlindScore::OpponentAvgLessPins:
        case CBlindScore::OpponentAvgPercentage:
            // The opponent's handicap is taken whole; the rule's pins and percentage apply to the
            // score.
            return slot.opponent ? slot.opponent->m_Handicap : 0;
        default:
            // The methods based on the bowler's average alone change the score and leave him his
            // full handicap.
            return ownHandicap;
    }
}

// Gives the figure for the slot's average cell, not its score: pins and percentages of the
// bowler's and opponent's rules are not applied, and neither is the cap. An opponent rule at 90
// percent with an opponent averaging 180 gives 180 here.
int AbsentSlotAverage(League& league, const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot,
                      Competition competition) {
    if (!ValidSlot(fixture, side, position, game)) return 0;
    const AbsentSlot slot = Resolve(league, *fixture, side, position, game, asDefaultRobot, competition);

    if (slot.robotNumber != 0) {
        const CRobot* robot = league.GetRobot(slot.robotNumber);
        if (!robot) return 0;
        // Of the vacancy modes, this one shows the opponent's average; the others show a figure of
        // the rule itself.
        if (robot->m_Mode == CRobot::OpposingAvgPercent) return StoredAverage(slot.opponent);
        // A team handicap is worked out from the average cells, so there the flat robot counts gross.
        return ClampToInt(league.m_TeamHandicap ? robot->m_FlatGross : robot->m_Average);
    }

    const CBlindScore& rule = BlindRuleOf(league, slot.own);
    switch (rule.m_Method) {
        case CBlindScore::FlatScore:
            return rule.m_FlatScore;
        case CBlindScore::TeamAveragePercentage:
            // The flat value of a team that has not bowled yet counts as its average, so the flag
            // beside it is not looked at.
            return TeamAverageValue(league, slot, rule).value;
        case CBlindScore::OpponentAvgLessPins:
        case CBlindScore::OpponentAvgPercentage:
            return StoredAverage(slot.opponent);
        default:
            return StoredAverage(slot.own);
    }
}
