/*
 * Builds the table of the league's best teams as ready-made text. For each shown column, Prepare
 * takes a position for every team, either a stored award position or one from a ranking run at
 * that moment, then copies the team at each position into that row's cell. WriteHTML then writes
 * the table, so Prepare has to come first and again after the league's scores change.
 */
#include "reports/stats/CRepItem_HiTeam.h"

#include "evaluation/Rankings.h"
#include "league/AwardIndex.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/FontSlot.h"
#include "platform/FixedDecimals.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportLabels.h"
#include "shown/ShownLeague.h"

CRepItem_HiTeam::CRepItem_HiTeam() : HighScoreTableItem(RepItemKind::HiTeam, kVersionFonts, kMaxNumberToList) {}

namespace {

const QString kNoneQualified = QStringLiteral("None Qualified");

// The team holding a position by the field `positionOf` gives, unless it is omitted from the high
// scores or a BYE team.
template <typename PositionOf>
CTeam* ListedTeamAt(const ShownLeague& shown, int position, PositionOf positionOf) {
    // The first team found at the position settles the row. If that team is left out, the search
    // ends without a replacement and later teams do not move up: with a BYE team at position 2,
    // rows 1 and 3 are filled and row 2 gets no team.
    for (CTeam* team : shown.m_Teams) {
        if (positionOf(*team) != position) continue;
        return team->m_OmitFromHiStats || team->m_Bye ? nullptr : team;
    }
    return nullptr;
}

}  // namespace

void CRepItem_HiTeam::ApplyDefaultFonts() {
    ApplyTableFonts(FontSlot::HighTeamStatsHddr, FontSlot::HighTeamStatsDets);
}

QString CRepItem_HiTeam::ColumnHeading(std::size_t column) const {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QStringLiteral("High"), QStringLiteral("Team"), GetTeamStatName(ColumnStat(column)),
             GetScoreBasisLabel(ShownBasis(column) ? 1 : 0));
}

int CRepItem_HiTeam::HitHeight() const {
    return ReportLineStep(kLinePercent, m_DetailFont);
}

void CRepItem_HiTeam::Prepare() {
    const int rows = RowsToList();
    ResetRows(rows);
    // Every cell gets the placeholder before the league is looked at, so a table without a league,
    // or a row without a team, still prints words.
    for (int r = 0; r < rows; ++r)
        for (Cell& cell : RowAt(r)) cell.drawn = cell.html = kNoneQualified;
    if (!m_Shown) return;
    ShownLeague& shown = *m_Shown;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (!IsShown(i)) continue;
        const bool hcp = ShownBasis(i) != 0;
        const Stat stat = ColumnStat(i);
        // Ranked columns are read back through m_ReportPosition, one field per team that all
        // columns share, so each column must be ranked and its rows copied before the next one
        // ranks. Game and series read their own stored positions in m_AwardPositions instead.
        if (stat == Average)
            RankTeamsByAverage(shown, CompetitionOf(hcp));
        else if (stat == PinFall)
            RankTeamsByPinfall(shown, CompetitionOf(hcp));
        using namespace AwardList;
        // Average and pinfall columns come out with a series index here, which has no effect
        // because only the game and series branch reads it.
        const std::size_t list = static_cast<std::size_t>(stat == Game ? (hcp ? GameHcap : GameScratch)
                                                                       : (hcp ? SeriesHcap : SeriesScratch));
        for (int r = 1; r <= rows; ++r) {
            CTeam* team = nullptr;
            QString score;
            BYTE venueId = 0;
            if (stat == Game || stat == Series) {
                team = ListedTeamAt(shown, r, [list](const CTeam& t) { return t.m_AwardPositions[list]; });
                if (team) {
                    score = QString::asprintf("%4d  ", team->m_TeamHighs[list]);
                    venueId = team->m_HighVenue[list];
                }
            } else {
                team = ListedTeamAt(shown, r, [](const CTeam& t) { return t.m_ReportPosition; });
                if (team && stat == Average) {
                    score = FixedDecimals(hcp ? team->m_AverageH : team->m_AverageS, 4, 1) + QStringLiteral("  ");
                } else if (team) {
                    const long pins = hcp ? static_cast<long>(team->m_PinsH)
                                          : (shown.m_ScratchLeague ? static_cast<long>(team->m_PinsS)
                                                                   : static_cast<long>(team->m_HandicapPinsH));
                    score = QString::asprintf("%5ld  ", pins);
                }
            }
            if (!team) continue;
            Cell& cell = RowAt(r - 1)[i];
            cell.number = team->m_Number;
            cell.team = true;
            cell.html = score + team->m_Name;
            cell.figure = score;
            cell.drawn = team->m_Name;
            // The venue id is set for game and series alone, so average and pinfall cells never
            // name a venue.
            if (venueId == 0 || !shown.m_ShowVenueInReports) continue;
            if (const CVenue* venue = shown.FindVenue(venueId)) cell.venue = venue->m_Texts[0];
        }
    }
}

void CRepItem_HiTeam::WriteHTML(HtmlWriter& html) {
    const int shown = CountShownColumns();
    if (shown == 0) return;
    WriteTableHtml(html, QStringLiteral("<CENTER><TABLE COLS=%1 WIDTH=%2%>\n").arg(shown).arg(HtmlWidthPercent(shown)),
                   QStringLiteral("</TABLE></CENTER>\n"));
}
