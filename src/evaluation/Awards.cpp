#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "evaluation/AwardMerge.h"
#include "evaluation/PlayerFilters.h"
#include "evaluation/Selection.h"
#include "evaluation/SlotWalk.h"
#include "league/CQuorvelDoc.h"
#include "platform/UiHost.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kPercent = 100;
// "Min games for Avg award.": the last of the tail integers.
constexpr std::size_t kMinGamesForAverageAward = 6;
// The average buster ranks at most this many bowlers, and never one at or below the floor.
constexpr int kMaxAverageBusterPlaces = 101;
constexpr int kReportedAverageBusterPlaces = 100;
constexpr int kAverageBusterFloor = -400;

// ---- Keeping the two award lists in order ----

// The orders of RanksBelow and RanksAbove as one ascending integer key per award. The winner's name
// key becomes its rank among the players' name keys: comparing names, each found by a search of the
// player list, for every comparison would make a season's awards cost far too much.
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
    AwardKeys(const CQuorvelDoc& doc, AwardOrder order) : m_Order(order) {
        // FindPlayer answers with the first player of a number; so do the keys. A winner who is no longer
        // a player has the empty name.
        QHash<WORD, QString> names;
        names.reserve(doc.m_Players.GetCount());
        for (const CPlayer* p : doc.m_Players)
            if (!names.contains(p->m_Number))
                names.insert(p->m_Number, p->m_Surname + QLatin1Char('=') + p->m_Forename);
        QStringList sorted = names.values();
        sorted.append(QString());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        const auto rankOf = [&](const QString& name) {
            return static_cast<std::uint32_t>(std::lower_bound(sorted.cbegin(), sorted.cend(), name) - sorted.cbegin());
        };
        for (auto it = names.cbegin(); it != names.cend(); ++it) m_NameRank.insert(it.key(), rankOf(it.value()));
        m_NoName = rankOf(QString());
    }

    AwardKey Of(const CAwardData& award) const {
        const std::uint32_t name = m_NameRank.value(award.m_PlayerNumber, m_NoName);
        if (m_Order == AwardOrder::Below)
            return {std::uint64_t(award.m_AwardId) << 32 | std::uint64_t(award.m_Round) << 16, name};
        // Larger first: the complements ascend as the figures descend.
        const std::uint64_t figures =
            std::uint64_t(award.m_AwardId) << 32 | std::uint64_t(award.m_Score) << 16 | award.m_Round;
        return {~figures, ~name};
    }

private:
    AwardOrder m_Order;
    QHash<WORD, std::uint32_t> m_NameRank;
    std::uint32_t m_NoName = 0;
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
    std::sort(fresh.begin(), fresh.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key < b.key) return true;
        return !(b.key < a.key) && a.index > b.index;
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

struct ScoreSeen {
    const CPlayer* player;
    int score;
    int average;
    int game;  // 1 to 4, 0 for a series
};

int GamesOf(const CPlayer& player) {
    return player.m_GamesH != 0 ? player.m_GamesH : player.m_GamesS;
}

bool Qualifies(const CQuorvelDoc& doc, const CAwards& definition, const ScoreSeen& c) {
    const bool series = c.game == 0;
    const long long s = c.score;
    const long long a = series ? static_cast<long long>(c.average) * SlotWalk::LeagueGames(doc) : c.average;
    const long long low = definition.m_Low;
    const long long high = definition.m_High;
    if (definition.m_RuleType != AwardRule::AbsoluteRange &&
        static_cast<long long>(GamesOf(*c.player)) < static_cast<long long>(doc.m_TailInts[kMinGamesForAverageAward]))
        return false;
    if (definition.m_Extra2 != 0 && c.average > definition.m_Extra2) return false;
    switch (definition.m_RuleType) {
        case AwardRule::AbsoluteRange:
            return low <= s && s <= high;
        case AwardRule::OverAverage:
            return low <= s - a && s - a <= high;
        case AwardRule::PercentOverAverage:
            return (low + kPercent) * a / kPercent < s;
        case AwardRule::OverOffAverageBelow:
            return (series ? s > low : s >= low) && c.average <= definition.m_Extra2;
        default:
            return false;
    }
}

class AwardScan {
public:
    AwardScan(CQuorvelDoc& doc, const CAwards& definition, std::vector<std::unique_ptr<CAwardData>>& found)
        : m_Doc(doc), m_Definition(definition), m_Found(found) {}

