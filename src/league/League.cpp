#include "league/League.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CJuniorCategory.h"
#include "league/CPlayer.h"
#include "league/PlayerFilters.h"
#include "league/PlayerStatus.h"

namespace {

constexpr CTimeSpan kBeyondSchedule(8640000);  // 100 days
constexpr int kSplitStartEntries = 12;
constexpr BYTE kMaxCount = 0xFF;
const char* const kNoJuniorCategory = "No Cat. for Age.";

}  // namespace

BOOL League::IsLeagueReady() const {
    return !m_Fixtures.IsEmpty() && m_Teams.GetCount() == m_NumTeams + m_NumByeTeams ? TRUE : FALSE;
}

void League::AssignJuniorCategories() {
    // With no categories left every junior still loses the old one: no report may name a category
    // that is gone.
    const int year = m_JuniorAgeDate.GetYear();
    const int month = m_JuniorAgeDate.GetMonth();
    const int day = m_JuniorAgeDate.GetDay();
    for (CPlayer* player : m_Players) {
        const bool junior = player->m_Status & PlayerStatus::Junior;
        if (player->m_RobotNumber != 0 || (player->m_Status & PlayerStatus::Resigned) || !junior) continue;
        const int age = PlayerFilters::JuniorAge(*player, year, month, day);
        player->m_JuniorCategory = 0;
        player->m_JuniorCategoryName = QString::fromLatin1(kNoJuniorCategory);
        if (age == 0) continue;
        for (const CJuniorCategory* category : m_JuniorCategories) {
            if (category->m_MinAge <= age && age <= category->m_MaxAge) {
                player->m_JuniorCategory = category->m_Id;
                player->m_JuniorCategoryName = category->m_Name;
                break;
            }
        }
    }
}

void League::UpdateSplitSeasonState() {
    m_SplitsActive = FALSE;
    m_NumSplits = 0;
    if (m_LegacySplits) {
        m_SplitsActive = TRUE;
        m_NumSplits = m_LegacySplitCount;
    }
    if (m_SplitsEnabled) {
        m_SplitsActive = TRUE;
        // Every entry is looked at: a zero entry does not end the count.
        m_NumSplits +=
            static_cast<int>(std::count_if(m_SplitStartRounds.begin(), m_SplitStartRounds.begin() + kSplitStartEntries,
                                           [](BYTE start) { return start != 0; }));
    }
}

void League::CountFixturesPerRound() {
    m_FixturesPerRound.fill(0);
    m_MatchesPerRound.fill(0);
    for (const CFixture* f : m_Fixtures) {
        // The counts are bytes: a round of more fixtures than that stays at the most a byte holds.
        BYTE& fixtures = m_FixturesPerRound[f->m_Round];
        if (fixtures < kMaxCount) ++fixtures;
        BYTE& matches = m_MatchesPerRound[f->m_Round];
        if (!f->IsByeMatch() && matches < kMaxCount) ++matches;
    }
}

void League::GetRoundDate(WORD round, CTime& date) const {
    for (const CFixture* f : m_Fixtures) {
        if (f->m_Round == round) {
            date = f->m_DateDue;
            return;
        }
    }
    // A league without fixtures has no dates at all.
    const CFixture* last = m_Fixtures.GetTail();
    date = last ? last->m_DateDue + kBeyondSchedule : CTime();
}
