/*
 * Stores and loads a team, works out its standings key and orders its roster. Serialize runs one
 * field list in both directions, packing the switches into m_Options before a store and unpacking
 * them after a load. GetRankingKey reads the standings figures already held in the team, while the
 * roster methods turn the player numbers in m_Members into players through m_League. Without a
 * league the ranking key is 0 and sorting does nothing.
 */
#include "league/CTeam.h"

#include <QStringView>
#include <algorithm>
#include <vector>

#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/HitRects.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/RecordVersion.h"
#include "league/TeamOptions.h"

namespace {

// File versions at which the stored layout or the unit of a field changed; Serialize compares the
// archive's version with them, so changing one misreads existing files.
constexpr int kVersionStartPoints = 2;
constexpr int kVersionArrears = 9;
constexpr int kVersionStartPointsInHalves = 69;

// Standings rule codes that GetRankingKey answers.
constexpr BYTE kRulePointsScored = 1;
constexpr BYTE kRulePercentageWins = 2;
constexpr BYTE kRuleScratchPinfall = 3;
constexpr BYTE kRuleTeamAverage = 4;
constexpr BYTE kRuleGamesPlayed = 5;
constexpr BYTE kRuleHandicapPinfall = 6;

// Keys are whole numbers, so ratios are scaled to keep decimals: 10000 gives hundredths of a
// percent, 1000 gives thousandths of a pin.
constexpr std::int64_t kPercentageScale = 10000;
constexpr std::int64_t kAverageScale = 1000;
constexpr std::int64_t kDivisionWeight = 1000000;

// The league's member orders (m_TeamOrder) that SortMembers applies.
constexpr BYTE kOrderByEnteringAverage = 1;
constexpr BYTE kOrderByAverage = 2;
constexpr BYTE kOrderBySurname = 4;
constexpr BYTE kOrderByForename = 5;

// The product is formed as an int, so it cannot wrap before the cap: 40000 doubles to 80000 and is
// held at 65535.
WORD DoubledSaturated(WORD value) {
    return static_cast<WORD>(std::min<int>(value * 2, 0xFFFF));
}

// Multiplies before dividing to keep the decimals, then truncates: 7 won of 12 at scale 10000
// gives 5833. A zero denominator, as for a team that has not played, gives 0.
std::int64_t Ratio(std::int64_t numerator, std::int64_t scale, std::int64_t denominator) {
    return denominator == 0 ? 0 : numerator * scale / denominator;
}

// Names order by their UTF-16 code units, case-sensitive, whatever the locale.
bool NameLess(const QString& a, const QString& b) {
    const QStringView va(a);
    const QStringView vb(b);
    return std::lexicographical_compare(va.utf16(), va.utf16() + va.size(), vb.utf16(), vb.utf16() + vb.size());
}

}  // namespace

// Rebuilds the word from zero, so the switches are the authority and a bit that none of these six
// lines sets is not stored.
void CTeam::PackOptions() {
    m_Options = 0;
    if (m_Folded) m_Options |= TeamOptions::Folded;
    if (m_OmitFromHiStats) m_Options |= TeamOptions::OmitFromHiStats;
    if (m_DeductPointsFromOpponents) m_Options |= TeamOptions::DeductPointsFromOpponents;
    if (m_OptionFlag3) m_Options |= TeamOptions::OptionFlag3;
    if (m_Bye) m_Options |= TeamOptions::Bye;
    if (m_OmitFromStandings) m_Options |= TeamOptions::OmitFromStandings;
}

void CTeam::UnpackOptions() {
    m_Folded = (m_Options & TeamOptions::Folded) ? TRUE : FALSE;
    m_OmitFromHiStats = (m_Options & TeamOptions::OmitFromHiStats) ? TRUE : FALSE;
    m_DeductPointsFromOpponents = (m_Options & TeamOptions::DeductPointsFromOpponents) ? TRUE : FALSE;
    m_OptionFlag3 = (m_Options & TeamOptions::OptionFlag3) ? TRUE : FALSE;
    m_Bye = (m_Options & TeamOptions::Bye) ? TRUE : FALSE;
    m_OmitFromStandings = (m_Options & TeamOptions::OmitFromStandings) ? TRUE : FALSE;
}