    void Side(const CFixture& fixture, int side) {
        const int positions = std::clamp<int>(m_Doc.m_PlayersPerTeam, 0, CFixture::kMaxPlayersPerTeam);
        for (int position = 0; position < positions; ++position) {
            if (m_Definition.m_Series)
                Series(fixture, side, position);
            else
                Games(fixture, side, position);
        }
    }

private:
    // A substitute's average: his own, but for rule 4 the one the match records for him.
    int SubstituteAverage(const CFixture& fixture, int side, int position, int game, const CPlayer& sub) const {
        if (m_Definition.m_RuleType == AwardRule::OverOffAverageBelow)
            return fixture.m_SubstituteAverage[game][side][position];
        return sub.m_Average;
    }

    bool SameSubstituteAllGames(const CFixture& fixture, int side, int position) const {
        for (int g = 0; g < SlotWalk::LeagueGames(m_Doc); ++g) {
            if (!SlotWalk::HasFlag(fixture, side, position, Substitute, g)) return false;
            if (fixture.SubstituteId(g, side, position) != fixture.SubstituteId(0, side, position)) return false;
        }
        return true;
    }

    void Series(const CFixture& fixture, int side, int position) {
        if (SlotWalk::HasFlagInAnyGame(fixture, side, position, Substitute) &&
            SameSubstituteAllGames(fixture, side, position)) {
            if (const CPlayer* sub = fixture.m_pSubstitute[side][0][position]) {
                const int series = side == CFixture::kSideA ? fixture.GetSubstituteSeriesA(position, FALSE)
                                                            : fixture.GetSubstituteSeriesB(position, FALSE);
                Offer(fixture, {sub, series, SubstituteAverage(fixture, side, position, 0, *sub), 0});
            }
        }
        const bool sameBowler =
            side == CFixture::kSideA ? fixture.SamePlayerAllGamesA(position) : fixture.SamePlayerAllGamesB(position);
        if (!SlotWalk::HasFlagInAnyGame(fixture, side, position, NotCounted) && sameBowler) {
            if (const CPlayer* bowler = fixture.m_pPlayer[side][0][position]) {
                const int series = side == CFixture::kSideA ? fixture.GetPositionTotalA(position, FALSE)
                                                            : fixture.GetPositionTotalB(position, FALSE);
                Offer(fixture, {bowler, series, fixture.m_Average[0][side][position], 0});
            }
        }
    }

    void Games(const CFixture& fixture, int side, int position) {
        const int games = SlotWalk::LeagueGames(m_Doc);
        for (int g = 0; g < games; ++g) {
            if (SlotWalk::HasFlag(fixture, side, position, NotCounted, g)) continue;
            if (const CPlayer* bowler = fixture.m_pPlayer[side][g][position])
                Offer(fixture,
                      {bowler, fixture.m_Score[g][side][position], fixture.m_Average[g][side][position], g + 1});
        }
        for (int g = 0; g < games; ++g) {
            if (!SlotWalk::HasFlag(fixture, side, position, Substitute, g)) continue;
            if (const CPlayer* sub = fixture.m_pSubstitute[side][g][position])
                Offer(fixture, {sub, fixture.m_SubstituteScore[g][side][position],
                                SubstituteAverage(fixture, side, position, g, *sub), g + 1});
        }
    }

    void Offer(const CFixture& fixture, const ScoreSeen& c) {
        if (!Qualifies(m_Doc, m_Definition, c)) return;
        auto award = std::make_unique<CAwardData>();
        award->m_Doc = &m_Doc;
        award->m_Round = fixture.m_Round;
        award->m_MatchNumber = fixture.m_MatchNumber;
        award->m_AwardId = m_Definition.m_Id;
        award->m_RuleType = m_Definition.m_RuleType;
        award->m_PlayerNumber = c.player->m_Number;
        award->m_Average = static_cast<WORD>(c.average);
        award->m_Score = static_cast<WORD>(c.score);
        award->m_Game = static_cast<WORD>(c.game);
        m_Found.push_back(std::move(award));
    }

