/*
 * Checks the built-in pairing tables and the checker that judges them. A table is a run of bytes,
 * one round after another, each round naming its slots two by two as matches, with the byte 127
 * after the last round. The parameterised test passes each even size from 4 to 50 through
 * CheckPairingTable, and the tests after it fix lengths, indexing and opening rounds independently
 * of that checker. The last two tests feed the checker damaged tables, so that a pass in the first
 * test means something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "league/PairingTableCheck.h"
#include "league/PairingTables.h"

namespace {

// The caller must pass a size that has a table: for any other the pointer is null, yet the span
// would still claim one byte.
std::span<const BYTE> TableBytes(int slots) {
    // The stored length plus the end byte: a wrong length shows up as a fault of the table itself.
    return {GetPairingTable(slots), static_cast<std::size_t>(GetPairingTableLength(slots)) + 1};
}

// Puts each fault on a line of its own, so that a failed expectation prints the full report.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class EveryPairingTable : public ::testing::TestWithParam<int> {};

TEST_P(EveryPairingTable, PassesTheCheck) {
    const int slots = GetParam();
    const BYTE* table = GetPairingTable(slots);
    // A fatal check, because both TableBytes and the loop below read through the pointer.
    ASSERT_NE(table, nullptr);
    const auto failures = CheckPairingTable(slots, TableBytes(slots));
    EXPECT_TRUE(failures.empty()) << Joined(failures);

    // Round 1 is 1-2, 3-4, ... in match order.
    for (int i = 0; i < slots; ++i) EXPECT_EQ(table[i], i + 1) << "byte " << i;
}

// The end of the range is exclusive, so the sizes run 4, 6, ... 50. The generator names the cases
// 4Slots, 6Slots and so on.
INSTANTIATE_TEST_SUITE_P(Slots, EveryPairingTable, ::testing::Range(4, 52, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Slots"; });

TEST(PairingTables, LengthsAndEndByte) {
    struct Case {
        int slots;
        int rounds;
    };
    // Each number of rounds is a whole number of round robins, one of which takes slots - 1
    // rounds: 36 rounds for 4 slots are twelve times 3, and 42 for 22 slots are twice 21. From 24
    // slots on, a table holds a single round robin.
    std::vector<Case> cases{{4, 36},  {6, 30},  {8, 35},  {10, 36}, {12, 33},
                            {14, 39}, {16, 30}, {18, 34}, {20, 38}, {22, 42}};
    for (int slots = 24; slots <= 50; slots += 2) cases.push_back({slots, slots - 1});
    ASSERT_EQ(cases.size(), 24u);

    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots");
        // Fatal, since the reads below rely on this length: with 24 slots the rounds fill bytes 0
        // to 551 and the end byte is at 552. No 127 may come earlier, or a reader that stops at
        // the end byte would lose rounds.
        ASSERT_EQ(GetPairingTableLength(c.slots), c.rounds * c.slots);
        const BYTE* table = GetPairingTable(c.slots);
        EXPECT_EQ(table[c.rounds * c.slots], 127);
        EXPECT_EQ(std::count(table, table + c.rounds * c.slots, 127), 0);
    }
}

// The index is half the teams rounded up: 3 and 4 teams give 2, 49 and 50 give 25.
TEST(PairingTables, IndexedByHalfTheTeamsRoundedUp) {
    EXPECT_EQ(kPairingTables[2], GetPairingTable(4));
    EXPECT_EQ(kPairingTables[25], GetPairingTable(50));
    // An odd league plays by the table of the next even size, its extra slot standing empty.
    EXPECT_EQ(GetPairingTable(3), GetPairingTable(4));
    EXPECT_EQ(GetPairingTable(7), GetPairingTable(8));
    EXPECT_EQ(GetPairingTable(49), GetPairingTable(50));
    EXPECT_EQ(GetPairingTableLength(49), GetPairingTableLength(50));
    // Sizes without a table must give null and length 0 together. The extremes of int are included
    // because rounding up by adding one would overflow at the largest value, so the range has to
    // be checked before the arithmetic.
    for (int teams : {std::numeric_limits<int>::min(), -3, -1, 0, 1, 2, 51, 52, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(GetPairingTable(teams), nullptr) << teams << " teams";
        EXPECT_EQ(GetPairingTableLength(teams), 0) << teams << " teams";
    }
}

// With 4 slots, three rounds make a round robin, so these six rounds are two of them. With 6 slots
// it takes five, and the sixth row already opens the second.
TEST(PairingTables, OpeningRoundsOfTheSmallestTables) {
    const std::vector<BYTE> fourSlots{
        1, 2, 3, 4,  //
        3, 1, 4, 2,  //
        2, 3, 1, 4,  //
        3, 4, 2, 1,  //
        4, 2, 1, 3,  //
        1, 4, 3, 2,  //
    };
    const std::vector<BYTE> sixSlots{
        1, 2, 3, 4, 5, 6,  //
        5, 4, 1, 6, 2, 3,  //
        3, 1, 2, 5, 6, 4,  //
        2, 6, 4, 1, 3, 5,  //
        1, 5, 6, 3, 4, 2,  //
        3, 2, 4, 5, 1, 6,  //
    };
    EXPECT_EQ(std::vector<BYTE>(GetPairingTable(4), GetPairingTable(4) + fourSlots.size()), fourSlots);
    EXPECT_EQ(std::vector<BYTE>(GetPairingTable(6), GetPairingTable(6) + sixSlots.size()), sixSlots);
}

// Each case breaks a copy of a sound table in one way and names a phrase the report must hold.
TEST(PairingTableCheck, ReportsABrokenTable) {
    struct Case {
        const char* what;
        int slots;
        std::function<void(std::vector<BYTE>&)> breakIt;
        const char* expected;
    };
    // Counting from zero, round r starts at byte slots * r and the end byte is last, which is what
    // the offsets rely on. For 8 slots, byte 8 * 3 + 1 is the second slot of round 4. Erasing from
    // end - 13 to end - 1 removes the 12 bytes of the last round but keeps the end byte. Trading
    // rounds 3 and 8 leaves each round valid in itself, so only the check over a whole round robin
    // can notice.
    const std::vector<Case> cases{
        {"a slot twice in a round", 8, [](auto& t) { t[8 * 3 + 1] = t[8 * 3 + 2]; }, "round 4 plays slot"},
        {"a slot out of range", 10, [](auto& t) { t[10 * 5] = 11; }, "round 6, match 1 names slot 11"},
        {"slot zero", 10, [](auto& t) { t[10 * 5 + 1] = 0; }, "names slot 0"},
        {"a round too few", 12, [](auto& t) { t.erase(t.end() - 13, t.end() - 1); }, "holds 32 rounds, expected 33"},
        {"no end byte", 6, [](auto& t) { t.pop_back(); }, "end byte 127 is missing"},
        {"bytes after the end", 6, [](auto& t) { t.push_back(1); }, "end byte 127 comes after 180 of 182 bytes"},
        {"half a round", 6,
         [](auto& t) {
             t.insert(t.end() - 1, {1, 2});
         },
         "not whole rounds"},
        {"rounds of two round robins traded", 8,
         [](auto& t) { std::swap_ranges(t.begin() + 8 * 2, t.begin() + 8 * 3, t.begin() + 8 * 7); },
         "round robin 1 (rounds 1 to 7)"},
        {"first round turned round", 24, [](auto& t) { std::swap(t[0], t[1]); }, "round 1 is 2-1, 3-4"},
        {"sample row reordered", 6, [](auto& t) { std::swap_ranges(t.begin() + 6, t.begin() + 8, t.begin() + 8); },
         "round 2 is 1-6, 5-4, 2-3, expected 5-4, 1-6, 2-3"},
        {"matches of a late round swapped", 4, [](auto& t) { std::swap_ranges(t.end() - 5, t.end() - 3, t.end() - 3); },
         "plays match"},
        {"no table of that size", 0, [](auto&) {}, "no table has this number of slots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case marked 0 needs some bytes to work on, so it borrows the table for 4 slots and
        // has it checked as 5. The checker must refuse an odd size, although GetPairingTable
        // rounds odd team counts up.
        const int tableSlots = c.slots == 0 ? 4 : c.slots;
        const auto sound = TableBytes(tableSlots);
        std::vector<BYTE> broken(sound.begin(), sound.end());
        c.breakIt(broken);
        const int checkedSlots = c.slots == 0 ? 5 : c.slots;
        const auto failures = CheckPairingTable(checkedSlots, broken);
        // One kind of damage may cause several faults, so it is enough that one line holds the
        // phrase.
        EXPECT_TRUE(std::any_of(failures.begin(), failures.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        })) << Joined(failures);
    }
}

TEST(PairingTableCheck, ListsAHopelessTableBriefly) {
    // The shape is right, 49 rounds of 50 bytes and the end byte, so the faults come from the
    // contents: slot 1 plays itself throughout.
    std::vector<BYTE> garbage(50 * 49, 1);
    garbage.push_back(127);
    const auto failures = CheckPairingTable(50, garbage);
    ASSERT_FALSE(failures.empty());
    // The report is capped: at most 21 lines, the last of which says that more were left out.
    EXPECT_LE(failures.size(), 21u);
    EXPECT_NE(failures.back().find("more faults not listed"), std::string::npos) << failures.back();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(failures.front().rfind("50 slots: ", 0), 0u) << failures.front();
}

}  // namespace
