#pragma once

#include <array>

#include "entry/MatchFigures.h"
#include "league/Competition.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class CFixture;
class League;
struct SubstituteLine;

// The match a score sheet enters, worked out in place. The sheet edits the fixture as the user goes; what
// follows from an edit is written here, into the fixture (blind and vacancy scores, every cell's handicap,
// the team handicaps, the match points), into its two teams (their blind-game counts) and into the league
// (its standings as of the dates the sides bowled), and given back as the figures the sheet shows.
// It owns what the working-out starts from besides the fixture: each team's blind-game counts before this
// match, and the date each side bowled.
class EnteredMatch {
public:
    // `positions`: the positions the sheet shows, from 1; `cells`: the competition the cells are derived in
    // until points are worked out. The dates are the fixture's; the blind-game counts the teams' as they
    // stand.
    EnteredMatch(League& league, CFixture& fixture, int positions, Competition cells);

    // The competitions the match counts in. A position round set from the scratch standings counts in the
    // handicap competition only where the league plays its position games in both.
    bool CountsInHandicap() const { return m_HandicapMatch; }
    bool CountsInScratch() const { return m_ScratchMatch; }

    // ---- The sheet's edits, written into the fixture ----
    // The line-up of a side not yet bowled: its team's members in order, or, where `lastRoundOrder`, the
    // team's line-up of the round before (a member standing in for a bowler it no longer knows).
    void WriteOpeningLineup(int side, bool lastRoundOrder);
    // The position's bowler for the whole match.
    void WriteBowler(int side, int row, CPlayer* player);
    // A typed score; past what a cell holds it is kept at the most it holds rather than wrapped round.
    void WriteScore(int side, int row, int game, unsigned score);
    // A side's game defaulted or not; true when the game's scores were cleared.
    bool WriteDefaulted(int side, int game, bool defaulted);
    void WritePlayed(int side, bool played);
    // The position's bowlers, pacers and non-qualifying games as the substitutes dialog confirmed them.
    void WriteSubstitutes(int side, int row, const SubstituteLine& line);
    // What entering results sets on the fixture once the sheet is accepted: played, date played, and each
    // bowler's date.
    void WriteResults();

    // Derives every cell again in the competition of the last figures: blind and vacancy scores and
    // handicaps, the other cells' handicaps, the match's blind games counted on both teams, and which
    // cells take a score.
    MatchFigures WriteCells();
    // The match's figures in `competition` as the evaluation will give them: the new bowlers' handicaps,
    // the cells derived in that competition, and both sides' match points. Later cells follow it.
    MatchFigures WritePoints(Competition competition);
    // A team-handicap league's handicaps of both sides, game by game; nothing in any other league.
    void WriteTeamHandicaps();
    // A side's date played, or both sides' when `bothSides`. One date for both works the league out as of
    // it at once; two dates are worked out side by side each time the cells are derived.
    void WriteDatePlayed(int side, const CTime& date, bool bothSides);

    // The date a side's cells are worked out as of.
    const CTime& AsOfDate(int side) const;

private:
    // Both teams' blind-game counts: A handicap, A scratch, B handicap, B scratch.
    using BlindGames = std::array<WORD, 4>;
    // Which standings a side's cells are worked out with.
    enum class AsOf {
        Standings,     // as the league stands: no working-out of its own
        SharedDate,    // as of the one date both sides bowled, worked out once when it was set
        EachSidesDate  // as of each side's own date, worked out before the side's cells
    };

    AsOf Rule() const;
    BlindGames CurrentBlindGames() const;
    void RestoreBlindGames() const;
    // Works the league out as of `date` in the handicap competition, and the handicaps of the new bowlers
    // of the sides asked for; the blind-game counts before this match are then those as of that date.
    void WorkOutAsOf(const CTime& date, bool sideA, bool sideB);
    void DeriveSide(int side, Competition competition, MatchFigures& figures) const;
    void FillFreshLineup(int side);
    void TakeLastRoundOrder(int side);

    League& m_League;
    CFixture& m_Fixture;
    int m_Positions;
    bool m_HandicapMatch;
    bool m_ScratchMatch;
    Competition m_CellsCompetition;
    std::array<CTime, 2> m_AsOf;
    BlindGames m_BlindGames{};
};
