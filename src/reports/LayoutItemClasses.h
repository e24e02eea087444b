#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Archive.h"
#include "reports/CRepItem.h"

// One item class that may stand in a report layout (kinds 2 to 22): its stored class name, how to make
// one, and the copy a layout copy takes of its settings.
struct LayoutItemClass {
    const char* name;
    std::function<std::unique_ptr<CRepItem>()> make;
    // copy := the settings of original; both are of this class.
    std::function<void(CRepItem& copy, const CRepItem& original)> copy;
};

// Every layout item class, in kind order. This is the one list of them: reading a layout allows these
// classes and no other, and a layout copy clones through it.
const std::vector<LayoutItemClass>& LayoutItemClasses();
// The classes a layout's item list may hold when read.
const AllowList<CRepItem>& LayoutItemAllowList();
// A new item of the item's class holding the settings its class's copy takes (no document, position or
// generated flag); null when the class cannot stand in a layout.
std::unique_ptr<CRepItem> CloneLayoutItem(const CRepItem& item);
