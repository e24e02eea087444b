// The venues' high-score tables, recomputed from the results before the venue reports are drawn.
#include <algorithm>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FixtureCounting.h"
#include "league/FixtureSlotFlags.h"
#include "league/VenueHighList.h"
#include "shown/ShownLeague.h"

namespace {

// Takes the score into the table, highest first: it goes before the first lower entry, after its equals,
// and the tenth entry drops out. A score of nothing never enters, nor one that beats no entry.
void EnterScore(CVenue& venue, int list, WORD score, CVenue::HighSubject who, CFixture* fixture) {
    if (score == 0) return;
    // The three arrays are parallel: index k in each describes the same entry, so every shift and
    // write below has to touch all three.
    auto& scores = venue.m_HighScore[static_cast<std::size_t>(list)];
    auto& subjects = venue.m_HighWho[static_cast<std::size_t>(list)];
    auto& fixtures = venue.m_HighFixture[static_cast<std::size_t>(list)];
    // With 250, 230, 230 and 200 at the head of the list, a new 230 stops at index 3, the first
    // entry strictly below it, and pushes the 200 down.
    const auto at = std::find_if(scores.begin(), scores.end(), [score](WORD entry) { return entry < score; });
    if (at == scores.end()) return;
    const std::size_t j = static_cast<std::size_t>(at - scores.begin());
    // Runs from the last slot upwards so that each entry is copied before it is overwritten; the
    // other direction would repeat entry j down the rest of the list.
    for (std::size_t k = CVenue::kHighEntries - 1; k > j; --k) {
        scores[k] = scores[k - 1];
        subjects[k] = subjects[k - 1];
        fixtures[k] = fixtures[k - 1];
    }
    scores[j] = score;
    subjects[j] = who;
    fixtures[j] = fixture;
}

// Handicap tables leave out the position rounds set from the scratch standings.
bool TakesHandicaps(const ShownLeague& shown, const CFixture& match) {
    // Both flags have to be set to shut a match out: a position round without the scratch flag
    // still enters the handicap tables, while a league without handicaps enters none at all.
    return shown.m_HandicapLeague && !(match.m_PositionRound && match.m_PositionRoundScratch);
}

// The single-game tables go by the league's number of games, the series by the match's own; both
// are capped at what the score arrays hold.
int LeagueGames(const ShownLeague& shown) {
    return std::min<int>(shown.m_GamesPerMatch, CFixture::kMaxGames);
}

// Offers each bowler of one side his series once and then his games one by one. The two are
// filtered differently: the series takes only the games the side counting puts in the pinfall,
// whereas the single games are read straight from the score array.
void AddPlayerScores(ShownLeague& shown, CVenue& venue, CFixture& match, int side) {
    const bool handicaps = TakesHandicaps(shown, match);
    // A bowler's series is his part of the side's pinfall.
    const SideCounting counting(match, side);
    const int matchGames = std::min<int>(match.m_GamesPerMatch, CFixture::kMaxGames);
    const int positions = std::min<int>(shown.m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    for (int i = 0; i < positions; ++i) {
        // Only index 0 of the middle dimension is read, so every game at position i is credited to
        // this one bowler. An empty position is skipped.
        CPlayer* player = match.m_pPlayer[side][0][i];
        if (!player) continue;
        int series = 0;
        int handicap = 0;
        for (int g = 0; g < matchGames; ++g) {
            // A game outside the pinfall loses its handicap as well as its score: with 180, 200
            // and 190 and the second game left out, the series is 370 plus the handicaps of the
            // first and third.
            if (!counting.InPinfall(i, g)) continue;
            series += match.m_Score[g][side][i];
            handicap += match.m_Handicap[g][side][i];
        }
        // When no game counted, the series is 0 and EnterScore drops it.
        EnterScore(venue, VenueHighList::PlayerScratchSeries, static_cast<WORD>(series), player, &match);
        if (handicaps)
            EnterScore(venue, VenueHighList::PlayerHandicapSeries, static_cast<WORD>(series + handicap), player,
                       &match);
        // A game counts as entered, blind or not.
        for (int g = 0; g < LeagueGames(shown); ++g) {
            const int score = match.m_Score[g][side][i];
            EnterScore(venue, VenueHighList::PlayerScratchGame, static_cast<WORD>(score), player, &match);
            if (handicaps)
                EnterScore(venue, VenueHighList::PlayerHandicapGame,
                           static_cast<WORD>(score + match.m_Handicap[g][side][i]), player, &match);
        }
    }
}

// The series adds up the match's own GameTotal for each game, without and then with handicap,
// while the single games are summed here bowler by bowler. A change to what counts in a game
// therefore has to be considered in both places.
void AddTeamScores(ShownLeague& shown, CVenue& venue, CFixture& match, int side) {
    CTeam* team = side == CFixture::kSideA ? match.m_pTeamA : match.m_pTeamB;
    if (!team) return;
    const bool handicaps = TakesHandicaps(shown, match);
    const int matchGames = std::min<int>(match.m_GamesPerMatch, CFixture::kMaxGames);
    int series = 0;
    int seriesHcp = 0;
    for (int g = 0; g < matchGames; ++g) {
        series += match.GameTotal(side, g, FALSE);
        seriesHcp += match.GameTotal(side, g, TRUE);
    }
    EnterScore(venue, VenueHighList::TeamScratchSeries, static_cast<WORD>(series), team, &match);
    if (handicaps) EnterScore(venue, VenueHighList::TeamHandicapSeries, static_cast<WORD>(seriesHcp), team, &match);
    const int positions = std::min<int>(match.m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    const std::array<int, 5>& teamHandicap = side == CFixture::kSideA ? match.m_TeamHandicapA : match.m_TeamHandicapB;
    for (int g = 0; g < LeagueGames(shown); ++g) {
        // Both totals stay 0 for a defaulted game, and since EnterScore ignores 0, such a game
        // leaves no entry in either table.
        int scratch = 0;
        int withHcp = 0;
        // A defaulted game is no game of the side's at all: not even its team handicap enters.
        if (!(match.Defaulted(side) & DefaultedGames::ForGame(g))) {
            for (int i = 0; i < positions; ++i) {
                if (!CountsForBowler(match, side, i, g)) continue;
                scratch += match.m_Score[g][side][i];
                withHcp += match.m_Handicap[g][side][i];
            }
            // A team handicap replaces the bowlers' handicaps rather than adding to them: with 800
            // scratch, 120 in bowlers' handicaps and a team handicap of 95, the result is 895 with
            // the setting on and 920 with it off.
            withHcp = shown.m_TeamHandicap ? scratch + teamHandicap[static_cast<std::size_t>(g)] : scratch + withHcp;
        }
        EnterScore(venue, VenueHighList::TeamScratchGame, static_cast<WORD>(scratch), team, &match);
        if (handicaps) EnterScore(venue, VenueHighList::TeamHandicapGame, static_cast<WORD>(withHcp), team, &match);
    }
}

// The four steps of ComputeVenueHighScores: each adds one side of one match at the venue.
void AddVenuePlayerScoresA(ShownLeague& shown, CVenue* venue, CFixture* match) {
    AddPlayerScores(shown, *venue, *match, CFixture::kSideA);
}

void AddVenuePlayerScoresB(ShownLeague& shown, CVenue* venue, CFixture* match) {
    AddPlayerScores(shown, *venue, *match, CFixture::kSideB);
}

void AddVenueTeamScoresA(ShownLeague& shown, CVenue* venue, CFixture* match) {
    AddTeamScores(shown, *venue, *match, CFixture::kSideA);
}

void AddVenueTeamScoresB(ShownLeague& shown, CVenue* venue, CFixture* match) {
    AddTeamScores(shown, *venue, *match, CFixture::kSideB);
}

}  // namespace

// Rebuilds every venue's tables from nothing, so running it again on unchanged fixtures gives the
// same result. Fixtures are taken in list order, and because equal scores go in behind one
// another, the earlier fixture keeps the higher place in a tie.
void ComputeVenueHighScores(ShownLeague& shown) {
    for (CVenue* venue : shown.m_Venues) {
        venue->m_MatchesPlayed = 0;
        // The zeros are working values too: a list that is not yet full accepts any positive score
        // because that score beats a 0.
        for (auto& list : venue->m_HighScore) list.fill(0);
        for (auto& list : venue->m_HighWho) list.fill(CVenue::HighSubject{});
        for (auto& list : venue->m_HighFixture) list.fill(nullptr);
        for (CFixture* match : shown.m_Fixtures) {
            if (match->m_VenueId != venue->m_Id) continue;
            // Each side is handled by itself, so a half-entered match already contributes the side
            // that has bowled, and a match with both sides entered raises the count by 2.
            if (match->m_PlayedA) {
                ++venue->m_MatchesPlayed;
                AddVenuePlayerScoresA(shown, venue, match);
                AddVenueTeamScoresA(shown, venue, match);
            }
            if (match->m_PlayedB) {
                AddVenuePlayerScoresB(shown, venue, match);
                AddVenueTeamScoresB(shown, venue, match);
            }
        }
    }
}
