/*
 * Works out the cells and match points of one match, writing into the fixture and its teams as it
 * goes and handing back the figures. A run first puts both teams' blind-game counts back to what
 * they were before the match, then takes side A and side B in turn: the league worked out as of
 * that side's date where the dates call for it, then that side's cells. Points come after the
 * cells. The caller keeps the counts in `blindGames` between runs, and a working-out as of a date
 * replaces them.
 */
#include "entry/MatchFigures.h"

#include <algorithm>

#include "evaluation/AbsentSlots.h"
#include "evaluation/Evaluate.h"
#include "evaluation/Handicaps.h"
#include "evaluation/MatchPoints.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

CTeam* TeamOf(const League& league, const CFixture& fixture, int side) {
    return league.FindTeam(side == kA ? fixture.m_TeamA : fixture.m_TeamB);
}

// DeriveSide adds this match's blind games on top of the counts, so a run has to start from the
// stored ones. With 4 before the match and two blind cells, a second run ends at 6 again rather
// than at 8.
void RestoreBlindGames(const League& league, const CFixture& fixture, const BlindGamesBefore& blindGames) {
    if (CTeam* a = TeamOf(league, fixture, kA)) {
        a->m_BlindGamesH = blindGames[0];
        a->m_BlindGamesS = blindGames[1];
    }
    if (CTeam* b = TeamOf(league, fixture, kB)) {
        b->m_BlindGamesH = blindGames[2];
        b->m_BlindGamesS = blindGames[3];
    }
}

// A side bowled on a date of its own: its cells are worked out as of that date.
void WorkOutSideAsOf(League& league, CFixture& fixture, int side, const MatchBasis& basis,
                     BlindGamesBefore& blindGames) {
    // Takes two dates that are both set and differ; a time of 0 counts as not set. Otherwise the
    // league is left as it stands.
    const bool differ = basis.asOfA != basis.asOfB && basis.asOfA.GetTime() != 0 && basis.asOfB.GetTime() != 0;
    if (!basis.handicapMatch || !differ) return;
    WorkOutAsOf(league, fixture, side == kA ? basis.asOfA : basis.asOfB, side == kA, side == kB, blindGames);
}

void DeriveSide(League& league, CFixture& f, int side, Competition competition, int positions, MatchFigures& figures) {
    CTeam* team = TeamOf(league, f, side);
    const int games = std::clamp<int>(league.m_GamesPerMatch, 1, MatchFigures::kGames);
    std::array<DWORD, MatchFigures::kRows> flags{};
    for (int r = 0; r < MatchFigures::kRows; ++r) flags[r] = f.SlotFlags(side, r);
    const BYTE defaultedByte = f.Defaulted(side);
    // Game by game, row by row: each blind score sees the blind games counted before it.
    for (int g = 0; g < games; ++g) {
        const bool defaulted = defaultedByte & DefaultedGames::ForGame(g);
        // 0 leaves the cell to its own bowler's rule; a non-zero marker makes the scoring take the
        // league's default vacancy rule instead.
        const BYTE marker = defaulted ? static_cast<BYTE>(league.m_PlayRobotIfOpponentsDefault + 1) : 0;
        for (int r = 0; r < positions; ++r) {
            MatchCell& cell = figures.cells[side][r][g];
            cell.decided = true;
            const CPlayer* bowler = f.m_pPlayer[side][g][r];
            // Without a bowler the cell takes no score, and the score and handicap already in the
            // fixture stay as they are.
            if (!bowler) continue;
            const bool blind = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g);
            const bool nonQualifying = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, g);
            int& handicap = f.m_Handicap[g][side][r];
            if (blind) {
                cell.blind = true;
                // Scored before the game is counted below, because the deduction for a run of
                // blind games adds this game itself. The result goes into the fixture at once,
                // where a vacancy opposite that copies its opponent's score reads it.
                cell.score = static_cast<WORD>(AbsentSlotScore(league, &f, side, r, g, marker, competition));
                f.m_Score[g][side][r] = cell.score;
                if (!defaulted && team) {
                    ++team->m_BlindGamesH;
                    ++team->m_BlindGamesS;
                }
                handicap = AbsentSlotHandicap(league, &f, side, r, g, marker, competition);
            } else if (defaulted) {
                handicap = 0;
            } else if (!nonQualifying) {
                // A non-qualifying cell does not get here and keeps the handicap the fixture
                // already holds.
                handicap = bowler->m_Handicap;
            }
            cell.takesScore = !blind && !nonQualifying && !defaulted;
        }
    }
}

}  // namespace

BlindGamesBefore CurrentBlindGames(const League& league, const CFixture& fixture) {
    const CTeam* a = TeamOf(league, fixture, kA);
    const CTeam* b = TeamOf(league, fixture, kB);
    return {WORD(a ? a->m_BlindGamesH : 0), WORD(a ? a->m_BlindGamesS : 0), WORD(b ? b->m_BlindGamesH : 0),
            WORD(b ? b->m_BlindGamesS : 0)};
}

void WorkOutAsOf(League& league, CFixture& fixture, const CTime& date, bool sideA, bool sideB,
                 BlindGamesBefore& blindGames) {
    ResetSeasonStatistics(league);
    RecalculateAsOfDate(league, date, Competition::Handicap);
    if (sideA) CalcNewBowlerHandicapsA(league, &fixture);
    if (sideB) CalcNewBowlerHandicapsB(league, &fixture);
    // Read last, so that the caller's counts are those the recalculation left.
    blindGames = CurrentBlindGames(league, fixture);
}

MatchFigures DeriveMatchCells(League& league, CFixture& fixture, Competition competition, const MatchBasis& basis,
                              BlindGamesBefore& blindGames) {
    MatchFigures figures;
    figures.competition = competition;
    RestoreBlindGames(league, fixture, blindGames);
    // Side A's working-out as of its date comes before its cells, side B's after them: a working-out
    // sets every team's counts anew.
    for (int side : {kA, kB}) {
        WorkOutSideAsOf(league, fixture, side, basis, blindGames);
        DeriveSide(league, fixture, side, competition, basis.positions, figures);
    }
    return figures;
}

MatchFigures MatchFiguresAsOf(League& league, CFixture& fixture, Competition competition, const MatchBasis& basis,
                              BlindGamesBefore& blindGames) {
    CFixture& f = fixture;
    // Has to come before the cells, which copy the handicap from the bowler's record.
    CalcNewBowlerHandicapsA(league, &f);
    CalcNewBowlerHandicapsB(league, &f);
    MatchFigures figures = DeriveMatchCells(league, f, competition, basis, blindGames);
    const bool handicap = IsHandicap(competition);
    if (handicap && league.m_TeamHandicap) f.AssignHandicaps();
    // Clears the points of the competition being worked out; those of the other one stay in the
    // fixture.
    if (handicap) {
        f.m_HandicapPointsA = f.m_HandicapPointsB = 0;
        f.m_HandicapPointsDone = FALSE;
    } else {
        f.m_ScratchPointsA = f.m_ScratchPointsB = 0;
        f.m_ScratchPointsDone = FALSE;
    }
    f.m_CountedA = f.m_CountedB = TRUE;
    ComputeMatchPoints(league, &f, competition);
    figures.pointsWorkedOut = true;
    figures.points = {handicap ? f.m_HandicapPointsA : f.m_ScratchPointsA,
                      handicap ? f.m_HandicapPointsB : f.m_ScratchPointsB};
    return figures;
}
