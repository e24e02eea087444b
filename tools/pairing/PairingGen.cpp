// Writes src/league/PairingTables.cpp: one round-robin pairing table for every even number of
// slots from 4 to 50, built to the shape league/PairingTableCheck describes and checked against it
// before anything is written.
//
//   quorvel_pairing_gen <output file>            write the tables
//   quorvel_pairing_gen --compare <file>         exit 1 unless <file> is what would be written
//
// Each round robin is a 1-factorisation: the circle method, relabelled so that the first round is
// 1-2, 3-4, ...; the 4- and 6-slot tables take theirs from their fixed opening rounds. Every round
// robin of a table runs through the same rounds, each starting one round further on. What remains
// free is the order of the pairs within a round, which decides the match number and so the lanes.
// Tables of one round robin get that order from a construction (FindCourtSwaps); tables of several
// from a local search. Sides are then turned so that every slot is first slot about as often as
// second. Everything random is seeded, so the output is the same on every run.

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "league/PairingTableCheck.h"
#include "league/PairingTables.h"

namespace {

struct Pair {
    int first;
    int second;
};
using Round = std::vector<Pair>;

constexpr std::uint32_t kSeed = 20240601;
constexpr long kSearchSteps = 200'000;
constexpr int kSearchRestarts = 20;
// Tables without a promise of balance get a shorter search: near enough is all they need.
constexpr long kBestEffortSteps = 5'000;
constexpr long kCostScale = 16;
constexpr long kSwapSearchNodes = 20'000;
constexpr int kSwapSearchRestarts = 10;
constexpr int kBestEffortSwapRestarts = 2;
constexpr int kOutputColumns = 120;

long PairKey(const Pair& pair) {
    return std::min(pair.first, pair.second) * 100L + std::max(pair.first, pair.second);
}

std::vector<long> PairSet(const Round& round) {
    std::vector<long> keys;
    for (const auto& pair : round) keys.push_back(PairKey(pair));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<Round> RoundsFromBytes(std::span<const BYTE> bytes, int slots) {
    std::vector<Round> rounds;
    for (std::size_t r = 0; r * slots < bytes.size(); ++r) {
        Round round;
        for (int i = 0; i < slots; i += 2) round.push_back({bytes[r * slots + i], bytes[r * slots + i + 1]});
        rounds.push_back(round);
    }
    return rounds;
}

// The circle method: one slot stays put while the others turn round a circle of slots - 1 places.
// Round r lists its pairs by class: class 0 pairs the fixed slot with place r, class i (from 1) pairs
// places r + i and r - i. Labels are chosen so that round 0 comes out as 1-2, 3-4, ... in order.
std::vector<Round> CircleRounds(int slots) {
    const int circle = slots - 1;
    const int fixed = circle;
    std::vector<int> label(slots);
    label[fixed] = 1;
    label[0] = 2;
    for (int i = 1; i < slots / 2; ++i) {
        label[i] = 2 * i + 1;
        label[circle - i] = 2 * i + 2;
    }
    std::vector<Round> rounds;
    for (int r = 0; r < circle; ++r) {
        Round round{{label[fixed], label[r]}};
        for (int i = 1; i < slots / 2; ++i) {
            const int a = label[(r + i) % circle];
            const int b = label[(r - i + circle) % circle];
            round.push_back({std::min(a, b), std::max(a, b)});
        }
        rounds.push_back(round);
    }
    return rounds;
}

// Match orders for a single round robin of the circle method, as one swap per round. Playing class i
// as match i + 1 throughout puts every circle place on every match twice, except the fixed slot,
// which would play match 1 all the time. So in round r class 0 trades its match with class h(r):
// h(r) = 0 in one round z and h(r) = i in exactly two rounds a(i) and a(i) + i for each class i,
// which spreads the fixed slot evenly. A place v then loses class i's match once for every trade
// round of class i at r = v -+ i and gains it in its own round v; with the trade rounds i apart, each
// place ends with one match less only at a(i) - i and a(i) + 2i, all other matches of class i twice.
// What it loses from those classes it plays as match 1 instead: place v is on match 1 once for every
// point among a(i) - i, a(i), a(i) + i, a(i) + 2i that it is, plus once if it is z. Balance needs
// that count to be 1 or 2 for every place; as the counts add up to 2 * places - 1, at most 2 each is
// enough. A backtracking search over a(i), most constrained class first, finds such trades; z = 0 keeps
// round 0 in plain order. Returns h, empty when the search gives up (it must when 3i is a multiple
// of the circle for some class, since a(i) - i and a(i) + 2i then coincide).
std::vector<int> FindCourtSwaps(int slots, int restarts, std::mt19937& rng) {
    const int circle = slots - 1;
    const int classes = slots / 2;
    for (int i = 1; i < classes; ++i) {
        if (3 * i % circle == 0) return {};
    }
    auto wrap = [circle](int place) { return ((place % circle) + circle) % circle; };
    for (int attempt = 0; attempt < restarts; ++attempt) {
        std::vector<int> swapOf(circle, -1);
        std::vector<int> onMatchOne(circle, 0);
        swapOf[0] = 0;
        onMatchOne[0] = 1;
        long nodes = 0;
        std::vector<bool> placed(classes, false);
        auto starts = [&](int cls) {
            std::vector<int> fitting;
            for (int a = 0; a < circle; ++a) {
                const int b = wrap(a + cls);
                if (swapOf[a] >= 0 || swapOf[b] >= 0) continue;
                const std::array<int, 4> points{wrap(a - cls), a, b, wrap(a + 2 * cls)};
                std::array<int, kMaxPairingSlots> extra{};
                bool fits = true;
                for (int p : points) fits = fits && onMatchOne[p] + ++extra[p] <= 2;
                if (fits) fitting.push_back(a);
            }
            return fitting;
        };
        // Places the class with the fewest fitting starts next. Returns 1 when every class is placed,
        // 0 when this branch fails, -1 when out of budget.
        std::function<int(int)> place = [&](int left) -> int {
            if (left == 0) return 1;
            if (++nodes > kSwapSearchNodes) return -1;
            int cls = 0;
            std::vector<int> options;
            for (int c = 1; c < classes; ++c) {
                if (placed[c]) continue;
                auto fitting = starts(c);
                if (cls == 0 || fitting.size() < options.size()) {
                    cls = c;
                    options = std::move(fitting);
                }
                if (options.empty()) return 0;
            }
            std::shuffle(options.begin(), options.end(), rng);
            placed[cls] = true;
            for (int a : options) {
                const int b = wrap(a + cls);
                const std::array<int, 4> points{wrap(a - cls), a, b, wrap(a + 2 * cls)};
                for (int p : points) ++onMatchOne[p];
                swapOf[a] = swapOf[b] = cls;
                const int result = place(left - 1);
                if (result == 1) return 1;
                swapOf[a] = swapOf[b] = -1;
                for (int p : points) --onMatchOne[p];
                if (result < 0) return -1;
            }
            placed[cls] = false;
            return 0;
        };
        const int result = place(classes - 1);
        if (result == 1) return swapOf;
        if (result == 0) return {};
    }
    return {};
}

// Minimum-cost assignment of rows to columns of a square cost matrix (the Hungarian method with
// potentials); returns the column of each row.
std::vector<int> SolveAssignment(const std::vector<std::vector<long>>& cost) {
    const int size = static_cast<int>(cost.size());
    constexpr long kInfinity = std::numeric_limits<long>::max() / 4;
    std::vector<long> rowPotential(size + 1, 0), columnPotential(size + 1, 0);
    std::vector<int> rowOfColumn(size + 1, 0), way(size + 1, 0);
    for (int row = 1; row <= size; ++row) {
        rowOfColumn[0] = row;
        int column = 0;
        std::vector<long> slack(size + 1, kInfinity);
        std::vector<bool> used(size + 1, false);
        do {
            used[column] = true;
            const int current = rowOfColumn[column];
            long delta = kInfinity;
            int next = 0;
            for (int j = 1; j <= size; ++j) {
                if (used[j]) continue;
                const long reduced = cost[current - 1][j - 1] - rowPotential[current] - columnPotential[j];
                if (reduced < slack[j]) {
                    slack[j] = reduced;
                    way[j] = column;
                }
                if (slack[j] < delta) {
                    delta = slack[j];
                    next = j;
                }
            }
            for (int j = 0; j <= size; ++j) {
                if (used[j]) {
                    rowPotential[rowOfColumn[j]] += delta;
                    columnPotential[j] -= delta;
                } else {
                    slack[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        do {
            const int previous = way[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<int> columnOfRow(size);
    for (int j = 1; j <= size; ++j) columnOfRow[rowOfColumn[j] - 1] = j - 1;
    return columnOfRow;
}

class TableBuilder {
public:
    explicit TableBuilder(int slots)
        : m_Slots(slots), m_Matches(slots / 2), m_Rounds(PairingTableRounds(slots)), m_Rng(kSeed + slots) {
        std::vector<BYTE> firstRound;
        for (int s = 1; s <= slots; ++s) firstRound.push_back(static_cast<BYTE>(s));
        const auto samples = PairingTableSampleRows(slots);
        const auto fixedRows = RoundsFromBytes(samples.empty() ? std::span<const BYTE>(firstRound) : samples, slots);
        for (std::size_t r = 0; r < fixedRows.size(); ++r) m_Fixed[static_cast<int>(r)] = fixedRows[r];

        m_Factors = samples.empty() ? CircleRounds(slots)
                                    : std::vector<Round>(fixedRows.begin(), fixedRows.begin() + (slots - 1));
    }

    bool Build(std::string& error) {
        if (!LayOutRoundRobins(error)) return false;
        const bool singleRoundRobin = m_Rounds == m_Slots - 1;
        if (singleRoundRobin && OrderBySwaps()) {
            BalanceSides();
            return true;
        }
        const bool promised = PairingTableBalanced(m_Slots);
        for (int attempt = 0; attempt < (promised ? kSearchRestarts : 1); ++attempt) {
            ShuffleFreeRounds();
            if (BalanceMatchNumbers(promised ? kSearchSteps : kBestEffortSteps) || !promised) {
                BalanceSides();
                return true;
            }
        }
        error = "no balanced order of matches found";
        return false;
    }

    std::vector<BYTE> Bytes() const {
        std::vector<BYTE> bytes;
        for (const auto& round : m_Table) {
            for (const auto& pair : round) {
                bytes.push_back(static_cast<BYTE>(pair.first));
                bytes.push_back(static_cast<BYTE>(pair.second));
            }
        }
        bytes.push_back(kPairingTableEnd);
        return bytes;
    }

    bool Balanced() const { return IsBalanced(); }

    // The largest difference between two counts of a slot playing a match number.
    int MatchSpread() const {
        const auto [low, high] = std::minmax_element(m_Times.begin() + m_Matches, m_Times.end());
        return *high - *low;
    }

    // The largest difference between two slots' counts of first places.
    int SideSpread() const {
        std::vector<int> firsts(m_Slots + 1, 0);
        for (const auto& round : m_Table) {
            for (const auto& pair : round) ++firsts[pair.first];
        }
        const auto [low, high] = std::minmax_element(firsts.begin() + 1, firsts.end());
        return *high - *low;
    }

private:
    // Round j of a round robin is factor (start + j). Each round robin starts one factor after the one
    // before it, or further on when that would replay the pairs its predecessor ended with, or (for
    // the last) end on the pairs of round 1, which follow it when a season runs on past the table.
    // Fixed rounds have the last word.
    bool LayOutRoundRobins(std::string& error) {
        const int perBlock = m_Slots - 1;
        const int blocks = m_Rounds / perBlock;
        m_Table.assign(m_Rounds, {});
        int start = -1;
        for (int b = 0; b < blocks; ++b) {
            const int previousEnd = (start + perBlock - 1) % perBlock;
            start = (start + 1) % perBlock;
            auto clashes = [&](int s) {
                const bool afterEnd = b > 0 && s == previousEnd;
                const bool beforeFirst = b > 0 && b == blocks - 1 && (s + perBlock - 1) % perBlock == 0;
                return afterEnd || beforeFirst;
            };
            for (int tries = 0; tries < perBlock && clashes(start); ++tries) start = (start + 1) % perBlock;
            if (const auto fixed = m_Fixed.find(b * perBlock); fixed != m_Fixed.end()) {
                const auto wanted = PairSet(fixed->second);
                const auto it = std::find_if(m_Factors.begin(), m_Factors.end(),
                                             [&](const Round& r) { return PairSet(r) == wanted; });
                if (it == m_Factors.end()) {
                    error = "fixed round " + std::to_string(b * perBlock + 1) + " is not a round of the round robin";
                    return false;
                }
                start = static_cast<int>(it - m_Factors.begin());
            }
            for (int j = 0; j < perBlock; ++j) {
                const int r = b * perBlock + j;
                m_Table[r] = m_Factors[(start + j) % perBlock];
                if (const auto fixed = m_Fixed.find(r); fixed != m_Fixed.end()) {
                    if (PairSet(fixed->second) != PairSet(m_Table[r])) {
                        error = "fixed round " + std::to_string(r + 1) + " breaks the order of the round robin";
                        return false;
                    }
                    m_Table[r] = fixed->second;
                }
            }
        }
        for (int r = 0; r < m_Rounds; ++r) {
            const int next = (r + 1) % m_Rounds;
            if (PairSet(m_Table[r]) == PairSet(m_Table[next])) {
                error = "rounds " + std::to_string(r + 1) + " and " + std::to_string(next + 1) + " repeat their pairs";
                return false;
            }
        }
        return true;
    }

    bool IsFixed(int round) const { return m_Fixed.count(round) != 0; }

    std::uint32_t Random(std::uint32_t below) { return m_Rng() % below; }

    void ShuffleFreeRounds() {
        for (int r = 0; r < m_Rounds; ++r) {
            if (IsFixed(r)) continue;
            auto& round = m_Table[r];
            for (int i = m_Matches - 1; i > 0; --i) std::swap(round[i], round[Random(i + 1)]);
        }
    }

    int& Times(int slot, int match) { return m_Times[slot * m_Matches + match]; }

    void Count(const Round& round, int step) {
        for (int k = 0; k < m_Matches; ++k) {
            Times(round[k].first, k) += step;
            Times(round[k].second, k) += step;
        }
    }

    bool IsBalanced() const {
        const int low = m_Rounds / m_Matches;
        const int high = (m_Rounds + m_Matches - 1) / m_Matches;
        for (int s = 1; s <= m_Slots; ++s) {
            for (int k = 0; k < m_Matches; ++k) {
                const int times = m_Times[s * m_Matches + k];
                if (times < low || times > high) return false;
            }
        }
        return true;
    }

    // Gives one round the best order it can have with every other round left as it is. A slot's
    // counts over the match numbers always add up to the rounds it plays, so the sum of their squares
    // is least exactly when they are within one of each other; placing a pair at match k raises that
    // sum by 2 * times + 1 for each of its slots, which makes the best order an assignment problem.
    // The noise, smaller than one step of cost, breaks ties at random so the search keeps moving.
    void ReorderRound(int r) {
        auto& round = m_Table[r];
        Count(round, -1);
        std::vector<std::vector<long>> cost(m_Matches, std::vector<long>(m_Matches));
        for (int i = 0; i < m_Matches; ++i) {
            for (int k = 0; k < m_Matches; ++k) {
                const long rise = 2L * Times(round[i].first, k) + 2L * Times(round[i].second, k) + 2;
                cost[i][k] = rise * kCostScale + Random(kCostScale);
            }
        }
        const auto matchOf = SolveAssignment(cost);
        Round reordered(m_Matches);
        for (int i = 0; i < m_Matches; ++i) reordered[matchOf[i]] = round[i];
        round = reordered;
        Count(round, +1);
    }

    bool OrderBySwaps() {
        const int restarts = PairingTableBalanced(m_Slots) ? kSwapSearchRestarts : kBestEffortSwapRestarts;
        const auto swapOf = FindCourtSwaps(m_Slots, restarts, m_Rng);
        if (swapOf.empty()) return false;
        for (int r = 0; r < m_Rounds; ++r) std::swap(m_Table[r][0], m_Table[r][swapOf[r]]);
        Recount();
        return IsBalanced();
    }

    void Recount() {
        m_Times.assign((m_Slots + 1) * m_Matches, 0);
        for (const auto& round : m_Table) Count(round, +1);
    }

    bool BalanceMatchNumbers(long steps) {
        Recount();
        std::vector<int> freeRounds;
        for (int r = 0; r < m_Rounds; ++r) {
            if (!IsFixed(r)) freeRounds.push_back(r);
        }
        for (long step = 0; step < steps; ++step) {
            if (IsBalanced()) return true;
            ReorderRound(freeRounds[Random(static_cast<std::uint32_t>(freeRounds.size()))]);
        }
        return IsBalanced();
    }

    // Turning a pair changes nothing but who is first slot, so this runs after the match order is
    // settled: flip the free pairs while that brings each slot's count of first places nearer half.
    void BalanceSides() {
        std::vector<int> firsts(m_Slots + 1, 0);
        for (const auto& round : m_Table) {
            for (const auto& pair : round) ++firsts[pair.first];
        }
        auto gain = [&](const Pair& pair) {
            const auto cost = [&](int f) { return (2 * f - m_Rounds) * (2 * f - m_Rounds); };
            return cost(firsts[pair.first]) + cost(firsts[pair.second]) - cost(firsts[pair.first] - 1) -
                   cost(firsts[pair.second] + 1);
        };
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 0; r < m_Rounds; ++r) {
                if (IsFixed(r)) continue;
                for (auto& pair : m_Table[r]) {
                    if (gain(pair) <= 0) continue;
                    --firsts[pair.first];
                    ++firsts[pair.second];
                    std::swap(pair.first, pair.second);
                    changed = true;
                }
            }
        }
    }

    int m_Slots;
    int m_Matches;
    int m_Rounds;
    std::mt19937 m_Rng;
    std::map<int, Round> m_Fixed;
    std::vector<Round> m_Factors;
    std::vector<Round> m_Table;
    std::vector<int> m_Times;
};

void WriteTable(std::ostream& out, int slots, const std::vector<BYTE>& bytes, bool balanced) {
    const int rounds = PairingTableRounds(slots);
    out << "\n// " << slots << " slots: " << rounds << " rounds, " << rounds / (slots - 1) << " round robin"
        << (rounds / (slots - 1) == 1 ? "" : "s") << (balanced ? ", match numbers balanced" : "") << ".\n";
    out << "const BYTE kPairs" << slots << "[] = {\n";
    const std::string indent = "    ";
    for (int r = 0; r < rounds; ++r) {
        std::string line = indent + "/* " + std::to_string(r + 1) + " */";
        for (int i = 0; i < slots; i += 2) {
            const std::string pair =
                " " + std::to_string(bytes[r * slots + i]) + ", " + std::to_string(bytes[r * slots + i + 1]) + ",";
            if (static_cast<int>(line.size() + pair.size()) > kOutputColumns) {
                out << line << "\n";
                line = indent + "      ";
            }
            line += pair;
        }
        out << line << "\n";
    }
    out << indent << "kPairingTableEnd};\n";
}

std::optional<std::string> GenerateSource() {
    std::ostringstream out;
    out << "// Generated by tools/pairing; do not edit.\n"
           "// To regenerate: cmake --build build --target quorvel_pairing_gen &&\n"
           "//                build/tools/quorvel_pairing_gen src/league/PairingTables.cpp\n"
           "// Each table lists the pairs (first slot, second slot) of every round in match order; the\n"
           "// comment at the head of each line is the round number.\n"
           "\n"
           "#include \"league/PairingTables.h\"\n"
           "\n"
           "// clang-format off\n"
           "namespace {\n";
    for (int slots = kMinPairingSlots; slots <= kMaxPairingSlots; slots += 2) {
        TableBuilder builder(slots);
        std::string error;
        if (!builder.Build(error)) {
            std::cerr << slots << " slots: " << error << "\n";
            return std::nullopt;
        }
        const auto bytes = builder.Bytes();
        const auto failures = CheckPairingTable(slots, bytes);
        if (!failures.empty()) {
            for (const auto& line : failures) std::cerr << line << "\n";
            return std::nullopt;
        }
        std::cerr << slots << " slots: match numbers spread " << builder.MatchSpread() << ", first places spread "
                  << builder.SideSpread() << "\n";
        WriteTable(out, slots, bytes, builder.Balanced());
    }
    out << "\n}  // namespace\n\nconst BYTE* const kPairingTables[kPairingTableCount] = {\n    nullptr,\n    "
           "nullptr,\n";
    for (int slots = kMinPairingSlots; slots <= kMaxPairingSlots; slots += 2) out << "    kPairs" << slots << ",\n";
    out << "};\n\nconst int kPairingTableLengths[kPairingTableCount] = {\n    0,\n    0,\n";
    for (int slots = kMinPairingSlots; slots <= kMaxPairingSlots; slots += 2) {
        out << "    sizeof(kPairs" << slots << ") - 1,\n";
    }
    out << "};\n// clang-format on\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool compare = argc == 3 && std::string(argv[1]) == "--compare";
    if (argc != 2 && !compare) {
        std::cerr << "usage: " << argv[0] << " <output file> | --compare <file>\n";
        return 2;
    }
    const auto source = GenerateSource();
    if (!source) return 1;
    const std::string path = argv[argc - 1];
    if (compare) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream existing;
        existing << in.rdbuf();
        if (existing.str() == *source) return 0;
        std::cerr << path << " differs from what tools/pairing generates; regenerate it\n";
        return 1;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *source;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
