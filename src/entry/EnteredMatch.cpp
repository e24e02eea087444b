/*
 * Carries the edits of a score sheet into a fixture and derives from them the blind scores,
 * handicaps and match points. The smaller Write methods store one edit each; WriteCells then works
 * through both sides with DeriveSide, and WritePoints does the same for a given competition before
 * computing the points. Deriving counts up the teams' blind games, so m_BlindGames keeps their
 * starting values and WriteCells puts them back first. m_AsOf mirrors the two dates played, from
 * which Rule decides whether the season has to be worked out as of a date.
 */
#include "entry/EnteredMatch.h"

#include <algorithm>

#include "evaluation/AbsentSlots.h"
#include "evaluation/Evaluate.h"
#include "evaluation/Handicaps.h"
#include "evaluation/MatchPoints.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/SubstituteLine.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

CTeam* TeamOf(const League& league, const CFixture& fixture, int side) {
    return league.FindTeam(side == kA ? fixture.m_TeamA : fixture.m_TeamB);
}

}  // namespace

EnteredMatch::EnteredMatch(League& league, CFixture& fixture, int positions, Competition cells)
    : m_League(league),
      m_Fixture(fixture),
      m_Positions(positions),
      m_HandicapMatch(league.m_HandicapLeague &&
                      (!(fixture.m_PositionRound && fixture.m_PositionRoundScratch) || league.m_PositionGamesBoth)),
      m_ScratchMatch(league.m_ScratchLeague && (!fixture.m_PositionRound || fixture.m_PositionRoundScratch)),
      m_CellsCompetition(cells),
      m_AsOf{fixture.m_DatePlayedA, fixture.m_DatePlayedB},
      m_BlindGames(CurrentBlindGames()) {}

const CTime& EnteredMatch::AsOfDate(int side) const {
    return m_AsOf[side == kA ? 0 : 1];
}

EnteredMatch::AsOf EnteredMatch::Rule() const {
    // Only the handicap competition's figures move with the date; a side not yet dated has no date to
    // be worked out as of.
    const CTime& a = m_AsOf[0];
    const CTime& b = m_AsOf[1];
    if (!m_HandicapMatch || a.GetTime() == 0 || b.GetTime() == 0) return AsOf::Standings;
    // Equal dates let one working-out serve both sides, and WriteDatePlayed does it. Different
    // dates need one per side, which WriteCells does between the sides.
    return a == b ? AsOf::SharedDate : AsOf::EachSidesDate;
}

EnteredMatch::BlindGames EnteredMatch::CurrentBlindGames() const {
    const CTeam* a = TeamOf(m_League, m_Fixture, kA);
    const CTeam* b = TeamOf(m_League, m_Fixture, kB);
    // The order is side A handicap, side A scratch, then the same for side B; RestoreBlindGames
    // reads by these indexes, so both must change together. A missing team gives zeros.
    return {WORD(a ? a->m_BlindGamesH : 0), WORD(a ? a->m_BlindGamesS : 0), WORD(b ? b->m_BlindGamesH : 0),
            WORD(b ? b->m_BlindGamesS : 0)};
}

// Makes WriteCells repeatable. If a team starts at 3 and two blind games are derived, it stands at
// 5; without the restore the next pass would begin at 5 and count the same games again.
void EnteredMatch::RestoreBlindGames() const {
    if (CTeam* a = TeamOf(m_League, m_Fixture, kA)) {
        a->m_BlindGamesH = m_BlindGames[0];
        a->m_BlindGamesS = m_BlindGames[1];
    }
    if (CTeam* b = TeamOf(m_League, m_Fixture, kB)) {
        b->m_BlindGamesH = m_BlindGames[2];
        b->m_BlindGamesS = m_BlindGames[3];
    }
}

void EnteredMatch::WorkOutAsOf(const CTime& date, bool sideA, bool sideB) {
    ResetSeasonStatistics(m_League);
    RecalculateAsOfDate(m_League, date, Competition::Handicap);
    if (sideA) CalcNewBowlerHandicapsA(m_League, &m_Fixture);
    if (sideB) CalcNewBowlerHandicapsB(m_League, &m_Fixture);
    // The working-out has changed the teams' counts, so the starting values are taken again last;
    // older ones would undo it at the next restore.
    m_BlindGames = CurrentBlindGames();
}

void EnteredMatch::WriteDatePlayed(int side, const CTime& date, bool bothSides) {
    for (int s : {kA, kB}) {
        if (s != side && !bothSides) continue;
        (s == kA ? m_Fixture.m_DatePlayedA : m_Fixture.m_DatePlayedB) = date;
        // The fixture's date and its copy in m_AsOf must move together, because Rule reads the
        // copy.
        m_AsOf[s == kA ? 0 : 1] = date;
    }
    if (Rule() == AsOf::SharedDate) WorkOutAsOf(m_AsOf[0], true, true);
}

