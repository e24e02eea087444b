#pragma once

#include <array>
#include <functional>

#include "league/FixtureSlotFlags.h"
#include "platform/Archive.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class League;
class CPlayer;
class CTeam;
enum class Competition;

// One match of one round between side A (the schedule's home team) and side B: the schedule, the
// line-ups, scores, flags and handicaps of every slot, the defaulted games and dates played, all
// stored; and the figures the evaluation fills on every pass, never stored.
class CFixture : public Serializable {
public:
    static constexpr const char* kClassName = "CFixture";
    static constexpr int kMaxPlayersPerTeam = 5;
    static constexpr int kMaxGames = 4;
    static constexpr int kSides = 2;
    static constexpr int kSideA = 0;
    static constexpr int kSideB = 1;
    // Two lanes per match in the league's 50-entry lane table.
    static constexpr int kMaxMatchNumber = 25;

    // [game 0-3][side][position 0-4]. Side A first, except in m_PlayerId and m_SubstituteId.
    template <typename T>
    using SlotGrid = std::array<std::array<std::array<T, kMaxPlayersPerTeam>, kSides>, kMaxGames>;
    // [side][game 0-3][position 0-4], side A first.
    template <typename T>
    using SideGrid = std::array<std::array<std::array<T, kMaxPlayersPerTeam>, kMaxGames>, kSides>;
    // Points per cell for display: [side][7 rows x 5 columns].
    using PointCells = std::array<std::array<WORD, 35>, kSides>;

    // The archive's constructor: every member 0.
    CFixture() = default;
    // A scheduled match; players per team are kept to 1..5, everything else is 0.
    CFixture(BYTE round, BYTE teamA, BYTE teamB, int playersPerTeam);
    // Copying takes every member, stored and run-time alike, so that a snapshot taken before score
    // entry brings the whole match back when the entry is cancelled, its defaulted games and
    // per-position dates included. Nothing else copies a fixture, so copying and Copy stay one operation.
    CFixture(const CFixture&) = default;
    CFixture& operator=(const CFixture&) = default;
    ~CFixture() override = default;

    // Restores this fixture from a snapshot: every member, as assignment does.
    void Copy(const CFixture& other) { *this = other; }
    // Clears the results and keeps the schedule (teams, round, shape, match number, venue, the due date
    // and the sides' dates, the position-round flags, the document and the lane offset); the date played
    // goes back to the due date, as for every match without results.
    void Reset();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;

    // Dates the match `due`. A match without results counts as played on its due date, as the reader
    // makes every such match it reads: its date played moves with it, so a league saved after a command
    // that dates matches is the league saved after it is opened again.
    void SetDateDue(const CTime& due) {
        m_DateDue = due;
        if (!m_Played) m_DatePlayed = due;
    }

    // ---- Line-up ----
    // Puts the player in every game of the position. A null player empties the slot.
    void SetPlayerA(int position, CPlayer* player) { SetPlayer(kSideA, position, player); }
    void SetPlayerB(int position, CPlayer* player) { SetPlayer(kSideB, position, player); }
    BOOL HasDuplicatePlayer() const;
    // Offers changePlayer, game by game, every bowler past the league's blind-game limit (the flow that
    // runs the check asks the user); TRUE at the first bowler it chose to change.
    BOOL CheckBlindLimits(const std::function<bool(const CPlayer&)>& changePlayer) const;
    BOOL SamePlayerAllGamesA(int position) const { return SamePlayerAllGames(kSideA, position); }
    BOOL SamePlayerAllGamesB(int position) const { return SamePlayerAllGames(kSideB, position); }
    int CountLineupChangesA(int position) { return CountLineupChanges(kSideA, position); }
    int CountLineupChangesB(int position) { return CountLineupChanges(kSideB, position); }
    int GetLineupChangeA(int game) const { return LineupChange(m_LineupChangeA, game); }
    int GetLineupChangeB(int game) const { return LineupChange(m_LineupChangeB, game); }
    int CountSubstitutesA(int position) const { return CountSubstitutes(kSideA, position); }
    int CountSubstitutesB(int position) const { return CountSubstitutes(kSideB, position); }

