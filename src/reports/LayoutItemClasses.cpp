#include "reports/LayoutItemClasses.h"

#include <cstring>

#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"

namespace {

// Every layout class has `void CopyFrom(const T&)` for the settings a layout copy takes.
template <typename T>
LayoutItemClass Layout() {
    return LayoutItemClass{
        T::kClassName,
        [] { return std::unique_ptr<CRepItem>(std::make_unique<T>()); },
        [](CRepItem& copy, const CRepItem& original) {
            static_cast<T&>(copy).CopyFrom(static_cast<const T&>(original));
        },
    };
}

}  // namespace

const std::vector<LayoutItemClass>& LayoutItemClasses() {
    static const std::vector<LayoutItemClass> classes = {
        // kind 2: CRepItem_Standings (still to come)
        // kind 3: CRepItem_PlayerStats (still to come)
        // kind 4: CRepItem_HiPlayers (still to come)
        // kind 5: CRepItem_HiTeam (still to come)
        // kind 6: CRepItem_HiWeek (still to come)
        Layout<CRepItem_Notes>(),          // kind 7
        Layout<CRepItem_Page>(),           // kind 8
        Layout<CRepItem_line>(),           // kind 9
        Layout<CRepItem_FixWeek>(),        // kind 10
        Layout<CRepItem_Officers>(),       // kind 11
        Layout<CRepItem_ResultSummary>(),  // kind 12
        Layout<CRepItem_SubHeading>(),     // kind 13
        Layout<CRepItem_Floaters>(),       // kind 14
        // kind 15: CRepItem_Awards (still to come)
        Layout<CRepItem_Date>(),       // kind 16
        Layout<CRepItem_LateGames>(),  // kind 17
        // kind 18: CRepItem_CustomStandings (still to come)
        Layout<CRepItem_CustomPlayerStats>(),  // kind 19
        // kind 20: CRepItem_best (still to come)
        // kind 21: CRepItem_Analysis1 (still to come)
        // kind 22: CRepItem_AvgBusters (still to come)
    };
    return classes;
}

const AllowList<CRepItem>& LayoutItemAllowList() {
    static const AllowList<CRepItem> allowed = [] {
        std::vector<AllowList<CRepItem>::Entry> entries;
        for (const LayoutItemClass& c : LayoutItemClasses()) entries.push_back({c.name, c.make});
        return AllowList<CRepItem>(std::move(entries));
    }();
    return allowed;
}

std::unique_ptr<CRepItem> CloneLayoutItem(const CRepItem& item) {
    for (const LayoutItemClass& c : LayoutItemClasses()) {
        if (std::strcmp(item.GetClassName(), c.name) != 0) continue;
        std::unique_ptr<CRepItem> copy = c.make();
        c.copy(*copy, item);
        return copy;
    }
    return nullptr;
}
