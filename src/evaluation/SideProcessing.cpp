#include <algorithm>
#include <array>
#include <climits>

#include "evaluation/AbsentSlots.h"
#include "evaluation/EvaluationCounters.h"
#include "evaluation/Handicaps.h"
#include "evaluation/SeasonStatistics.h"
#include "evaluation/SlotWalk.h"
#include "evaluation/Standings.h"
#include "evaluation/StandingsPass.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/SeasonHighs.h"

namespace {

using FixtureSlotFlags::Blind;
using FixtureSlotFlags::Substitute;

constexpr int kTenths = 10;
// No game is over it: the reference of a bowler without an entering average.
constexpr int kNoReference = INT_MAX;
constexpr int kTeamFigureEntries = 5;  // games 1 to 4 and the series

// One side of one fixture taken into one competition. The four passes of the league differ only in
// the side they complete and in the figures of the competition they add to, so they share this walk.
class SidePass {
public:
    SidePass(League& league, CFixture& fixture, int side, Competition competition, StandingsPass* pass)
        : m_League(league),
          m_Pass(pass),
          m_F(fixture),
          m_Side(side),
          m_Other(SlotWalk::OtherSide(side)),
          m_Competition(competition),
          m_Hcp(IsHandicap(competition)),
          m_Team(side == CFixture::kSideA ? fixture.m_pTeamA : fixture.m_pTeamB),
          m_Opponents(side == CFixture::kSideA ? fixture.m_pTeamB : fixture.m_pTeamA),
          m_Games(SlotWalk::LeagueGames(league)),
          m_Positions(SlotWalk::Positions(fixture)) {}

    void Run() {
        if (!BelongsToCompetition()) return;
        if (!m_F.HasBowled(m_Other)) AccumulateSubstitutes(m_Other);
        const bool withdrawn = IsWithdrawn();
        if (withdrawn) Withdraw();

        TeamAverages().fill(0);
        if (m_Hcp) HandicapGamePoints().fill(0);
        if (m_Hcp) GiveNewBowlersHandicaps();
        CompleteCells();
        CountGamesOverAverage();
        if (m_Hcp) AddTeamHandicap();
        // The handicap competition takes the substitutes before the side's totals, the scratch one after.
        if (m_Hcp && HasSubstitutes()) AccumulateSubstitutes(m_Side);
        if (withdrawn) return;

        const CFixture::SideTotals totals = m_F.Totals(m_Side);
        // With a team handicap the match points rate the teams again first, which changes the totals.
        if (m_Pass && !m_League.m_TeamHandicap) m_Pass->KeepGameTotals(m_F, m_Side, totals);
        AddPinfall(totals);
        AddTeamTotalsAndHighs(totals);
        if (!m_Hcp && HasSubstitutes()) AccumulateSubstitutes(m_Side);
        AddGames();
    }

private:
    // A position-round match set from one competition's standings is bowled for that competition only,
    // unless the league counts position games in both.
    bool BelongsToCompetition() const {
        if (!m_Hcp && !m_F.HasBowled(m_Side)) return false;
        if (!m_F.m_PositionRound || m_League.m_PositionGamesBoth) return true;
        const bool setFromScratch = m_F.m_PositionRoundScratch != FALSE;
        return m_Hcp != setFromScratch;
    }

    bool IsWithdrawn() const { return m_Team && m_Team->m_Folded && m_F.m_Round > m_Team->m_ScoreToRound; }

    bool IsDefaulted(int game) const { return SlotWalk::IsDefaulted(m_F, m_Side, game); }

    // A withdrawn team defaults every game after its last round, and the stored fixture shows it, so
    // that its opponents' points and every report see the same match.
    void Withdraw() {
        BYTE& defaulted = m_Side == CFixture::kSideA ? m_F.m_DefaultedA : m_F.m_DefaultedB;
        for (int g = 0; g < m_Games; ++g) defaulted |= DefaultedGames::ForGame(g);
        for (int i = 0; i < CFixture::kMaxPlayersPerTeam; ++i) {
            m_F.SlotFlags(m_Side, i) &= ~FixtureSlotFlags::AllGames(Blind);
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                m_F.m_Score[g][m_Side][i] = 0;
                m_F.m_Average[g][m_Side][i] = 0;
                if (m_Hcp) m_F.m_Handicap[g][m_Side][i] = 0;
            }
        }
        if (m_Hcp) TeamHandicaps().fill(0);
    }

