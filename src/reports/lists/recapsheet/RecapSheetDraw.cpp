// The recap (score) sheet drawn as it was laid out: the grid in either layout with its optional
// filled-in bowlers, opponents, officers' lanes, player table and note.
#include <algorithm>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/MeasuringDc.h"
#include "platform/ReportDc.h"
#include "reports/PrintInfo.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/recapsheet/RecapSheetParts.h"
#include "reports/text/BowlerNameForms.h"
#include "shown/ShownLeague.h"

using namespace RecapSheet;

namespace {

void Box(ReportDc& dc, int x, int top, int width, int height) {
    CRepItem::DrawBox(dc, x, top, width, height);
}

void DrawPlaced(ReportDc& dc, int y, const PlacedText& placed) {
    CRepItem::DrawFitted(dc, placed.x, y, placed.fitted);
}

// The hit rectangles the names of a pass that only measures would add are taken back.
class KeptHitRects {
public:
    explicit KeptHitRects(ShownLeague& shown) : m_Shown(shown) {
        for (const CPlayer* player : shown.m_Players) m_Players.push_back(player->m_Rects.size());
        for (const CTeam* team : shown.m_Teams) m_Teams.push_back(team->m_Rects.size());
    }
    ~KeptHitRects() {
        std::size_t i = 0;
        for (CPlayer* player : m_Shown.m_Players) player->m_Rects.resize(m_Players[i++]);
        i = 0;
        for (CTeam* team : m_Shown.m_Teams) team->m_Rects.resize(m_Teams[i++]);
    }
    KeptHitRects(const KeptHitRects&) = delete;
    KeptHitRects& operator=(const KeptHitRects&) = delete;

private:
    ShownLeague& m_Shown;
    std::vector<qsizetype> m_Players;
    std::vector<qsizetype> m_Teams;
};

}  // namespace

// A bowler may stand on his line of the grid and in the player table below it, in slots of other
// widths and fonts: the sheet is drawn through first, so that he prints in the one shortest form the
// bowler rule gives him in any of them.
void CRepItem_ScoreSheet::Draw(ReportDc& dc, const PrintInfo& info) {
    if (!m_Shown || !m_pFixture) return;
    const Layout layout = m_Layout.Take([&] { return LayOutToFit(dc); });
    // Split over pages, the piece of the page drawn: the first at the sheet's own place, each after it on a
    // page of its own.
    std::size_t index = 0;
    if (!layout.pieces.empty() && m_RunOnPage != 0 && info.m_CurPage != m_Page && info.m_CurPage >= m_RunOnPage)
        index = std::min(static_cast<std::size_t>(info.m_CurPage - m_RunOnPage + 1), layout.pieces.size() - 1);
    // A sheet that runs on draws its grid on its own page and the rest on the page after it.
    Part part = Part::Whole;
    if (layout.runsOn) part = m_RunOnPage != m_Page && info.m_CurPage == m_RunOnPage ? Part::RunOn : Part::Grid;
    // The whole sheet, every piece of it, or what of it this page draws.
    auto drawn = [&](ReportDc& on, OneFormPerBowler& names, bool whole) {
        if (layout.pieces.empty())
            DrawSheet(on, layout, names, whole ? Part::Whole : part);
        else if (!whole)
            DrawPiece(on, layout, names, index);
        else
            for (std::size_t i = 0; i < layout.pieces.size(); ++i) DrawPiece(on, layout, names, i);
    };
    OneFormPerBowler names;
    {
        const KeptHitRects kept(*m_Shown);
        MeasuringDc measuring(dc);
        drawn(measuring, names, true);
    }
    names.StopGathering();
    drawn(dc, names, false);
}

void CRepItem_ScoreSheet::DrawSheet(ReportDc& dc, const Layout& layout, OneFormPerBowler& names, Part part) {
    ShownLeague& shown = *m_Shown;
    shown.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    KeepFontAndColour keep(dc);
    const ReportPen pen = dc.Pen();
    int y = part == Part::RunOn ? kReportFirstItemTop : m_Y;
    // What of the grid this part draws: all of it, none, or stacked one team's block where the second runs on.
    const bool split = layout.secondTeamRunsOn && part != Part::Whole;
    if (part != Part::RunOn || split) {
        if (layout.grid && layout.sideBySide) {
            y = DrawSideBySide(dc, layout, y, names);
        } else if (layout.grid) {
            const int first = split && part == Part::RunOn ? 1 : 0;
            const int end = split && part == Part::Grid ? 1 : CFixture::kSides;
            y = DrawStacked(dc, layout, y, names, first, end);
        }
        dc.SelectPen(pen);
        if (!m_PrintNextOpponents) y -= kNoOpponentsGap;
        if (part == Part::Grid) return;
    }
    DrawRest(dc, layout, y, names);
}

