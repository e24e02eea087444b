/*
 * Checks a pairing table stored as one flat run of bytes, two per match and `slots` per round,
 * closed by an end byte. CheckPairingTable first settles how many whole rounds there are, then
 * hands that same stretch to helpers that each test one property and append to a shared
 * FailureList. A fault does not stop the later checks, so one bad byte can be reported from
 * several angles. Only a slot count without a table ends the work early.
 */
#include "league/PairingTableCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "league/PairingTables.h"

namespace {

// The small leagues play several round robins a season; from 24 slots one round robin fills it.
struct RoundsForSlots {
    int slots;
    int rounds;
};
// Each count must be a multiple of slots - 1, the length of a round robin: 36 rounds at 4 slots
// are 12 of them, 39 at 14 slots are 3. A valid size not listed here gets a single round robin.
constexpr std::array kRoundsForSmallTables{
    RoundsForSlots{4, 36},  RoundsForSlots{6, 30},  RoundsForSlots{8, 35},  RoundsForSlots{10, 36},
    RoundsForSlots{12, 33}, RoundsForSlots{14, 39}, RoundsForSlots{16, 30}, RoundsForSlots{18, 34},
    RoundsForSlots{20, 38}, RoundsForSlots{22, 42},
};
// At 24 slots, 23 rounds spread over 12 match numbers, so an even spread gives a slot one or two
// turns at each.
constexpr int kLargestBalancedTable = 24;
constexpr std::size_t kMaxFailures = 20;

// Two complete round robins of three rounds. The comparison is byte by byte, so the order within a
// pair counts: 1-3 in place of 3-1 in the second row is a fault.
constexpr std::array<BYTE, 24> kSampleRows4{
    1, 2, 3, 4,  //
    3, 1, 4, 2,  //
    2, 3, 1, 4,  //
    3, 4, 2, 1,  //
    4, 2, 1, 3,  //
    1, 4, 3, 2,  //
};
// A round robin takes five rounds here, so the sixth row already opens the second one.
constexpr std::array<BYTE, 36> kSampleRows6{
    1, 2, 3, 4, 5, 6,  //
    5, 4, 1, 6, 2, 3,  //
    3, 1, 2, 5, 6, 4,  //
    2, 6, 4, 1, 3, 5,  //
    1, 5, 6, 3, 4, 2,  //
    3, 2, 4, 5, 1, 6,  //
};

// Turns the bytes 1, 2, 3, 4 into "1-2, 3-4". Adding to i instead of subtracting from the unsigned
// size keeps an empty round from wrapping around.
std::string RoundText(std::span<const BYTE> round) {
    std::string text;
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        if (!text.empty()) text += ", ";
        text += std::to_string(round[i]) + "-" + std::to_string(round[i + 1]);
    }
    return text;
}

// Keeps the first 20 faults and only counts the rest: 25 faults give 20 lines and a closing "5
// more". Take moves the lines out, so it is called once, last.
class FailureList {
public:
    explicit FailureList(int slots) : m_Prefix(std::to_string(slots) + " slots: ") {}

    void Add(const std::string& text) {
        if (m_Lines.size() < kMaxFailures) {
            m_Lines.push_back(m_Prefix + text);
        } else {
            ++m_Dropped;
        }
    }
    std::vector<std::string> Take() {
        if (m_Dropped > 0) m_Lines.push_back(m_Prefix + std::to_string(m_Dropped) + " more faults not listed");
        return std::move(m_Lines);
    }

private:
    std::string m_Prefix;
    std::vector<std::string> m_Lines;
    std::size_t m_Dropped = 0;
};

// Must come before a byte is used as an index: the counters below have room for slots 0 to `slots`
// only, and a stray 200 would write outside them.
bool ValidSlot(BYTE value, int slots) {
    return value >= 1 && value <= slots;
}

