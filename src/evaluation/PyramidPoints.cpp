#include <algorithm>
#include <array>
#include <vector>

#include "evaluation/Standings.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/League.h"

// Steps of this file alone.
// Runs the split reset of the standings pass when the next split starts at this round.
static void StartSplitForPyramid(League& league, int round, Competition competition);

namespace {

// Games 1 to 4 and the series.
constexpr int kKinds = 5;
constexpr int kSeries = 4;
constexpr int kGameOne = 0;
// The pyramid points dialog stores a position worth nothing as this code, a text holding no zero.
constexpr int kStoredZero = 255;

// What one round gives a team number to rank by, and where its points go.
struct Entrant {
    std::array<int, kKinds> value{};
    CFixture* fixture = nullptr;
    int side = CFixture::kSideA;
};

class PyramidRound {
public:
    PyramidRound(League& league, const std::vector<CTeam*>& byNumber, Competition competition)
        : m_League(league),
          m_Hcp(competition == Competition::Handicap),
          m_ByNumber(byNumber),
          m_Entrants(byNumber.size()) {}

    // Records both sides of a fixture of the round; false when a side has not bowled.
    bool Enter(CFixture& fixture) {
        bool bowled = true;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            PyramidField(fixture, side) = 0;
            if (!fixture.HasBowled(side)) bowled = false;
            const int number = side == CFixture::kSideA ? fixture.m_TeamA : fixture.m_TeamB;
            if (number < 1 || number >= static_cast<int>(m_Entrants.size())) continue;
            Entrant& entrant = m_Entrants[static_cast<std::size_t>(number)];
            entrant.fixture = &fixture;
            entrant.side = side;
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                entrant.value[static_cast<std::size_t>(g)] = fixture.GameTotal(side, g, m_Hcp);
                entrant.value[kSeries] += entrant.value[static_cast<std::size_t>(g)];
            }
            if (CTeam* team = m_ByNumber[static_cast<std::size_t>(number)]) team->m_pPyramidFixture = &fixture;
        }
        return bowled;
    }

    // Ranks the team numbers by one kind and pays each group of equals the share of its positions.
    void Score(int kind) {
        std::vector<int> order;
        for (int n = 1; n < static_cast<int>(m_Entrants.size()); ++n) order.push_back(n);
        const auto valueOf = [&](int n) { return m_Entrants[static_cast<std::size_t>(n)].value[kind]; };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return valueOf(a) > valueOf(b); });

        const int firstPlace = PointsAt(1) * 2;
        for (std::size_t i = 0, position = 1; i < order.size();) {
            std::size_t group = 1;
            while (i + group < order.size() && valueOf(order[i + group]) == valueOf(order[i])) ++group;
            long long sum = 0;
            for (std::size_t p = position; p < position + group; ++p) sum += PointsAt(static_cast<int>(p));
            const int earned = static_cast<int>(sum * 2 / static_cast<long long>(group));
            for (std::size_t m = i; m < i + group; ++m) Pay(order[m], kind, earned, firstPlace - earned);
            i += group;
            position += group;
        }
    }