// What follows the grid, from `y`: the player table, the officers' lanes and the note.
void CRepItem_ScoreSheet::DrawRest(ReportDc& dc, const Layout& layout, int y, OneFormPerBowler& names) {
    const int x = kSheetLeft;
    if (m_PrintPlayerStats && m_pPlayerStats) {
        m_pPlayerStats->m_Shown = m_Shown;
        m_pPlayerStats->m_X = x;
        m_pPlayerStats->m_Y = y;
        y += m_pPlayerStats->GetHeight(dc);
        m_pPlayerStats->m_NameForms = &names;
        m_pPlayerStats->Draw(dc, PrintInfo{});
        m_pPlayerStats->m_NameForms = nullptr;
    }
    if (m_PrintLanes) {
        SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
        DrawPlaced(dc, y, layout.secretaryLane);
        DrawPlaced(dc, y - layout.treasurerRow * layout.m.tN, layout.treasurerLane);
        y -= (layout.treasurerRow + 1) * layout.m.tN;
    }
    if (m_PrintNote && m_pNote) {
        m_pNote->m_Shown = m_Shown;
        m_pNote->m_X = x;
        m_pNote->m_Y = y;
        m_pNote->Draw(dc, PrintInfo{});
    }
}

void CRepItem_ScoreSheet::DrawTitleRow(ReportDc& dc, const Layout& layout, int top) {
    const Measures& m = layout.m;
    SelectReportFont(dc, m_HeaderFont, layout.headerHeight, kFontCreateFailedMessage);
    Box(dc, kSheetLeft, top, kSheetWidth, layout.titleRows * m.rowH);
    DrawPlaced(dc, top - layout.dateRow * m.rowH - m.pH, layout.date);
    DrawPlaced(dc, top - layout.timeRow * m.rowH - m.pH, layout.time);
    DrawPlaced(dc, top - layout.leagueRow * m.rowH - m.pH, layout.league);
    DrawPlaced(dc, top - layout.roundRow * m.rowH - m.pH, layout.round);
}

int CRepItem_ScoreSheet::DrawSideBySide(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names) {
    const Measures& m = layout.m;
    const ReportPen thick{PenStyle::Solid, kThickPen, RGB(0, 0, 0)};
    const ReportPen thin{PenStyle::Solid, kThinPen, RGB(0, 0, 0)};
    const int g = m.games;
    // The cells of one row of a half: name (and handicap), games and series.
    auto cells = [&](int left, int rowTop, int height, bool nameCells) {
        if (nameCells) {
            if (layout.lineCellsApart) {
                Box(dc, left, rowTop, layout.nameW, height);
                Box(dc, left + layout.nameW, rowTop, layout.hcpW, height);
            } else {
                Box(dc, left, rowTop, layout.nameW + layout.hcpW, height);
            }
        }
        for (int i = 0; i <= g; ++i) Box(dc, layout.ColumnLeft(left, i), rowTop, kGameWidth, height);
    };

    dc.SelectPen(thick);
    DrawTitleRow(dc, layout, top);
    int y = top - layout.titleRows * m.rowH;
    if (layout.NamesRow()) {
        for (const Layout::Side& side : layout.sides) {
            Box(dc, side.left, y, kHalfWidth, m.rowH);
            DrawPlaced(dc, y - m.pH, side.ownRow);
        }
        y -= m.rowH;
    }
    for (const Layout::Side& side : layout.sides) {
        cells(side.left, y, m.rowH, true);
        DrawPlaced(dc, y - m.pH, side.name);
        for (const PlacedText& caption : side.captions) DrawPlaced(dc, y - m.pH, caption);
    }
    y -= m.rowH;
    const int lines = m.lines[0];
    Box(dc, kSheetLeft, y, kHalfWidth, lines * m.rowN);
    Box(dc, kSheetLeft, y, kSheetWidth, lines * m.rowN);
    dc.SelectPen(thin);
    SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
    for (int line = 0; line < lines; ++line) {
        const int rowTop = y - line * m.rowN;
        for (const Layout::Side& side : layout.sides) {
            cells(side.left, rowTop, m.rowN, true);
            if (!m_FillInNames) continue;
            const Layout::Line& placed = side.lines[static_cast<std::size_t>(line)];
            names.Draw(dc, side.left + m.pN, rowTop - m.pN, placed.player, placed.name, placed.slot);
            DrawPlaced(dc, rowTop - m.pN, placed.handicap);
            DrawPlaced(dc, rowTop - m.pN, placed.average);
        }
    }
    y -= lines * m.rowN;
    dc.SelectPen(thick);
    Box(dc, kSheetLeft, y, kSheetWidth, static_cast<int>(layout.rows.size()) * m.rowN);
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        const int rowTop = y - static_cast<int>(r) * m.rowN;
        for (const Layout::Side& side : layout.sides) {
            const Layout::Total& total = side.totals[r];
            cells(side.left, rowTop, m.rowN, false);
            DrawPlaced(dc, rowTop - m.pN, total.label);
            if (layout.rows[r].points) Box(dc, side.left, rowTop, kGameWidth, m.rowN);
            DrawPlaced(dc, rowTop - m.pN, total.text);
            for (const PlacedText& handicap : total.teamHandicaps) DrawPlaced(dc, rowTop, handicap);
        }
    }
    y -= static_cast<int>(layout.rows.size()) * m.rowN;
    if (m.nextRound) {
        for (const Layout::Side& side : layout.sides) DrawPlaced(dc, y - m.pN, side.opponents);
        y -= m.rowN;
    }
    return y;
}

