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
#include "reports/ReportLabels.h"
#include "reports/ReportPoints.h"
#include "reports/SexFilter.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

namespace {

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
    const double magnitude = std::fabs(value) * kHundredths + (rounded ? 0.5 : 0.0);
    const long long q = static_cast<long long>(magnitude);
    const QString whole = (value < 0 && q != 0 ? QStringLiteral("-") : QString()) + QString::number(q / kHundredths);
    return QStringLiteral("%1.%2  ").arg(whole, 3).arg(q % kHundredths, 2, 10, QLatin1Char('0'));
}

QString WholeText(int value) {
    return QString::asprintf("%3d  ", value);
}

// Wins over games in hundredths of a percent, rounded; 0 without games.
QString PercentText(int halfWins, int games) {
    const int p = games == 0 ? 0 : (halfWins * 50000 / games + 5) / 10;
    return QString::asprintf("%3d.%02d  ", p / kHundredths, p % kHundredths);
}

// The players holding positions 1 to count after a ranking, each the first in the player list to
// hold it.
std::vector<CPlayer*> RankedPlayers(const ShownLeague& shown, int count) {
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
    const bool both = m_Shown && m_Shown->m_ScratchLeague && m_Shown->m_HandicapLeague;
    const QString basis = GetScoreBasisLabel(ShownBasis(column));
    // A statistic no editor makes (only a damaged file holds one) heads an empty column.
    const QString word = stat > Game4 ? QString() : GetPlayerStatName(stat);
    if (stat == MostImproved || stat == GamesOverAverage || stat == MostWins) {
        if (both)
            return QStringLiteral("%1 %2 %3")
                .arg(QStringLiteral("Most"), word, stat == MostImproved ? QString() : basis);
        return QStringLiteral("%1 %2").arg(QStringLiteral("Most"), word);
    }
    if (m_Shown && m_Shown->m_HandicapLeague && (stat == Game || stat == Series))
        return QStringLiteral("%1 %2 %3").arg(QStringLiteral("High"), word, basis);
    if (word.isEmpty()) return QStringLiteral("High");
    return QStringLiteral("%1 %2").arg(QStringLiteral("High"), word);
}

QString CRepItem_HiPlayers::FilterLabel(std::size_t column) const {
    const QString sex = GetCategoryFilterLabel(m_ColSex[column] & kSexBits);
    const BYTE category = m_ColCategory[column];
    if (category >= 1 && category <= kLastCategory) return QStringLiteral("(%1%2)").arg(sex).arg(category);
    return QStringLiteral("(%1)").arg(sex);
}

void CRepItem_HiPlayers::Prepare() {
    ResetRows(RowsToList());
    if (!m_Shown || CountShownColumns() == 0) return;
    ShownLeague& shown = *m_Shown;
    const int games = shown.m_GamesPerMatch * GetRoundInSplit(shown);
    for (std::size_t i = 0; i < kThresholdCount; ++i)
        m_MinGamesToQualify[i] = static_cast<int>(games * shown.m_AwardMinFraction[i]);
    if (!(shown.m_ScratchLeague && shown.m_HandicapLeague)) ShowCompetition(shown, shown.m_HandicapLeague != FALSE);
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (IsShown(i)) CollectColumn(i, RowsToList());
}

