// Edits of the season's rounds after the schedule was made: counting what a change would lose, moving
// whole rounds of fixtures (and the manual awards issued in them) and dating the fixtures from the
// round-date list.
#include <algorithm>
#include <cstdint>

#include "league/CAwardData.h"
#include "league/League.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

bool ScoreEntered(const CFixture& f) {
    for (const auto& game : f.m_Score)
        for (const auto& side : game)
            for (WORD score : side)
                if (score != 0) return true;
    return false;
}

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

BOOL League::FixtureHoldsResults(const CFixture& f) const {
    if (f.m_PlayedA || f.m_PlayedB || f.m_Played) return TRUE;
    if (std::any_of(f.m_PointsAdjust.begin(), f.m_PointsAdjust.end(), [](int p) { return p != 0; })) return TRUE;
    return ScoreEntered(f) ? TRUE : FALSE;
}

int League::CountFixturesWithResults(int firstRound, int lastRound) const {
    int count = 0;
    for (const CFixture* f : m_Fixtures)
        if (f->m_Round >= firstRound && f->m_Round <= lastRound && FixtureHoldsResults(*f)) ++count;
    return count;
}

int League::LastRoundWithResults() const {
    int last = 0;
    for (const CFixture* f : m_Fixtures)
        if (FixtureHoldsResults(*f)) last = std::max(last, int{f->m_Round});
    return last;
}

void League::MarkPositionRounds() {
    for (CFreeWeek* e : m_RoundDates) e->m_Scratch = e->m_Handicap = FALSE;
    for (const CFixture* f : m_Fixtures) {
        if (f->m_Round == 0 || !f->m_PositionRound) continue;
        int at = 0;
        if (auto* block = const_cast<CFreeWeek*>(BlockCovering(m_RoundDates, 0, f->m_Round, at))) {
            if (f->m_PositionRoundScratch)
                block->m_Scratch = TRUE;
            else
                block->m_Handicap = TRUE;
        }
    }
}

void League::RemoveRoundFixtures(int round) {
    m_Fixtures.RemoveIf([round](const CFixture* f) { return f->m_Round == round; });
    m_AwardResults.RemoveIf([round](const CAwardData* a) { return a->m_RuleType == 0 && a->m_Round == round; });
    for (CFixture* f : m_Fixtures)
        if (f->m_Round > round) --f->m_Round;
    for (CAwardData* a : m_AwardResults)
        if (a->m_RuleType == 0 && a->m_Round > round) --a->m_Round;
}

void League::InsertPositionRound(int round, BOOL scratch) {
    // The new matches go before the first fixture of the rounds that move, or at the end.
    int insertAt = m_Fixtures.GetCount();
    for (int i = 0; i < m_Fixtures.GetCount(); ++i) {
        if (m_Fixtures.GetAt(i)->m_Round >= round) {
            insertAt = i;
            break;
        }
    }
    for (CFixture* f : m_Fixtures)
        if (f->m_Round >= round) ++f->m_Round;
    for (CAwardData* a : m_AwardResults)
        if (a->m_RuleType == 0 && a->m_Round >= round) ++a->m_Round;
    const int matches = (m_NumTeams + 1) / 2;
    for (int k = 1; k <= matches; ++k) {
        auto fixture = std::make_unique<CFixture>(static_cast<BYTE>(round), BYTE{0}, BYTE{0}, int{m_PlayersPerTeam});
        fixture->m_Doc = this;
        fixture->m_MatchNumber = static_cast<BYTE>(k);
        fixture->m_GamesPerMatch = m_GamesPerMatch;
        fixture->m_PositionRound = TRUE;
        fixture->m_PositionRoundScratch = scratch ? TRUE : FALSE;
        m_Fixtures.InsertAt(insertAt + k - 1, std::move(fixture));
    }
}

void League::RedateFixtures() {
    // One cursor runs forward over the list, as the fixtures run round by round; a list read from a
    // file out of order is searched again from its start rather than read past its end.
    int cursor = 0;
    for (CFixture* f : m_Fixtures) {
        if (f->m_Round == 0) continue;
        int at = cursor;
        const CFreeWeek* block = BlockCovering(m_RoundDates, cursor, f->m_Round, at);
        if (!block) block = BlockCovering(m_RoundDates, 0, f->m_Round, at);
        if (!block) continue;
        cursor = at;
        const bool followA = !f->m_PlayedA || f->m_DatePlayedA == f->m_DateDue;
        const bool followB = !f->m_PlayedB || f->m_DatePlayedB == f->m_DateDue;
        CTime due = block->m_Date;
        if (m_RoundsPerDate > 1)
            due +=
                CTimeSpan(std::int64_t{f->m_Round - block->m_FirstRound} * m_MinutesBetweenRounds * kSecondsPerMinute);
        f->m_DateDue = due;
        if (followA) f->m_DatePlayedA = due;
        if (followB) f->m_DatePlayedB = due;
    }
}