    void GiveNewBowlersHandicaps() {
        NewBowlerHandicaps(m_Side);
        const BOOL otherCounted = m_Other == CFixture::kSideA ? m_F.m_CountedA : m_F.m_CountedB;
        if (m_F.HasBowled(m_Other) && !otherCounted) NewBowlerHandicaps(m_Other);
    }

    void NewBowlerHandicaps(int side) {
        if (side == CFixture::kSideA)
            CalcNewBowlerHandicapsA(m_League, &m_F);
        else
            CalcNewBowlerHandicapsB(m_League, &m_F);
    }

    // The cells the entry leaves to the rules: absent slots are scored by the blind and vacancy rules,
    // bowled slots take their bowler's average and handicap as they stand now.
    // The hot loops below work on local copies of the pass's members: the figures they store are ints
    // and WORDs the compiler cannot tell apart from those members, and would otherwise load them again.
    void CompleteCells() {
        CFixture& f = m_F;
        const int side = m_Side;
        const bool hcp = m_Hcp;
        const int games = m_Games;
        const int positions = m_Positions;
        CTeam* const team = m_Team;
        const BYTE defaulted = f.Defaulted(side);
        // A side that defaults a game may bowl it as the league's robot, so that the opponents have
        // scores to play against.
        const bool robotIfDefaulted = m_League.m_PlayRobotIfOpponentsDefault != FALSE;
        const bool sequentialBlinds = m_League.m_SequentialBlindsOnly != FALSE;
        std::array<int, kTeamFigureEntries>& teamAverages = TeamAverages();
        WORD CPlayer::*const blindGames = hcp ? &CPlayer::m_BlindGamesH : &CPlayer::m_BlindGamesS;
        // Without a blind game at the position and without a defaulted game the handicap competition
        // clears, every game simply takes its bowler's figures: the usual slot, walked without the rules.
        const bool defaultsClear = hcp && defaulted != 0 && !robotIfDefaulted;
        DWORD sideFlags = 0;
        for (int i = 0; i < positions; ++i) sideFlags |= f.SlotFlags(side, i);
        if (!(sideFlags & FixtureSlotFlags::AllGames(Blind)) && !defaultsClear) {
            // Most sides have no blind slot at all: then the cells are walked a game at a time, in the
            // order they lie in, and each game's team average is summed in a local and stored once.
            for (int g = 0; g < games; ++g) {
                const auto& players = f.m_pPlayer[side][g];
                auto& averages = f.m_Average[g][side];
                auto& handicaps = f.m_Handicap[g][side];
                int sum = 0;
                // A fixed bound lets the compiler lay the few positions out in a row.
                for (int i = 0; i < CFixture::kMaxPlayersPerTeam; ++i) {
                    if (i >= positions) break;
                    if (CPlayer* bowler = players[i]) {
                        if (sequentialBlinds) bowler->*blindGames = 0;
                        averages[i] = bowler->m_Average;
                        if (hcp) handicaps[i] = bowler->m_Handicap;
                    }
                    sum += averages[i];
                }
                teamAverages[g] += sum;
            }
            return;
        }
        for (int i = 0; i < positions; ++i) {
            const DWORD flags = f.SlotFlags(side, i);
            if (!(flags & FixtureSlotFlags::AllGames(Blind)) && !defaultsClear) {
                for (int g = 0; g < games; ++g) {
                    int& average = f.m_Average[g][side][i];
                    if (CPlayer* bowler = f.m_pPlayer[side][g][i]) {
                        if (sequentialBlinds) bowler->*blindGames = 0;
                        average = bowler->m_Average;
                        if (hcp) f.m_Handicap[g][side][i] = bowler->m_Handicap;
                    }
                    teamAverages[g] += average;
                }
                continue;
            }
            for (int g = 0; g < games; ++g) {
                CPlayer* bowler = f.m_pPlayer[side][g][i];
                const bool gameDefaulted = (defaulted & DefaultedGames::ForGame(g)) != 0;
                const BYTE asRobot = gameDefaulted && robotIfDefaulted ? 1 : 0;
                int& average = f.m_Average[g][side][i];
                int& handicap = f.m_Handicap[g][side][i];
                if (flags & FixtureSlotFlags::ForGame(Blind, g)) {
                    // Scored before the counts grow: the deduction of this game counts the blinds before it.
                    f.m_Score[g][side][i] =
                        static_cast<WORD>(AbsentSlotScore(m_League, &f, side, i, g, asRobot, m_Competition));
                    average = AbsentSlotAverage(m_League, &f, side, i, g, asRobot, m_Competition);
                    if (hcp) handicap = AbsentSlotHandicap(m_League, &f, side, i, g, asRobot, m_Competition);
                    if (!gameDefaulted) {
                        if (team) ++TeamBlindGames(*team);
                        if (bowler) ++PlayerBlindGames(*bowler);
                    }
                } else if (hcp && gameDefaulted && !asRobot) {
                    average = 0;
                    handicap = 0;
                } else if (bowler) {
                    // A bowled game ends a run of blind games.
                    if (sequentialBlinds) PlayerBlindGames(*bowler) = 0;
                    average = bowler->m_Average;
                    if (hcp) handicap = bowler->m_Handicap;
                }
                teamAverages[g] += average;
            }
        }
    }

