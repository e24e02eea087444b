#pragma once

#include <algorithm>
#include <array>

#include "evaluation/MatchPoints.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "platform/Types.h"

// The points of one competition, handicap or scratch: the league's point values and unit for it, and
// the fields of fixtures and teams that belong to it. The match, individual and bonus calculations go
// through this view, so that each of them is written once for both competitions and both sides.
class CompetitionPoints {
public:
    using Row = MatchPointRow;
    static constexpr int kSeries = 4;  // the series column of a row of games 1-4 and series
    static constexpr int kColumns = 5;
    // Point cells of a side: 25 individual cells [position][column], then the team's five.
    static constexpr int kTeamCells = CFixture::kMaxPlayersPerTeam * kColumns;

    CompetitionPoints(const League& league, Competition competition)
        : m_League(league),
          m_Competition(competition),
          m_Hcp(IsHandicap(competition)),
          m_Unit(league.m_PetersenPoints.WinPoints(1, competition, BothCompetitions())) {}

    Competition GetCompetition() const { return m_Competition; }
    bool Hcp() const { return m_Hcp; }

    // ---- The league's settings of this competition (stored points are half points) ----
    BOOL TeamPointsOn() const { return m_Hcp ? m_League.m_HcpTeamPoints : m_League.m_ScrTeamPoints; }
    BOOL IndividualPointsOn() const { return m_Hcp ? m_League.m_HcpIndividualPoints : m_League.m_ScrIndividualPoints; }
    BYTE TeamGamePoints(int game) const { return m_League.m_GamePoints[(m_Hcp ? kHcpTeam : kScrTeam) + game]; }
    BYTE IndividualGamePoints(int game) const {
        return m_League.m_GamePoints[(m_Hcp ? kHcpIndividual : kScrIndividual) + game];
    }
    BYTE TeamSeriesPoints() const { return m_Hcp ? m_League.m_HcpTeamSeriesPoints : m_League.m_ScrTeamSeriesPoints; }
    BYTE IndividualSeriesPoints() const {
        return m_Hcp ? m_League.m_HcpIndividualSeriesPoints : m_League.m_ScrIndividualSeriesPoints;
    }
    BOOL HiTeamGamePointsOn() const { return m_League.m_HiTeamGamePointsOn[PairIndex()]; }
    BYTE HiTeamGamePoints() const { return m_League.m_HiTeamGamePoints[PairIndex()]; }
    // This competition's own Petersen switch: its pinfall earns points.
    BOOL PetersenOn() const {
        return m_Hcp ? m_League.m_PetersenPoints.m_HandicapOn : m_League.m_PetersenPoints.m_ScratchOn;
    }
    BOOL MostWinsCountsPoints() const {
        return m_Hcp ? m_League.m_MostWinsCountsPoints : m_League.m_MostWinsCountsPointsScratch;
    }

    // ---- Units ----
    // What a rule's half points are worth in this competition's unit: hundredths when Petersen points
    // apply to it (or to either competition of a league that runs both), else half points.
    // A half point's worth is found once: every contest of a match converts its points.
    int Win(BYTE halfPoints) const { return halfPoints * m_Unit; }
    // Each tied side's share: the stored half points halved by integer division, then converted.
    int Tie(BYTE halfPoints) const { return Win(static_cast<BYTE>(halfPoints >> 1)); }
    // A figure in half points brought into this competition's unit, however large.
    int InUnits(int halfPoints) const { return halfPoints * m_Unit; }

    // ---- This competition's fields of a fixture ----
    BOOL& Done(CFixture& f) const { return m_Hcp ? f.m_HandicapPointsDone : f.m_ScratchPointsDone; }
    CFixture::PointCells& Cells(CFixture& f) const { return m_Hcp ? f.m_HandicapPointCells : f.m_ScratchPointCells; }
    Row& GamePoints(CFixture& f, int side) const {
        if (m_Hcp) return side == CFixture::kSideA ? f.m_HandicapGamePointsA : f.m_HandicapGamePointsB;
        return side == CFixture::kSideA ? f.m_ScratchGamePointsA : f.m_ScratchGamePointsB;
    }
    int& Total(CFixture& f, int side) const {
        if (m_Hcp) return side == CFixture::kSideA ? f.m_HandicapPointsA : f.m_HandicapPointsB;
        return side == CFixture::kSideA ? f.m_ScratchPointsA : f.m_ScratchPointsB;
    }
    int& Bonus(CFixture& f, int side) const {
        if (m_Hcp) return side == CFixture::kSideA ? f.m_HandicapBonusA : f.m_HandicapBonusB;
        return side == CFixture::kSideA ? f.m_ScratchBonusA : f.m_ScratchBonusB;
    }
    // The manual adjustment, kept in this competition's unit like the totals it is added to.
    int Adjust(const CFixture& f, int side) const {
        return f.m_PointsAdjust[(m_Hcp ? kHcpAdjust : kScrAdjust) + (side == CFixture::kSideA ? 0 : 1)];
    }