void CRepItem_HiPlayers::CollectColumn(std::size_t column, int rows) {
    ShownLeague& shown = *m_Shown;
    const BYTE stat = m_ColStat[column];
    const BYTE basis = ShownBasis(column) ? 1 : 0;
    const bool both = shown.m_ScratchLeague && shown.m_HandicapLeague;
    const Competition competition = both ? CompetitionOf(basis != 0) : OwnCompetition(shown);
    const WORD mask = SexFilterMask(m_ColSex[column] & kSexBits);
    const BYTE category = ColumnCategory(m_ColCategory[column]);

    auto fill = [&](int row, CPlayer* player, const QString& drawn, const QString& html, BYTE venueId) {
        Cell& cell = RowAt(row)[column];
        cell.number = player->m_Number;
        cell.figure = drawn;
        cell.drawn = player->m_FullName;
        cell.html = html + player->m_FullName;
        if (venueId == 0 || !shown.m_ShowVenueInReports) return;
        if (const CVenue* venue = shown.FindVenue(venueId)) cell.venue = venue->m_Texts[0];
    };

    if (stat == Game || stat == Series) {
        using namespace AwardList;
        const int list = stat == Game ? (basis ? GameHcap : GameScratch) : (basis ? SeriesHcap : SeriesScratch);
        for (int r = 1; r <= rows; ++r) {
            CPlayer* player = nullptr;
            WORD value = 0;
            switch (list) {
                case GameScratch:
                    player = FindPlayerAtGamePosition(shown, Competition::Scratch, r, mask, category);
                    if (player) value = player->GetHighGame(Competition::Scratch);
                    break;
                case GameHcap:
                    player = FindPlayerAtGamePosition(shown, Competition::Handicap, r, mask, category);
                    if (player) value = player->GetHighGame(Competition::Handicap);
                    break;
                case SeriesScratch:
                    player = FindPlayerAtSeriesPosition(shown, Competition::Scratch, r, mask, category);
                    if (player) value = player->GetHighSeries(Competition::Scratch);
                    break;
                default:
                    player = FindPlayerAtSeriesPosition(shown, Competition::Handicap, r, mask, category);
                    if (player) value = player->GetHighSeries(Competition::Handicap);
                    break;
            }
            if (!player) continue;
            const QString text = WholeText(value);
            fill(r - 1, player, text, text, player->m_HighVenue[static_cast<std::size_t>(list)]);
        }
        return;
    }

    int placed = 0;
    switch (stat) {
        case Average: {
            // "Use full average for Hi average": the ranking looks past the rolling windows.
            const bool fullAverage = shown.m_RollingAverage && shown.m_FullAverageForHiAverage;
            std::vector<BOOL> rolling;
            if (fullAverage)
                for (CPlayer* p : shown.m_Players) {
                    rolling.push_back(p->m_RollingAverage);
                    p->m_RollingAverage = FALSE;
                }
            placed = RankPlayersByAverage(shown, competition, ShownCompetition(shown), rows, mask,
                                          m_MinGamesToQualify[0], category);
            if (fullAverage) {
                std::size_t k = 0;
                for (CPlayer* p : shown.m_Players) p->m_RollingAverage = rolling[k++];
            }
            break;
        }
        case MostImproved: {
            placed = RankPlayersByMostImproved(shown, competition, rows, mask, m_MinGamesToQualify[3], category);
            break;
        }
        case GamesOverAverage:
            placed = RankPlayersByGamesOverAverage(shown, competition, rows, mask, m_MinGamesToQualify[4], category);
            break;
        case MostWins:
            ShowCompetition(shown, IsHandicap(competition));
            placed = RankPlayersByWins(shown, competition, rows, mask, m_MinGamesToQualify[0], category, FALSE);
            break;
        case PctWins:
            ShowCompetition(shown, IsHandicap(competition));
            placed = RankPlayersByWins(shown, CompetitionOf(basis), rows, mask, m_MinGamesToQualify[0], category, TRUE);
            break;
        default: {
            if (stat > Game4) return;
            placed = RankPlayersByHighGameNumber(shown, stat - Game1, CompetitionOf(basis), ShownCompetition(shown),
                                                 rows, mask, m_MinGamesToQualify[0], category);
            break;
        }
    }

    const std::vector<CPlayer*> ranked = RankedPlayers(shown, std::min(placed, rows));
    for (std::size_t j = 0; j < ranked.size(); ++j) {
        CPlayer* p = ranked[j];
        if (!p) continue;
        const int row = static_cast<int>(j);
        switch (stat) {
            case Average:
                fill(row, p, DecimalText(p->m_StartAverage, true), DecimalText(p->m_StartAverage, false), 0);
                break;
            case MostImproved: {
                const double change = p->GetAverageChange();
                fill(row, p, DecimalText(change, true), DecimalText(change, false), 0);
                break;
            }
            case GamesOverAverage: {
                const QString text =
                    WholeText(IsHandicap(competition) ? p->m_GamesOverAverageH : p->m_GamesOverAverageS);
                fill(row, p, text, text, 0);
                break;
            }
            case MostWins: {
                // Wins are counted in whole games and halves whatever points the league scores.
                const QString text = FormatHalfPoints(IsHandicap(competition) ? p->m_WinsH : p->m_WinsS);
                fill(row, p, text, text + QLatin1Char(' '), 0);
                break;
            }
            case PctWins: {
                const QString text =
                    basis ? PercentText(p->m_WinsH, p->m_GamesH) : PercentText(p->m_WinsS, p->m_GamesS);
                fill(row, p, text, text, 0);
                break;
            }
            default: {
                const QString text =
                    WholeText(p->m_HighByGame[static_cast<std::size_t>(stat - Game1)][static_cast<std::size_t>(basis)]);
                fill(row, p, text, text, 0);
                break;
            }
        }
    }
}

void CRepItem_HiPlayers::WriteHTML(HtmlWriter& html) {
    const int shown = CountShownColumns();
    if (shown == 0) return;
    WriteTableHtml(html,
                   QStringLiteral("<CENTER><TABLE COLS=%1 WIDTH=\"%2%\">\n").arg(shown).arg(HtmlWidthPercent(shown)),
                   QStringLiteral("</TABLE></CENTER>\n\n"));
}