    void CountGamesOverAverage() {
        const CFixture& f = m_F;
        const int side = m_Side;
        const int games = m_Games;
        const int positions = m_Positions;
        int CPlayer::*const overAverage = m_Hcp ? &CPlayer::m_GamesOverAverageH : &CPlayer::m_GamesOverAverageS;
        for (int i = 0; i < positions; ++i) {
            const bool everyGameCounts = CountsForBowlerInEveryGame(f, side, i);
            if (everyGameCounts) {
                // Usually one bowler bowls every game of the position and every game counts: one
                // reference, and the games over it counted without a look at who bowled each.
                CPlayer* const bowler = f.m_pPlayer[side][0][i];
                if (bowler && games > 0 && SlotWalk::SameBowlerInEveryGame(f, side, i, games)) {
                    const int reference = Reference(*bowler);
                    int over = 0;
                    // A fixed bound lets the compiler lay the few games out in a row.
                    for (int g = 0; g < CFixture::kMaxGames; ++g)
                        if (g < games) over += f.m_Score[g][side][i] > reference ? 1 : 0;
                    bowler->*overAverage += over;
                    continue;
                }
            }
            // Nothing changes a bowler's figures within this step, so his reference holds for every
            // game he bowled at the position.
            // The games over it are counted for the run of games and added to the bowler once.
            CPlayer* referenceOf = nullptr;
            int reference = 0;
            int over = 0;
            for (int g = 0; g < games; ++g) {
                CPlayer* bowler = f.m_pPlayer[side][g][i];
                if (!bowler) continue;
                if (!everyGameCounts && !CountsForBowler(f, side, i, g)) continue;
                if (bowler != referenceOf) {
                    if (referenceOf) referenceOf->*overAverage += over;
                    over = 0;
                    referenceOf = bowler;
                    reference = Reference(*bowler);
                }
                over += f.m_Score[g][side][i] > reference ? 1 : 0;
            }
            if (referenceOf) referenceOf->*overAverage += over;
        }
    }

    int Reference(CPlayer& bowler) const {
        // The entering average as the season reset took it, whether or not the average in use still
        // draws on it: every pass and every game compares with the same figure.
        if (m_League.m_OverAverageUsesEnteringAverage)
            return bowler.m_EnteringAverage != 0 ? bowler.m_EnteringAverage / kTenths : kNoReference;
        return static_cast<int>(bowler.CalcAverage(m_Competition, m_League.m_GamesWithEnteringAverage));
    }

    void AddTeamHandicap() {
        if (!m_League.m_TeamHandicap) return;
        m_F.AssignHandicaps();
        for (int g = 0; g < m_Games; ++g) {
            if (IsDefaulted(g)) continue;
            const int handicap = TeamHandicaps()[g];
            if (m_Team) m_Team->m_PinsH += handicap;
            if (m_Opponents) m_Opponents->m_PinsAgainstH += handicap;
        }
    }

    bool HasSubstitutes() const {
        for (int i = 0; i < m_Positions; ++i)
            if (SlotWalk::HasFlagInAnyGame(m_F, m_Side, i, Substitute)) return true;
        return false;
    }

    void AccumulateSubstitutes(int side) {
        if (side == CFixture::kSideA)
            AccumulateSubstituteStatsA(m_League, &m_F, m_Competition);
        else
            AccumulateSubstituteStatsB(m_League, &m_F, m_Competition);
    }