    // ---- This competition's standings counters of a team; a missing team is skipped ----
    void AddGames(CTeam* team, int won, int lost) const {
        if (!team) return;
        (m_Hcp ? team->m_GamesWonH : team->m_GamesWonS) += won;
        (m_Hcp ? team->m_GamesLostH : team->m_GamesLostS) += lost;
    }
    void AddDrawn(CTeam* team) const {
        if (!team) return;
        WORD& drawn = m_Hcp ? team->m_DrawnH : team->m_DrawnS;
        drawn = static_cast<WORD>(drawn + 1);
    }
    void AddPoints(CTeam* team, int won, int lost) const {
        if (!team) return;
        (m_Hcp ? team->m_WonH : team->m_WonS) += won;
        (m_Hcp ? team->m_LostH : team->m_LostS) += lost;
    }

private:
    // Offsets of the competition's entries in CQuorvelDoc::m_GamePoints and CFixture::m_PointsAdjust.
    static constexpr int kScrTeam = 0;
    static constexpr int kScrIndividual = 4;
    static constexpr int kHcpTeam = 8;
    static constexpr int kHcpIndividual = 12;
    static constexpr int kHcpAdjust = 0;
    static constexpr int kScrAdjust = 2;

    int PairIndex() const { return m_Hcp ? 0 : 1; }  // the [handicap, scratch] pairs of settings
    BOOL BothCompetitions() const { return m_League.IsHandicapAndScratch(); }

    const League& m_League;
    Competition m_Competition;
    bool m_Hcp;
    int m_Unit;  // a half point in this competition's unit
};

// Both sides of a fixture, side A first.
inline constexpr std::array<int, CFixture::kSides> kBothSides{CFixture::kSideA, CFixture::kSideB};

// The games of a match the league plays, and the positions of a fixture, kept within the arrays.
inline int LeagueGames(const League& league) {
    return std::clamp<int>(league.m_GamesPerMatch, 0, CFixture::kMaxGames);
}
inline int FixturePositions(const CFixture& f) {
    return std::clamp<int>(f.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
}
inline CTeam* TeamOf(const CFixture& f, int side) {
    return side == CFixture::kSideA ? f.m_pTeamA : f.m_pTeamB;
}
// A point figure as a display cell holds it.
inline WORD CellValue(int value) {
    return static_cast<WORD>(std::clamp(value, 0, 0xFFFF));
}

// The games and the series each side may gain points for in a match.
struct GainRights {
    std::array<std::array<bool, CFixture::kMaxGames>, CFixture::kSides> game{};
    std::array<bool, CFixture::kSides> series{};
};
// A side may not gain a game it defaulted, nor the series when it defaulted every game, unless the
// league lets defaulting teams gain points.
GainRights RightsOf(const League& league, const CFixture& f);
// The same with each side's CFixture::HasDefaultedAllGames found by the caller.
using SideFlags = std::array<bool, CFixture::kSides>;
GainRights RightsOf(const League& league, const CFixture& f, const SideFlags& defaultedAll);

// One contest of two values for points: a game, a series, a duel of two bowlers.
struct Duel {
    enum Outcome { Lost, Tied, Won };
    std::array<Outcome, CFixture::kSides> outcome{};
    std::array<bool, CFixture::kSides> paid{};  // the side may gain it and won or tied
    std::array<int, CFixture::kSides> award{};  // in the competition's unit
};
// The higher value takes the points, equal values share them; a side that may not gain takes nothing.
inline Duel Settle(const CompetitionPoints& comp, const std::array<int, CFixture::kSides>& value,
                   const std::array<bool, CFixture::kSides>& mayGain, BYTE halfPoints) {
    Duel duel;
    for (int side : kBothSides) {
        const int mine = value[side];
        const int theirs = value[1 - side];
        duel.outcome[side] = mine > theirs ? Duel::Won : mine == theirs ? Duel::Tied : Duel::Lost;
        duel.paid[side] = mayGain[side] && duel.outcome[side] != Duel::Lost;
        if (duel.paid[side])
            duel.award[side] = duel.outcome[side] == Duel::Won ? comp.Win(halfPoints) : comp.Tie(halfPoints);
    }
    return duel;
}

// The bonus rules' points of each side of a fixture (CQuorvelDoc::CalcBonusPoints), for a caller that has
// the fixture's game totals at hand.
void PayBonusRules(League& league, CFixture& f, const CFixture::MatchGameTotals& totals, int& bonusA, int& bonusB,
                   Competition competition);

// The most bonus one side can take in a match from the rules of each competition, handicap first
// (CQuorvelDoc::GetMaxBonusPointsHcap and ...Scratch): each rule's points as often as it can pay, in half
// points, as the set-up pages show them. The match maxima bring them into the competition's unit with the
// other points (hundredths under Petersen points), as the rules pay them. Both in one walk of the rules, as
// every match asks for both.
std::array<int, 2> MaxBonusPointsOfBoth(const League& league);
