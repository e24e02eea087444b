#pragma once

#include <QStringList>
#include <array>
#include <memory>

#include "league/PlayerIndex.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

// The records are declared, not included: a file that touches a record includes that record's header, so
// a change to one record rebuilds the files about it and no others.
class CAccountItem;
class CAccountItemType;
class CAwardData;
class CAwardRestrictions;
class CAwards;
class CBlindScore;
class CBonusPts;
class CFixture;
class CFreeWeek;
class CJuniorCategory;
class CPaymentItem;
class CPlayer;
class CPlayerDatabase;
class CRobot;
class CTeam;
class CVenue;

// The league's records: the stored lists, the objects owned for the whole run, and the finders over them.
class LeagueRecords {
public:
    static constexpr int kRobotCount = 4;
    static constexpr int kHcpCategoryCount = 4;  // Combined, Male, Female, Junior

    LeagueRecords();
    ~LeagueRecords();
    LeagueRecords(const LeagueRecords&) = delete;
    // What a new league does not inherit of the records: every stored list and the membership types. The
    // objects owned for the whole run stay; each league overwrites them.
    void ForgetLeague();
    // A league read from a file takes none of the rules of the league before it: the blind-score and
    // vacancy rules and the award restrictions are those of a league new to the run until the file gives
    // its own (an older version's file holds none of them).
    void TakeNewLeagueRules();
    LeagueRecords& operator=(const LeagueRecords&) = delete;

    // Finders: the first record of the list that matches, or null. The fixture's round, match number
    // and team numbers are one byte, so a wider argument above 255 matches nothing.
    CPlayer* FindPlayer(WORD id) const;
    CPlayer* FindPlayerByDatabaseId(DWORD id) const;
    CTeam* FindTeam(WORD id) const;
    CVenue* FindVenue(BYTE id) const;
    CFixture* FindFixture(WORD round, WORD matchNumber) const;
    CAwards* FindAwardDefinition(WORD id) const;
    CFixture* FindFixtureOfTeam(WORD team, int round) const;
    CFixture* FindFixtureByRoundAndTeam(BYTE round, BYTE team) const;
    // The first fixture of the round, in list order, whose sides have not both bowled; null when none.
    CFixture* FindUnplayedFixtureInRound(int round) const;
    // Vacancy rule 1 to 4; null for any other number.
    CRobot* GetRobot(BYTE number) const;
    ObjectList<CFixture>::const_iterator GetFirstFixturePosition() const;

    // Forgets where every player and team was drawn; the view calls it before each full redraw.
    void ClearScreenRects();

    // ---- Record lists (owned, in file order) ----
    ObjectList<CTeam> m_Teams;
    ObjectList<CPlayer> m_Players;
    // FindPlayer's index of m_Players by number, rebuilt when the list changes; not stored.
    mutable PlayerIndex m_PlayerIndex;
    ObjectList<CFixture> m_Fixtures;  // round by round
    ObjectList<CVenue> m_Venues;
    ObjectList<CFreeWeek> m_RoundDates;
    ObjectList<CBonusPts> m_BonusRules;
    ObjectList<CAccountItem> m_AccountPostings;
    ObjectList<CPaymentItem> m_WeeklyPayments;
    ObjectList<CAccountItemType> m_IncomeItemTypes;
    ObjectList<CAccountItemType> m_ExpenseItemTypes;
    ObjectList<CAwards> m_AwardDefinitions;
    ObjectList<CAwardData> m_AwardResults;
    QStringList m_MembershipTypes;
    ObjectList<CJuniorCategory> m_JuniorCategories;

    // ---- Owned for the whole run: DeleteContents keeps them, each league overwrites them ----
    std::array<std::unique_ptr<CBlindScore>, kHcpCategoryCount> m_pBlindScore;
    std::array<std::unique_ptr<CRobot>, kRobotCount> m_pRobot;
    std::unique_ptr<CAwardRestrictions> m_pAwardRestrictions;
    std::unique_ptr<CPlayerDatabase> m_pPlayerDatabase;
};