    void AddPinfall(const CFixture::SideTotals& totals) {
        // The side's pins as a whole, so that each team counter takes them in one addition.
        const int scratch = totals.pins;
        const int withHandicap = totals.pinsHcp;
        if (m_Hcp) {
            if (m_Team) {
                m_Team->m_HandicapPinsH += scratch;
                m_Team->m_PinsH += withHandicap;
            }
            if (m_Opponents) m_Opponents->m_PinsAgainstH += withHandicap;
        } else {
            if (m_Team) m_Team->m_PinsS += scratch;
            if (m_Opponents) m_Opponents->m_PinsAgainstS += scratch;
        }
    }

    // The side's game and series totals against the team's highs; an equal total keeps the earlier high.
    // All the side's games were bowled at one venue, so its highest game alone can raise the high game.
    void AddTeamTotalsAndHighs(const CFixture::SideTotals& totals) {
        const BYTE defaulted = m_F.Defaulted(m_Side);
        int scratchHigh = 0;
        int handicapHigh = 0;
        WORD scratchSeries = 0;
        WORD handicapSeries = 0;
        for (int g = 0; g < m_Games; ++g) {
            if (defaulted & DefaultedGames::ForGame(g)) continue;
            scratchHigh = std::max(scratchHigh, totals.game[g]);
            scratchSeries = static_cast<WORD>(scratchSeries + totals.game[g]);
            handicapHigh = std::max(handicapHigh, totals.gameHcp[g]);
            handicapSeries = static_cast<WORD>(handicapSeries + totals.gameHcp[g]);
        }
        if (!m_Team) return;
        auto raise = [&](int high, int value) {
            EvaluationCounters::RaiseWithVenue(m_Team->m_TeamHighs[high], m_Team->m_HighVenue[high], value,
                                               m_F.m_VenueId);
        };
        if (m_Hcp) {
            raise(SeasonHigh::SeriesHcap, handicapSeries);
            raise(SeasonHigh::GameHcap, handicapHigh);
        }
        raise(SeasonHigh::SeriesScratch, scratchSeries);
        raise(SeasonHigh::GameScratch, scratchHigh);
    }

    void AddGames() {
        const BYTE defaulted = m_F.Defaulted(m_Side);
        int games = m_Games;
        if (!m_League.m_CountDefaultedGames)
            for (int g = 0; g < m_Games; ++g)
                if (defaulted & DefaultedGames::ForGame(g)) --games;
        if (m_Team) {
            EvaluationCounters::Add(m_Hcp ? m_Team->m_GamesH : m_Team->m_GamesS, games);
            EvaluationCounters::Add(m_Hcp ? m_Team->m_SeasonGamesH : m_Team->m_SeasonGamesS, games);
        }
        if (m_Opponents) (m_Hcp ? m_Opponents->m_GamesAgainstH : m_Opponents->m_GamesAgainstS) += games;
    }

    // ---- This side's and this competition's fields ----
    std::array<int, kTeamFigureEntries>& TeamAverages() {
        return m_Side == CFixture::kSideA ? m_F.m_TeamAverageA : m_F.m_TeamAverageB;
    }
    std::array<int, kTeamFigureEntries>& TeamHandicaps() {
        return m_Side == CFixture::kSideA ? m_F.m_TeamHandicapA : m_F.m_TeamHandicapB;
    }
    std::array<int, kTeamFigureEntries>& HandicapGamePoints() {
        return m_Side == CFixture::kSideA ? m_F.m_HandicapGamePointsA : m_F.m_HandicapGamePointsB;
    }
    WORD& TeamBlindGames(CTeam& team) const { return m_Hcp ? team.m_BlindGamesH : team.m_BlindGamesS; }
    WORD& PlayerBlindGames(CPlayer& player) const { return m_Hcp ? player.m_BlindGamesH : player.m_BlindGamesS; }

    League& m_League;
    StandingsPass* const m_Pass;  // none for a side taken on its own
    CFixture& m_F;
    const int m_Side;
    const int m_Other;
    const Competition m_Competition;
    const bool m_Hcp;
    CTeam* const m_Team;  // either team may be missing: its figures are then skipped
    CTeam* const m_Opponents;
    const int m_Games;
    const int m_Positions;
};

}  // namespace

void ProcessSideA(League& league, CFixture* fixture, Competition competition, StandingsPass* pass) {
    if (fixture) SidePass(league, *fixture, CFixture::kSideA, competition, pass).Run();
}

void ProcessSideB(League& league, CFixture* fixture, Competition competition, StandingsPass* pass) {
    if (fixture) SidePass(league, *fixture, CFixture::kSideB, competition, pass).Run();
}
