// The recap (score) sheet laid out, once, when the sheet is measured: which layout it takes and how it gives
// way to fit a page. Its heading, its grid and its totals are laid out in ScoreSheetHeading.cpp,
// ScoreSheetGrid.cpp and ScoreSheetTotals.cpp.
#include <algorithm>
#include <functional>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/MatchLanes.h"
#include "reports/lists/ScoreSheetParts.h"
#include "reports/lists/ScoreSheetText.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheetGrid;

namespace {

constexpr int kPercent = 100;
constexpr int kLineBase = 115;

int Games(const ShownLeague& shown) {
    return std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
}

}  // namespace

CRepItem_ScoreSheet::Measures CRepItem_ScoreSheet::Measure(bool sideBySide) const {
    Measures m;
    const ShownLeague& shown = *m_Shown;
    m.games = Games(shown);
    auto measures = [&](const CFontData& font, int& t, int& p, int& row) {
        const int height = std::abs(font.m_Height);
        t = (kLineBase + (font.m_Bold ? 2 : 0) + (font.m_Underline ? 2 : 0)) * height / kPercent;
        p = t / 8;
        row = t + 2 * p;
    };
    measures(m_HeaderFont, m.tH, m.pH, m.rowH);
    measures(m_NameFont, m.tN, m.pN, m.rowN);
    m.handicap = shown.m_HandicapLeague != FALSE;
    m.teamHandicap = shown.m_TeamHandicap != FALSE;
    m.prefilled = m.teamHandicap && m_PrintTeamAverage;
    m.nextRound = m_PrintNextOpponents && m_pFixture && m_pFixture->m_Round < shown.m_NumRounds;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const CTeam* team = shown.FindTeam(side == CFixture::kSideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
        m.lines[static_cast<std::size_t>(side)] =
            m_AllowSpaceAllPlayers && team ? static_cast<int>(team->m_Members.size()) : m_PlayerLines;
    }
    if (sideBySide) m.lines[0] = m.lines[1] = std::max(m.lines[0], m.lines[1]);
    return m;
}

int CRepItem_ScoreSheet::GridHeight(const Layout& layout) {
    const Measures& m = layout.m;
    const int totals = static_cast<int>(layout.rows.size());
    if (layout.sideBySide)
        return (layout.titleRows + 1) * m.rowH + (m.lines[0] + totals + (m.nextRound ? 1 : 0)) * m.rowN;
    int height = layout.titleRows * m.rowH;
    for (int side = 0; side < CFixture::kSides; ++side) {
        height += m.rowH + (m.lines[static_cast<std::size_t>(side)] + totals) * m.rowN + m.rowN + layout.SideGap();
        if (!layout.sides[static_cast<std::size_t>(side)].ownRow.fitted.text.isEmpty()) height += m.rowH;
    }
    return height;
}

// The height follows the rows the drawing steps by, so sheets packed by height never overlap.
int CRepItem_ScoreSheet::GetHeight(ReportDc& dc) {
    // A sheet without a match (the style itself) is measured as any item that does not measure itself.
    if (!m_Shown || !m_pFixture) return CRepItem::GetHeight(dc);
    const Layout& layout = m_Layout.Keep(LayOutToFit(dc));
    return layout.runsOn ? layout.gridPartHeight : layout.gridPartHeight + layout.restHeight;
}

int CRepItem_ScoreSheet::RunOnHeight() const {
    const Layout* layout = m_Layout.Kept();
    return layout && layout->runsOn ? layout->restHeight : 0;
}

int CRepItem_ScoreSheet::PlaceRunOn(int page) {
    const int height = RunOnHeight();
    m_RunOnPage = height != 0 ? page : 0;
    return height;
}

void CRepItem_ScoreSheet::MeasureParts(ReportDc& dc, Layout& layout) {
    layout.gridPartHeight = -GridHeight(layout);
    if (!m_PrintNextOpponents) layout.gridPartHeight -= kNoOpponentsGap;
    layout.restHeight = 0;
    if (m_PrintPlayerStats && m_pPlayerStats) layout.restHeight += m_pPlayerStats->GetHeight(dc);
    if (m_PrintLanes) layout.restHeight -= layout.m.tN;
    if (m_PrintNote && m_pNote) layout.restHeight += m_pNote->GetHeight(dc);
}