    // ---- Totals, in pins ----
    int GetPositionTotalA(int position, BOOL withHcp) const { return PositionTotal(kSideA, position, withHcp); }
    int GetPositionTotalB(int position, BOOL withHcp) const { return PositionTotal(kSideB, position, withHcp); }
    int GetPositionCountedTotalA(int position, BOOL withHcp) const {
        return PositionCountedTotal(kSideA, position, withHcp);
    }
    int GetPositionCountedTotalB(int position, BOOL withHcp) const {
        return PositionCountedTotal(kSideB, position, withHcp);
    }
    int GetGame1TotalA(BOOL withHcp) const { return GameTotal(kSideA, 0, withHcp); }
    int GetGame1TotalB(BOOL withHcp) const { return GameTotal(kSideB, 0, withHcp); }
    int GetGame2TotalA(BOOL withHcp) const { return GameTotal(kSideA, 1, withHcp); }
    int GetGame2TotalB(BOOL withHcp) const { return GameTotal(kSideB, 1, withHcp); }
    int GetGame3TotalA(BOOL withHcp) const { return GameTotal(kSideA, 2, withHcp); }
    int GetGame3TotalB(BOOL withHcp) const { return GameTotal(kSideB, 2, withHcp); }
    int GetGame4TotalA(BOOL withHcp) const { return GameTotal(kSideA, 3, withHcp); }
    int GetGame4TotalB(BOOL withHcp) const { return GameTotal(kSideB, 3, withHcp); }
    int GetGame1CountedTotalA(BOOL withHcp) const { return GameCountedTotal(kSideA, 0, withHcp); }
    int GetGame1CountedTotalB(BOOL withHcp) const { return GameCountedTotal(kSideB, 0, withHcp); }
    int GetGame2CountedTotalA(BOOL withHcp) const { return GameCountedTotal(kSideA, 1, withHcp); }
    int GetGame2CountedTotalB(BOOL withHcp) const { return GameCountedTotal(kSideB, 1, withHcp); }
    int GetGame3CountedTotalA(BOOL withHcp) const { return GameCountedTotal(kSideA, 2, withHcp); }
    int GetGame3CountedTotalB(BOOL withHcp) const { return GameCountedTotal(kSideB, 2, withHcp); }
    int GetGame4CountedTotalA(BOOL withHcp) const { return GameCountedTotal(kSideA, 3, withHcp); }
    int GetGame4CountedTotalB(BOOL withHcp) const { return GameCountedTotal(kSideB, 3, withHcp); }
    int GetMatchTotalA(BOOL withHcp) const { return MatchTotal(kSideA, withHcp); }
    int GetMatchTotalB(BOOL withHcp) const { return MatchTotal(kSideB, withHcp); }
    int CountScoresInRangeA(int low, int high) const { return CountScoresInRange(kSideA, low, high); }
    int CountScoresInRangeB(int low, int high) const { return CountScoresInRange(kSideB, low, high); }
    int GetSubstituteSeriesA(int position, BOOL withHcp) const { return SubstituteSeries(kSideA, position, withHcp); }
    int GetSubstituteSeriesB(int position, BOOL withHcp) const { return SubstituteSeries(kSideB, position, withHcp); }

    // Which cells each of these totals takes is settled in league/FixtureCounting.h.
    // The team total of one game (0-3) of one side (kSideA, kSideB): the GetGameNTotal family.
    int GameTotal(int side, int game, BOOL withHcp) const;
    // Every game total of one side, scratch and with handicap, as GameTotal gives them, and the side's
    // pins: the sum of its positions' counted totals as the GetPositionCountedTotal family gives them.
    // The evaluation wants them all for each side it counts.
    struct SideTotals {
        std::array<int, kMaxGames> game{};
        std::array<int, kMaxGames> gameHcp{};
        int pins = 0;
        int pinsHcp = 0;
    };
    SideTotals Totals(int side) const;
    // Every game total of both sides, scratch and with handicap, each as GameTotal gives it (0 past the
    // league's games and for a side that has not bowled): the match points compare and pay on all of them.
    struct MatchGameTotals {
        std::array<std::array<int, kMaxGames>, kSides> scratch{};  // [side][game]
        std::array<std::array<int, kMaxGames>, kSides> withHcp{};
    };
    MatchGameTotals GameTotalsOfBothSides() const;
    // The team total of one game of one side over the slots that count for their bowlers: the
    // GetGameNCountedTotal family.
    int GameCountedTotal(int side, int game, BOOL withHcp) const;
    // Whether the slot's pins of that game go into its side's game total as GameTotal adds them up.
    BOOL CountsInGameTotal(int side, int game, int position) const;

