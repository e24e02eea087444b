#include "reports/lists/resultsheet/CRepItem_Result.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/lists/resultsheet/ResultSheetHtml.h"
#include "reports/lists/resultsheet/ResultSheetLayout.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownLeague.h"

using namespace ResultSheet;

namespace {

constexpr int kSheetWidth = 10080;
constexpr std::int16_t kSheetFontHeight = -160;  // 8 points
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The room of a bowler's name starting at `start` (from the side's left edge): up to the widest handicap
// drawn after it, or without handicaps up to the widest first game, with a gap before it, and never past
// the rule of the first game's cell. The same on every sheet, whatever that night's handicap, so that a
// bowler prints alike on every sheet of a display.
int RoomOnEverySheet(ReportDc& dc, bool handicaps, const QString& handicap, int start, int handicapEnd,
                     int firstGameEnd, int ruleFrom) {
    const int widest = std::max(dc.GetTextExtent(handicap).width(), dc.GetTextExtent(QStringLiteral("000")).width());
    const int next = handicaps ? handicapEnd - widest : std::min(firstGameEnd - widest, ruleFrom);
    return next - kSlotGap - start;
}

// One position's bowlers of a side, or a position's substitutes, from the row at `top`: each line's name
// with the first game on it, so that the calls go in the order of the games, and the series on the last.
// Only the bowlers of the line-up are places to right-click.
void DrawBowlers(ReportDc& dc, const CRepItem_Result& item, const ResultRows& rows, const BowlerFigures& place, int x0,
                 int nameX, int top, COLORREF ink, bool clickable) {
    const ShownLeague& shown = *item.m_Shown;
    const CFontData& font = item.m_Font;
    const CFontData& bold = item.m_BoldFont;
    const int threshold = shown.m_GameMarkThreshold;
    const int seriesMark = rows.games * (threshold + 1) - 1;
    int opened = -1;
    for (int g = 0; g < rows.games; ++g) {
        const GameFigures& game = place.games[At(g)];
        if (game.line < 0) continue;
        const int y = top + game.line * rows.row;
        if (game.line > opened) {
            opened = game.line;
            const BowlerLine& line = place.lines[At(opened)];
            const QString handicap = rows.playerHandicaps ? QString::number(line.handicap) : QString();
            SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(ink);
            CPlayer* player = shown.FindPlayer(line.id);
            DrawBowlerName(
                dc, x0 + nameX, y, player, PlayerName(shown, line.id),
                RoomOnEverySheet(dc, rows.playerHandicaps, handicap, nameX,
                                 rows.NameLeft(kHandicapEnd) - (rows.Left(kHandicapEnd) - rows.HandicapEnd()),
                                 rows.gameEnd[0] - (rows.nameShift - rows.shift), rows.NameLeft(kRuleFrom)));
            if (clickable && player)
                player->m_Rects.prepend(QRect(QPoint(x0 + nameX, y), QPoint(x0 + nameX + 2000, y + rows.row)));
            CondenseSelectedFont(dc, rows.figureStretch);
            if (rows.playerHandicaps) CRepItem::DrawTextRightAligned(dc, x0 + rows.HandicapEnd(), y, handicap);
        }
        SelectFigures(dc, bold, rows);
        dc.SetTextColour(game.score > threshold ? kRed : ink);
        CRepItem::DrawTextRightAligned(
            dc, x0 + rows.gameEnd[At(g)], y,
            QStringLiteral("%1%2").arg(game.score, 3).arg(game.marked ? QLatin1Char('*') : QLatin1Char(' ')));
        if (rows.playerHandicaps) {
            SelectFigures(dc, font, rows);
            dc.SetTextColour(ink);
            CRepItem::DrawTextRightAligned(dc, x0 + rows.HcpScoreEnd(g), y,
                                           QString::number(game.score + game.handicap));
        }
    }
    const int seriesY = top + place.LastLine() * rows.row;
    SelectFigures(dc, bold, rows);
    dc.SetTextColour(place.series > seriesMark ? kRed : ink);
    CRepItem::DrawTextRightAligned(dc, x0 + rows.seriesEnd, seriesY, QStringLiteral("%1").arg(place.series, 3));
    if (rows.playerHandicaps) {
        SelectFigures(dc, font, rows);
        dc.SetTextColour(ink);
        CRepItem::DrawTextRightAligned(dc, x0 + rows.hcpSeriesEnd, seriesY,
                                       QStringLiteral("%1").arg(place.series + place.handicaps, 3));
    }
}