// A page holds a sheet whole where it can: where the rows of their own the league's name and the headings
// take would make the sheet taller than a page, the sheet gives way in turn: first the gaps below the
// teams narrow; then the league's name, which every sheet of the round repeats, keeps to the title row
// and is shortened there; then what follows the grid runs on to the next page, the grid keeping the rows
// that tell its teams apart; only then do the headings keep to their one row, the names giving way there.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOutToFit(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_NameFont);
    struct GivingWay {
        bool headings;
        bool league;
        bool narrowGaps;
        bool runsOn;
    };
    static constexpr std::array<GivingWay, 9> kGivingWay = {{{true, true, false, false},
                                                             {true, true, true, false},
                                                             {true, false, true, false},
                                                             {true, true, false, true},
                                                             {true, true, true, true},
                                                             {true, false, true, true},
                                                             {false, true, true, false},
                                                             {false, false, true, false},
                                                             {false, false, true, true}}};
    const int page = kReportFirstItemTop - kReportBottomLimit;
    const bool rest = (m_PrintPlayerStats && m_pPlayerStats) || m_PrintLanes || (m_PrintNote && m_pNote);
    Layout layout;
    FirstLayoutThatHolds(static_cast<int>(kGivingWay.size()), [&](int k) {
        const GivingWay& way = kGivingWay[static_cast<std::size_t>(k)];
        if (way.runsOn && !rest) return false;
        layout = LayOut(dc, way.headings, way.league);
        layout.narrowGaps = way.narrowGaps && !layout.sideBySide;
        layout.runsOn = way.runsOn;
        MeasureParts(dc, layout);
        if (way.runsOn) return -layout.gridPartHeight <= page && -layout.restHeight <= page;
        return -(layout.gridPartHeight + layout.restHeight) <= page;
    });
    return layout;
}

// A half of the sheet at a larger font may be too narrow for a name (two "Marg.…" of different teams), a
// total row's texts ("Match P…") or a team's handicaps: a secretary would rather have the sheet stacked,
// one team above the other, where every line has most of the page's width, than names nobody can tell.
CRepItem_ScoreSheet::Layout CRepItem_ScoreSheet::LayOut(ReportDc& dc, bool headingRows, bool leagueRow) {
    Layout layout;
    layout.headingRows = headingRows;
    layout.ownLeagueRow = leagueRow;
    // The match may have changed since the last layout: the prefilled copy is made afresh.
    m_PrefilledMatch.reset();
    LayoutMeasuring measuring(dc, *m_Shown);
    LayingOut work(*this, measuring.Dc(), layout);
    layout.grid = m_Shown->FindTeam(m_pFixture->m_TeamA) && m_Shown->FindTeam(m_pFixture->m_TeamB);
    // Side by side where the style asks for it, holding what a secretary must read on its halves; else
    // stacked, which holds what side by side cannot. The layout tried last is the one taken.
    const bool styleSideBySide = m_SideBySide != 0;
    FirstLayoutThatHolds(styleSideBySide ? 2 : 1, [&](int k) {
        layout.sideBySide = styleSideBySide && k == 0;
        layout.m = Measure(layout.sideBySide);
        work.Columns();
        return !layout.sideBySide || !layout.grid || work.SideBySideHolds();
    });
    layout.rows = LayingOut::TotalRows(*m_Shown, !layout.sideBySide);
    if (layout.grid) work.Grid();
    if (m_PrintLanes) work.OfficerLanes();
    return layout;
}

// Whether side by side every bowler filled in keeps at least his told-apart name, every total row its
// text and label whole (condensed to 75 % at the most), a prefilled sheet its team handicaps whole inside
// their game cells, the next opponents and each heading their team told apart, and the heading's captions
// a form that fits their cells. The bowler lines of both halves are alike: the left one is measured.
bool CRepItem_ScoreSheet::LayingOut::SideBySideHolds() {
    const Measures& m = M();
    const CFixture& fixture = *m_Sheet.m_pFixture;
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    UseName();
    if (m_Sheet.m_FillInNames)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (int line = 0; line < m.lines[static_cast<std::size_t>(side)]; ++line) {
                const CPlayer* player = LinePlayer(m_Shown, fixture, side, line);
                if (!player) continue;
                const int averageEnd = (m.teamHandicap ? hcpRight : nameRight) - m.pN;
                const int slot = RoomBefore(m_Dc, kSheetLeft + m.pN, nameRight - m.pN, m.pN,
                                            {{averageEnd, m_Sheet.LineAverage(side, line)}});
                if (!BowlerNameHolds(m_Dc, m_Shown, *player, m_Sheet.LineName(side, line), slot)) return false;
            }
    const CFixture& match = m_Sheet.PrintedMatch();
    const int blank = m_Dc.GetTextExtent(QStringLiteral(" ")).width();
    const std::vector<Layout::TotalRow> rows = TotalRows(m_Shown, false);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int side = 0; side < CFixture::kSides; ++side) {
            QString text = rows[r].text;
            if (r == 0 && match.HasBowled(side)) text = QStringLiteral("Match Played");
            if (text.isEmpty()) continue;
            const int textX = kSheetLeft + (rows[r].points ? kGameWidth : 0) + m.pN;
            const int room = hcpRight - m.pN - textX - blank;
            if (NarrowestWidth(m_Dc, text) + NarrowestWidth(m_Dc, rows[r].label) > room) return false;
        }
    if (m.prefilled)
        for (int side = 0; side < CFixture::kSides; ++side)
            for (const QString& figure : TeamHandicapFigures(match, side, m.games))
                if (NarrowestWidth(m_Dc, figure) > kGameWidth - 2 * m.pN) return false;
    if (m.nextRound)
        for (int side = 0; side < CFixture::kSides; ++side)
            if (!OpponentsIn(side, SideBySideOpponentsRoom(side)).holds) return false;
    UseHeader();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const CTeam* team = m_Shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
        if (team && !TeamNameHolds(m_Dc, *team, team->m_Name, HeadingSlot(SideBySidePlaces(side)))) return false;
    }
    // A game's caption keeps at least its short form, the series' its own, in its cell.
    const int captionRoom = SideBySideCaptionRoom();
    auto captionFits = [&](const QString& caption, const QString& shortest) {
        return m_Dc.GetTextExtent(caption).width() <= captionRoom || NarrowestWidth(m_Dc, shortest) <= captionRoom;
    };
    for (int i = 0; i < m.games; ++i)
        if (!captionFits(QStringLiteral("Gm %1").arg(i + 1), QStringLiteral("G%1").arg(i + 1))) return false;
    return captionFits(QStringLiteral("Ser"), QStringLiteral("Ser"));
}

