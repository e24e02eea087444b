/*
 * Tallies a league's games over a range of rounds and turns the tallies into the text of the
 * analysis rows. The constructor does all the work: it walks the fixtures, AddSide sorts each
 * position's games into the totals and offers bowled games and full series to the enabled rows,
 * and RowTakes decides whether Count records them. FormatRow runs last, because percentages divide
 * by totals that are complete only after the walk. GetRowCaption depends on the item's settings
 * alone. The item and the league are held by reference and pointer, so both must outlive the
 * object.
 */
#include "reports/stats/CLeagueStats.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/FixtureSlotFlags.h"
#include "league/PlayerStatus.h"
#include "platform/FixedDecimals.h"
#include "shown/ShownLeague.h"

namespace {

// The measure values also index kMeasureWords, so the table has to keep this order.
constexpr BYTE kMeasurePercent = 0;
constexpr BYTE kMeasureTotal = 1;
constexpr BYTE kMeasureAverage = 2;
// These index kGameWords as well; values 2 to 5 there are the single games.
constexpr BYTE kGameEvery = 0;
constexpr BYTE kGameSeries = 1;
// Rows of game 1 to 4 hold the game's number plus one.
constexpr BYTE kGameOffset = 1;
constexpr BYTE kBasisHandicap = 1;
constexpr int kTenths = 10;
constexpr double kPercent = 100.0;

// The caption words by the row's settings; a value past a table has no word.
constexpr std::array<const char16_t*, 3> kMeasureWords = {u"Percentage ", u"Total ", u"Average "};
constexpr std::array<const char16_t*, 4> kSexWords = {u"Male ", u"Female ", u"Junior ", u""};
constexpr std::array<const char16_t*, 4> kCategoryWords = {u"", u"Category-A ", u"Category-B ", u"Category-C "};
constexpr std::array<const char16_t*, 2> kBasisWords = {u"Scratch ", u"Hcap "};
constexpr std::array<const char16_t*, 6> kGameWords = {u"Games",    u"Series",   u"1st Game",
                                                       u"2nd Game", u"3rd Game", u"4th Game"};
// The PlayerStatus bit each sex filter asks for; any other filter takes everyone.
constexpr std::array<WORD, 3> kSexBits = {PlayerStatus::Male, PlayerStatus::Female, PlayerStatus::Junior};

template <std::size_t N>
QString Word(const std::array<const char16_t*, N>& words, BYTE index) {
    return index < N ? QString::fromUtf16(words[index]) : QString();
}

}  // namespace

CLeagueStats::CLeagueStats(const ShownLeague* league, const CRepItem_Analysis1& item)
    : m_FromRound(item.CoveredRounds().first), m_ToRound(item.CoveredRounds().last), m_Shown(league), m_Item(item) {
    // Without a league the tallies stay zero, and the rows are still formatted from them.
    if (m_Shown) {
        // The fixtures stand in round order: the first one past the range ends the walk.
        for (const CFixture* fixture : m_Shown->m_Fixtures) {
            if (fixture->m_Round < m_FromRound) continue;
            if (fixture->m_Round > m_ToRound) break;
            // The sides are taken separately, so a fixture with one side played adds just that
            // side.
            if (fixture->m_PlayedA) AddSide(*fixture, CFixture::kSideA);
            if (fixture->m_PlayedB) AddSide(*fixture, CFixture::kSideB);
        }
    }
    for (int row = 0; row < kRows; ++row) FormatRow(row);
}

