#include "evaluation/Awards.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "evaluation/AwardMerge.h"
#include "evaluation/Selection.h"
#include "evaluation/SlotWalk.h"
#include "league/AverageBusterRule.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/FixtureCounting.h"
#include "league/League.h"
#include "league/PlayerFilters.h"
#include "platform/UiHost.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kPercent = 100;
// Beyond every score: the lowest score of a definition that accepts none, the highest of one without a cap.
constexpr long long kNoScore = std::numeric_limits<long long>::max();
// Game averages up to a perfect game have the walk's table of lowest scores; a higher one only comes from
// a damaged file and has every definition tested.
constexpr int kHighestTabledAverage = 300;
// One position's four game bits in the walk's masks of candidates.
constexpr std::uint32_t kGameBits = 0xF;
// "Min games for Avg award.": the last of the tail integers.
constexpr std::size_t kMinGamesForAverageAward = 6;
// The average buster ranks at most this many bowlers, and never one at or below the floor.
constexpr int kMaxAverageBusterPlaces = 101;
constexpr int kReportedAverageBusterPlaces = 100;
constexpr int kAverageBusterFloor = -400;

// ---- Keeping the two award lists in order ----

// Every winner's name key as its rank among the players' name keys, by player number: comparing names,
// each found by a search of the player list, for every comparison would make a season's awards cost far
// too much. Both lists' orders read the same ranks, so they are worked out once per evaluation.
class NameRanks {
public:
    explicit NameRanks(const League& league) {
        // FindPlayer answers with the first player of a number; so do the ranks. A winner who is no longer
        // a player has the empty name.
        std::vector<const CPlayer*> firstOf;
        for (const CPlayer* p : league.m_Players) {
            if (p->m_Number >= firstOf.size()) firstOf.resize(std::size_t(p->m_Number) + 1, nullptr);
            if (!firstOf[p->m_Number]) firstOf[p->m_Number] = p;
        }
        std::vector<QString> nameOf(firstOf.size());
        QStringList sorted;
        sorted.reserve(static_cast<qsizetype>(firstOf.size()) + 1);
        for (std::size_t number = 0; number < firstOf.size(); ++number) {
            if (!firstOf[number]) continue;
            nameOf[number] = firstOf[number]->m_Surname + QLatin1Char('=') + firstOf[number]->m_Forename;
            sorted.append(nameOf[number]);
        }
        sorted.append(QString());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        const auto rankOf = [&](const QString& name) {
            return static_cast<std::uint32_t>(std::lower_bound(sorted.cbegin(), sorted.cend(), name) - sorted.cbegin());
        };
        m_NoName = rankOf(QString());
        m_RankByNumber.assign(firstOf.size(), m_NoName);
        for (std::size_t number = 0; number < firstOf.size(); ++number)
            if (firstOf[number]) m_RankByNumber[number] = rankOf(nameOf[number]);
    }

    std::uint32_t Of(WORD playerNumber) const {
        return playerNumber < m_RankByNumber.size() ? m_RankByNumber[playerNumber] : m_NoName;
    }

private:
    std::vector<std::uint32_t> m_RankByNumber;
    std::uint32_t m_NoName = 0;
};

// The orders of RanksBelow and RanksAbove as one ascending integer key per award.
struct AwardKey {
    std::uint64_t figures = 0;
    std::uint32_t name = 0;

    bool operator<(const AwardKey& other) const {
        return std::tie(figures, name) < std::tie(other.figures, other.name);
    }
};

enum class AwardOrder { Below, Above };

class AwardKeys {
public:
    AwardKeys(const NameRanks& names, AwardOrder order) : m_Names(names), m_Order(order) {}

    AwardKey Of(const CAwardData& award) const {
        const std::uint32_t name = m_Names.Of(award.m_PlayerNumber);
        if (m_Order == AwardOrder::Below)
            return {std::uint64_t(award.m_AwardId) << 32 | std::uint64_t(award.m_Round) << 16, name};
        // Larger first: the complements ascend as the figures descend.
        const std::uint64_t figures =
            std::uint64_t(award.m_AwardId) << 32 | std::uint64_t(award.m_Score) << 16 | award.m_Round;
        return {~figures, ~name};
    }

private:
    const NameRanks& m_Names;
    AwardOrder m_Order;
};

