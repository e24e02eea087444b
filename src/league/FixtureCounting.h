#pragma once

#include <algorithm>

#include "league/CFixture.h"
#include "league/CRobot.h"
#include "league/FixtureSlotFlags.h"
#include "league/League.h"

// Which cells of a fixture count, and in what. Three figures take a slot's game, each by a rule of its own:
// - the bowler's season figures (and a side's counted game totals): the games the side bowled that are
//   neither blind nor non-qualifying (CountsForBowler);
// - the side's game totals, which decide the match: every slot of a game, except the games of a robot
//   whose rule leaves it out; in a game the side defaulted, when the league's robot bowls for defaulting
//   sides, that robot's rule decides for every slot (SideCounting::InGameTotal);
// - the side's pinfall (and a position's counted total): games not defaulted, and blind or
//   non-qualifying games only when the league includes blind pinfall; with blind pinfall included and
//   defaulted games not left out of it, every cell (SideCounting::InPinfall).
// Every walk that totals a fixture asks here. The walks are hot, so the rules are inline and the league's
// settings are read once for a side.

// Whether a slot's game goes into its bowler's figures: bowled by the side, neither blind nor
// non-qualifying.
inline bool CountsForBowler(const CFixture& fixture, int side, int position, int game) {
    return !(fixture.Defaulted(side) & DefaultedGames::ForGame(game)) &&
           !(fixture.SlotFlags(side, position) & FixtureSlotFlags::ForGame(FixtureSlotFlags::NotCounted, game));
}

// Whether every game of the position goes into its bowlers' figures: usually every game does.
inline bool CountsForBowlerInEveryGame(const CFixture& fixture, int side, int position) {
    return fixture.Defaulted(side) == 0 &&
           !(fixture.SlotFlags(side, position) & FixtureSlotFlags::AllGames(FixtureSlotFlags::NotCounted));
}

// The rules of the side's game totals and pinfall for one side of one fixture.
class SideCounting {
public:
    SideCounting(const CFixture& fixture, int side)
        : m_Fixture(fixture),
          m_League(fixture.m_League),
          m_Side(side),
          m_Defaulted(fixture.Defaulted(side)),
          m_IncludeBlind(m_League && m_League->m_IncludeBlindPinfall),
          m_EveryCellInPinfall(m_IncludeBlind && !m_League->DefaultedGamesLeftOutOfPinfall()),
          m_RobotIfDefaulted(m_League && m_League->m_PlayRobotIfOpponentsDefault),
          m_RobotsLeftOut(SomeRobotLeftOut(m_League)) {
        // Only a side that defaulted a game can have the league's robot bowl for it.
        const CRobot* standIn = m_RobotIfDefaulted && m_Defaulted
                                    ? m_League->GetRobot(static_cast<BYTE>(m_League->m_DefaultRobotMode + 1))
                                    : nullptr;
        m_StandInCounts = !(standIn && standIn->m_NotCounted);
    }

    // ---- The side's game totals ----
    // Whether the league's robot bowls the game at every position of the side.
    bool RobotBowls(int game) const { return m_RobotIfDefaulted && (m_Defaulted & DefaultedGames::ForGame(game)); }
    // Whether any slot's own bowler can be left out of a game total: in most leagues no robot is, and then
    // no slot's bowler needs to be looked at.
    bool BowlersMayBeLeftOut() const { return m_RobotsLeftOut; }
    // Whether the slot's pins of that game go into the side's game total.
    bool InGameTotal(int position, int game) const {
        if (RobotBowls(game)) return m_StandInCounts;
        return !m_RobotsLeftOut || !LeftOut(m_Fixture.m_pPlayer[m_Side][game][position]);
    }
    // Whether no slot of the game goes into it: the league's robot bowls it and is left out.
    bool GameLeftOut(int game) const { return RobotBowls(game) && !m_StandInCounts; }

    // ---- The side's pinfall ----
    // Whether the slot's game goes into the side's pinfall.
    bool InPinfall(int position, int game) const {
        if (m_EveryCellInPinfall) return true;
        if (m_Defaulted & DefaultedGames::ForGame(game)) return false;
        return m_IncludeBlind || !(Flags(position) & FixtureSlotFlags::ForGame(FixtureSlotFlags::NotCounted, game));
    }
    // Whether every game of the position goes into it, so that a walk need not ask game by game: usually
    // every game does.
    bool EveryGameInPinfall(int position) const {
        return m_EveryCellInPinfall ||
               (m_Defaulted == 0 &&
                (m_IncludeBlind || !(Flags(position) & FixtureSlotFlags::AllGames(FixtureSlotFlags::NotCounted))));
    }

private:
    DWORD Flags(int position) const { return m_Fixture.SlotFlags(m_Side, position); }
    // A bowler whose pins stay out of his team's game total: a robot whose rule says so. Humans, in nearly
    // every slot, are settled by their robot number alone.
    bool LeftOut(const CPlayer* player) const {
        if (!player || player->m_RobotNumber == 0 || !m_League) return false;
        const CRobot* rule = m_League->GetRobot(player->m_RobotNumber);
        return rule && rule->m_NotCounted;
    }
    static bool SomeRobotLeftOut(const League* league) {
        return league && std::any_of(league->m_pRobot.begin(), league->m_pRobot.end(),
                                     [](const auto& robot) { return robot && robot->m_NotCounted; });
    }

    const CFixture& m_Fixture;
    const League* m_League;
    const int m_Side;
    const BYTE m_Defaulted;
    const bool m_IncludeBlind;
    const bool m_EveryCellInPinfall;
    const bool m_RobotIfDefaulted;
    const bool m_RobotsLeftOut;
    bool m_StandInCounts = true;
};
