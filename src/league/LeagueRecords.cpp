/*
 * Looks records up, empties the stored lists and renews the rule objects of a league. Apart from
 * the player lookup by number, which goes through m_PlayerIndex, the finders scan their list from
 * the front and give a pointer to the item in the list itself. ForgetLeague empties the lists but
 * leaves the rule objects alone, while TakeNewLeagueRules replaces those objects and leaves the
 * lists alone, so neither does the work of the other.
 */
#include "league/LeagueRecords.h"

#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CAwardRestrictions.h"
#include "league/CAwards.h"
#include "league/CBlindScore.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CJuniorCategory.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/CVenue.h"

namespace {

// With duplicates the earliest in list order wins; an empty list gives null.
template <typename T, typename Pred>
T* FindFirst(const ObjectList<T>& list, Pred matches) {
    for (T* item : list)
        if (matches(*item)) return item;
    return nullptr;
}

}  // namespace

LeagueRecords::LeagueRecords() {
    TakeNewLeagueRules();
}

// Each assignment destroys the object held before, so a pointer taken earlier, such as one from
// GetRobot, dangles after this call.
void LeagueRecords::TakeNewLeagueRules() {
    for (auto& robot : m_pRobot) robot = std::make_unique<CRobot>();
    for (auto& blind : m_pBlindScore) blind = std::make_unique<CBlindScore>();
    m_pBlindScore[0]->m_AppliesToAll = TRUE;
    m_pAwardRestrictions = std::make_unique<CAwardRestrictions>();
}

// Defaulted here, not in the header, because unique_ptr needs the complete record types to delete
// them and the header only declares them.
LeagueRecords::~LeagueRecords() = default;

void LeagueRecords::ForgetLeague() {
    m_MembershipTypes.clear();
    // The order the lists have always been emptied in: each removal tells the watches of its list.
    m_AwardDefinitions.RemoveAll();
    m_AwardResults.RemoveAll();
    m_BonusRules.RemoveAll();
    m_Fixtures.RemoveAll();
    m_Venues.RemoveAll();
    m_IncomeItemTypes.RemoveAll();
    m_ExpenseItemTypes.RemoveAll();
    m_AccountPostings.RemoveAll();
    m_WeeklyPayments.RemoveAll();
    m_Players.RemoveAll();
    m_Teams.RemoveAll();
    m_RoundDates.RemoveAll();
    m_JuniorCategories.RemoveAll();
}

CPlayer* LeagueRecords::FindPlayer(WORD id) const {
    return m_PlayerIndex.FindIn(m_Players, id);
}

CPlayer* LeagueRecords::FindPlayerByDatabaseId(DWORD id) const {
    return FindFirst(m_Players, [id](const CPlayer& p) { return p.m_UniqueId == id; });
}

CTeam* LeagueRecords::FindTeam(WORD id) const {
    return FindFirst(m_Teams, [id](const CTeam& t) { return t.m_Number == id; });
}

CVenue* LeagueRecords::FindVenue(BYTE id) const {
    return FindFirst(m_Venues, [id](const CVenue& v) { return v.m_Id == id; });
}

CFixture* LeagueRecords::FindFixture(WORD round, WORD matchNumber) const {
    return FindFirst(m_Fixtures,
                     [=](const CFixture& f) { return f.m_Round == round && f.m_MatchNumber == matchNumber; });
}

CAwards* LeagueRecords::FindAwardDefinition(WORD id) const {
    return FindFirst(m_AwardDefinitions, [id](const CAwards& a) { return a.m_Id == id; });
}

// The team may stand on either side of the fixture.
CFixture* LeagueRecords::FindFixtureOfTeam(WORD team, int round) const {
    return FindFirst(m_Fixtures,
                     [=](const CFixture& f) { return f.m_Round == round && (f.m_TeamA == team || f.m_TeamB == team); });
}

// The arguments swap places in the call: round comes first here, team first there.
CFixture* LeagueRecords::FindFixtureByRoundAndTeam(BYTE round, BYTE team) const {
    return FindFixtureOfTeam(team, round);
}

// Numbers count from 1 and the array from 0: 4 gives m_pRobot[3], while 0 and 5 give null.
CRobot* LeagueRecords::GetRobot(BYTE number) const {
    if (number < 1 || number > kRobotCount) return nullptr;
    return m_pRobot[number - 1].get();
}

// Equals m_Fixtures.end() when there are no fixtures, so compare before dereferencing.
ObjectList<CFixture>::const_iterator LeagueRecords::GetFirstFixturePosition() const {
    return m_Fixtures.begin();
}

void LeagueRecords::ClearScreenRects() {
    for (CPlayer* player : m_Players) player->m_Rects.clear();
    for (CTeam* team : m_Teams) team->m_Rects.clear();
}