    // ---- Checks ----
    // A match against a BYE team: a free round for the other side, with nothing of it bowled or counted,
    // listed or given lanes.
    bool IsByeMatch() const;
    BOOL HasDefaultedAllGamesA() const { return HasDefaultedAllGames(kSideA); }
    BOOL HasDefaultedAllGamesB() const { return HasDefaultedAllGames(kSideB); }
    BOOL HasDefaultedAllGames(int side) const;
    BOOL IsGameCountedA(int game, int position, Competition competition) const {
        return IsGameCounted(kSideA, game, position, competition);
    }
    BOOL IsGameCountedB(int game, int position, Competition competition) const {
        return IsGameCounted(kSideB, game, position, competition);
    }
    BOOL IsPlayerInSideA(WORD player, BOOL requirePlayed) const;
    BOOL IsPlayerInSideB(WORD player, BOOL requirePlayed) const;
    BOOL IsPlayerInFixture(WORD player, BOOL requirePlayed) const;
    // The numbers of the bowlers a side's games count for, as IsPlayerInSideA and B ask for one: each
    // slot's own bowler in the games that count for him, and each substitute. One entry a game, so a
    // number may come more than once; whether the side has bowled is not asked. A walk over many bowlers
    // reads a side once instead of once for each of them.
    struct SideBowlers {
        std::array<WORD, 2 * kMaxGames * kMaxPlayersPerTeam> numbers{};
        int count = 0;
    };
    SideBowlers BowlersInSide(int side) const;
    BOOL AllScoresEntered(BOOL sideA) const;

    // ---- Handicaps and averages ----
    void AssignHandicaps();

    // ---- Accessors by side ----
    // A slot's player and substitute numbers; m_PlayerId and m_SubstituteId keep side B first.
    WORD& PlayerId(int game, int side, int position) { return m_PlayerId[game][IdSide(side)][position]; }
    WORD PlayerId(int game, int side, int position) const { return m_PlayerId[game][IdSide(side)][position]; }
    WORD& SubstituteId(int game, int side, int position) { return m_SubstituteId[game][IdSide(side)][position]; }
    WORD SubstituteId(int game, int side, int position) const { return m_SubstituteId[game][IdSide(side)][position]; }
    DWORD& SlotFlags(int side, int position) {
        return side == kSideA ? m_SlotFlagsA[position] : m_SlotFlagsB[position];
    }
    DWORD SlotFlags(int side, int position) const {
        return side == kSideA ? m_SlotFlagsA[position] : m_SlotFlagsB[position];
    }
    BYTE Defaulted(int side) const { return side == kSideA ? m_DefaultedA : m_DefaultedB; }
    BOOL HasBowled(int side) const { return (side == kSideA ? m_PlayedA : m_PlayedB) != 0; }