private:
    int& PyramidField(CFixture& fixture, int side) const {
        if (m_Hcp) return side == CFixture::kSideA ? fixture.m_HandicapPyramidA : fixture.m_HandicapPyramidB;
        return side == CFixture::kSideA ? fixture.m_ScratchPyramidA : fixture.m_ScratchPyramidB;
    }
    int& GamePoints(CFixture& fixture, int side, int kind) const {
        auto& points = m_Hcp
                           ? (side == CFixture::kSideA ? fixture.m_HandicapGamePointsA : fixture.m_HandicapGamePointsB)
                           : (side == CFixture::kSideA ? fixture.m_ScratchGamePointsA : fixture.m_ScratchGamePointsB);
        return points[static_cast<std::size_t>(kind)];
    }
    // The table's points for a finishing position from 1; positions past its end are worth nothing.
    int PointsAt(int position) const {
        if (position < 1 || position > m_League.m_PyramidPoints.size()) return 0;
        const int code = m_League.m_PyramidPoints.at(position - 1).unicode();
        return code == kStoredZero ? 0 : code;
    }

    void Pay(int number, int kind, int earned, int conceded) {
        const Entrant& entrant = m_Entrants[static_cast<std::size_t>(number)];
        CTeam* team = m_ByNumber[static_cast<std::size_t>(number)];
        CFixture* fixture = entrant.fixture;
        const bool defaultedAll = fixture && fixture->HasDefaultedAllGames(entrant.side);
        if (team && !defaultedAll) {
            (m_Hcp ? team->m_PyramidWonH : team->m_PyramidWonS) += earned;
            (m_Hcp ? team->m_PyramidLostH : team->m_PyramidLostS) += conceded;
        }
        if (fixture && !defaultedAll) {
            PyramidField(*fixture, entrant.side) += earned;
            GamePoints(*fixture, entrant.side, kind) += earned;
        }
        // The match's manual adjustment counts once, with the first game.
        if (team && fixture && kind == kGameOne) {
            const int adjust = fixture->m_PointsAdjust[static_cast<std::size_t>((m_Hcp ? 0 : 2) + entrant.side)];
            (m_Hcp ? team->m_PyramidWonH : team->m_PyramidWonS) += adjust;
        }
    }

    League& m_League;
    bool m_Hcp;
    const std::vector<CTeam*>& m_ByNumber;
    std::vector<Entrant> m_Entrants;  // by team number; entry 0 unused
};

}  // namespace

void ComputePyramidPoints(League& league, int lastRound, Competition competition) {
    if (lastRound < 1 || !league.m_PyramidScoring) return;

    // Teams take part by their numbers 1 to the size of the list; the first team of a number counts.
    const int teamCount = league.m_Teams.GetCount();
    std::vector<CTeam*> byNumber(static_cast<std::size_t>(teamCount) + 1, nullptr);
    for (CTeam* team : league.m_Teams)
        if (team->m_Number >= 1 && team->m_Number <= teamCount && !byNumber[team->m_Number])
            byNumber[team->m_Number] = team;

    // A fixture's round is one byte.
    const int rounds = std::min(lastRound, 255);
    std::vector<std::vector<CFixture*>> fixturesOf(static_cast<std::size_t>(rounds) + 1);
    for (CFixture* fixture : league.m_Fixtures)
        if (fixture->m_Round >= 1 && fixture->m_Round <= rounds) fixturesOf[fixture->m_Round].push_back(fixture);

    bool earning = true;
    for (int round = 1; round <= rounds; ++round) {
        StartSplitForPyramid(league, round, competition);
        for (CTeam* team : league.m_Teams) team->m_pPyramidFixture = nullptr;
        PyramidRound scoring(league, byNumber, competition);
        for (CFixture* fixture : fixturesOf[static_cast<std::size_t>(round)])
            if (!scoring.Enter(*fixture)) earning = false;
        // Points are earned only while every match so far is complete: a round with a side still to bowl
        // stops them for the rest of the season.
        if (!earning) continue;
        for (int kind = 0; kind < kKinds; ++kind)
            if (league.m_PyramidScoreGame[static_cast<std::size_t>(kind)]) scoring.Score(kind);
    }
}

static void StartSplitForPyramid(League& league, int round, Competition competition) {
    if (!league.m_SplitsActive || league.m_CurrentSplitIndex < 0 || league.m_CurrentSplitIndex >= league.m_NumSplits)
        return;
    bool starts = false;
    if (league.m_SplitsEnabled) {
        starts = league.m_CurrentSplitIndex < static_cast<int>(league.m_SplitStartRounds.size()) &&
                 round == league.m_SplitStartRounds[static_cast<std::size_t>(league.m_CurrentSplitIndex)];
    } else if (league.m_LegacySplits) {
        // The pass's next legacy start moves on by one split length at every split it starts.
        starts =
            league.m_LegacySplitLength != 0 && round == league.m_CurrentSplitIndex * league.m_LegacySplitLength + 1;
    }
    if (!starts) return;
    ResetSplitTotals(league, competition);
    ++league.m_CurrentSplitIndex;
}