// Puts `added` (in the order they were found) into `list` exactly where inserting them one at a time
// before the first element that is not before them would: in key order, the newest of equals first,
// each ahead of the equal ones already listed. An element already in the list bounds the new ones by the
// furthest element up to it, so that even a list that is out of order is merged as the one-by-one
// insertion would; the whole merge costs a sort instead of a walk of the list for every award.
void MergeAwards(ObjectList<CAwardData>& list, std::vector<std::unique_ptr<CAwardData>> added, const AwardKeys& keys) {
    struct Keyed {
        AwardKey key;
        std::size_t index;
    };
    std::vector<Keyed> fresh(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) fresh[i] = {keys.Of(*added[i]), i};
    // One comparison of the whole key, the later found first among equals.
    std::sort(fresh.begin(), fresh.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.key.figures, a.key.name, b.index) < std::tie(b.key.figures, b.key.name, a.index);
    });

    std::vector<std::unique_ptr<CAwardData>> listed(static_cast<std::size_t>(list.GetCount()));
    for (int i = list.GetCount() - 1; i >= 0; --i) listed[static_cast<std::size_t>(i)] = list.DetachAt(i);

    auto next = fresh.begin();
    std::optional<AwardKey> furthest;
    for (auto& old : listed) {
        const AwardKey key = keys.Of(*old);
        if (!furthest || *furthest < key) furthest = key;
        for (; next != fresh.end() && !(*furthest < next->key); ++next) list.AddTail(std::move(added[next->index]));
        list.AddTail(std::move(old));
    }
    for (; next != fresh.end(); ++next) list.AddTail(std::move(added[next->index]));
}

// ---- Scanning the season's scores ----

// The records of the last evaluation's awards, used again for this one's: a season finds thousands, and
// allocating and freeing each of them at every evaluation cost more than finding them.
class SpareAwards {
public:
    // Takes the evaluated awards out of `list`; the manual ones stay, in their order.
    void TakeEvaluated(ObjectList<CAwardData>& list) {
        std::vector<std::unique_ptr<CAwardData>> listed(static_cast<std::size_t>(list.GetCount()));
        for (int i = list.GetCount() - 1; i >= 0; --i) listed[static_cast<std::size_t>(i)] = list.DetachAt(i);
        for (auto& award : listed) {
            if (award->m_RuleType != AwardRule::Manual)
                m_Spares.push_back(std::move(award));
            else
                list.AddTail(std::move(award));
        }
    }

    // A record holding exactly `figures`.
    std::unique_ptr<CAwardData> Make(const CAwardData& figures) {
        std::unique_ptr<CAwardData> award;
        if (m_Spares.empty()) {
            award = std::make_unique<CAwardData>();
        } else {
            award = std::move(m_Spares.back());
            m_Spares.pop_back();
        }
        award->Copy(figures);
        return award;
    }

private:
    std::vector<std::unique_ptr<CAwardData>> m_Spares;
};

int GamesOf(const CPlayer& player) {
    return player.m_GamesH != 0 ? player.m_GamesH : player.m_GamesS;
}

// One evaluated definition and the awards it found. What its test reads of the definition is taken out
// once: the season's walk puts every score of its kind to every definition.
class AwardTest {
public:
    AwardTest(const League& league, const CAwards& definition)
        : m_Definition(definition),
          m_Rule(definition.m_RuleType),
          m_Low(definition.m_Low),
          m_High(definition.m_High),
          // A series is measured against the average of all its games.
          m_AverageFactor(definition.m_Series ? SlotWalk::LeagueGames(league) : 1),
          // Rule 4: a series must beat the pins, a game may equal them.
          m_OverOffMinimum(definition.m_Series ? m_Low + 1 : m_Low),
          // Rule 4 always caps the average, the others only when a limit is set.
          m_AverageLimit(definition.m_Extra2 != 0 || m_Rule == AwardRule::OverOffAverageBelow ? definition.m_Extra2
                                                                                              : kNoScore) {}

    bool IsSeries() const { return m_Definition.m_Series != 0; }
    // Rule 4 reads a substitute's average as the match records it, the others his own.
    bool ReadsRecordedSubstituteAverage() const { return m_Rule == AwardRule::OverOffAverageBelow; }