    // ---- Members (the stored ones are listed with Serialize) ----
    League* m_League = nullptr;
    BYTE m_TeamA = 0;
    BYTE m_TeamB = 0;
    CTeam* m_pTeamA = nullptr;
    CTeam* m_pTeamB = nullptr;
    // Half points: handicap side A, handicap side B, scratch side A, scratch side B.
    std::array<int, 4> m_PointsAdjust{};
    // Pyramid points won in this match.
    int m_HandicapPyramidA = 0;
    int m_ScratchPyramidA = 0;
    int m_HandicapPyramidB = 0;
    int m_ScratchPyramidB = 0;
    BYTE m_Byte1 = 0;  // reserved, carried through the file unchanged
    BYTE m_Byte2 = 0;  // reserved, carried through the file unchanged
    BYTE m_Round = 0;  // 1-based
    BYTE m_PlayersPerTeam = 0;
    BYTE m_GamesPerMatch = 0;  // the league's, put here by the document
    BYTE m_MatchNumber = 0;    // 1 for the first match of the round
    BYTE m_VenueId = 0;        // 0 = no venue
    CTime m_DatePlayed;        // the due date while no results are entered
    CTime m_DateDue;
    BOOL m_Played = FALSE;
    BYTE m_PlayedA = 0;
    BYTE m_PlayedB = 0;
    CTime m_DatePlayedA;
    CTime m_DatePlayedB;
    BOOL m_ScratchPointsDone = FALSE;
    BOOL m_HandicapPointsDone = FALSE;
    BOOL m_CountedA = FALSE;
    BOOL m_CountedB = FALSE;
    BOOL m_StatsAddedA = FALSE;
    BOOL m_StatsAddedB = FALSE;
    BOOL m_PositionRound = FALSE;
    BOOL m_PositionRoundScratch = FALSE;
    BYTE m_DefaultedA = 0;  // DefaultedGames
    BYTE m_DefaultedB = 0;
    // Cleared by every standings pass, so kept beside the flags above: the pass clears them in one place.
    int m_ScratchPointsA = 0;
    int m_ScratchPointsB = 0;
    int m_HandicapPointsA = 0;
    int m_HandicapPointsB = 0;
    int m_ScratchBonusA = 0;
    int m_ScratchBonusB = 0;
    int m_HandicapBonusA = 0;
    int m_HandicapBonusB = 0;
    std::array<int, 5> m_TeamHandicapA{};  // by game
    std::array<int, 5> m_TeamHandicapB{};
    int m_LaneOffset = 0;
    std::array<CTime, kMaxPlayersPerTeam> m_PlayerDateA{};
    std::array<CTime, kMaxPlayersPerTeam> m_PlayerDateB{};
    DWORD m_Dword1 = 0;  // reserved, carried through the file unchanged
    // The match points of each competition, [side][row][column].
    PointCells m_ScratchPointCells{};
    PointCells m_HandicapPointCells{};
    std::array<std::array<WORD, 5>, kMaxPlayersPerTeam> m_SoloBonusA{};  // [position][game 1-4, series]
    // Team bonus of games 1-4 and series, then the running bonus totals of games 1-4 and series.
    std::array<WORD, 10> m_BonusA{};
    std::array<std::array<WORD, 5>, kMaxPlayersPerTeam> m_SoloBonusB{};
    std::array<WORD, 10> m_BonusB{};
    PointCells m_SoloBonusCopy{};
    // Points per game 1 to 4 and series.
    std::array<int, 5> m_ScratchGamePointsA{};
    std::array<int, 5> m_ScratchGamePointsB{};
    std::array<int, 5> m_HandicapGamePointsA{};
    std::array<int, 5> m_HandicapGamePointsB{};
    std::array<int, kMaxGames> m_LineupChangeA{};
    std::array<int, kMaxGames> m_LineupChangeB{};
    SlotGrid<WORD> m_PlayerId{};  // side B first within a game
    SideGrid<CPlayer*> m_pPlayer{};
    std::array<DWORD, kMaxPlayersPerTeam> m_SlotFlagsA{};  // FixtureSlotFlags
    std::array<DWORD, kMaxPlayersPerTeam> m_SlotFlagsB{};
    std::array<int, 5> m_TeamAverageA{};
    std::array<int, 5> m_TeamAverageB{};
    SlotGrid<int> m_Handicap{};  // the file keeps the low byte
    SlotGrid<int> m_Average{};
    SlotGrid<WORD> m_Score{};
    // The substitutes' cells, after the slots' own, which every pass walks.
    SlotGrid<WORD> m_SubstituteScore{};
    SlotGrid<WORD> m_SubstituteId{};  // side B first within a game
    SideGrid<CPlayer*> m_pSubstitute{};
    SlotGrid<int> m_SubstituteHandicap{};
    SlotGrid<WORD> m_SubstituteAverage{};

private:
    static constexpr int IdSide(int side) { return side == kSideA ? kSideB : kSideA; }
    static int LineupChange(const std::array<int, kMaxGames>& markers, int game);

    void Store(Archive& ar) const;
    void Load(Archive& ar);

    // Positions in use and games played, kept within the arrays whatever the members hold.
    int Positions() const;
    int FixtureGames() const;
    int LeagueGames() const;
    BOOL LeagueUsesTeamHcp() const;
    // The handicap a counted slot game adds to a side's total: its own, unless the league uses team handicap.
    int SlotHandicap(int game, int side, int position, BOOL withHcp) const;
    int TeamHandicap(int side, int game) const;

    void SetPlayer(int side, int position, CPlayer* player);
    BOOL SamePlayerAllGames(int side, int position) const;
    int CountLineupChanges(int side, int position);
    int CountSubstitutes(int side, int position) const;
    int PositionTotal(int side, int position, BOOL withHcp) const;
    int PositionCountedTotal(int side, int position, BOOL withHcp) const;
    int MatchTotal(int side, BOOL withHcp) const;
    int CountScoresInRange(int side, int low, int high) const;
    int SubstituteSeries(int side, int position, BOOL withHcp) const;
    BOOL IsGameCounted(int side, int game, int position, Competition competition) const;
    BOOL IsPlayerInSide(int side, WORD player) const;
    // Hands `take` the number of each bowler the side's games count for, in slot order, until it answers
    // true; whether it did.
    template <typename Take>
    bool AnyBowlerInSide(int side, Take take) const;
};
