/*
 * Builds the accounts statement as a flat list of report items in one pass over the postings. Each
 * posting becomes a row and feeds the sums of the open round and the season, and those by item
 * type when its id fits the table. A change of round number closes the open block with its total
 * and starts another; after the pass come the last round's total, the rows by type and the grand
 * total.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "league/CQuorvelDoc.h"
#include "reports/CRepItem_line.h"
#include "reports/lists/CRepItem_AccItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_AccTotHead1.h"
#include "reports/lists/CRepItem_AccTotHead2.h"

namespace {

// The statement totals each kind's item types by id, ids 0 to 99.
constexpr int kMaxItemTypes = 100;

struct Rule {
    BYTE width, thickness;
    WORD above, below;
};
constexpr Rule kRoundRule{100, 1, 5, 5};
constexpr Rule kClosingRule{100, 1, 5, 0};
constexpr Rule kTotalsRule{100, 2, 25, 5};
constexpr Rule kKindsRule{100, 0, 5, 0};

void AddRule(ObjectList<CRepItem>& items, const Rule& rule) {
    auto* line = items.Emplace<CRepItem_line>();
    line->m_WidthPercent = rule.width;
    line->m_Thickness = rule.thickness;
    line->m_SpaceAbove = rule.above;
    line->m_SpaceBelow = rule.below;
}

struct Totals {
    std::int32_t income = 0;
    std::int32_t expense = 0;
};

void AddRoundTotal(ObjectList<CRepItem>& items, WORD round, std::int32_t broughtForward, const Totals& roundTotals,
                   std::int32_t carriedForward) {
    auto* total = items.Emplace<CRepItem_AccTot>();
    total->m_Round = round;
    total->m_BroughtForward = broughtForward;
    total->m_IncomeTotal = roundTotals.income;
    total->m_ExpenseTotal = roundTotals.expense;
    total->m_CarriedForward = carriedForward;
}

// Gives a row to each id below typeCount, even one whose total is zero, and stops at the end of
// the table: 3 types give rows 0, 1 and 2. These rows carry kTypeTotalRound where a posting's row
// has its round.
void AddTypeTotals(ObjectList<CRepItem>& items, const std::array<std::int32_t, kMaxItemTypes>& totals, int typeCount,
                   BOOL income) {
    for (int id = 0; id < std::min(typeCount, kMaxItemTypes); ++id) {
        auto* row = items.Emplace<CRepItem_AccItem>();
        row->m_Round = CRepItem_AccItem::kTypeTotalRound;
        row->m_Income = income;
        row->m_Amount = totals[static_cast<std::size_t>(id)];
        row->m_ItemType = static_cast<WORD>(id);
    }
}

}  // namespace

void CQuorvelDoc::BuildAccountsStatement() {
    ObjectList<CRepItem>& items = m_DisplayListB;
    // The list is filled by appending, so a second build would otherwise repeat the statement.
    items.RemoveAll();
    std::array<std::int32_t, kMaxItemTypes> incomeByType{};
    std::array<std::int32_t, kMaxItemTypes> expenseByType{};
    WORD round = 0;
    Totals roundTotals;
    Totals season;
    std::int32_t broughtForward = 0;

    items.Emplace<CRepItem_AccTotHead1>();
    for (const CAccountItem* posting : m_AccountPostings) {
        // Compares only with the posting before, so the postings must come grouped by round: 1, 1,
        // 2, 1 would give three blocks, two of them for round 1.
        if (posting->m_Round != round) {
            // Round 0 stands for no round open yet, so the first posting has nothing to close.
            if (round != 0) {
                // The balance runs over the season, not the round: 500 in and 200 out in round 1
                // carry 300 forward, then 100 in and 150 out in round 2 carry 250.
                const std::int32_t balance = season.income - season.expense;
                AddRoundTotal(items, round, broughtForward, roundTotals, balance);
                broughtForward = balance;
                roundTotals = Totals{};
                AddRule(items, kRoundRule);
                items.Emplace<CRepItem_AccTotHead1>();
            }
            round = posting->m_Round;
        }
        // A type id past the table still counts in the round and the season, only not by type.
        const bool typed = posting->m_ItemType < kMaxItemTypes;
        if (posting->m_Income) {
            roundTotals.income += posting->m_Amount;
            season.income += posting->m_Amount;
            if (typed) incomeByType[posting->m_ItemType] += posting->m_Amount;
        } else {
            roundTotals.expense += posting->m_Amount;
            season.expense += posting->m_Amount;
            if (typed) expenseByType[posting->m_ItemType] += posting->m_Amount;
        }
        auto* row = items.Emplace<CRepItem_AccItem>();
        row->m_Round = round;
        row->m_Income = posting->m_Income;
        row->m_Amount = posting->m_Amount;
        row->m_Comment = posting->m_Comment;
        row->m_ItemType = posting->m_ItemType;
    }
    // No later posting closes the last round, so it is closed here. With no postings this still
    // adds a total, for round 0 and all zeros.
    AddRoundTotal(items, round, broughtForward, roundTotals, season.income - season.expense);
    AddRule(items, kClosingRule);
    AddRule(items, kTotalsRule);
    items.Emplace<CRepItem_AccTotHead2>();
    AddTypeTotals(items, incomeByType, m_IncomeItemTypes.GetCount(), TRUE);
    AddRule(items, kKindsRule);
    AddTypeTotals(items, expenseByType, m_ExpenseItemTypes.GetCount(), FALSE);

    // Taken from the season's sums, which include amounts whose type has no row above, so it can
    // differ from the sum of the type rows.
    auto* grand = items.Emplace<CRepItem_AccTot>();
    grand->m_IsGrandTotal = TRUE;
    grand->m_Round = round;
    grand->m_IncomeTotal = season.income;
    grand->m_ExpenseTotal = season.expense;
}
