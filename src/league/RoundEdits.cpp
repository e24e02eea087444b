// Edits of the season's rounds after the schedule was made: counting what a change would lose, moving
// whole rounds of fixtures (and the manual awards issued in them) and dating the fixtures from the
// round-date list.
#include "league/RoundEdits.h"

#include <algorithm>
#include <cstdint>

#include "league/CAwardData.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/League.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

// Zero stands for no score here, so a game entered as 0 on both sides doesn't count as a result by
// itself.
bool ScoreEntered(const CFixture& f) {
    for (const auto& game : f.m_Score)
        for (const auto& side : game)
            for (WORD score : side)
                if (score != 0) return true;
    return false;
}

// Searches from index `from` and skips free-date entries, whose round range is ignored. `at` is
// written only on a hit, so after a miss the caller still has the value it passed in.
const CFreeWeek* BlockCovering(const ObjectList<CFreeWeek>& list, int from, int round, int& at) {
    for (int i = from; i < list.GetCount(); ++i) {
        const CFreeWeek* e = list.GetAt(i);
        if (!e->m_FreeDate && e->m_FirstRound <= round && round <= e->m_LastRound) {
            at = i;
            return e;
        }
    }
    return nullptr;
}

}  // namespace

BOOL FixtureHoldsResults(const CFixture& f) {
    if (f.m_PlayedA || f.m_PlayedB || f.m_Played) return TRUE;
    if (std::any_of(f.m_PointsAdjust.begin(), f.m_PointsAdjust.end(), [](int p) { return p != 0; })) return TRUE;
    return ScoreEntered(f) ? TRUE : FALSE;
}

int CountFixturesWithResults(const League& league, int firstRound, int lastRound) {
    int count = 0;
    for (const CFixture* f : league.m_Fixtures)
        if (f->m_Round >= firstRound && f->m_Round <= lastRound && FixtureHoldsResults(*f)) ++count;
    return count;
}

// Takes the maximum over the whole list, so the answer doesn't depend on the fixtures being in
// round order.
int LastRoundWithResults(const League& league) {
    int last = 0;
    for (const CFixture* f : league.m_Fixtures)
        if (FixtureHoldsResults(*f)) last = std::max(last, int{f->m_Round});
    return last;
}

void MarkPositionRounds(League& league) {
    // Both marks are cleared first, so a block whose position round has since gone or moved loses
    // its mark. A block holding both kinds ends up with both.
    for (CFreeWeek* e : league.m_RoundDates) e->m_Scratch = e->m_Handicap = FALSE;
    for (const CFixture* f : league.m_Fixtures) {
        if (f->m_Round == 0 || !f->m_PositionRound) continue;
        int at = 0;
        if (auto* block = const_cast<CFreeWeek*>(BlockCovering(league.m_RoundDates, 0, f->m_Round, at))) {
            if (f->m_PositionRoundScratch)
                block->m_Scratch = TRUE;
            else
                block->m_Handicap = TRUE;
        }
    }
}

void RemoveRoundFixtures(League& league, int round) {
    // Removal has to come before the renumbering below: when round 5 goes, round 6 becomes 5 and
    // would otherwise be removed with it. Awards with a nonzero m_RuleType are neither removed nor
    // moved.
    league.m_Fixtures.RemoveIf([round](const CFixture* f) { return f->m_Round == round; });
    league.m_AwardResults.RemoveIf([round](const CAwardData* a) { return a->m_RuleType == 0 && a->m_Round == round; });
    for (CFixture* f : league.m_Fixtures)
        if (f->m_Round > round) --f->m_Round;
    for (CAwardData* a : league.m_AwardResults)
        if (a->m_RuleType == 0 && a->m_Round > round) --a->m_Round;
}

void InsertPositionRound(League& league, int round, Competition competition) {
    // The new matches go before the first fixture of the rounds that move, or at the end.
    int insertAt = league.m_Fixtures.GetCount();
    for (int i = 0; i < league.m_Fixtures.GetCount(); ++i) {
        if (league.m_Fixtures.GetAt(i)->m_Round >= round) {
            insertAt = i;
            break;
        }
    }
    // Rounds are moved before the new matches join the list; otherwise the new matches would be
    // moved along with them.
    for (CFixture* f : league.m_Fixtures)
        if (f->m_Round >= round) ++f->m_Round;
    for (CAwardData* a : league.m_AwardResults)
        if (a->m_RuleType == 0 && a->m_Round >= round) ++a->m_Round;
    // Rounds up for an odd league: 7 teams give 4 matches.
    const int matches = (league.m_NumTeams + 1) / 2;
    for (int k = 1; k <= matches; ++k) {
        auto fixture =
            std::make_unique<CFixture>(static_cast<BYTE>(round), BYTE{0}, BYTE{0}, int{league.m_PlayersPerTeam});
        fixture->m_League = &league;
        fixture->m_MatchNumber = static_cast<BYTE>(k);
        fixture->m_GamesPerMatch = league.m_GamesPerMatch;
        fixture->m_PositionRound = TRUE;
        fixture->m_PositionRoundScratch = competition == Competition::Scratch ? TRUE : FALSE;
        // Each match goes one place after the previous one, which keeps them in match-number order
        // ahead of the fixtures that moved.
        league.m_Fixtures.InsertAt(insertAt + k - 1, std::move(fixture));
    }
}

void RedateFixtures(League& league) {
    // One cursor runs forward over the list, as the fixtures run round by round; a list read from a
    // file out of order is searched again from its start rather than read past its end.
    int cursor = 0;
    for (CFixture* f : league.m_Fixtures) {
        if (f->m_Round == 0) continue;
        int at = cursor;
        const CFreeWeek* block = BlockCovering(league.m_RoundDates, cursor, f->m_Round, at);
        if (!block) block = BlockCovering(league.m_RoundDates, 0, f->m_Round, at);
        if (!block) continue;
        // The cursor stays on the block found, not past it, because further fixtures of the same
        // round or block may follow.
        cursor = at;
        // Both sides are compared with the old due date, so this must happen before SetDateDue. A
        // played side with a different date keeps it.
        const bool followA = !f->m_PlayedA || f->m_DatePlayedA == f->m_DateDue;
        const bool followB = !f->m_PlayedB || f->m_DatePlayedB == f->m_DateDue;
        CTime due = block->m_Date;
        // Later rounds of a block are offset from its date: with a block starting at round 5 and
        // 35 minutes between rounds, round 7 is due 2 * 35 = 70 minutes after it. With one round
        // per date, the block's date is used as it stands.
        if (league.m_RoundsPerDate > 1)
            due += CTimeSpan(std::int64_t{f->m_Round - block->m_FirstRound} * league.m_MinutesBetweenRounds *
                             kSecondsPerMinute);
        f->SetDateDue(due);
        if (followA) f->m_DatePlayedA = due;
        if (followB) f->m_DatePlayedB = due;
    }
}