int CRepItem_ScoreSheet::DrawStacked(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names, int first,
                                     int end) {
    dc.SelectPen(ReportPen{PenStyle::Solid, kThickPen, RGB(0, 0, 0)});
    DrawTitleRow(dc, layout, top);
    int y = top - layout.TitleHeight();
    for (int s = first; s < end; ++s)
        y = DrawStackedSide(dc, layout, y, names, s, 0,
                            static_cast<int>(layout.sides[static_cast<std::size_t>(s)].lines.size()), 0,
                            static_cast<int>(layout.rows.size()));
    return y;
}

void CRepItem_ScoreSheet::DrawPiece(ReportDc& dc, const Layout& layout, OneFormPerBowler& names, std::size_t index) {
    ShownLeague& shown = *m_Shown;
    shown.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    KeepFontAndColour keep(dc);
    const ReportPen pen = dc.Pen();
    const Layout::Piece& piece = layout.pieces[index];
    int y = index == 0 ? m_Y : kReportFirstItemTop;
    if (!piece.segments.empty()) {
        dc.SelectPen(ReportPen{PenStyle::Solid, kThickPen, RGB(0, 0, 0)});
        DrawTitleRow(dc, layout, y);
        y -= layout.TitleHeight();
        for (const Layout::Segment& segment : piece.segments)
            y = DrawStackedSide(dc, layout, y, names, segment.side, segment.firstLine, segment.endLine,
                                segment.firstTotal, segment.endTotal);
        dc.SelectPen(pen);
    }
    if (piece.gridEnds && !m_PrintNextOpponents) y -= kNoOpponentsGap;
    if (piece.rest) DrawRest(dc, layout, y, names);
}

// Stacked, one team's block from `top`: its heading, its bowler lines from `firstLine` up to `endLine`, its
// total rows from `firstTotal` up to `endTotal`, and after the last of them its next opponents; returns the y
// below it.
int CRepItem_ScoreSheet::DrawStackedSide(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names, int s,
                                         int firstLine, int endLine, int firstTotal, int endTotal) {
    const Measures& m = layout.m;
    const ReportPen thick{PenStyle::Solid, kThickPen, RGB(0, 0, 0)};
    const ReportPen thin{PenStyle::Solid, kThinPen, RGB(0, 0, 0)};
    const int totalColumn = 2 * m.games + 2;
    const int left = kSheetLeft;
    const int width = kSheetWidth;
    auto column = [&](int i) { return layout.ColumnLeft(left, i); };
    auto cells = [&](int rowTop, int height, bool separateName) {
        if (separateName) {
            Box(dc, left, rowTop, layout.nameW, height);
            Box(dc, left + layout.nameW, rowTop, layout.hcpW, height);
        } else {
            Box(dc, left, rowTop, layout.nameW + layout.hcpW, height);
        }
        for (int i = 0; i <= totalColumn; ++i) Box(dc, column(i), rowTop, layout.ColumnWidth(i), height);
    };
    const Layout::Side& side = layout.sides[static_cast<std::size_t>(s)];
    int y = top;
    dc.SelectPen(thick);
    SelectReportFont(dc, m_HeaderFont, layout.headerHeight, kFontCreateFailedMessage);
    for (const PlacedText* row : {&side.leadRow, &side.ownRow}) {
        if (row->fitted.text.isEmpty()) continue;
        Box(dc, left, y, width, m.rowH);
        DrawPlaced(dc, y - m.pH, *row);
        y -= m.rowH;
    }
    cells(y, m.rowH, layout.headingCellsApart);
    DrawPlaced(dc, y - m.pH, side.name);
    SelectReportFont(dc, m_HeaderFont, layout.captionHeight, kFontCreateFailedMessage);
    for (const PlacedText& caption : side.captions) DrawPlaced(dc, y - m.pH, caption);
    y -= m.rowH;
    const int lines = endLine - firstLine;
    const int lineHeight = layout.LineHeight();
    if (lines > 0) Box(dc, left, y, width, lines * lineHeight);
    dc.SelectPen(thin);
    SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
    for (int line = firstLine; line < endLine; ++line) {
        const int nameTop = y - (line - firstLine) * lineHeight;
        // The name's row of its own, across the sheet, above the row of his figures.
        const int rowTop = layout.namesOwnRows ? nameTop - m.rowN : nameTop;
        if (layout.namesOwnRows) Box(dc, left, nameTop, width, m.rowN);
        cells(rowTop, m.rowN, layout.lineCellsApart);
        if (!m_FillInNames) continue;
        const Layout::Line& placed = side.lines[static_cast<std::size_t>(line)];
        names.Draw(dc, left + m.pN, nameTop - m.pN, placed.player, placed.name, placed.slot);
        DrawPlaced(dc, rowTop - m.pN, placed.handicap);
        DrawPlaced(dc, rowTop - m.pN, placed.seriesHandicap);
        DrawPlaced(dc, rowTop - m.pN, placed.average);
    }
    y -= lines * lineHeight;
    if (endTotal <= firstTotal) return y;
    dc.SelectPen(thick);
    DrawStackedTotals(dc, layout, s, y, firstTotal, endTotal);
    y -= layout.TotalsHeight(firstTotal, endTotal);
    if (endTotal < static_cast<int>(layout.rows.size())) return y;
    if (m.nextRound) DrawPlaced(dc, y - m.pN, side.opponents);
    return y - (m.rowN + layout.SideGap());
}