// One drawing of the sheet: the context, where the item stands and the sheet it walks.
struct SheetPainter {
    ReportDc& dc;
    const CRepItem_Result& item;
    const DrawnSheet& sheet;
    const ResultRows& rows = sheet.rows;
    const int left = item.m_X;
    const int top = item.m_Y;
    const int bottom = item.m_Y + rows.Height();
    // The bottom of the last row, above the room a tall cell takes below it.
    const int lastRow = bottom + rows.tail;
    const int centre = item.m_X + kHalf;

    int SideX(int side) const { return left + (side == CFixture::kSideB ? kHalf : 0); }
    // The bold font of the points' labels, at full width where the figures beside them are condensed.
    void SelectLabels() const {
        SelectReportFont(dc, item.m_BoldFont, item.m_BoldFont.m_Height, kFontCreateFailedMessage);
    }
    // The room of a label at `labelX` (from the sheet's left) in side B's name column: up to a blank before
    // side B's figure that ends at `figureEnd` (from the side's left), in the selected font.
    int LabelRoom(int labelX, int figureEnd, const QString& figure) const {
        const int beforeFigure =
            kHalf + figureEnd - dc.GetTextExtent(figure).width() - dc.GetTextExtent(QStringLiteral(" ")).width();
        // Never past side B's first rule, whatever the face's figures leave.
        const int end = std::min(beforeFigure, kHalf + rows.Left(kRuleFrom) - rows.RuleClearance());
        return std::max(1, end - labelX);
    }
    void Rule(int y, int from, int to) const {
        dc.MoveTo(from, y);
        dc.LineTo(to, y);
    }
    void CentreLine() const {
        dc.MoveTo(centre, top);
        dc.LineTo(centre, bottom);
    }
    // The outer box, and above the substitutes' rows the inner one.
    void Frame() const {
        CRepItem::DrawBox(dc, left, top, kSheetWidth, -rows.Height());
        if (rows.substituteRows > 0)
            CRepItem::DrawBox(dc, left, top, kSheetWidth, top - lastRow + rows.substituteRows * rows.row);
    }
    int Header() const;
    int Bowlers(int headerRule) const;
    int TeamRows(int y) const;
    void Points(int y) const;
    void Bonus() const;
    void Grid(int headerRule) const;
    void Substitutes() const;
};