    CQuorvelDoc& m_Doc;
    const CAwards& m_Definition;
    std::vector<std::unique_ptr<CAwardData>>& m_Found;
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

void MergeAwardResults(CQuorvelDoc& doc, std::vector<std::unique_ptr<CAwardData>> added) {
    for (auto& award : added) award->m_Doc = &doc;
    MergeAwards(doc.m_AwardResults, std::move(added), AwardKeys(doc, AwardOrder::Below));
}

void MergeAwardResultsWork(CQuorvelDoc& doc, std::vector<std::unique_ptr<CAwardData>> added) {
    for (auto& award : added) award->m_Doc = &doc;
    MergeAwards(doc.m_AwardResultsWork, std::move(added), AwardKeys(doc, AwardOrder::Above));
}

CAwardData* CQuorvelDoc::InsertAwardData(std::unique_ptr<CAwardData> award) {
    award->m_Doc = this;
    int index = 0;
    while (index < m_AwardResults.GetCount() && m_AwardResults[index]->RanksBelow(*award)) ++index;
    return m_AwardResults.InsertAt(index, std::move(award));
}

CAwardData* CQuorvelDoc::InsertAwardDataWork(std::unique_ptr<CAwardData> award) {
    award->m_Doc = this;
    int index = 0;
    while (index < m_AwardResultsWork.GetCount() && m_AwardResultsWork[index]->RanksAbove(*award)) ++index;
    return m_AwardResultsWork.InsertAt(index, std::move(award));
}

void CQuorvelDoc::EvaluateAwards(int lastRound) {
    WaitCursor wait;
    const auto evaluated = [](const CAwardData* award) { return award->m_RuleType != AwardRule::Manual; };
    m_AwardResults.RemoveIf(evaluated);
    m_AwardResultsWork.RemoveIf(evaluated);

    // Every definition scans each fixture while it is at hand, into a list of its own; the lists are then
    // joined in the order of the definitions, as if each had scanned the whole season in turn.
    std::vector<std::vector<std::unique_ptr<CAwardData>>> foundBy;
    std::vector<AwardScan> scans;
    for (const CAwards* definition : m_AwardDefinitions)
        if (IsEvaluated(*definition)) foundBy.emplace_back();
    scans.reserve(foundBy.size());
    auto list = foundBy.begin();
    for (const CAwards* definition : m_AwardDefinitions)
        if (IsEvaluated(*definition)) scans.emplace_back(*this, *definition, *list++);
    for (const CFixture* fixture : m_Fixtures) {
        if (fixture->m_Round > lastRound) continue;
        for (AwardScan& scan : scans) {
            if (fixture->m_PlayedA) scan.Side(*fixture, CFixture::kSideA);
            if (fixture->m_PlayedB) scan.Side(*fixture, CFixture::kSideB);
        }
    }
    std::vector<std::unique_ptr<CAwardData>> found;
    for (auto& ofDefinition : foundBy) std::move(ofDefinition.begin(), ofDefinition.end(), std::back_inserter(found));

    std::vector<std::unique_ptr<CAwardData>> copies;
    copies.reserve(found.size());
    for (const auto& award : found) {
        copies.push_back(std::make_unique<CAwardData>());
        copies.back()->Copy(*award);
    }
    MergeAwardResults(*this, std::move(found));
    MergeAwardResultsWork(*this, std::move(copies));
}

void CQuorvelDoc::ComputeAverageBusterPoints() {
    if (m_AvgBusterUnits == 0 && m_AvgBusterPoints[0] == 0) return;
    for (CPlayer* p : m_Players) p->m_AvgBusterPosition = 0;
    const int games = SlotWalk::LeagueGames(*this);
    for (const CFixture* fixture : m_Fixtures) {
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            const BOOL counted = side == CFixture::kSideA ? fixture->m_CountedA : fixture->m_CountedB;
            if (!counted || !fixture->HasBowled(side)) continue;
            for (int position = 0; position < SlotWalk::Positions(*fixture); ++position)
                for (int g = 0; g < games; ++g) {
                    CPlayer* bowler = fixture->m_pPlayer[side][g][position];
                    if (!bowler || bowler->m_RobotNumber != 0 || !SlotWalk::IsCountedGame(*fixture, side, position, g))
                        continue;
                    bowler->AddAverageBusterPoints(fixture->m_Score[g][side][position], fixture,
                                                   fixture->m_Average[g][side][position]);
                }
        }
    }
}

int CQuorvelDoc::RankAverageBuster() {
    RankAverageBusterTable(m_Players, &CPlayer::m_AverageBusterPoints, &CPlayer::m_AvgBusterPosition);
    const int round =
        RankAverageBusterTable(m_Players, &CPlayer::m_RoundAverageBusterPoints, &CPlayer::m_RoundAvgBusterPosition);
    return std::min(round, kReportedAverageBusterPlaces);
}
