/*
 * Copies one position of a match into an editable line and back. FromFixture uses each game's
 * Substitute bit to pick the pacer's or the line-up player's number and score; WriteTo sets those
 * bits anew from the line and stores each score on the matching side.
 */
#include "league/SubstituteLine.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

using namespace FixtureSlotFlags;

SubstituteLine SubstituteLine::FromFixture(const CFixture& f, int side, int position) {
    SubstituteLine line;
    line.m_TeamNumber = side == CFixture::kSideA ? f.m_TeamA : f.m_TeamB;
    // A position out of range gives a line with only the team number filled in.
    if (position < 0 || position >= CFixture::kMaxPlayersPerTeam) return line;
    const DWORD flags = f.SlotFlags(side, position);
    for (int g = 0; g < kGames; ++g) {
        const bool pacer = flags & ForGame(Substitute, g);
        line.m_Substitute[g] = pacer ? TRUE : FALSE;
        line.m_PlayerNumber[g] = pacer ? f.SubstituteId(g, side, position) : f.PlayerId(g, side, position);
        line.m_Score[g] = pacer ? f.m_SubstituteScore[g][side][position] : f.m_Score[g][side][position];
        line.m_Handicap[g] = f.m_Handicap[g][side][position];
        line.m_NonQualifying[g] = (flags & ForGame(NonQualifying, g)) ? TRUE : FALSE;
        line.m_Blind[g] = (flags & ForGame(Blind, g)) ? TRUE : FALSE;
    }
    return line;
}

void SubstituteLine::WriteTo(League& league, CFixture& f, int side, int position) const {
    if (position < 0 || position >= CFixture::kMaxPlayersPerTeam) return;
    DWORD& flags = f.SlotFlags(side, position);
    const DWORD pacersBefore = flags & AllGames(Substitute);
    flags &= ~AllGames(Substitute);
    for (int g = 0; g < kGames; ++g) {
        // Scores are stored as WORDs, so -5 becomes 0 and 70000 becomes 65535 instead of wrapping
        // round.
        const auto score = static_cast<WORD>(std::clamp(m_Score[g], 0, 0xFFFF));
        CPlayer* bowler = m_PlayerNumber[g] ? league.FindPlayer(m_PlayerNumber[g]) : nullptr;
        if (!bowler) {
            // No such bowler: the game keeps whoever bowled it, pacer or not.
            flags |= pacersBefore & ForGame(Substitute, g);
            continue;
        }
        if (m_Substitute[g]) {
            flags |= ForGame(Substitute, g);
            // The line-up player's own number and average stay as they were beneath the pacer's.
            f.m_SubstituteScore[g][side][position] = score;
            f.SubstituteId(g, side, position) = bowler->m_Number;
            f.m_pSubstitute[side][g][position] = bowler;
        } else {
            f.m_Score[g][side][position] = score;
            f.PlayerId(g, side, position) = bowler->m_Number;
            f.m_pPlayer[side][g][position] = bowler;
            f.m_Average[g][side][position] = bowler->m_Average;
        }
    }
    // In a league of 3 games the fourth game's handicap is left alone; the clamp keeps the index
    // within the arrays.
    const int games = std::clamp<int>(league.m_GamesPerMatch, 1, kGames);
    for (int g = 0; g < games; ++g) f.m_Handicap[g][side][position] = m_Handicap[g];
    // Cleared for all four games, so marks past the league's games go too.
    flags &= ~AllGames(NonQualifying);
    for (int g = 0; g < games; ++g) {
        if (!m_NonQualifying[g]) continue;
        flags |= ForGame(NonQualifying, g);
        // This also reaches a pacer's game, or one whose bowler was not found, where the first
        // loop left m_Score alone.
        f.m_Score[g][side][position] = static_cast<WORD>(std::clamp(m_Score[g], 0, 0xFFFF));
    }
}
