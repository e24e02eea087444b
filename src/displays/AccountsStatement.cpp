#include <cstdint>
#include <map>

#include "displays/Displays.h"
#include "league/CAccountItem.h"
#include "reports/CRepItem_line.h"
#include "reports/lists/CRepItem_AccItem.h"
#include "reports/lists/CRepItem_AccTot.h"
#include "reports/lists/CRepItem_AccTotHead1.h"
#include "reports/lists/CRepItem_AccTotHead2.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"

namespace {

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

// Sums of many amounts are kept wide: a season of postings may pass what one amount can hold.
struct Totals {
    std::int64_t income = 0;
    std::int64_t expense = 0;
};

void AddRoundTotal(ObjectList<CRepItem>& items, WORD round, std::int64_t broughtForward, const Totals& roundTotals,
                   std::int64_t carriedForward) {
    auto* total = items.Emplace<CRepItem_AccTot>();
    total->m_Round = round;
    total->m_BroughtForward = broughtForward;
    total->m_IncomeTotal = roundTotals.income;
    total->m_ExpenseTotal = roundTotals.expense;
    total->m_CarriedForward = carriedForward;
}

// The season's total of every item type id of one kind, whatever the id.
using TypeTotals = std::map<WORD, std::int64_t>;

// One row for each id 0 to n - 1 of the kind, n being how many types it has, those without postings too.
void AddTypeTotals(ObjectList<CRepItem>& items, const TypeTotals& totals, int typeCount, BOOL income) {
    for (int id = 0; id < typeCount; ++id) {
        auto* row = items.Emplace<CRepItem_AccItem>();
        row->m_Round = CRepItem_AccItem::kTypeTotalRound;
        row->m_Income = income;
        const auto found = totals.find(static_cast<WORD>(id));
        row->m_Amount = found != totals.end() ? found->second : 0;
        row->m_ItemType = static_cast<WORD>(id);
    }
}

}  // namespace

void BuildAccountsStatement(ShownLeague& shown) {
    ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::Accounts);
    items.RemoveAll();
    TypeTotals incomeByType;
    TypeTotals expenseByType;
    WORD round = 0;
    // A group is begun by its first posting, whatever its round: round-0 postings of old files get a
    // total of their own instead of folding into the next round's.
    bool begun = false;
    Totals roundTotals;
    Totals season;
    std::int64_t broughtForward = 0;

    items.Emplace<CRepItem_AccTotHead1>();
    for (const CAccountItem* posting : shown.m_AccountPostings) {
        if (begun && posting->m_Round != round) {
            const std::int64_t balance = season.income - season.expense;
            AddRoundTotal(items, round, broughtForward, roundTotals, balance);
            broughtForward = balance;
            roundTotals = Totals{};
            AddRule(items, kRoundRule);
            items.Emplace<CRepItem_AccTotHead1>();
        }
        round = posting->m_Round;
        begun = true;
        if (posting->m_Income) {
            roundTotals.income += posting->m_Amount;
            season.income += posting->m_Amount;
            incomeByType[posting->m_ItemType] += posting->m_Amount;
        } else {
            roundTotals.expense += posting->m_Amount;
            season.expense += posting->m_Amount;
            expenseByType[posting->m_ItemType] += posting->m_Amount;
        }
        auto* row = items.Emplace<CRepItem_AccItem>();
        row->m_Round = round;
        row->m_Income = posting->m_Income;
        row->m_Amount = posting->m_Amount;
        row->m_Comment = posting->m_Comment;
        row->m_ItemType = posting->m_ItemType;
    }
    AddRoundTotal(items, round, broughtForward, roundTotals, season.income - season.expense);
    AddRule(items, kClosingRule);
    AddRule(items, kTotalsRule);
    items.Emplace<CRepItem_AccTotHead2>();
    AddTypeTotals(items, incomeByType, shown.m_IncomeItemTypes.GetCount(), TRUE);
    AddRule(items, kKindsRule);
    AddTypeTotals(items, expenseByType, shown.m_ExpenseItemTypes.GetCount(), FALSE);

    auto* grand = items.Emplace<CRepItem_AccTot>();
    grand->m_IsGrandTotal = TRUE;
    grand->m_Round = round;
    grand->m_IncomeTotal = season.income;
    grand->m_ExpenseTotal = season.expense;
}