void CTeam::Serialize(Archive& ar) {
    if (ar.IsStoring()) PackOptions();

    // The order of these calls is the file layout; inserting or swapping a field breaks reading of
    // existing files unless it is tied to a version.
    ar.Io(m_Captain).Io(m_Name).Io(m_Number).Io(m_ReservedByte).Io(m_Division).Io(m_ReservedWord1);
    ar.Io(m_PinsS).Io(m_PinsH);
    for (WORD& high : m_TeamHighs) ar.Io(high);
    ar.Io(m_ReservedWord2).Io(m_Options).Io(m_OrderA).Io(m_OrderB);
    if (FieldPresent(ar, kVersionStartPoints))
        ar.Io(m_StartPointsLost).Io(m_ReservedWord3).Io(m_ScoreToRound).Io(m_StartRound).Io(m_StartPointsWon);
    else
        m_StartRound = 0;
    if (FieldPresent(ar, kVersionArrears))
        ar.Io(m_Arrears);
    else
        m_Arrears = 0;
    ar.SerializeWordArray(m_Members);

    // Everything below converts what was just read; running it on a store would alter the live
    // team.
    if (ar.IsStoring()) return;
    const int version = ar.GetVersion();
    // Older files hold whole points and the fields are in half points, so 3 read from such a file
    // becomes 6.
    if (version < kVersionStartPointsInHalves) {
        m_StartPointsWon = DoubledSaturated(m_StartPointsWon);
        m_StartPointsLost = DoubledSaturated(m_StartPointsLost);
    }
    UnpackOptions();
}

// Works in 64 bits and narrows only at the end, so scaling a large pinfall does not overflow
// midway.
int CTeam::GetRankingKey(BYTE mode, Competition competition) const {
    if (!m_League) return 0;
    const bool hcp = IsHandicap(competition);
    const std::int64_t won = hcp ? m_WonH : m_WonS;
    const std::int64_t lost = hcp ? m_LostH : m_LostS;

    std::int64_t key = 0;
    switch (mode) {
        case kRankByPoints:
            key = m_Points;
            break;
        case kRulePointsScored:
            key = won;
            break;
        case kRulePercentageWins:
            key = Ratio(won, kPercentageScale, won + lost);
            break;
        case kRuleScratchPinfall:
            key = hcp ? m_HandicapPinsH : static_cast<std::int32_t>(m_PinsS);
            break;
        // Pins per player per game in thousandths: 7200 pins over 10 games with 4 players per team
        // is 7200 * 1000 / 40 = 180000, meaning 180.000.
        case kRuleTeamAverage: {
            const std::int64_t pins = static_cast<std::int32_t>(hcp ? m_PinsH : m_PinsS);
            const std::int64_t games = hcp ? m_GamesH : m_GamesS;
            // A league of no players per team (a damaged file) has no team average rather than a crash.
            key = pins == 0 || games == 0 ? 0 : Ratio(pins, kAverageScale, games * m_League->m_PlayersPerTeam);
            break;
        }
        case kRuleGamesPlayed:
            key = hcp ? m_GamesH : m_GamesS;
            break;
        case kRuleHandicapPinfall:
            key = static_cast<std::int32_t>(m_PinsH);
            break;
        // Pools both competitions, so the competition argument has no effect here. With 12 and 8
        // won and 6 and 14 lost, the key is 20 * 10000 / 40 = 5000. Pyramid points won go into
        // both sums, pyramid points lost only into the denominator.
        case kRankByCombinedPercentageWins: {
            std::int64_t numerator = std::int64_t(m_WonH) + m_WonS;
            std::int64_t denominator = numerator + m_LostS + m_LostH;
            if (m_League->m_PyramidScoring) {
                numerator += std::int64_t(m_PyramidWonH) + m_PyramidWonS;
                denominator += std::int64_t(m_PyramidWonH) + m_PyramidWonS + m_PyramidLostH + m_PyramidLostS;
            }
            key = Ratio(numerator, kPercentageScale, denominator);
            break;
        }
        // An unknown mode leaves the key at 0, so such teams differ by division alone.
        default:
            break;
    }
    // Lower division numbers rank first: with a base of 5, division 1 gains 4000000 and division 2
    // gains 3000000. Divisions stay apart only while the figures within them differ by less than
    // 1000000.
    if (m_League->m_Divisions) key += (std::int64_t(m_League->m_DivisionBase) - m_Division) * kDivisionWeight;
    // The keys are 32-bit; a figure too large for them wraps as it always has.
    return static_cast<std::int32_t>(key);
}

