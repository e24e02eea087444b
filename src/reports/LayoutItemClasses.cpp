/*
 * Keeps one table of the item classes a layout may hold and answers from it for both reading and
 * copying. Each row is built from a class type and ties its stored name to a maker and a settings
 * copy. The allow list is derived from the table, and cloning searches it by class name, so a
 * class added as a row is at once readable and cloneable.
 */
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
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"

namespace {

// Every layout class has `void CopyFrom(const T&)` for the settings a layout copy takes.
template <typename T>
LayoutItemClass Layout() {
    return LayoutItemClass{
        T::kClassName,
        [] { return std::unique_ptr<CRepItem>(std::make_unique<T>()); },
        [](CRepItem& copy, const CRepItem& original) {
            // The casts are unchecked: both items must really be of class T. CloneLayoutItem
            // ensures this by matching the class name first and making the copy from the same row.
            static_cast<T&>(copy).CopyFrom(static_cast<const T&>(original));
        },
    };
}

}  // namespace

const std::vector<LayoutItemClass>& LayoutItemClasses() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<LayoutItemClass> classes = {
        Layout<CRepItem_Standings>(),          // kind 2
        Layout<CRepItem_PlayerStats>(),        // kind 3
        Layout<CRepItem_HiPlayers>(),          // kind 4
        Layout<CRepItem_HiTeam>(),             // kind 5
        Layout<CRepItem_HiWeek>(),             // kind 6
        Layout<CRepItem_Notes>(),              // kind 7
        Layout<CRepItem_Page>(),               // kind 8
        Layout<CRepItem_line>(),               // kind 9
        Layout<CRepItem_FixWeek>(),            // kind 10
        Layout<CRepItem_Officers>(),           // kind 11
        Layout<CRepItem_ResultSummary>(),      // kind 12
        Layout<CRepItem_SubHeading>(),         // kind 13
        Layout<CRepItem_Floaters>(),           // kind 14
        Layout<CRepItem_Awards>(),             // kind 15
        Layout<CRepItem_Date>(),               // kind 16
        Layout<CRepItem_LateGames>(),          // kind 17
        Layout<CRepItem_CustomStandings>(),    // kind 18
        Layout<CRepItem_CustomPlayerStats>(),  // kind 19
        Layout<CRepItem_best>(),               // kind 20
        Layout<CRepItem_Analysis1>(),          // kind 21
        Layout<CRepItem_AvgBusters>(),         // kind 22
    };
    return classes;
}

const AllowList<CRepItem>& LayoutItemAllowList() {
    static const AllowList<CRepItem> allowed = [] {
        std::vector<AllowList<CRepItem>::Entry> entries;
        // Only the name and the maker go over, in table order; reading has no use for the settings
        // copy.
        for (const LayoutItemClass& c : LayoutItemClasses()) entries.push_back({c.name, c.make});
        return AllowList<CRepItem>(std::move(entries));
    }();
    return allowed;
}

std::unique_ptr<CRepItem> CloneLayoutItem(const CRepItem& item) {
    for (const LayoutItemClass& c : LayoutItemClasses()) {
        // Compares the characters of the names, not their addresses, and needs an exact match. An
        // item whose GetClassName differs from its class's kClassName would not be found and would
        // give null.
        if (std::strcmp(item.GetClassName(), c.name) != 0) continue;
        std::unique_ptr<CRepItem> copy = c.make();
        c.copy(*copy, item);
        return copy;
    }
    return nullptr;
}
