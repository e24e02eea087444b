#include "evaluation/Handicaps.h"

#include <algorithm>
#include <array>

#include "evaluation/SlotWalk.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/FixtureCounting.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerStatus.h"

namespace {

constexpr int kMaxWord = 0xFFFF;

// A game that gives its bowler a first average: a human bowler with neither an entering average in
// force nor a game of the handicap competition, in a game his side bowled and that counts.
bool IsNewBowlersGame(const CFixture& fixture, int side, int position, int game) {
    // The bowler first: nearly every slot of a season has one with games behind him.
    const CPlayer* bowler = fixture.m_pPlayer[side][game][position];
    if (!bowler || bowler->m_GamesH != 0 || bowler->m_RobotNumber != 0) return false;
    return CountsForBowler(fixture, side, position, game) && bowler->GetEnteringAverage(FALSE) == 0;
}

bool HasNewBowlersGame(const CFixture& fixture, int side, int position, int games) {
    // Usually one bowler with games behind him bowls the whole match: one look at him settles it.
    const CPlayer* first = fixture.m_pPlayer[side][0][position];
    if (SlotWalk::SameBowlerInEveryGame(fixture, side, position, games) &&
        (!first || first->m_GamesH != 0 || first->m_RobotNumber != 0))
        return false;
    for (int g = 0; g < games; ++g)
        if (IsNewBowlersGame(fixture, side, position, g)) return true;
    return false;
}

void CalcNewBowlerHandicaps(League& league, CFixture& fixture, int side) {
    struct NewBowler {
        WORD number = 0;
        int pins = 0;
        int games = 0;
    };
    constexpr int kNone = -1;
    const int games = SlotWalk::LeagueGames(league);

    for (int position = 0; position < SlotWalk::Positions(fixture); ++position) {
        if (!HasNewBowlersGame(fixture, side, position, games)) continue;
        // A change of bowler within the match gives each bowler the average of his own games only.
        std::array<NewBowler, CFixture::kMaxGames> bowlers{};
        std::array<int, CFixture::kMaxGames> bowlerOfGame;
        bowlerOfGame.fill(kNone);
        int bowlerCount = 0;
        for (int g = 0; g < games; ++g) {
            if (!IsNewBowlersGame(fixture, side, position, g)) continue;
            const WORD number = fixture.PlayerId(g, side, position);
            int index = 0;
            while (index < bowlerCount && bowlers[index].number != number) ++index;
            if (index == bowlerCount) bowlers[bowlerCount++].number = number;
            bowlers[index].pins += fixture.m_Score[g][side][position];
            ++bowlers[index].games;
            bowlerOfGame[g] = index;
        }

        std::array<int, CFixture::kMaxGames> handicaps{};
        std::array<CPlayer*, CFixture::kMaxGames> players{};
        for (int b = 0; b < bowlerCount; ++b) {
            CPlayer* player = league.FindPlayer(bowlers[b].number);
            if (!player) continue;
            const auto pins = static_cast<WORD>(std::min(player->m_PinsH + bowlers[b].pins, kMaxWord));
            const auto count = static_cast<WORD>(std::min(player->m_GamesH + bowlers[b].games, kMaxWord));
            handicaps[b] = ComputeHandicap(league, pins, count, player->m_Status);
            player->m_Average = static_cast<WORD>(pins / count);
            player->m_StartAverage = player->m_Average;
            players[b] = player;
        }

        for (int g = 0; g < games; ++g) {
            if (bowlerOfGame[g] == kNone || !players[bowlerOfGame[g]]) continue;
            CPlayer* player = players[bowlerOfGame[g]];
            player->m_Handicap = handicaps[bowlerOfGame[g]];
            fixture.m_Average[g][side][position] = player->m_Average;
            fixture.m_Handicap[g][side][position] = player->m_Handicap;
        }
    }
}

}  // namespace

int ComputeHandicap(const League& league, WORD pins, WORD games, WORD status) {
    // The games are those the handicap is for: with three scratch games, the fourth is the first with one.
    if (pins == 0 || games == 0 || games <= league.m_ScratchGamesBeforeHandicap) return 0;
    return HcpSettings::Formula(league, pins / games, status);
}

void CalcNewBowlerHandicapsA(League& league, CFixture* fixture) {
    if (fixture) CalcNewBowlerHandicaps(league, *fixture, CFixture::kSideA);
}

void CalcNewBowlerHandicapsB(League& league, CFixture* fixture) {
    if (fixture) CalcNewBowlerHandicaps(league, *fixture, CFixture::kSideB);
}
