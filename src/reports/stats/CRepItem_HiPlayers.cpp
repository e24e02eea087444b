/*
 * Fills a table of the league's leading players, one statistic to a column, and writes it as HTML.
 * Preparing the item empties the rows, works out how many games a player needs to qualify, then
 * fills the shown columns one after another. High game and series are looked up by position. The
 * other statistics run a ranking that leaves its positions on the players themselves, so a column
 * must be read out before the next one ranks. Cells keep finished text, with separate forms for
 * drawing and for the export.
 */
#include "reports/stats/CRepItem_HiPlayers.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "evaluation/Rankings.h"
#include "league/AwardIndex.h"
#include "league/CPlayer.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportLabels.h"
#include "reports/ReportPoints.h"
#include "reports/SexFilter.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_HiPlayers::CRepItem_HiPlayers()
    : HighScoreTableItem(RepItemKind::HiPlayers, kVersionFonts, kMaxNumberToList) {}

namespace {

// Only the low two bits of a column's stored sex value count, for its label and its filter alike.
constexpr BYTE kSexBits = 0x03;
constexpr BYTE kLastCategory = 3;
constexpr int kHundredths = 100;

// The category a column filters on: a value past C, which only a damaged file holds, takes everyone.
BYTE ColumnCategory(BYTE category) {
    return category > kLastCategory ? 0 : category;
}

// "%3d.%02d  " of a value with two decimals; drawing rounds the magnitude, the export cuts it. A value
// between -1 and 0 keeps its sign.
QString DecimalText(double value, bool rounded) {
    // 187.456 gives 18746 rounded and prints 187.46; cut, it gives 18745 and prints 187.45.
    const double magnitude = std::fabs(value) * kHundredths + (rounded ? 0.5 : 0.0);
    const long long q = static_cast<long long>(magnitude);
    // The sign is set apart from the number because -0.25 has a whole part of 0, which would lose
    // it. The test on q keeps a value that comes to nothing, such as -0.004, from printing as
    // -0.00.
    const QString whole = (value < 0 && q != 0 ? QStringLiteral("-") : QString()) + QString::number(q / kHundredths);
    return QStringLiteral("%1.%2  ").arg(whole, 3).arg(q % kHundredths, 2, 10, QLatin1Char('0'));
}

// Padded to three places so that figures line up: 87 prints with one blank before it. The two
// blanks at the end part the figure from the name in the export.
QString WholeText(int value) {
    return QString::asprintf("%3d  ", value);
}

// Wins over games in hundredths of a percent, rounded; 0 without games.
QString PercentText(int halfWins, int games) {
    // Half wins times 50000 over games is the percentage in thousandths; adding 5 and dividing by
    // 10 rounds it to hundredths. Two wins in three games are 4 half wins: 200000 / 3 = 66666,
    // then 6667, printed as 66.67.
    const int p = games == 0 ? 0 : (halfWins * 50000 / games + 5) / 10;
    return QString::asprintf("%3d.%02d  ", p / kHundredths, p % kHundredths);
}

// The players holding positions 1 to count after a ranking, each the first in the player list to
// hold it.
std::vector<CPlayer*> RankedPlayers(const ShownLeague& shown, int count) {
    // A position no player holds stays null, and CollectColumn leaves its row blank.
    std::vector<CPlayer*> ranked(static_cast<std::size_t>(count), nullptr);
    for (CPlayer* p : shown.m_Players) {
        const int position = p->m_RankPosition;
        if (position >= 1 && position <= count && !ranked[static_cast<std::size_t>(position - 1)])
            ranked[static_cast<std::size_t>(position - 1)] = p;
    }
    return ranked;
}

}  // namespace

void CRepItem_HiPlayers::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::HighPlayerStatsHddr, FontSlot::HighPlayerStatsDets);
}

QString CRepItem_HiPlayers::ColumnHeading(std::size_t column) const {
    const BYTE stat = m_ColStat[column];
    // Only a league running both competitions has to say which one a "Most" column counts.
    const bool both = m_Shown && m_Shown->m_ScratchLeague && m_Shown->m_HandicapLeague;
    const QString basis = GetScoreBasisLabel(ShownBasis(column));
    // A statistic no editor makes (only a damaged file holds one) heads an empty column.
    const QString word = stat > Game4 ? QString() : GetPlayerStatName(stat);
    // Most improved never names a basis, even with both competitions.
    if (stat == MostImproved || stat == GamesOverAverage || stat == MostWins) {
        if (both)
            return QStringLiteral("%1 %2 %3")
                .arg(QStringLiteral("Most"), word, stat == MostImproved ? QString() : basis);
        return QStringLiteral("%1 %2").arg(QStringLiteral("Most"), word);
    }
    // High game and series name their basis in any handicap league, since CollectPositions follows
    // the column's basis there even when the league has a single competition.
    if (m_Shown && m_Shown->m_HandicapLeague && (stat == Game || stat == Series))
        return QStringLiteral("%1 %2 %3").arg(QStringLiteral("High"), word, basis);
    if (word.isEmpty()) return QStringLiteral("High");
    return QStringLiteral("%1 %2").arg(QStringLiteral("High"), word);
}