// A team's total rows stacked, from `first` up to `end`: the figure cells (hatched where the row leaves them unfilled,
// boxes to write points in), then the label and text of each row and a prefilled sheet's team handicaps.
void CRepItem_ScoreSheet::DrawStackedTotals(ReportDc& dc, const Layout& layout, int side, int top, int first, int end) {
    const Measures& m = layout.m;
    const Layout::Side& placed = layout.sides[static_cast<std::size_t>(side)];
    const int g = m.games;
    const int w = StackedColumnUnit(g);
    const int scrColumn = 2 * g;
    const int totalColumn = 2 * g + 2;
    const int left = kSheetLeft;
    auto column = [&](int i) { return layout.ColumnLeft(left, i); };
    Box(dc, left, top, kSheetWidth, layout.TotalsHeight(first, end));
    for (auto r = static_cast<std::size_t>(first); r < static_cast<std::size_t>(end); ++r) {
        const Layout::TotalRow& kind = layout.rows[r];
        const int textTop = top - layout.TotalsHeight(first, static_cast<int>(r));
        // The text's row of its own above the label's, and the label's across the sheet above the row of the
        // cells.
        const int labelTop = kind.textOwnRow ? textTop - m.rowN : textTop;
        const int rowTop = layout.labelsOwnRows ? labelTop - m.rowN : labelTop;
        if (kind.textOwnRow) Box(dc, left, textTop, kSheetWidth, m.rowN);
        if (layout.labelsOwnRows) Box(dc, left, labelTop, kSheetWidth, m.rowN);
        if (kind.points == 0) {
            for (int i = 0; i <= totalColumn; ++i) {
                if (i >= g && i < scrColumn) continue;
                if (kind.hatched[static_cast<std::size_t>(i)])
                    dc.FillRect(ReportRect{column(i), rowTop, column(i + 1), rowTop - m.rowN},
                                ReportBrush{BrushStyle::DiagonalCross, RGB(0, 0, 0)});
                Box(dc, column(i), rowTop, layout.ColumnWidth(i), m.rowN);
            }
        } else {
            // Inset four pads from the column's rules, or at a large font a quarter of the column: a box to
            // write the points in keeps half its column's width.
            auto pointsBox = [&](int column, int width) {
                const int inset = std::min(4 * m.pN, width / 4);
                Box(dc, column + inset, rowTop - m.pN, width - 2 * inset, m.tN);
            };
            for (int i = 0; i < g; ++i) pointsBox(column(i), w);
            const int extra = kind.points == 1 ? scrColumn : totalColumn;
            pointsBox(column(extra), layout.ColumnWidth(extra));
            Box(dc, left, rowTop, w, m.rowN);
        }
        SelectReportFont(dc, m_NameFont, m_NameFont.m_Height, kFontCreateFailedMessage);
        const Layout::Total& total = placed.totals[r];
        DrawPlaced(dc, labelTop - m.pN, total.label);
        DrawPlaced(dc, textTop - m.pN, total.text);
        for (const PlacedText& handicap : total.teamHandicaps) DrawPlaced(dc, rowTop, handicap);
    }
}