void CRepItem_ScoreSheet::LayingOut::Grid() {
    const CFixture& match = m_Sheet.PrintedMatch();
    // The lanes the sheet names are read from the table of its match's venue.
    m_Shown.BuildLaneTable(m_Sheet.m_pFixture->m_VenueId);
    QString right = QStringLiteral("Round %1/%2").arg(match.m_Round).arg(m_Shown.m_NumRounds);
    if (m_Layout.sideBySide)
        right += QStringLiteral("  Lanes %1/%2").arg(m_Sheet.FirstLaneText(), m_Sheet.SecondLaneText());
    Title(right);
    if (m_Layout.sideBySide) {
        SideBySideHeadings();
        SideBySideLines();
        SideBySideTotals();
        return;
    }
    // The figure columns a stacked total row leaves unfilled are hatched.
    const int scrColumn = 2 * M().games;
    const int hcpColumn = scrColumn + 1;
    const int totalColumn = scrColumn + 2;
    for (Layout::TotalRow& kind : m_Layout.rows) {
        kind.hatched.assign(static_cast<std::size_t>(totalColumn + 1), false);
        for (int i = 0; i <= totalColumn; ++i)
            kind.hatched[static_cast<std::size_t>(i)] =
                (kind.label == QStringLiteral("Total Scr") && (i == hcpColumn || i == totalColumn)) ||
                (kind.label == QStringLiteral("Total Hcp") && (i == scrColumn || i == totalColumn)) ||
                (kind.label == QStringLiteral("Total H+S") && (i == scrColumn || i == hcpColumn));
    }
    for (int side = 0; side < CFixture::kSides; ++side) {
        StackedHeading(side);
        StackedLines(side);
        StackedTotals(side);
    }
}

// The lanes of the secretary's and the treasurer's matches, each from the lane table of its own venue.
void CRepItem_ScoreSheet::LayingOut::OfficerLanes() {
    UseName();
    auto officerLane = [&](int index, const QString& known, const QString& unknown) -> QString {
        const BYTE team = m_Shown.m_OfficerTeams[static_cast<std::size_t>(index)];
        if (team == 0) return unknown;
        const CFixture* match = m_Shown.FindFixtureOfTeam(team, m_Sheet.m_pFixture->m_Round);
        QString lane = QString::number(ShownLeague::kNoLane);
        if (match) {
            m_Shown.BuildLaneTable(match->m_VenueId);
            const int byes = ByeMatchesBefore(m_Shown, *match);
            lane = LaneText(match->m_TeamA == team ? FirstLaneOfMatch(m_Shown, *match, byes)
                                                   : SecondLaneOfMatch(m_Shown, *match, byes));
        }
        return QStringLiteral("%1 %2 ").arg(known, lane);
    };
    m_Layout.secretaryLane =
        Whole(m_Dc, kSheetLeft,
              officerLane(0, QStringLiteral("Secretary on lane"), QStringLiteral("Secretary's lane unknown")));
    m_Layout.treasurerLane =
        RightAligned(m_Dc, kSheetLeft + kSheetWidth,
                     officerLane(1, QStringLiteral("Treasurer on lane"), QStringLiteral("Treasurer's lane unknown")));
    m_Shown.BuildLaneTable(m_Sheet.m_pFixture->m_VenueId);
}