QString CRepItem_HiPlayers::FilterLabel(std::size_t column) const {
    const QString sex = GetCategoryFilterLabel(m_ColSex[column] & kSexBits);
    const BYTE category = m_ColCategory[column];
    // A category past the last is left out of the label, in step with ColumnCategory, which
    // filters on none for it.
    if (category >= 1 && category <= kLastCategory) return QStringLiteral("(%1%2)").arg(sex).arg(category);
    return QStringLiteral("(%1)").arg(sex);
}

void CRepItem_HiPlayers::Prepare() {
    // Done before the early return, so that an item without a league or shown columns keeps no
    // rows from an earlier preparation.
    ResetRows(RowsToList());
    if (!m_Shown || CountShownColumns() == 0) return;
    ShownLeague& shown = *m_Shown;
    const int games = shown.m_GamesPerMatch * GetRoundInSplit(shown);
    // The share of the games so far that a player must have bowled, cut to a whole number: 3 games
    // a match in round 7 are 21, and a fraction of 0.5 asks for 10. Set before the columns are
    // collected, as RankColumn hands these on.
    for (std::size_t i = 0; i < kThresholdCount; ++i)
        m_MinGamesToQualify[i] = static_cast<int>(games * shown.m_AwardMinFraction[i]);
    if (!(shown.m_ScratchLeague && shown.m_HandicapLeague)) ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) CollectColumn(i, RowsToList());
}

// What a column lists and of whom: its statistic and basis, the competition its rankings run in, and
// the bowlers its sex and category filters let through.
struct CRepItem_HiPlayers::ColumnQuery {
    BYTE stat = Game;
    BYTE basis = 0;
    Competition competition = Competition::Scratch;
    WORD mask = 0;
    BYTE category = 0;
};

CRepItem_HiPlayers::ColumnQuery CRepItem_HiPlayers::QueryOf(std::size_t column) const {
    const ShownLeague& shown = *m_Shown;
    ColumnQuery query;
    query.stat = m_ColStat[column];
    // Brought to 0 or 1 because RankedTexts also uses it as an index into the players' high games.
    query.basis = ShownBasis(column) ? 1 : 0;
    const bool both = shown.m_ScratchLeague && shown.m_HandicapLeague;
    // With one competition in the league, the rankings run in that one whatever basis the column
    // has.
    query.competition = both ? CompetitionOf(query.basis != 0) : OwnCompetition(shown);
    query.mask = SexFilterMask(m_ColSex[column] & kSexBits);
    query.category = ColumnCategory(m_ColCategory[column]);
    return query;
}

void CRepItem_HiPlayers::CollectColumn(std::size_t column, int rows) {
    const ColumnQuery query = QueryOf(column);
    if (query.stat == Game || query.stat == Series) {
        CollectPositions(column, query, rows);
        return;
    }
    // Leaves the column empty for a value past the last statistic, which RankColumn and
    // RankedTexts would otherwise take for a game number and use as an index.
    if (query.stat > Game4) return;
    const int placed = RankColumn(query, rows);
    // Capped at the rows asked for, so that no position reaches past the rows Prepare made.
    const std::vector<CPlayer*> ranked = RankedPlayers(*m_Shown, std::min(placed, rows));
    for (std::size_t j = 0; j < ranked.size(); ++j) {
        CPlayer* p = ranked[j];
        if (!p) continue;
        const auto [drawn, html] = RankedTexts(query, *p);
        FillCell(column, static_cast<int>(j), *p, drawn, html, 0);
    }
}

void CRepItem_HiPlayers::FillCell(std::size_t column, int row, const CPlayer& player, const QString& drawn,
                                  const QString& html, BYTE venueId) {
    Cell& cell = RowAt(row)[column];
    cell.number = player.m_Number;
    cell.figure = drawn;
    cell.drawn = player.m_FullName;
    cell.html = html + player.m_FullName;
    // Venue 0 stands for none; the ranked statistics pass it, so only high game and series can
    // show a venue.
    if (venueId == 0 || !m_Shown->m_ShowVenueInReports) return;
    if (const CVenue* venue = m_Shown->FindVenue(venueId)) cell.venue = venue->m_Texts[0];
}