// Although const, this writes through the references: scores and handicaps into the fixture, blind
// game counts into the team. It expects those counts to stand at their starting values for this
// side.
void EnteredMatch::DeriveSide(int side, Competition competition, MatchFigures& figures) const {
    League& league = m_League;
    CFixture& f = m_Fixture;
    CTeam* team = TeamOf(league, f, side);
    const int games = std::clamp<int>(league.m_GamesPerMatch, 1, MatchFigures::kGames);
    std::array<DWORD, MatchFigures::kRows> flags{};
    for (int r = 0; r < MatchFigures::kRows; ++r) flags[r] = f.SlotFlags(side, r);
    const BYTE defaultedByte = f.Defaulted(side);
    // Game by game, row by row: each blind score sees the blind games counted before it.
    for (int g = 0; g < games; ++g) {
        const bool defaulted = defaultedByte & DefaultedGames::ForGame(g);
        // The marker is 0 for a game not defaulted, 1 for a defaulted game without robots and 2
        // for one with them.
        const BYTE marker = defaulted ? static_cast<BYTE>(league.m_PlayRobotIfOpponentsDefault + 1) : 0;
        for (int r = 0; r < m_Positions; ++r) {
            MatchCell& cell = figures.cells[side][r][g];
            // An empty position also counts as decided; it keeps the cell's other defaults and
            // leaves the fixture alone.
            cell.decided = true;
            const CPlayer* bowler = f.m_pPlayer[side][g][r];
            if (!bowler) continue;
            const bool blind = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g);
            const bool nonQualifying = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, g);
            // A reference into the fixture, so the assignments below change the match itself.
            int& handicap = f.m_Handicap[g][side][r];
            if (blind) {
                cell.blind = true;
                cell.score = static_cast<WORD>(AbsentSlotScore(league, &f, side, r, g, marker, competition));
                f.m_Score[g][side][r] = cell.score;
                // A blind slot in a defaulted game gets its score but does not add to the team's
                // blind games.
                if (!defaulted && team) {
                    ++team->m_BlindGamesH;
                    ++team->m_BlindGamesS;
                }
                handicap = AbsentSlotHandicap(league, &f, side, r, g, marker, competition);
            } else if (defaulted) {
                handicap = 0;
            } else if (!nonQualifying) {
                handicap = bowler->m_Handicap;
            }
            // The sheet's cell accepts a score just for a game somebody bowled: not blind, not
            // non-qualifying, not defaulted.
            cell.takesScore = !blind && !nonQualifying && !defaulted;
        }
    }
}

MatchFigures EnteredMatch::WriteCells() {
    MatchFigures figures;
    figures.competition = m_CellsCompetition;
    RestoreBlindGames();
    // Side A's working-out as of its date comes before its cells, side B's after them: a working-out
    // sets every team's counts anew.
    const bool eachSidesDate = Rule() == AsOf::EachSidesDate;
    for (int side : {kA, kB}) {
        // Only the side about to be derived gets its new bowlers' handicaps worked out, as of its
        // own date.
        if (eachSidesDate) WorkOutAsOf(AsOfDate(side), side == kA, side == kB);
        DeriveSide(side, m_CellsCompetition, figures);
    }
    return figures;
}

MatchFigures EnteredMatch::WritePoints(Competition competition) {
    CFixture& f = m_Fixture;
    // New bowlers' handicaps come first, because DeriveSide copies each bowler's handicap into the
    // match.
    CalcNewBowlerHandicapsA(m_League, &f);
    CalcNewBowlerHandicapsB(m_League, &f);
    // The choice stays in force: later WriteCells calls derive for this competition too, until
    // WritePoints is given another.
    m_CellsCompetition = competition;
    MatchFigures figures = WriteCells();
    const bool handicap = IsHandicap(competition);
    // Only the competition in hand is cleared before it is computed; the points of the other stay
    // as they were.
    if (handicap) {
        f.m_HandicapPointsA = f.m_HandicapPointsB = 0;
        f.m_HandicapPointsDone = FALSE;
    } else {
        f.m_ScratchPointsA = f.m_ScratchPointsB = 0;
        f.m_ScratchPointsDone = FALSE;
    }
    f.m_CountedA = f.m_CountedB = TRUE;
    // The points step assigns the team handicaps it compares with.
    ComputeMatchPoints(m_League, &f, competition);
    figures.pointsWorkedOut = true;
    figures.points = {handicap ? f.m_HandicapPointsA : f.m_ScratchPointsA,
                      handicap ? f.m_HandicapPointsB : f.m_ScratchPointsB};
    return figures;
}

void EnteredMatch::WriteTeamHandicaps() {
    if (m_League.m_TeamHandicap) m_Fixture.AssignHandicaps();
}

// ---------------------------------------------------------------------------------------------
// The sheet's edits

void EnteredMatch::WriteOpeningLineup(int side, bool lastRoundOrder) {
    FillFreshLineup(side);
    // The order of the last round is laid over the fresh lineup, so it has to come second; where
    // it finds no earlier fixture, the fresh lineup stands.
    if (lastRoundOrder) TakeLastRoundOrder(side);
}