void CTeam::SortMembers(Competition competition) {
    if (m_Members.size() < 2 || !m_League) return;
    const BYTE order = m_League->m_TeamOrder;
    // Any other order code leaves the roster as it was entered.
    if (order != kOrderByEnteringAverage && order != kOrderByAverage && order != kOrderBySurname &&
        order != kOrderByForename)
        return;

    // Each member's key once: averages are worked out by CalcAverage, which also refreshes figures
    // of the player, so it runs once per member rather than once per comparison.
    struct Member {
        WORD number;
        CPlayer* player;
        double average;
    };
    std::vector<Member> members;
    members.reserve(static_cast<std::size_t>(m_Members.size()));
    for (WORD number : m_Members) {
        CPlayer* player = m_League->FindPlayer(number);
        // Stays 0 for the name orders and for a number without a player; the comparison reads it
        // only when both players exist.
        double average = 0.0;
        if (player && order == kOrderByEnteringAverage) average = player->m_EnteringAverage;
        if (player && order == kOrderByAverage)
            average = player->CalcAverage(competition, m_League->m_GamesWithEnteringAverage);
        members.push_back({number, player, average});
    }

    // Whether the second of two neighbours goes first. A number that is no player of the league stays put.
    auto comesFirst = [order](const Member& second, const Member& first) {
        // Only neighbours are swapped, so an unknown number also acts as a wall: averages 150,
        // unknown, 180 stay in that order, and the members on each side are sorted separately.
        if (!second.player || !first.player) return false;
        switch (order) {
            case kOrderBySurname:
                return NameLess(second.player->m_Surname, first.player->m_Surname);
            case kOrderByForename:
                return NameLess(second.player->m_Forename, first.player->m_Forename);
            default:
                // Higher averages go first. The comparison must stay strict, since swapping equal
                // members would lose their order and keep every pass reporting a swap.
                return second.average > first.average;
        }
    };
    // A bubble sort keeps equal keys in their order and tolerates members that are no players.
    for (std::size_t pass = 1; pass < members.size(); ++pass) {
        bool swapped = false;
        // Each pass settles one more place at the end, so the range shrinks: four members take
        // three comparisons, then two, then one.
        for (std::size_t i = 0; i + pass < members.size(); ++i) {
            if (comesFirst(members[i + 1], members[i])) {
                std::swap(members[i], members[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    // Writes the same numbers back in their new order, so duplicates and unknown numbers survive
    // the sort.
    for (std::size_t i = 0; i < members.size(); ++i) m_Members[static_cast<qsizetype>(i)] = members[i].number;
}

// The result can hold null pointers, which callers must check. Without a league every number
// yields null, so the list is as long as the roster.
std::vector<CPlayer*> CTeam::HumanMembers() const {
    std::vector<CPlayer*> humans;
    humans.reserve(static_cast<std::size_t>(m_Members.size()));
    for (WORD number : m_Members) {
        CPlayer* player = m_League ? m_League->FindPlayer(number) : nullptr;
        if (!player || player->m_RobotNumber == 0) humans.push_back(player);
    }
    return humans;
}

// Counts the list itself, so the count and the walk cannot disagree about unknown numbers.
int CTeam::CountHumanMembers() const {
    return static_cast<int>(HumanMembers().size());
}

// An empty roster passes with or without a league; without one, any number at all fails because it
// cannot be looked up.
BOOL CTeam::AllMembersExist() const {
    if (!m_League) return m_Members.isEmpty() ? TRUE : FALSE;
    return std::all_of(m_Members.cbegin(), m_Members.cend(),
                       [this](WORD number) { return m_League->FindPlayer(number) != nullptr; })
               ? TRUE
               : FALSE;
}

// Serialize does not touch m_Rects, so a newly loaded team has no rectangles to hit until
// something fills them.
BOOL CTeam::HitTest(const QTransform& logicalToDevice, const QPoint& point) const {
    return HitTestRects(m_Rects, logicalToDevice, point);
}