// High game and series are the positions every evaluation works out under the league's prize rules, not
// ranked again here; each is shown with the venue where it was bowled.
void CRepItem_HiPlayers::CollectPositions(std::size_t column, const ColumnQuery& query, int rows) {
    const ShownLeague& shown = *m_Shown;
    // Taken from the column's basis, not from the query's competition, so the figure, the position
    // and the venue list below all agree.
    const Competition basis = CompetitionOf(query.basis != 0);
    const bool game = query.stat == Game;
    using namespace AwardList;
    const int list = game ? (query.basis ? GameHcap : GameScratch) : (query.basis ? SeriesHcap : SeriesScratch);
    for (int r = 1; r <= rows; ++r) {
        CPlayer* player = game ? FindPlayerAtGamePosition(shown, basis, r, query.mask, query.category)
                               : FindPlayerAtSeriesPosition(shown, basis, r, query.mask, query.category);
        // An unheld position leaves its row blank and the search goes on, so later positions keep
        // their own rows.
        if (!player) continue;
        const QString text = WholeText(game ? player->GetHighGame(basis) : player->GetHighSeries(basis));
        FillCell(column, r - 1, *player, text, text, player->m_HighVenue[static_cast<std::size_t>(list)]);
    }
}

int CRepItem_HiPlayers::RankColumn(const ColumnQuery& query, int rows) {
    ShownLeague& shown = *m_Shown;
    const Competition competition = query.competition;
    switch (query.stat) {
        case Average: {
            // "Use full average for Hi average": the ranking looks past the rolling windows.
            const bool fullAverage = shown.m_RollingAverage && shown.m_FullAverageForHiAverage;
            std::vector<BOOL> rolling;
            if (fullAverage)
                for (CPlayer* p : shown.m_Players) {
                    // The flags are saved and put back by place in the player list, so the list
                    // must keep its order and length while the ranking runs.
                    rolling.push_back(p->m_RollingAverage);
                    p->m_RollingAverage = FALSE;
                }
            const int placed = RankPlayersByAverage(shown, competition, ShownCompetition(shown), rows, query.mask,
                                                    m_MinGamesToQualify[0], query.category);
            if (fullAverage) {
                std::size_t k = 0;
                for (CPlayer* p : shown.m_Players) p->m_RollingAverage = rolling[k++];
            }
            return placed;
        }
        case MostImproved:
            return RankPlayersByMostImproved(shown, competition, rows, query.mask, m_MinGamesToQualify[3],
                                             query.category);
        case GamesOverAverage:
            return RankPlayersByGamesOverAverage(shown, competition, rows, query.mask, m_MinGamesToQualify[4],
                                                 query.category);
        case MostWins:
            ShowCompetition(shown, IsHandicap(competition));
            return RankPlayersByWins(shown, competition, rows, query.mask, m_MinGamesToQualify[0], query.category,
                                     FALSE);
        case PctWins:
            ShowCompetition(shown, IsHandicap(competition));
            return RankPlayersByWins(shown, CompetitionOf(query.basis), rows, query.mask, m_MinGamesToQualify[0],
                                     query.category, TRUE);
        default:
            // Reached for Game1 to Game4 only, as CollectColumn sorts out the rest; the
            // subtraction makes the game number count from 0.
            return RankPlayersByHighGameNumber(shown, query.stat - Game1, CompetitionOf(query.basis),
                                               ShownCompetition(shown), rows, query.mask, m_MinGamesToQualify[0],
                                               query.category);
    }
}

// Each case has to read the basis that RankColumn ranked on: the query's competition for most wins
// and games over average, the column's basis for the winning percentage and the single games.
// Otherwise the figures would not follow the order of the rows.
std::pair<QString, QString> CRepItem_HiPlayers::RankedTexts(const ColumnQuery& query, CPlayer& p) {
    const bool handicap = IsHandicap(query.competition);
    switch (query.stat) {
        case Average:
            return {DecimalText(p.m_StartAverage, true), DecimalText(p.m_StartAverage, false)};
        case MostImproved: {
            const double change = p.GetAverageChange();
            return {DecimalText(change, true), DecimalText(change, false)};
        }
        case GamesOverAverage: {
            const QString text = WholeText(handicap ? p.m_GamesOverAverageH : p.m_GamesOverAverageS);
            return {text, text};
        }
        case MostWins: {
            // Wins are counted in whole games and halves whatever points the league scores.
            const QString text = FormatHalfPoints(handicap ? p.m_WinsH : p.m_WinsS);
            // FillCell joins figure and name directly in the export, and this figure does not go
            // through the helpers that add blanks of their own.
            return {text, text + QLatin1Char(' ')};
        }
        case PctWins: {
            const QString text = query.basis ? PercentText(p.m_WinsH, p.m_GamesH) : PercentText(p.m_WinsS, p.m_GamesS);
            return {text, text};
        }
        default: {
            const QString text = WholeText(
                p.m_HighByGame[static_cast<std::size_t>(query.stat - Game1)][static_cast<std::size_t>(query.basis)]);
            return {text, text};
        }
    }
}

void CRepItem_HiPlayers::WriteHTML(HtmlWriter& html) {
    const int shown = CountShownColumns();
    // Without shown columns nothing is written, not even an empty table.
    if (shown == 0) return;
    WriteTableHtml(html,
                   QStringLiteral("<CENTER><TABLE COLS=%1 WIDTH=\"%2%\">\n").arg(shown).arg(HtmlWidthPercent(shown)),
                   QStringLiteral("</TABLE></CENTER>\n\n"));
}