    // The lowest and highest score the definition accepts from a bowler of this average; a lowest above
    // the highest when it accepts none.
    long long LowestScore(int average) const {
        if (average > m_AverageLimit) return kNoScore;
        const long long a = static_cast<long long>(average) * m_AverageFactor;
        switch (m_Rule) {
            case AwardRule::AbsoluteRange:
                return m_Low;
            case AwardRule::OverAverage:
                return m_Low + a;
            case AwardRule::PercentOverAverage:
                // Above the share of the average, in whole pins as the league has always cut it.
                return (m_Low + kPercent) * a / kPercent + 1;
            case AwardRule::OverOffAverageBelow:
                return m_OverOffMinimum;
            default:
                return kNoScore;
        }
    }
    long long HighestScore(int average) const {
        switch (m_Rule) {
            case AwardRule::AbsoluteRange:
                return m_High;
            case AwardRule::OverAverage:
                return m_High + static_cast<long long>(average) * m_AverageFactor;
            default:
                return kNoScore;
        }
    }

    // `enoughGames`: the bowler has the games the average awards ask for.
    bool Qualifies(int score, int average, bool enoughGames) const {
        if (m_Rule != AwardRule::AbsoluteRange && !enoughGames) return false;
        return LowestScore(average) <= score && score <= HighestScore(average);
    }

    void Take(SpareAwards& spares, League& league, const CFixture& fixture, const CPlayer& player, int score,
              int average, int game) {
        CAwardData award;
        award.m_League = &league;
        award.m_Round = fixture.m_Round;
        award.m_MatchNumber = fixture.m_MatchNumber;
        award.m_AwardId = m_Definition.m_Id;
        award.m_RuleType = m_Definition.m_RuleType;
        award.m_PlayerNumber = player.m_Number;
        award.m_Average = static_cast<WORD>(average);
        award.m_Score = static_cast<WORD>(score);
        award.m_Game = static_cast<WORD>(game);
        m_Found.push_back(spares.Make(award));
    }

    std::vector<std::unique_ptr<CAwardData>>& Found() { return m_Found; }

private:
    const CAwards& m_Definition;
    BYTE m_Rule;
    long long m_Low;
    long long m_High;
    long long m_AverageFactor;
    long long m_OverOffMinimum;
    long long m_AverageLimit;
    std::vector<std::unique_ptr<CAwardData>> m_Found;
};

// The lowest score any of a set of definitions accepts, by the bowler's average: most scores of a season
// are below it, and the walk passes over those without putting them to each definition.
class ScoreFloor {
public:
    explicit ScoreFloor(const std::vector<AwardTest*>& tests) {
        m_Lowest.fill(kNoScore);
        for (int average = 0; average <= kHighestTabledAverage; ++average)
            for (const AwardTest* test : tests)
                m_Lowest[std::size_t(average)] = std::min(m_Lowest[std::size_t(average)], test->LowestScore(average));
    }

    // False only when no definition can accept the score.
    bool MayQualify(int score, int average) const {
        if (average < 0 || average > kHighestTabledAverage) return true;
        return score >= m_Lowest[std::size_t(average)];
    }

private:
    std::array<long long, kHighestTabledAverage + 1> m_Lowest{};
};

// The season's walk for every definition at once: each slot's scores are read once and put to the
// definitions of their kind, each of which keeps its finds in the order a walk of its own would give.
class AwardScan {
public:
    AwardScan(League& league, std::vector<AwardTest>& tests, SpareAwards& spares)
        : m_League(league),
          m_Spares(spares),
          m_Positions(std::clamp<int>(league.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam)),
          m_Games(SlotWalk::LeagueGames(league)),
          m_MinGames(league.m_TailInts[kMinGamesForAverageAward]),
          m_GameTests(Tests(tests, false)),
          m_SeriesTests(Tests(tests, true)),
          m_GameFloor(m_GameTests),
          m_SeriesFloor(m_SeriesTests) {}