// Counts how often each slot appears in a round; anything but once is a fault. With 4 slots, the
// round 1, 2, 9, 4 gives two lines: match 2 names slot 9, and slot 3 is left out.
void CheckRoundsPairEverySlot(int slots, std::span<const BYTE> pairs, FailureList& failures) {
    const std::size_t rounds = pairs.size() / slots;
    for (std::size_t r = 0; r < rounds; ++r) {
        std::vector<int> times(slots + 1, 0);
        for (int i = 0; i < slots; ++i) {
            const BYTE value = pairs[r * slots + i];
            if (!ValidSlot(value, slots)) {
                failures.Add("round " + std::to_string(r + 1) + ", match " + std::to_string(i / 2 + 1) +
                             " names slot " + std::to_string(value) + ", outside 1 to " + std::to_string(slots));
                continue;
            }
            ++times[value];
        }
        for (int s = 1; s <= slots; ++s) {
            if (times[s] == 1) continue;
            failures.Add("round " + std::to_string(r + 1) +
                         (times[s] == 0
                              ? " leaves out slot " + std::to_string(s)
                              : " plays slot " + std::to_string(s) + " in " + std::to_string(times[s]) + " matches"));
        }
    }
}

// Within each block of slots - 1 rounds, every two slots must meet exactly once. Needs at least 2
// slots, as it divides by the block length.
void CheckRoundRobins(int slots, std::span<const BYTE> pairs, FailureList& failures) {
    const std::size_t roundsPerBlock = slots - 1;
    const std::size_t blocks = pairs.size() / slots / roundsPerBlock;
    for (std::size_t b = 0; b < blocks; ++b) {
        std::vector<int> meetings((slots + 1) * (slots + 1), 0);
        const auto block = pairs.subspan(b * roundsPerBlock * slots, roundsPerBlock * slots);
        for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
            if (!ValidSlot(block[i], slots) || !ValidSlot(block[i + 1], slots)) continue;
            const int low = std::min(block[i], block[i + 1]);
            const int high = std::max(block[i], block[i + 1]);
            // Ordering the pair makes 3-1 and 1-3 share a cell: with 4 slots, 1 * 5 + 3 = 8. A
            // slot paired with itself lands on the diagonal, which the loops below skip;
            // CheckRoundsPairEverySlot reports it.
            ++meetings[low * (slots + 1) + high];
        }
        for (int s = 1; s <= slots; ++s) {
            for (int t = s + 1; t <= slots; ++t) {
                const int met = meetings[s * (slots + 1) + t];
                if (met == 1) continue;
                failures.Add("round robin " + std::to_string(b + 1) + " (rounds " +
                             std::to_string(b * roundsPerBlock + 1) + " to " +
                             std::to_string((b + 1) * roundsPerBlock) + "): slots " + std::to_string(s) + " and " +
                             std::to_string(t) + " meet " + std::to_string(met) + " times");
            }
        }
    }
    // The division above drops an incomplete last block, so it is reported here: 35 rounds at 4
    // slots are 11 checked blocks and 2 rounds over.
    if (pairs.size() / slots % roundsPerBlock != 0) {
        failures.Add(std::to_string(pairs.size() / slots) + " rounds are not whole round robins of " +
                     std::to_string(roundsPerBlock) + " rounds");
    }
}

void CheckOpeningRounds(int slots, std::span<const BYTE> pairs, std::span<const BYTE> expected, FailureList& failures) {
    for (std::size_t r = 0; r * slots < expected.size(); ++r) {
        const auto want = expected.subspan(r * slots, slots);
        // Taking a subspan past the end would be undefined, so a table that is too short gets a
        // line for each missing round instead.
        if ((r + 1) * slots > pairs.size()) {
            failures.Add("round " + std::to_string(r + 1) + " is missing, expected " + RoundText(want));
            continue;
        }
        const auto have = pairs.subspan(r * slots, slots);
        if (!std::equal(have.begin(), have.end(), want.begin())) {
            failures.Add("round " + std::to_string(r + 1) + " is " + RoundText(have) + ", expected " + RoundText(want));
        }
    }
}