void CLeagueStats::AddSide(const CFixture& fixture, int side) {
    using namespace FixtureSlotFlags;
    // Both limits are capped at the fixture's maxima because p and g index its arrays.
    const int positions = std::min<int>(m_Shown->m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    const int games = std::min<int>(m_Shown->m_GamesPerMatch, CFixture::kMaxGames);
    const BYTE defaulted = fixture.Defaulted(side);
    for (int p = 0; p < positions; ++p) {
        const DWORD flags = fixture.SlotFlags(side, p);
        for (int g = 0; g < games; ++g) {
            // The order of these tests matters: each position's game lands in exactly one counter,
            // and a default wins over a blind or non-qualifying flag. A default covers the side's
            // whole game, so with five positions it adds five.
            if (defaulted & DefaultedGames::ForGame(g)) {
                ++m_DefaultedGames;
            } else if (flags & ForGame(Blind, g)) {
                ++m_BlindGames;
            } else if (flags & ForGame(NonQualifying, g)) {
                ++m_CompositeGames;
            } else {
                const int score = fixture.m_Score[g][side][p];
                const int handicap = fixture.m_Handicap[g][side][p];
                ++m_GamesBowled;
                m_ScratchPins += score;
                // Handicap pins include the scratch score: 180 with a handicap of 20 adds 200.
                if (m_Shown->m_HandicapLeague) m_HandicapPins += score + handicap;
                const CPlayer* bowler = fixture.m_pPlayer[side][g][p];
                for (int r = 0; r < kRows; ++r) {
                    const auto i = static_cast<std::size_t>(r);
                    const BYTE game = m_Item.m_RowGame[i];
                    // For the first game g is 0 and matches setting 2, for the second 1 and 3. A
                    // series row holds 1, which no g reaches, so it takes no single games.
                    if (!m_Item.m_RowEnabled[i] || (game != kGameEvery && game != g + 1 + kGameOffset)) continue;
                    AddGame(bowler, m_Item.m_RowBasis[i] == kBasisHandicap ? score + handicap : score, r);
                }
            }
        }
        // A defaulted game does not stop a series; a blind or non-qualifying one does.
        if (flags & (AllGames(NonQualifying) | AllGames(Blind))) continue;
        ++m_SeriesCount;
        for (int r = 0; r < kRows; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (!m_Item.m_RowEnabled[i] || m_Item.m_RowGame[i] != kGameSeries) continue;
            const BOOL withHcp = m_Item.m_RowBasis[i] == kBasisHandicap ? TRUE : FALSE;
            // The series is credited to whoever bowled the position's first game.
            AddSeries(fixture.m_pPlayer[side][0][p],
                      side == CFixture::kSideA ? fixture.GetPositionTotalA(p, withHcp)
                                               : fixture.GetPositionTotalB(p, withHcp),
                      r);
        }
    }
}

// Tests everything but whether the row is enabled, which AddSide checks before it offers a value.
// A null bowler is refused here, though the game has already entered the totals.
bool CLeagueStats::RowTakes(const CPlayer* player, int value, int row) const {
    if (row < 0 || row >= kRows || !player) return false;
    const auto i = static_cast<std::size_t>(row);
    const BYTE category = m_Item.m_RowCategory[i];
    // Category 0 takes every bowler.
    if (category != 0 && category != player->m_AverageCategory) return false;
    const BYTE sex = m_Item.m_RowSex[i];
    if (sex < kSexBits.size() && !(player->m_Status & kSexBits[sex])) return false;
    switch (m_Item.m_RowMeasure[i]) {
        case kMeasurePercent:
        case kMeasureTotal: {
            // The band is stored in words, and the value is compared as one.
            const auto word = static_cast<WORD>(value);
            // Both ends belong to the band: 200 - 300 takes 200 and 300 but not 199. A negative
            // value wraps to a high word, -5 to 65531.
            return word >= m_Item.m_RowLow[i] && word <= m_Item.m_RowHigh[i];
        }
        case kMeasureAverage:
            // An average row ignores its band, which is why its caption shows none.
            return true;
        default:
            return false;
    }
}

// Does no bounds check of its own; RowTakes has already refused a row out of range.
void CLeagueStats::Count(int value, int row) {
    const auto i = static_cast<std::size_t>(row);
    ++m_RowCount[i];
    m_RowSum[i] += value;
}

void CLeagueStats::AddGame(const CPlayer* player, int value, int row) {
    if (RowTakes(player, value, row)) Count(value, row);
}

void CLeagueStats::AddSeries(const CPlayer* player, int value, int row) {
    // A vacancy robot bowls games but has no series of its own.
    if (player && player->m_RobotNumber != 0) return;
    if (RowTakes(player, value, row)) Count(value, row);
}

void CLeagueStats::FormatRow(int row) {
    if (row < 0 || row >= kRows) return;
    const auto i = static_cast<std::size_t>(row);
    QString& text = m_RowText[i];
    text.clear();
    if (!m_Item.m_RowEnabled[i]) return;
    const int count = m_RowCount[i];
    switch (m_Item.m_RowMeasure[i]) {
        case kMeasurePercent: {
            const int of = m_Item.m_RowGame[i] == kGameEvery ? m_GamesBowled : m_SeriesCount;
            // Nothing to take a share of reads as no share, not as a division by nothing.
            text = FixedDecimals(of == 0 ? 0.0 : count * kPercent / of, 5, 2);
            break;
        }
        // A total row shows how many values passed its tests, not the sum of their pins.
        case kMeasureTotal:
            text = QString::number(count);
            break;
        case kMeasureAverage: {
            // Whole tenths are computed in integers, so the average is cut, not rounded: 500 pins
            // in 3 games give 5000 / 3 = 1666, shown as 166.6.
            const int tenths = count == 0 ? 0 : m_RowSum[i] * kTenths / count;
            text = QStringLiteral("%1.%2").arg(tenths / kTenths).arg(tenths % kTenths);
            break;
        }
        default:
            // RowTakes refuses every value for an unknown measure, so there is no figure to show.
            text = QStringLiteral("???");
            break;
    }
}

QString CLeagueStats::GetRowCaption(int row) const {
    if (row < 0 || row >= kRows) return QString();
    const auto i = static_cast<std::size_t>(row);
    const BYTE measure = m_Item.m_RowMeasure[i];
    // Each word carries its own trailing blank, so an empty one leaves no gap. Measure 1, sex 1,
    // category 2, basis 1, game 1 and a band of 500 to 600 give "Total Female Category-B Hcap
    // Series 500 - 600."
    QString caption = Word(kMeasureWords, measure) + Word(kSexWords, m_Item.m_RowSex[i]) +
                      Word(kCategoryWords, m_Item.m_RowCategory[i]) + Word(kBasisWords, m_Item.m_RowBasis[i]) +
                      Word(kGameWords, m_Item.m_RowGame[i]);
    if (measure == kMeasurePercent || measure == kMeasureTotal)
        caption += QStringLiteral(" %1 - %2").arg(m_Item.m_RowLow[i]).arg(m_Item.m_RowHigh[i]);
    return caption + QLatin1Char('.');
}
