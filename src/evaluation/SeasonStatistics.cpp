#include "evaluation/SeasonStatistics.h"

#include <algorithm>
#include <array>
#include <climits>

#include "evaluation/EvaluationCounters.h"
#include "evaluation/SlotWalk.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/HcpSettings.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/SeasonHighs.h"

namespace {

using FixtureSlotFlags::ExcludeFromHighs;
using FixtureSlotFlags::NotCounted;
using FixtureSlotFlags::Substitute;

using EvaluationCounters::Raise;
using EvaluationCounters::RaiseWithVenue;
constexpr auto AddToCounter = EvaluationCounters::Add;

void BringHandicapUpToDate(League& league, CPlayer& player, BYTE round, Competition competition) {
    const double average = player.CalcAverage(competition, league.m_GamesWithEnteringAverage);
    player.m_Handicap = HcpSettings::HandicapFromAverage(league, average, player.m_Status, player.m_GamesH);
    player.m_HandicapRound = round;
}

BOOL& StatsAdded(CFixture& fixture, int side) {
    return side == CFixture::kSideA ? fixture.m_StatsAddedA : fixture.m_StatsAddedB;
}

BOOL Counted(const CFixture& fixture, int side) {
    return side == CFixture::kSideA ? fixture.m_CountedA : fixture.m_CountedB;
}

// One counted game of a slot into its bowler's figures of one competition; his average is left to the caller.
// The slot's flags come from the caller, which reads them once for every game of the position.
template <bool kHandicap>
void AddGame(const CFixture& fixture, CPlayer& bowler, DWORD flags, int side, int position, int game) {
    const WORD score = fixture.m_Score[game][side][position];
    const BYTE venue = fixture.m_VenueId;

    // The windows are kept for a rolling average only; most leagues have none.
    const bool rolling = bowler.m_RollingAverage != FALSE;
    long long withHandicap = 0;
    if constexpr (kHandicap) {
        withHandicap = score + static_cast<long long>(fixture.m_Handicap[game][side][position]);
        AddToCounter(bowler.m_PinsH, score);
        AddToCounter(bowler.m_HandicapPins, withHandicap);
        AddToCounter(bowler.m_GamesH, 1);
        if (rolling) bowler.PushScore(Competition::Handicap, score);
    } else {
        AddToCounter(bowler.m_PinsS, score);
        AddToCounter(bowler.m_GamesS, 1);
        if (venue != 0) {
            bowler.m_VenueFiguresSet = true;
            bowler.m_VenuePinsS[venue] += score;
            AddToCounter(bowler.m_VenueGamesS[venue], 1);
        }
        if (rolling) bowler.PushScore(Competition::Scratch, score);
    }

    if (flags & FixtureSlotFlags::ForGame(ExcludeFromHighs, game)) return;
    RaiseWithVenue(bowler.m_HighGameScratch, bowler.m_HighVenue[SeasonHigh::GameScratch], score, venue);
    if constexpr (kHandicap) {
        RaiseWithVenue(bowler.m_HighGameHcap, bowler.m_HighVenue[SeasonHigh::GameHcap], withHandicap, venue);
        Raise(bowler.m_HighByGame[game][SeasonHigh::ByGameHcap], withHandicap);
    } else {
        Raise(bowler.m_HighByGame[game][SeasonHigh::ByGameScratch], score);
    }
}

// Whether one player's number is in every game of the fixture at the position: a series goes by the numbers.
BOOL SameNumberInEveryGame(const CFixture& fixture, int side, int position) {
    return side == CFixture::kSideA ? fixture.SamePlayerAllGamesA(position) : fixture.SamePlayerAllGamesB(position);
}

// The bowler of the position when the whole of it can be taken in one walk of its cells: one bowler bowled
// every game of the match (by his number as well), every game counts for him and no other flag asks for a
// look game by game, he keeps no rolling window and his average can latch no figure, so that nothing
// between his games reads what they add. Most positions of most matches.
CPlayer* OneBowlerForAllGames(const CFixture& fixture, int side, int position, DWORD flags, int games,
                              Competition competition) {
    if (!CountsForBowlerInEveryGame(fixture, side, position) || flags != 0) return nullptr;
    if (games <= 0 || games != SlotWalk::FixtureGames(fixture)) return nullptr;
    CPlayer* const bowler = fixture.m_pPlayer[side][0][position];
    if (!bowler || !SlotWalk::SameBowlerInEveryGame(fixture, side, position, games)) return nullptr;
    // His series goes by the players' numbers.
    if (!SameNumberInEveryGame(fixture, side, position)) return nullptr;
    if (bowler->m_RollingAverage) return nullptr;
    if (bowler->AverageMayLatch(competition)) return nullptr;
    return bowler;
}

// What AddPosition does for such a position, with the same figures: the pins only grow, so a counter
// stopped at its end once stops there as well; every game was bowled at the one venue, so the best of
// them alone can raise a season high; the games make his series; and his average is worked out once.
template <bool kHandicap>
void AddSeriesOfOneBowler(League& league, const CFixture& fixture, CPlayer& bowler, int side, int position, int games,
                          bool updateDue) {
    const BYTE venue = fixture.m_VenueId;
    int pins = 0;
    long long best = 0;
    if constexpr (kHandicap) {
        WORD handicapPins = bowler.m_HandicapPins;
        long long handicaps = 0;
        long long bestWithHandicap = LLONG_MIN;
        for (int g = 0; g < games; ++g) {
            const WORD score = fixture.m_Score[g][side][position];
            const int handicap = fixture.m_Handicap[g][side][position];
            const long long withHandicap = score + static_cast<long long>(handicap);
            pins += score;
            handicaps += handicap;
            best = std::max<long long>(best, score);
            // A handicap below zero can take pins away: this counter goes a game at a time.
            AddToCounter(handicapPins, withHandicap);
            bestWithHandicap = std::max(bestWithHandicap, withHandicap);
            Raise(bowler.m_HighByGame[g][SeasonHigh::ByGameHcap], withHandicap);
        }
        AddToCounter(bowler.m_PinsH, pins);
        bowler.m_HandicapPins = handicapPins;
        AddToCounter(bowler.m_GamesH, games);
        RaiseWithVenue(bowler.m_HighGameScratch, bowler.m_HighVenue[SeasonHigh::GameScratch], best, venue);
        RaiseWithVenue(bowler.m_HighGameHcap, bowler.m_HighVenue[SeasonHigh::GameHcap], bestWithHandicap, venue);
        RaiseWithVenue(bowler.m_HighSeriesScratch, bowler.m_HighVenue[SeasonHigh::SeriesScratch], pins, venue);
        const long long series = pins + (league.m_TeamHandicap ? 0 : handicaps);
        RaiseWithVenue(bowler.m_HighSeriesHcap, bowler.m_HighVenue[SeasonHigh::SeriesHcap], series, venue);
    } else {
        for (int g = 0; g < games; ++g) {
            const WORD score = fixture.m_Score[g][side][position];
            pins += score;
            best = std::max<long long>(best, score);
            Raise(bowler.m_HighByGame[g][SeasonHigh::ByGameScratch], score);
        }
        AddToCounter(bowler.m_PinsS, pins);
        AddToCounter(bowler.m_GamesS, games);
        if (venue != 0) {
            bowler.m_VenueFiguresSet = true;
            bowler.m_VenuePinsS[venue] += pins;
            AddToCounter(bowler.m_VenueGamesS[venue], games);
        }
        RaiseWithVenue(bowler.m_HighGameScratch, bowler.m_HighVenue[SeasonHigh::GameScratch], best, venue);
        RaiseWithVenue(bowler.m_HighSeriesScratch, bowler.m_HighVenue[SeasonHigh::SeriesScratch], pins, venue);
    }
    constexpr Competition kCompetition = kHandicap ? Competition::Handicap : Competition::Scratch;
    if (updateDue)
        BringHandicapUpToDate(league, bowler, fixture.m_Round, kCompetition);
    else
        bowler.CalcAverage(kCompetition, league.m_GamesWithEnteringAverage);
}

// One bowler in every game of the match, none of them blind or non-qualifying.
bool BowledSeries(const CFixture& fixture, int side, int position) {
    return SameNumberInEveryGame(fixture, side, position) &&
           !SlotWalk::HasFlagInAnyGame(fixture, side, position, NotCounted);
}

void AddSeriesHighs(const League& league, const CFixture& fixture, int side, int position, Competition competition) {
    CPlayer* bowler = fixture.m_pPlayer[side][0][position];
    if (!bowler || SlotWalk::HasFlagInAnyGame(fixture, side, position, ExcludeFromHighs)) return;
    long long scratch = 0;
    long long handicap = 0;
    // A defaulted game's cells are part of the series as they stand.
    for (int g = 0; g < SlotWalk::FixtureGames(fixture); ++g) {
        scratch += fixture.m_Score[g][side][position];
        handicap += fixture.m_Handicap[g][side][position];
    }
    RaiseWithVenue(bowler->m_HighSeriesScratch, bowler->m_HighVenue[SeasonHigh::SeriesScratch], scratch,
                   fixture.m_VenueId);
    if (!IsHandicap(competition)) return;
    const long long series = scratch + (league.m_TeamHandicap ? 0 : handicap);
    RaiseWithVenue(bowler->m_HighSeriesHcap, bowler->m_HighVenue[SeasonHigh::SeriesHcap], series, fixture.m_VenueId);
}

// `updateDue`: whether the fixture's round brings the bowlers' handicaps up to date.
void AddPosition(League& league, CFixture& fixture, int side, int position, Competition competition, bool updateDue) {
    // A bowler's average is worked out after each game he adds, once the rolling window has the score, so
    // that a rolling average includes it as a season average does. Only the last of those averages stays,
    // unless one of them may latch a figure (CPlayer::AverageMayLatch): the others are skipped, as the
    // average is the dearest step of a game. `owed` is the bowler whose last average is still to come.
    CPlayer* owed = nullptr;
    auto settle = [&] {
        if (owed) owed->CalcAverage(competition, league.m_GamesWithEnteringAverage);
        owed = nullptr;
    };
    const DWORD flags = fixture.SlotFlags(side, position);
    const bool hcp = competition == Competition::Handicap;
    const int games = SlotWalk::LeagueGames(league);
    if (CPlayer* one = OneBowlerForAllGames(fixture, side, position, flags, games, competition)) {
        if (hcp)
            AddSeriesOfOneBowler<true>(league, fixture, *one, side, position, games, updateDue);
        else
            AddSeriesOfOneBowler<false>(league, fixture, *one, side, position, games, updateDue);
        return;
    }
    for (int g = 0; g < games; ++g) {
        CPlayer* bowler = fixture.m_pPlayer[side][g][position];
        if (!bowler || !CountsForBowler(fixture, side, position, g)) continue;
        // A bowler who may not latch now may not after more games either: asked once per run of games.
        const bool latches = bowler != owed && bowler->AverageMayLatch(competition);
        if (bowler != owed) settle();
        if (hcp)
            AddGame<true>(fixture, *bowler, flags, side, position, g);
        else
            AddGame<false>(fixture, *bowler, flags, side, position, g);
        if (latches)
            bowler->CalcAverage(competition, league.m_GamesWithEnteringAverage);
        else
            owed = bowler;
    }

    const bool series = BowledSeries(fixture, side, position);
    if (series) AddSeriesHighs(league, fixture, side, position, competition);

    if (updateDue) {
        for (int g = 0; g < CFixture::kMaxGames; ++g) {
            // With a series the one bowler is brought up to date once, defaulted games or not.
            const bool bowled =
                series ? g == 0
                       : (g == 0 || g < SlotWalk::LeagueGames(league)) && !SlotWalk::IsDefaulted(fixture, side, g);
            CPlayer* bowler = fixture.m_pPlayer[side][g][position];
            if (!bowled || !bowler) continue;
            BringHandicapUpToDate(league, *bowler, fixture.m_Round, competition);
            // That worked out his average too, and a second time on the same figures changes nothing.
            if (bowler == owed) owed = nullptr;
        }
    }
    // Nothing above reads or changes the averages of bowlers other than the one brought up to date.
    settle();
}

void AddPlayerStats(League& league, CFixture& fixture, Competition competition) {
    // A team handicap league brings handicaps up to date in the standings pass instead.
    const bool updateDue = competition == Competition::Handicap && league.m_RecalcFrequency != 0 &&
                           fixture.m_Round % league.m_RecalcFrequency == 0 && !league.m_TeamHandicap;
    for (int side : {CFixture::kSideA, CFixture::kSideB}) {
        if (!Counted(fixture, side) || StatsAdded(fixture, side)) continue;
        StatsAdded(fixture, side) = TRUE;
        for (int position = 0; position < SlotWalk::Positions(fixture); ++position)
            AddPosition(league, fixture, side, position, competition, updateDue);
    }
}

// The substitute games of one side: each substitute's games go to his own figures and his own highs,
// and the games one substitute bowled at a position in the match make his series there.
void AddSubstituteStats(League& league, CFixture& fixture, int side, Competition competition) {
    struct Group {
        WORD number = 0;
        long long pins = 0;
        long long games = 0;
    };
    const bool hcp = competition == Competition::Handicap;

    for (int position = 0; position < SlotWalk::Positions(fixture); ++position) {
        if (!SlotWalk::HasFlagInAnyGame(fixture, side, position, Substitute)) continue;
        std::array<Group, CFixture::kMaxGames> groups{};
        int groupCount = 0;

        for (int g = 0; g < SlotWalk::LeagueGames(league); ++g) {
            CPlayer* sub = fixture.m_pSubstitute[side][g][position];
            if (!SlotWalk::HasFlag(fixture, side, position, Substitute, g) || !sub) continue;
            const WORD score = fixture.m_SubstituteScore[g][side][position];
            const WORD number = fixture.SubstituteId(g, side, position);
            int index = 0;
            while (index < groupCount && groups[index].number != number) ++index;
            if (index == groupCount) groups[groupCount++].number = number;
            groups[index].pins += score;
            ++groups[index].games;

            fixture.m_SubstituteHandicap[g][side][position] = sub->m_Handicap;
            fixture.m_SubstituteAverage[g][side][position] = sub->m_Average;
            Raise(sub->m_CalcHighGameScratch, score);
            if (hcp) {
                AddToCounter(sub->m_PinsH, score);
                AddToCounter(sub->m_HandicapPins, score + static_cast<long long>(sub->m_Handicap));
                AddToCounter(sub->m_GamesH, 1);
                sub->PushScore(Competition::Handicap, score);
                Raise(sub->m_CalcHighGameHcap, score + static_cast<long long>(sub->m_Handicap));
            } else {
                AddToCounter(sub->m_PinsS, score);
                AddToCounter(sub->m_GamesS, 1);
                sub->PushScore(Competition::Scratch, score);
            }
        }

        for (int i = 0; i < groupCount; ++i) {
            CPlayer* sub = league.FindPlayer(groups[i].number);
            if (!sub) continue;
            Raise(sub->m_CalcHighSeriesScratch, groups[i].pins);
            if (!hcp) continue;
            Raise(sub->m_CalcHighSeriesHcap, groups[i].pins + groups[i].games * sub->m_Handicap);
            // Whatever the recalculation frequency: his next match as a substitute needs the new figure.
            BringHandicapUpToDate(league, *sub, fixture.m_Round, competition);
        }
    }
}

}  // namespace

void AccumulatePlayerStats(League& league, CFixture* fixture, Competition competition) {
    if (fixture) AddPlayerStats(league, *fixture, competition);
}

void AccumulateSubstituteStatsA(League& league, CFixture* fixture, Competition competition) {
    if (fixture) AddSubstituteStats(league, *fixture, CFixture::kSideA, competition);
}

void AccumulateSubstituteStatsB(League& league, CFixture* fixture, Competition competition) {
    if (fixture) AddSubstituteStats(league, *fixture, CFixture::kSideB, competition);
}