    // The side's scores are first read a game at a time, as the fixture keeps them, to find the few any
    // definition may accept; only those are then offered in the order of positions, each definition's
    // finds in the order a walk of its own would give.
    void Side(const CFixture& fixture, int side) {
        const bool games = !m_GameTests.empty();
        const bool series = !m_SeriesTests.empty();
        const std::uint32_t gameCandidates = games ? GameCandidates(fixture, side) : 0;
        std::array<int, CFixture::kMaxPlayersPerTeam> seriesTotals{};
        const std::uint32_t seriesCandidates = series ? SeriesCandidates(fixture, side, seriesTotals) : 0;
        for (int position = 0; position < m_Positions; ++position) {
            const bool substituted = (fixture.SlotFlags(side, position) & AllGames(Substitute)) != 0;
            if (games) {
                const std::uint32_t ofPosition = gameCandidates >> (position * CFixture::kMaxGames) & kGameBits;
                if (ofPosition) Games(fixture, side, position, ofPosition);
                if (substituted) SubstituteGames(fixture, side, position);
            }
            if (series) {
                if (substituted) SubstituteSeries(fixture, side, position);
                if (seriesCandidates & 1u << position) Series(fixture, side, position, seriesTotals[position]);
            }
        }
    }

private:
    static std::vector<AwardTest*> Tests(std::vector<AwardTest>& tests, bool series) {
        std::vector<AwardTest*> ofKind;
        for (AwardTest& test : tests)
            if (test.IsSeries() == series) ofKind.push_back(&test);
        return ofKind;
    }

    bool EnoughGames(const CPlayer& player) const { return static_cast<long long>(GamesOf(player)) >= m_MinGames; }

    bool SameSubstituteAllGames(const CFixture& fixture, int side, int position) const {
        for (int g = 0; g < m_Games; ++g) {
            if (!SlotWalk::HasFlag(fixture, side, position, Substitute, g)) return false;
            if (fixture.SubstituteId(g, side, position) != fixture.SubstituteId(0, side, position)) return false;
        }
        return true;
    }

    void Offer(const std::vector<AwardTest*>& tests, const CFixture& fixture, const CPlayer& player, int score,
               int average, int game) {
        const bool enoughGames = EnoughGames(player);
        for (AwardTest* test : tests)
            if (test->Qualifies(score, average, enoughGames))
                test->Take(m_Spares, m_League, fixture, player, score, average, game);
    }

    // A substitute's average differs by definition: his own, or the one the match records for him.
    void OfferSubstitute(const std::vector<AwardTest*>& tests, const CFixture& fixture, const CPlayer& sub, int score,
                         int recordedAverage, int game) {
        const bool enoughGames = EnoughGames(sub);
        for (AwardTest* test : tests) {
            const int average = test->ReadsRecordedSubstituteAverage() ? recordedAverage : sub.m_Average;
            if (test->Qualifies(score, average, enoughGames))
                test->Take(m_Spares, m_League, fixture, sub, score, average, game);
        }
    }

    // Bit position * 4 + game for each game some definition may accept.
    std::uint32_t GameCandidates(const CFixture& fixture, int side) const {
        std::uint32_t candidates = 0;
        for (int g = 0; g < m_Games; ++g) {
            const auto& scores = fixture.m_Score[g][side];
            const auto& averages = fixture.m_Average[g][side];
            for (int position = 0; position < m_Positions; ++position)
                if (m_GameFloor.MayQualify(scores[position], averages[position]))
                    candidates |= std::uint32_t{1} << (position * CFixture::kMaxGames + g);
        }
        return candidates;
    }

    // Bit `position` for each series some definition may accept; the scratch series as PositionTotal sums it.
    std::uint32_t SeriesCandidates(const CFixture& fixture, int side,
                                   std::array<int, CFixture::kMaxPlayersPerTeam>& totals) const {
        for (int g = 0; g < SlotWalk::FixtureGames(fixture); ++g) {
            const auto& scores = fixture.m_Score[g][side];
            for (int position = 0; position < m_Positions; ++position) totals[position] += scores[position];
        }
        std::uint32_t candidates = 0;
        const auto& averages = fixture.m_Average[0][side];
        for (int position = 0; position < m_Positions; ++position)
            if (m_SeriesFloor.MayQualify(totals[position], averages[position]))
                candidates |= std::uint32_t{1} << position;
        return candidates;
    }

    // An award goes by the score on the sheet, so the side's defaulted games are not asked about: a
    // defaulted game's scores are cleared, or, where the league's robot bowls for a defaulting side, its
    // slots are blind, which NotCounted already leaves out. The bowler's own figures (CountsForBowler) ask.
    void Games(const CFixture& fixture, int side, int position, std::uint32_t candidates) {
        const DWORD flags = fixture.SlotFlags(side, position);
        for (int g = 0; g < m_Games; ++g) {
            if (!(candidates & 1u << g) || (flags & ForGame(NotCounted, g))) continue;
            if (const CPlayer* bowler = fixture.m_pPlayer[side][g][position])
                Offer(m_GameTests, fixture, *bowler, fixture.m_Score[g][side][position],
                      fixture.m_Average[g][side][position], g + 1);
        }
    }