// Team names, withdrawn marks, the round and the date each side bowled; returns the rule below them.
int SheetPainter::Header() const {
    const int y = top - rows.gap;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const SideFigures& s = rows.sides[At(side)];
        const int x0 = SideX(side);
        const QString& bowledOn = sheet.bowledOn[At(side)];
        // The team's name runs up to the withdrawn mark, or else the date, or else the other side's half.
        SelectReportFont(dc, item.m_Font, item.m_Font.m_Height, kFontCreateFailedMessage);
        int nameEnd = x0 + kHalf - kSlotGap;
        if (s.bowled) nameEnd = x0 + rows.DateEnd() - dc.GetTextExtent(bowledOn).width() - kSlotGap;
        if (s.withdrawn)
            nameEnd = x0 + kWithdrawnEnd - dc.GetTextExtent(QStringLiteral("[Withdrawn]")).width() - kSlotGap;
        SelectReportFont(dc, item.m_BoldFont, item.m_BoldFont.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (s.team) {
            DrawTeamName(dc, x0 + kTeamName, y, s.team, s.team->m_Name, std::max(1, nameEnd - x0 - kTeamName));
            s.team->m_Rects.append(QRect(QPoint(x0 + kTeamName, y), QPoint(x0 + kTeamName + 2000, y + rows.row)));
        }
        SelectReportFont(dc, item.m_Font, item.m_Font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (s.withdrawn) CRepItem::DrawTextRightAligned(dc, x0 + kWithdrawnEnd, y, QStringLiteral(" [Withdrawn]"));
        if (s.bowled) CRepItem::DrawTextRightAligned(dc, x0 + rows.DateEnd(), y, bowledOn);
    }
    const int rule = y + rows.row;
    Rule(rule, left, left + kSheetWidth);
    return rule;
}

// The bowlers, position by position, each closed by a rule; then the legend of the marked games and the
// line between the sides. Returns where the team rows start.
int SheetPainter::Bowlers(int headerRule) const {
    for (int side = 0; side < CFixture::kSides; ++side) {
        if (!rows.Bowled(side)) continue;
        int y = headerRule - rows.gap;
        for (int p = 0; p < rows.players; ++p) {
            DrawBowlers(dc, item, rows, rows.sides[At(side)].positions[At(p)], SideX(side), kPlayerName, y, kBlack,
                        true);
            y += rows.RowsOfPosition(p) * rows.row - rows.gap;
        }
        dc.SetTextColour(kBlack);
    }
    int lastRule = headerRule;
    for (int p = 0; p < rows.players; ++p) {
        lastRule += -rows.gap + rows.RowsOfPosition(p) * rows.row;
        Rule(lastRule, left, left + kSheetWidth);
    }
    const int y = lastRule - rows.gap;
    SelectReportFont(dc, item.m_Font, item.m_Font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    // The legend stands in side B's name column, clear of the team's first total on its row.
    if (rows.anyMarked)
        CRepItem::DrawTextClipped(dc, left + rows.LegendX(), y, QStringLiteral("* = Non qualifying"),
                                  LabelRoom(rows.LegendX(), rows.Left(kGameEnd[0]), QStringLiteral("0000")));
    CentreLine();
    return y;
}

// The team rows, each closed by its rules on both sides; returns where the points start.
int SheetPainter::TeamRows(int y) const {
    for (const TeamFiguresRow& line : sheet.teamRows) {
        if (line.figures) {
            SelectFigures(dc, line.bold ? item.m_BoldFont : item.m_Font, rows);
            dc.SetTextColour(kBlack);
            for (int side = 0; side < CFixture::kSides; ++side) {
                if (!rows.Bowled(side)) continue;
                for (int g = 0; g < rows.games; ++g)
                    CRepItem::DrawTextRightAligned(dc, SideX(side) + line.ends[At(g)], y, line.games[At(side)][At(g)]);
                CRepItem::DrawTextRightAligned(dc, SideX(side) + line.seriesEnd, y, line.series[At(side)]);
            }
        }
        y += rows.row;
        Rule(y, left + rows.Left(kRuleFrom), centre);
        Rule(y, centre + rows.Left(kRuleFrom), left + kSheetWidth);
        y -= rows.gap;
    }
    return y;
}

// Points: the labels always, the figures once both sides have bowled.
void SheetPainter::Points(int y) const {
    SelectReportFont(dc, item.m_BoldFont, item.m_BoldFont.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    for (const PointsLine& line : sheet.points) {
        if (rows.figureStretch != kFontStretchNormal) SelectLabels();
        CRepItem::DrawTextClipped(dc, left + rows.LabelX(), y, line.label,
                                  LabelRoom(rows.LabelX(), rows.HandicapEnd(), line.total[CFixture::kSideB]));
        CondenseSelectedFont(dc, rows.figureStretch);
        for (int side = 0; side < CFixture::kSides && line.figures; ++side) {
            CRepItem::DrawTextRightAligned(dc, SideX(side) + rows.HandicapEnd(), y, line.total[At(side)]);
            const std::vector<QString>& cells = line.cells[At(side)];
            for (std::size_t k = 0; k < cells.size(); ++k)
                CRepItem::DrawTextRightAligned(dc, SideX(side) + sheet.cellEnds[k], y, cells[k]);
        }
        y += rows.row;
    }
}

void SheetPainter::Bonus() const {
    if (!rows.bonus) return;
    const int y = lastRow - (rows.substituteRows + 1) * rows.row + 15;
    if (rows.figureStretch != kFontStretchNormal) SelectLabels();
    CRepItem::DrawTextClipped(dc, left + rows.LabelX(), y, QStringLiteral("Bonus Points"),
                              LabelRoom(rows.LabelX(), rows.HandicapEnd(), QString()));
    CondenseSelectedFont(dc, rows.figureStretch);
    for (int side = 0; side < CFixture::kSides; ++side) {
        const std::vector<QString>& cells = sheet.bonus[At(side)];
        for (std::size_t k = 0; k < cells.size(); ++k)
            CRepItem::DrawTextRightAligned(dc, SideX(side) + sheet.cellEnds[k], y, cells[k]);
    }
}

// The grid of the game columns, from the header's rule down.
void SheetPainter::Grid(int headerRule) const {
    for (int side = 0; side < CFixture::kSides; ++side)
        for (int x : kGridLines) {
            const int gx = SideX(side) + rows.Left(x);
            dc.MoveTo(gx, headerRule);
            dc.LineTo(gx, bottom);
        }
}

// The substitutes on the rows below the frame's inner box, in blue.
void SheetPainter::Substitutes() const {
    if (rows.substituteRows == 0) return;
    for (int side = 0; side < CFixture::kSides; ++side) {
        int y = lastRow - rows.substituteRows * rows.row;
        for (const BowlerFigures& line : rows.sides[At(side)].substitutes) {
            DrawBowlers(dc, item, rows, line, SideX(side), rows.SubstituteNameX(), y, kBlue, false);
            y += rows.row;
        }
    }
    dc.SetTextColour(kBlack);
}

// A default report font slot's font, or the plain default when the league has none in the slot.
CFontData SlotFont(const ShownLeague& shown, int slot) {
    const CFontData* font = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get();
    return font ? *font : CFontData();
}

}  // namespace

CRepItem_Result::CRepItem_Result() : CRepItem(RepItemKind::Result) {}

CRepItem_Result::~CRepItem_Result() = default;

int CRepItem_Result::GetHeight(ReportDc& dc) {
    if (!m_Shown || !m_pFixture) return 0;
    // The sheet's fonts are the general heading face at 8 points, plain and bold, taken from the league at
    // every measure: the results stay shown while the secretary sets the league's fonts.
    for (CFontData* font : {&m_Font, &m_BoldFont}) {
        *font = SlotFont(*m_Shown, FontSlot::GeneralHeader);
        font->m_Height = kSheetFontHeight;
        if (font == &m_BoldFont) font->m_Bold = 1;
        font->BuildFont(dc);
    }
    return m_Sheet.Keep(LayOutSheet(dc, *this)).rows.Height();
}

void CRepItem_Result::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    KeepFontAndColour keep(dc);
    const DrawnSheet sheet = m_Sheet.Take([&] { return LayOutSheet(dc, *this); });
    const ReportPen pen = dc.SelectPen(ReportPen{});
    dc.SetTextColour(kBlack);
    const SheetPainter paint{dc, *this, sheet};
    paint.Frame();
    const int headerRule = paint.Header();
    if (!sheet.rows.Bowled(CFixture::kSideA) && !sheet.rows.Bowled(CFixture::kSideB)) {
        paint.CentreLine();
        dc.SelectPen(pen);
        return;
    }
    paint.Points(paint.TeamRows(paint.Bowlers(headerRule)));
    paint.Bonus();
    paint.Grid(headerRule);
    paint.Frame();
    paint.Substitutes();
    dc.SetTextColour(kBlack);
    dc.SelectPen(pen);
}

void CRepItem_Result::WriteHTML(HtmlWriter& html) {
    if (!m_Shown || !m_pFixture) return;
    const std::array<CFontData, 4> fonts = {
        SlotFont(*m_Shown, FontSlot::ResultsTitle), SlotFont(*m_Shown, FontSlot::ResultsName),
        SlotFont(*m_Shown, FontSlot::ResultsLowScores), SlotFont(*m_Shown, FontSlot::ResultsTotals)};
    for (const HtmlRow& row : HtmlTable(*this, MakeRows(*this))) {
        html.Markup(row.open);
        for (const HtmlCell& cell : row.cells) {
            const CFontData& font = fonts[static_cast<std::size_t>(cell.font)];
            switch (cell.kind) {
                case HtmlCell::Kind::Empty:
                    html.Markup(u"<TD></TD>");
                    break;
                case HtmlCell::Kind::Spacer:
                    html.Markup(u"\n<TD></TD>\n");
                    break;
                case HtmlCell::Kind::Left:
                    WriteHtmlCellLeft(html, font, cell.text);
                    break;
                case HtmlCell::Kind::Right:
                    WriteHtmlCellRight(html, font, cell.text);
                    break;
            }
        }
        html.Markup(row.close);
    }
}
