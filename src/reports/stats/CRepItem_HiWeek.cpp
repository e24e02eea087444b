/*
 * Lists the best recent games or series, by bowlers or by teams, under headings that name the
 * round or rounds covered. Prepare notes the current round, turns each shown column's settings
 * into a query, and matches the ids and scores it gets back to names. Headings and queries clean
 * up the stored settings in the same way, so a heading describes the rows beneath it.
 */
#include "reports/stats/CRepItem_HiWeek.h"

#include <algorithm>
#include <vector>

#include "evaluation/RecentScores.h"
#include "evaluation/RecentScoresQuery.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportLabels.h"
#include "shown/ShownLeague.h"

CRepItem_HiWeek::CRepItem_HiWeek()
    : HighScoreTableItem(RepItemKind::HiWeek, kVersionFonts, kMaxNumberToList, kHeadingPercent) {}

namespace {

// Both the heading and the query read the sex filter through this mask, so higher bits stored in
// m_ColSex affect neither.
constexpr BYTE kSexBits = 0x03;
constexpr BYTE kHandicapBasis = 1;
constexpr BYTE kLastCategory = 3;

}  // namespace

void CRepItem_HiWeek::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::WeeklyHighStatsHddr, FontSlot::WeeklyHighStatsDets);
}

void CRepItem_HiWeek::CopyFrom(const CRepItem_HiWeek& other) {
    // The headings take the round from the league, never from the copied item.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_HiWeek::m_Round);
}

// Handicap (1) turns into scratch (0) only when a league is present and has no handicap. The
// stored setting is left alone, so the column shows handicap again in a league that has it.
BYTE CRepItem_HiWeek::ShownBasis(std::size_t column) const {
    const BYTE basis = m_ColBasis[column];
    return basis == kHandicapBasis && m_Shown && !m_Shown->m_HandicapLeague ? 0 : basis;
}

QString CRepItem_HiWeek::ColumnHeading(std::size_t column) const {
    const int round = m_Round;
    const int perDate = m_Shown ? m_Shown->m_RoundsPerDate : 1;
    // The last round of the date is the current one, and the first is counted back from it. Round
    // 7 with three rounds a date gives 5-7; round 2 would give 0, so it is held at 1 and reads
    // 1-2.
    const int first = std::max(1, round - perDate + 1);
    const QString stat = GetPlayerStatName(m_ColStat[column]);
    const QString basis = GetScoreBasisLabel(ShownBasis(column));
    const QString sex = GetCategoryFilterLabel(m_ColSex[column] & kSexBits);
    // A category past C, which only a damaged file holds, lists every bowler and is named as such.
    const int category = m_ColCategory[column] > kLastCategory ? 0 : m_ColCategory[column];
    const QString rnd = QStringLiteral("Rnd");
    const QString hi = QStringLiteral("Hi");
    if (perDate >= 2) {
        if (category != 0)
            return QStringLiteral("%1 %2-%3 %4 %5 %6 (%7%8)")
                .arg(rnd)
                .arg(first)
                .arg(round)
                .arg(stat, basis, hi, sex)
                .arg(category);
        return QStringLiteral("%1 %2-%3 %4 %5 %6 (%7)").arg(rnd).arg(first).arg(round).arg(hi, stat, basis, sex);
    }
    if (category != 0)
        return QStringLiteral("%1 %2 %3 %4 %5 (%6%7)").arg(rnd).arg(round).arg(hi, stat, basis, sex).arg(category);
    if (m_ColTeam[column])
        return QStringLiteral("%1 %2 %3 %4 %5 %6.").arg(rnd).arg(round).arg(hi, QStringLiteral("Team"), stat, basis);
    return QStringLiteral("%1 %2 %3 %4 %5 (%6)").arg(rnd).arg(round).arg(hi, stat, basis, sex);
}

void CRepItem_HiWeek::Prepare() {
    const int rows = RowsToList();
    ResetRows(rows);
    if (!m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    // Set before the early return below, so that headings name round 0 rather than the round of an
    // earlier preparation.
    m_Round = shown.m_CurrentRound;
    // Before the first round there is nothing recent to list.
    if (shown.m_CurrentRound == 0) return;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (!IsShown(i)) continue;
        RecentScoresQuery query;
        query.m_Lines = rows;
        query.m_Series = m_ColStat[i] != 0 ? TRUE : FALSE;
        // Takes the basis through ShownBasis, as the heading does; the raw setting could ask for
        // handicap scores under a scratch heading.
        query.m_Basis = ShownBasis(i);
        query.m_Group = static_cast<BYTE>(m_ColSex[i] & kSexBits);
        std::vector<WORD> ids;
        std::vector<int> values;
        const bool teams = m_ColTeam[i] != FALSE;
        if (teams)
            CollectRecentTeamScores(shown, query, ids, values);
        else
            CollectRecentPlayerScores(shown, query, ids, values,
                                      m_ColCategory[i] > kLastCategory ? 0 : m_ColCategory[i]);
        // The lists may be shorter than the table, so both limits apply. Row r always takes entry
        // r: with ids 12, 0, 31 the second row stays empty and 31 still stands in the third, not
        // moved up.
        for (int r = 0; r < rows && r < static_cast<int>(ids.size()); ++r) {
            const std::size_t k = static_cast<std::size_t>(r);
            // An empty line (id 0), or a number that finds nobody, leaves its cell empty.
            QString name;
            if (teams) {
                if (const CTeam* team = ids[k] ? shown.FindTeam(ids[k]) : nullptr)
                    name = team->m_Name;
                else
                    continue;
            } else {
                if (const CPlayer* player = ids[k] ? shown.FindPlayer(ids[k]) : nullptr)
                    name = player->m_FullName;
                else
                    continue;
            }
            Cell& cell = RowAt(r)[i];
            cell.number = ids[k];
            cell.team = teams;
            cell.figure = QStringLiteral("%1 ").arg(values[k]);
            cell.drawn = name;
            cell.html = cell.figure + name;
        }
    }
}

void CRepItem_HiWeek::WriteHTML(HtmlWriter& html) {
    // With no column shown nothing is written, not even empty table tags.
    const int shown = CountShownColumns();
    if (shown == 0) return;
    WriteTableHtml(html, QStringLiteral("<CENTER><TABLE WIDTH=\"%1%\">\n").arg(HtmlWidthPercent(shown)),
                   QStringLiteral("</TABLE></CENTER>\n"));
}