void EnteredMatch::FillFreshLineup(int side) {
    if (m_Fixture.HasBowled(side)) return;
    const CTeam* team = TeamOf(m_League, m_Fixture, side);
    for (int i = 0; i < m_Positions; ++i) {
        // Positions beyond the team's member list are written as empty, so a team of 3 on a sheet
        // of 5 leaves the last two without a bowler.
        CPlayer* member = team && i < team->m_Members.size() ? m_League.FindPlayer(team->m_Members[i]) : nullptr;
        m_Fixture.SlotFlags(side, i) = 0;
        WriteBowler(side, i, member);
    }
}

void EnteredMatch::TakeLastRoundOrder(int side) {
    const CFixture& f = m_Fixture;
    if (f.HasBowled(side) || f.m_Round <= 1 || !m_League.m_RepeatLastRoundOrder) return;
    const BYTE teamNumber = side == kA ? f.m_TeamA : f.m_TeamB;
    const CFixture* before = m_League.FindFixtureByRoundAndTeam(static_cast<BYTE>(f.m_Round - 1), teamNumber);
    if (!before) return;
    // The team may have changed sides: one on side A now can have been on side B in the round
    // before, so its side is looked up in the earlier fixture.
    const int sideThen = before->m_TeamA == teamNumber ? kA : kB;
    const CTeam* team = TeamOf(m_League, f, side);
    for (int i = 0; i < m_Positions; ++i) {
        // The lineup of the first game stands for the whole match. Where that slot has no known
        // bowler, the team member at the same place steps in.
        CPlayer* player = m_League.FindPlayer(before->PlayerId(0, sideThen, i));
        if (!player && team && i < team->m_Members.size()) player = m_League.FindPlayer(team->m_Members[i]);
        WriteBowler(side, i, player);
    }
}

void EnteredMatch::WriteBowler(int side, int row, CPlayer* player) {
    side == kA ? m_Fixture.SetPlayerA(row, player) : m_Fixture.SetPlayerB(row, player);
}

void EnteredMatch::WriteScore(int side, int row, int game, unsigned score) {
    constexpr unsigned kMostACellHolds = 0xFFFF;  // a fixture's score cell is a WORD
    // Limited before the cast, which would otherwise wrap: 70000 is stored as 65535 and not as
    // 4464.
    m_Fixture.m_Score[game][side][row] = static_cast<WORD>(std::min(score, kMostACellHolds));
}

// Returns whether the slots of the game were touched. Ticking with robots marks them blind and
// leaves their scores to DeriveSide; ticking without robots, or unticking with them, clears the
// mark and zeroes score and handicap.
bool EnteredMatch::WriteDefaulted(int side, int game, bool ticked) {
    CFixture& f = m_Fixture;
    BYTE& defaulted = side == kA ? f.m_DefaultedA : f.m_DefaultedB;
    const BYTE bit = DefaultedGames::ForGame(game);
    defaulted = ticked ? (defaulted | bit) : (defaulted & ~bit);
    const bool robots = m_League.m_PlayRobotIfOpponentsDefault;
    // Without robots, ticking already zeroed the game, so unticking has nothing to take back
    // beyond the bit itself.
    if (!ticked && !robots) return false;
    const DWORD blind = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, game);
    for (int p = 0; p < m_Positions; ++p) {
        DWORD& flags = f.SlotFlags(side, p);
        if (ticked && robots) {
            flags |= blind;
            continue;
        }
        // Without robots a defaulted game is bowled by nobody; and robot scores taken off again must not
        // stay in the match as if bowled.
        flags &= ~blind;
        f.m_Score[game][side][p] = 0;
        f.m_Handicap[game][side][p] = 0;
    }
    return true;
}

void EnteredMatch::WritePlayed(int side, bool played) {
    (side == kA ? m_Fixture.m_PlayedA : m_Fixture.m_PlayedB) = played ? 1 : 0;
}

void EnteredMatch::WriteSubstitutes(int side, int row, const SubstituteLine& line) {
    line.WriteTo(m_League, m_Fixture, side, row);
}

void EnteredMatch::WriteResults() {
    CFixture& f = m_Fixture;
    f.m_Played = f.m_PlayedA && f.m_PlayedB ? TRUE : FALSE;
    // A match played on the 3rd by side A and on the 5th by side B is dated the 3rd; until both
    // have played it carries its due date.
    f.m_DatePlayed = f.m_Played ? std::min(f.m_DatePlayedA, f.m_DatePlayedB) : f.m_DateDue;
    for (int i = 0; i < m_Positions; ++i) {
        // A side that has played dates its bowlers even while the other side is still to bowl.
        if (f.m_PlayedA) f.m_PlayerDateA[i] = f.m_DatePlayedA;
        if (f.m_PlayedB) f.m_PlayerDateB[i] = f.m_DatePlayedB;
    }
}
