#include "league/PlayerGroups.h"

#include <algorithm>
#include <memory>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/PlayerFilters.h"

namespace {

// m_CategoryCounts rows.
constexpr int kRowMale = 0;
constexpr int kRowFemale = 1;
constexpr int kRowJunior = 2;
constexpr int kRowAll = 3;
constexpr BYTE kLastCategory = 3;

constexpr WORD kFloatingSubsTeamNumber = 999;  // when the floating substitutes are shown as a team
constexpr int kPseudoTeamFirstNumber = 100;
constexpr int kMaxPseudoTeamSpread = 2;

}  // namespace

void CountPlayersByCategory(League& league) {
    for (auto& row : league.m_CategoryCounts) row.fill(0);
    for (const CPlayer* p : league.m_Players) {
        if (!PlayerFilters::IsActive(*p)) continue;
        const int category = p->m_AverageCategory <= kLastCategory ? p->m_AverageCategory : 0;
        const auto count = [&](int row) {
            ++league.m_CategoryCounts[static_cast<std::size_t>(row)][0];
            if (category != 0)
                ++league.m_CategoryCounts[static_cast<std::size_t>(row)][static_cast<std::size_t>(category)];
        };
        count(kRowAll);
        if (p->m_Status & PlayerStatus::Male) count(kRowMale);
        if (p->m_Status & PlayerStatus::Female) count(kRowFemale);
        if (p->m_Status & PlayerStatus::Junior) count(kRowJunior);
    }
    for (std::size_t c = 0; c < league.m_CategoryInUse.size(); ++c)
        league.m_CategoryInUse[c] = static_cast<WORD>(league.m_CategoryCounts[kRowAll][c + 1]);
}

int League::BuildFloatingSubsTeam() {
    CountPlayersByCategory(*this);
    m_pFloatingSubsTeam.reset();
    int count = 0;
    for (const CPlayer* p : m_Players) {
        if (!PlayerFilters::IsActive(*p) || p->m_TeamNumber != 0 || (p->m_Status & PlayerStatus::NotFloatingSub))
            continue;
        ++count;
        if (!m_pFloatingSubsTeam) {
            m_pFloatingSubsTeam = std::make_unique<CTeam>(QStringLiteral("Floating Subs"), WORD(0));
            m_pFloatingSubsTeam->m_League = this;
        }
        m_pFloatingSubsTeam->m_Members.append(p->m_Number);
    }
    if (!m_pFloatingSubsTeam) return count;

    // An order by average takes the averages of the league's own competition, the one it shows when
    // nothing else is shown for a while: the roster is the same whether it is built while a report item or
    // a position round of the other competition is shown or not.
    const Competition own = OwnCompetition(*this);
    if (m_FloatingSubsAsTeam) {
        m_pFloatingSubsTeam->m_Number = kFloatingSubsTeamNumber;
        m_pFloatingSubsTeam->SortMembers(own);
    } else if (m_FloatingSubsTeamOption != 0) {
        // The pseudo team has a member order of its own; the league's is put back afterwards.
        const BYTE leagueOrder = m_TeamOrder;
        m_TeamOrder = m_FloatingSubsTeamOption;
        m_pFloatingSubsTeam->SortMembers(own);
        m_TeamOrder = leagueOrder;
    }
    return count;
}

void League::BuildFloatingSubsTeams(int n) {
    const int spread = std::clamp(n, 0, kMaxPseudoTeamSpread) + 1;
    for (std::size_t i = 0; i < m_pFloatingTeams.size(); ++i) {
        m_pFloatingTeams[i] = std::make_unique<CTeam>(QStringLiteral("Floating Subs"),
                                                      static_cast<WORD>(kPseudoTeamFirstNumber + int(i)));
        m_pFloatingTeams[i]->m_League = this;
    }
    m_NumFloatingSubs = BuildFloatingSubsTeam();
    if (!m_pFloatingSubsTeam) return;
    const QVector<WORD>& members = m_pFloatingSubsTeam->m_Members;
    for (qsizetype i = 0; i < members.size(); ++i)
        m_pFloatingTeams[static_cast<std::size_t>(i % spread)]->m_Members.append(members[i]);
}
