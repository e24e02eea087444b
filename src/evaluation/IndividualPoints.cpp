#include <algorithm>

#include "evaluation/CompetitionPoints.h"
#include "evaluation/MatchPoints.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// Win counters count half wins unless they count the points won.
constexpr int kWinCount = 2;
constexpr int kTieCount = 1;

// With two bowlers a side over four games the pairs cross in games 2 and 4.
constexpr int kCrossedPairPlayers = 2;
constexpr int kCrossedPairGames = 4;

// The position of side B whose bowler meets side A's position in a game (0-based): with cycled
// opponents each game up to the smaller of the team size and the match length moves one place on;
// later games are bowled straight.
int OpponentPosition(const League& league, int position, int game, int players, int games) {
    if (!league.m_CycleOpponents || players == 0) return position;
    if (players == kCrossedPairPlayers && games == kCrossedPairGames) return game % 2 == 1 ? 1 - position : position;
    return game < std::min(players, games) ? (position + game) % players : position;
}

BOOL IsGameCounted(const CFixture& f, int side, int game, int position, Competition competition) {
    return side == kA ? f.IsGameCountedA(game, position, competition) : f.IsGameCountedB(game, position, competition);
}

BOOL SamePlayerAllGames(const CFixture& f, int side, int position) {
    return side == kA ? f.SamePlayerAllGamesA(position) : f.SamePlayerAllGamesB(position);
}

void CreditWin(CPlayer* player, const CompetitionPoints& comp, int amount) {
    if (!player) return;
    WORD& wins = comp.Hcp() ? player->m_WinsH : player->m_WinsS;
    wins = static_cast<WORD>(wins + amount);
}

// What a won or tied contest adds to a win counter when the counter counts points: the stored half
// points, never their Petersen value.
int PointsCredit(Duel::Outcome outcome, BYTE halfPoints) {
    return outcome == Duel::Won ? halfPoints : halfPoints >> 1;
}

}  // namespace

void CalcIndividualPoints(League& league, CFixture* fixture, MatchPointRow& scratchA, MatchPointRow& scratchB,
                          MatchPointRow& hcpA, MatchPointRow& hcpB, Competition competition) {
    if (!fixture) return;
    CFixture& f = *fixture;
    const CompetitionPoints comp(league, competition);
    const bool hcp = comp.Hcp();
    const std::array<MatchPointRow*, CFixture::kSides> points{hcp ? &hcpA : &scratchA, hcp ? &hcpB : &scratchB};
    const GainRights rights = RightsOf(league, f);
    const int players = FixturePositions(f);
    const int games = LeagueGames(league);
    CFixture::PointCells& cells = comp.Cells(f);
    cells = {};

    // In a team-handicap league the duels are bowled scratch.
    const bool withHcp = hcp && !league.m_TeamHandicap;
    auto score = [&](int side, int position, int game) {
        return f.m_Score[game][side][position] + (withHcp ? f.m_Handicap[game][side][position] : 0);
    };

    // Per side and position of the bowler: a counted game, and a counted game won or tied.
    std::array<std::array<bool, CFixture::kMaxPlayersPerTeam>, CFixture::kSides> counted{};
    std::array<std::array<bool, CFixture::kMaxPlayersPerTeam>, CFixture::kSides> wonOrTied{};

    for (int i = 0; i < players; ++i) {
        for (int g = 0; g < games; ++g) {
            // The slot whose bowler bowls duel i of game g on each side. Side B's award goes to its cell i,
            // whichever of its bowlers met position i; whether a score may win, and who is credited, follow
            // the slot the score was bowled in.
            const std::array<int, CFixture::kSides> slot{i, OpponentPosition(league, i, g, players, games)};
            std::array<bool, CFixture::kSides> mayGain{};
            for (int side : kBothSides) {
                mayGain[side] = rights.game[side][g] && IsGameCounted(f, side, g, slot[side], competition);
                counted[side][slot[side]] = counted[side][slot[side]] || mayGain[side];
            }
            const BYTE gamePoints = comp.IndividualGamePoints(g);
            const Duel duel = Settle(comp, {score(kA, slot[kA], g), score(kB, slot[kB], g)}, mayGain, gamePoints);
            for (int side : kBothSides) {
                if (!duel.paid[side]) continue;
                wonOrTied[side][slot[side]] = true;
                cells[side][i * CompetitionPoints::kColumns + g] = CellValue(duel.award[side]);
                (*points[side])[g] += duel.award[side];

                CPlayer* bowler = f.m_pPlayer[side][g][slot[side]];
                const bool absent = (f.SlotFlags(side, slot[side]) & ForGame(NotCounted, g)) != 0;
                if (!bowler || bowler->m_RobotNumber != 0 || absent) continue;
                const int count = duel.outcome[side] == Duel::Won ? kWinCount : kTieCount;
                CreditWin(bowler, comp,
                          comp.MostWinsCountsPoints() ? PointsCredit(duel.outcome[side], gamePoints) : count);
            }
        }
    }

    // The series pairs each position with the same position, on the series as bowled.
    const BYTE seriesPoints = comp.IndividualSeriesPoints();
    for (int i = 0; i < players; ++i) {
        std::array<int, CFixture::kSides> series{};
        std::array<bool, CFixture::kSides> eligible{};
        for (int side : kBothSides) {
            for (int g = 0; g < games; ++g) series[side] += score(side, i, g);
            // A scratch series needs a game won or tied; a handicap series only a counted game.
            eligible[side] = hcp ? counted[side][i] : wonOrTied[side][i];
        }
        const Duel duel = Settle(comp, series, eligible, seriesPoints);
        for (int side : kBothSides) {
            if (!duel.paid[side]) continue;
            cells[side][i * CompetitionPoints::kColumns + CompetitionPoints::kSeries] = CellValue(duel.award[side]);
            (*points[side])[CompetitionPoints::kSeries] += duel.award[side];

            const bool credited = hcp ? comp.MostWinsCountsPoints() != FALSE : SamePlayerAllGames(f, side, i) != FALSE;
            if (credited) CreditWin(f.m_pPlayer[side][0][i], comp, PointsCredit(duel.outcome[side], seriesPoints));
        }
    }
}