    // Substitutes are few, and their average depends on the definition: each is tested in full.
    void SubstituteGames(const CFixture& fixture, int side, int position) {
        const DWORD flags = fixture.SlotFlags(side, position);
        for (int g = 0; g < m_Games; ++g) {
            if (!(flags & ForGame(Substitute, g))) continue;
            if (const CPlayer* sub = fixture.m_pSubstitute[side][g][position])
                OfferSubstitute(m_GameTests, fixture, *sub, fixture.m_SubstituteScore[g][side][position],
                                fixture.m_SubstituteAverage[g][side][position], g + 1);
        }
    }

    // A series goes by its sheet as a game does (Games): a defaulted game is in it with its cleared scores.
    void Series(const CFixture& fixture, int side, int position, int total) {
        if (fixture.SlotFlags(side, position) & AllGames(NotCounted)) return;
        const CPlayer* bowler = fixture.m_pPlayer[side][0][position];
        const bool sameBowler =
            side == CFixture::kSideA ? fixture.SamePlayerAllGamesA(position) : fixture.SamePlayerAllGamesB(position);
        if (bowler && sameBowler)
            Offer(m_SeriesTests, fixture, *bowler, total, fixture.m_Average[0][side][position], 0);
    }

    void SubstituteSeries(const CFixture& fixture, int side, int position) {
        if (!SameSubstituteAllGames(fixture, side, position)) return;
        if (const CPlayer* sub = fixture.m_pSubstitute[side][0][position]) {
            const int total = side == CFixture::kSideA ? fixture.GetSubstituteSeriesA(position, FALSE)
                                                       : fixture.GetSubstituteSeriesB(position, FALSE);
            OfferSubstitute(m_SeriesTests, fixture, *sub, total, fixture.m_SubstituteAverage[0][side][position], 0);
        }
    }

    League& m_League;
    SpareAwards& m_Spares;
    int m_Positions;
    int m_Games;
    long long m_MinGames;
    std::vector<AwardTest*> m_GameTests;
    std::vector<AwardTest*> m_SeriesTests;
    ScoreFloor m_GameFloor;
    ScoreFloor m_SeriesFloor;
};

bool IsEvaluated(const CAwards& definition) {
    return definition.m_RuleType >= AwardRule::AbsoluteRange && definition.m_RuleType <= AwardRule::Last &&
           definition.m_Extra1 == 0;
}

// Places of one average-buster table; returns how many were handed out.
int RankAverageBusterTable(const ObjectList<CPlayer>& players, int CPlayer::*points, WORD CPlayer::*position) {
    std::vector<Selection::Candidate<CPlayer, int>> ranked;
    for (CPlayer* p : players) {
        p->*position = 0;
        const bool inGroup = (p->m_Status & PlayerStatus::CategoryMask) != 0;
        if (p->m_RobotNumber == 0 && !(p->m_Status & PlayerStatus::Resigned) && inGroup &&
            p->*points > kAverageBusterFloor)
            ranked.push_back({p, p->*points});
    }
    return Selection::HandOut<CPlayer, int>({}, std::move(ranked), kMaxAverageBusterPlaces, std::greater<int>(),
                                            [&](CPlayer* p, int place) { p->*position = static_cast<WORD>(place); });
}

}  // namespace

void MergeAwardResults(League& league, std::vector<std::unique_ptr<CAwardData>> added) {
    for (auto& award : added) award->m_League = &league;
    const NameRanks names(league);
    MergeAwards(league.m_AwardResults, std::move(added), AwardKeys(names, AwardOrder::Below));
}

void MergeAwardResultsWork(League& league, std::vector<std::unique_ptr<CAwardData>> added) {
    for (auto& award : added) award->m_League = &league;
    const NameRanks names(league);
    MergeAwards(league.m_AwardResultsWork, std::move(added), AwardKeys(names, AwardOrder::Above));
}

CAwardData* InsertAwardData(League& league, std::unique_ptr<CAwardData> award) {
    award->m_League = &league;
    int index = 0;
    while (index < league.m_AwardResults.GetCount() && league.m_AwardResults[index]->RanksBelow(*award)) ++index;
    return league.m_AwardResults.InsertAt(index, std::move(award));
}

