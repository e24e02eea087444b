#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ObjectList.h"

namespace {

struct Record {
    explicit Record(int v) : value(v) {}
    int value;
};

// A list of 1 to 5 whose watch writes down the value of every record told of as leaving.
struct Watched {
    Watched() {
        for (int v = 1; v <= 5; ++v) list.Emplace<Record>(v);
        list.SetRemovalWatch([this](const Record* r) { told.push_back(r->value); });
    }
    std::vector<int> Values() const {
        std::vector<int> values;
        for (const Record* r : list) values.push_back(r->value);
        return values;
    }
    ObjectList<Record> list;
    std::vector<int> told;
};

// Whichever way a record leaves, the watch hears of it, once, before it goes; nothing else is told.
TEST(ObjectListWatch, EveryWayOutIsToldAndOnlyThat) {
    struct Case {
        const char* way;
        std::function<void(ObjectList<Record>&)> act;
        std::vector<int> told;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"RemoveAt", [](auto& l) { l.RemoveAt(1); }, {2}, {1, 3, 4, 5}},
        {"Remove", [](auto& l) { l.Remove(l[3]); }, {4}, {1, 2, 3, 5}},
        {"Remove of a stranger",
         [](auto& l) {
             Record other(9);
             EXPECT_FALSE(l.Remove(&other));
         },
         {},
         {1, 2, 3, 4, 5}},
        {"Detach", [](auto& l) { EXPECT_EQ(l.Detach(l[0])->value, 1); }, {1}, {2, 3, 4, 5}},
        {"RemoveIf",
         [](auto& l) { EXPECT_EQ(l.RemoveIf([](const Record* r) { return r->value % 2; }), 3); },
         {1, 3, 5},
         {2, 4}},
        {"RemoveAll", [](auto& l) { l.RemoveAll(); }, {1, 2, 3, 4, 5}, {}},
        {"replaced by another list",
         [](auto& l) {
             ObjectList<Record> other;
             other.Emplace<Record>(7);
             l = std::move(other);
         },
         {1, 2, 3, 4, 5},
         {7}},
        {"Move forward", [](auto& l) { l.Move(0, 3); }, {}, {2, 3, 4, 1, 5}},
        {"Move back", [](auto& l) { l.Move(4, 1); }, {}, {1, 5, 2, 3, 4}},
        {"StableSort",
         [](auto& l) { l.StableSort([](const Record* a, const Record* b) { return a->value > b->value; }); },
         {},
         {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Watched w;
        std::vector<const Record*> before(w.list.begin(), w.list.end());
        c.act(w.list);
        EXPECT_EQ(w.told, c.told);
        EXPECT_EQ(w.Values(), c.left);
        // Records that stay keep their addresses.
        for (const Record* r : w.list) {
            if (r->value <= 5) {
                EXPECT_EQ(r, before[static_cast<std::size_t>(r->value - 1)]);
            }
        }
    }
}

// The watch belongs to the list it was set on: a list built from it or given its records does not take
// it, and the watched list keeps it after taking another's records.
TEST(ObjectListWatch, TheWatchStaysWithItsList) {
    Watched w;
    ObjectList<Record> taken(std::move(w.list));
    taken.RemoveAll();
    EXPECT_TRUE(w.told.empty());

    w.list.Emplace<Record>(8);
    ObjectList<Record> receiver;
    receiver = std::move(w.list);
    receiver.RemoveAll();
    EXPECT_TRUE(w.told.empty());

    ObjectList<Record> source;
    source.Emplace<Record>(6);
    w.list = std::move(source);
    w.list.RemoveAll();
    EXPECT_EQ(w.told, (std::vector<int>{6}));
}

}  // namespace