// Match k of a round is bowled on lane pair k, so a slot stuck on one match number would stay on the
// same lanes all season.
void CheckMatchNumberBalance(int slots, std::span<const BYTE> pairs, FailureList& failures) {
    const int matches = slots / 2;
    std::vector<int> times((slots + 1) * matches, 0);
    const std::size_t rounds = pairs.size() / slots;
    for (std::size_t i = 0; i < rounds * slots; ++i) {
        // One row per slot, one column per match: with 4 slots, slot 3 at byte 6 is in match (6 %
        // 4) / 2 = 1, counted from zero, hence cell 3 * 2 + 1 = 7.
        if (ValidSlot(pairs[i], slots)) ++times[pairs[i] * matches + (i % slots) / 2];
    }
    struct Cell {
        int slot = 0;
        int match = 0;
        int times = 0;
    };
    // Both start values lie outside what the counts can settle at, so real cells replace them. The
    // extremes are taken over all slots together, and only that one pair is reported.
    Cell fewest{0, 0, static_cast<int>(rounds) + 1};
    Cell most{0, 0, -1};
    for (int s = 1; s <= slots; ++s) {
        for (int k = 0; k < matches; ++k) {
            const int n = times[s * matches + k];
            if (n < fewest.times) fewest = {s, k + 1, n};
            if (n > most.times) most = {s, k + 1, n};
        }
    }
    if (most.times - fewest.times > 1) {
        failures.Add("slot " + std::to_string(most.slot) + " plays match " + std::to_string(most.match) + " " +
                     std::to_string(most.times) + " times but slot " + std::to_string(fewest.slot) + " plays match " +
                     std::to_string(fewest.match) + " " + std::to_string(fewest.times) + " times");
    }
}

}  // namespace

int PairingTableRounds(int slots) {
    if (slots < kMinPairingSlots || slots > kMaxPairingSlots || slots % 2 != 0) return 0;
    for (const auto& entry : kRoundsForSmallTables) {
        if (entry.slots == slots) return entry.rounds;
    }
    return slots - 1;
}

bool PairingTableBalanced(int slots) {
    return PairingTableRounds(slots) > 0 && slots <= kLargestBalancedTable;
}

std::span<const BYTE> PairingTableSampleRows(int slots) {
    if (slots == 4) return kSampleRows4;
    if (slots == 6) return kSampleRows6;
    return {};
}

std::vector<std::string> CheckPairingTable(int slots, std::span<const BYTE> bytes) {
    FailureList failures(slots);
    const int expectedRounds = PairingTableRounds(slots);
    if (expectedRounds == 0) {
        failures.Add("no table has this number of slots");
        return failures.Take();
    }

    // The first end byte closes the table; what follows it is reported but not checked. Without
    // one, all bytes count as pairs and the checks still run.
    const auto end = std::find(bytes.begin(), bytes.end(), kPairingTableEnd);
    if (end == bytes.end()) {
        failures.Add("the end byte " + std::to_string(kPairingTableEnd) + " is missing");
    } else if (end + 1 != bytes.end()) {
        failures.Add("the end byte " + std::to_string(kPairingTableEnd) + " comes after " +
                     std::to_string(end - bytes.begin()) + " of " + std::to_string(bytes.size()) + " bytes");
    }
    const std::size_t pairBytes = end - bytes.begin();
    if (pairBytes % slots != 0) {
        failures.Add(std::to_string(pairBytes) + " bytes before the end byte are not whole rounds of " +
                     std::to_string(slots));
    }
    const std::size_t rounds = pairBytes / slots;
    if (rounds != static_cast<std::size_t>(expectedRounds)) {
        failures.Add("holds " + std::to_string(rounds) + " rounds, expected " + std::to_string(expectedRounds));
    }

    // Cuts off an incomplete last round, so the helpers can index whole rounds: 146 bytes at 4
    // slots leave 36 rounds, 144 bytes.
    const auto pairs = bytes.first(rounds * slots);
    CheckRoundsPairEverySlot(slots, pairs, failures);
    CheckRoundRobins(slots, pairs, failures);

    // Sizes without sample rows are held only to an opening round of 1-2, 3-4 and so on. The
    // vector must outlive the span made from it below.
    std::vector<BYTE> firstRound(slots);
    for (int i = 0; i < slots; ++i) firstRound[i] = static_cast<BYTE>(i + 1);
    const auto samples = PairingTableSampleRows(slots);
    CheckOpeningRounds(slots, pairs, samples.empty() ? std::span<const BYTE>(firstRound) : samples, failures);

    if (PairingTableBalanced(slots)) CheckMatchNumberBalance(slots, pairs, failures);
    return failures.Take();
}