CAwardData* InsertAwardDataWork(League& league, std::unique_ptr<CAwardData> award) {
    award->m_League = &league;
    int index = 0;
    while (index < league.m_AwardResultsWork.GetCount() && league.m_AwardResultsWork[index]->RanksAbove(*award))
        ++index;
    return league.m_AwardResultsWork.InsertAt(index, std::move(award));
}

void EvaluateAwards(League& league, int lastRound) {
    WaitCursor wait;
    SpareAwards spares;
    spares.TakeEvaluated(league.m_AwardResults);
    spares.TakeEvaluated(league.m_AwardResultsWork);

    std::vector<AwardTest> tests;
    for (const CAwards* definition : league.m_AwardDefinitions)
        if (IsEvaluated(*definition)) tests.emplace_back(league, *definition);
    AwardScan scan(league, tests, spares);
    for (int index = 0; index < league.m_Fixtures.GetCount(); ++index) {
        const CFixture* fixture = league.m_Fixtures[index];
        if (fixture->m_Round > lastRound) continue;
        if (fixture->m_PlayedA) scan.Side(*fixture, CFixture::kSideA);
        if (fixture->m_PlayedB) scan.Side(*fixture, CFixture::kSideB);
    }
    // Joined in the order of the definitions, as if each had walked the whole season in turn.
    std::vector<std::unique_ptr<CAwardData>> found;
    for (AwardTest& test : tests) std::move(test.Found().begin(), test.Found().end(), std::back_inserter(found));

    std::vector<std::unique_ptr<CAwardData>> copies;
    copies.reserve(found.size());
    for (const auto& award : found) copies.push_back(spares.Make(*award));
    const NameRanks names(league);
    MergeAwards(league.m_AwardResults, std::move(found), AwardKeys(names, AwardOrder::Below));
    MergeAwards(league.m_AwardResultsWork, std::move(copies), AwardKeys(names, AwardOrder::Above));
}

void ComputeAverageBusterPoints(League& league) {
    if (league.m_AvgBusterUnits == 0 && league.m_AvgBusterPoints[0] == 0) return;
    for (CPlayer* p : league.m_Players) p->m_AvgBusterPosition = 0;
    // Read once for the season's every score rather than by each bowler for each of his.
    const AverageBusterRule rule(league);
    const int games = SlotWalk::LeagueGames(league);
    for (int index = 0; index < league.m_Fixtures.GetCount(); ++index) {
        const CFixture* fixture = league.m_Fixtures[index];
        const bool currentRound = fixture->m_Round == league.m_CurrentRound;
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            const BOOL counted = side == CFixture::kSideA ? fixture->m_CountedA : fixture->m_CountedB;
            if (!counted || !fixture->HasBowled(side)) continue;
            const int positions = SlotWalk::Positions(*fixture);
            // A game at a time, as the fixture keeps its scores: the points only add up, so their order
            // does not matter. A game scores for a bowler as it counts in his figures.
            for (int g = 0; g < games; ++g) {
                const auto& bowlers = fixture->m_pPlayer[side][g];
                const auto& scores = fixture->m_Score[g][side];
                const auto& averages = fixture->m_Average[g][side];
                for (int position = 0; position < positions; ++position) {
                    CPlayer* bowler = bowlers[position];
                    if (!bowler || bowler->m_RobotNumber != 0 || !CountsForBowler(*fixture, side, position, g))
                        continue;
                    // A bowler of another document would go by that document's rule and round.
                    if (bowler->m_League != &league) {
                        bowler->AddAverageBusterPoints(scores[position], fixture, averages[position]);
                        continue;
                    }
                    const int points = rule.PointsFor(scores[position], averages[position]);
                    bowler->m_AverageBusterPoints += points;
                    if (currentRound) bowler->m_RoundAverageBusterPoints += points;
                }
            }
        }
    }
}

int RankAverageBuster(League& league) {
    RankAverageBusterTable(league.m_Players, &CPlayer::m_AverageBusterPoints, &CPlayer::m_AvgBusterPosition);
    const int round = RankAverageBusterTable(league.m_Players, &CPlayer::m_RoundAverageBusterPoints,
                                             &CPlayer::m_RoundAvgBusterPosition);
    return std::min(round, kReportedAverageBusterPlaces);
}
