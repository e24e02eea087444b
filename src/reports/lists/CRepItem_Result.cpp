/*
 * Prints the score sheet of one match, side A on the left half and side B on the right: team
 * names, each position's bowlers with their games and series, then totals, handicaps, points and
 * bonus. Draw and WriteHTML both take their figures from MakeRows, and Draw passes them through
 * PlaceFigures as well to get the columns that fit its fonts. GetHeight sets up the two fonts Draw
 * uses, so it must run before Draw; WriteHTML takes its fonts from the league's slots instead.
 * Draw also records on the teams and bowlers the rectangles where their names stand.
 */
#include "reports/lists/CRepItem_Result.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/TeamNames.h"
#include "reports/lists/ResultSheetLayout.h"
#include "shown/ShownLeague.h"

using namespace ResultSheet;

namespace {

// Units are twentieths of a point, as the font height shows (8 points are 160), so the sheet is
// 10080 / 1440 = 7 inches wide.
constexpr int kSheetWidth = 10080;
constexpr std::int16_t kSheetFontHeight = -160;  // 8 points
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

QString PlayerName(const ShownLeague& shown, WORD id) {
    const CPlayer* player = shown.FindPlayer(id);
    // An id that matches no player still gives a text, so that the line's scores are not left
    // without a name.
    return player ? player->m_FullName : QStringLiteral("???");
}

// A default report font slot's font, or the plain default when the league has none in the slot.
CFontData SlotFont(const ShownLeague& shown, int slot) {
    const CFontData* font = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get();
    return font ? *font : CFontData();
}

// The room of a bowler's name starting at `start` (from the side's left edge): up to the widest handicap
// drawn after it, or without handicaps up to the widest first game, with a gap before it, and never past
// the rule of the first game's cell. The same on every sheet, whatever that night's handicap, so that a
// bowler prints alike on every sheet of a display.
int NameRoom(ReportDc& dc, bool handicaps, const QString& handicap, int start, int handicapEnd, int firstGameEnd,
             int ruleFrom) {
    // Measured in whatever font is selected, so the caller selects the plain one first. "000" sets
    // a least width, which keeps the room the same for handicaps of 5 and 105. With a handicap
    // column ending at 2500, a widest text of 300, a gap of 40 and a name starting at 100, the
    // room is 2500 - 300 - 40 - 100 = 2060.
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
    // The series turns red from the total that puts every game one pin over the mark. With a mark
    // of 200 and three games this is 3 * 201 - 1 = 602, so 603 is red and 602 is not.
    const int seriesMark = rows.games * (threshold + 1) - 1;
    // The last line whose name has been drawn. A game on a higher line opens that line and prints
    // its bowler; further games on the same line add only their scores. This needs the line
    // numbers never to fall from one game to the next.
    int opened = -1;
    for (int g = 0; g < rows.games; ++g) {
        const GameFigures& game = place.games[At(g)];
        // A negative line marks a game with no place in this position; it prints nothing and opens
        // no line.
        if (game.line < 0) continue;
        const int y = top + game.line * rows.row;
        if (game.line > opened) {
            opened = game.line;
            const BowlerLine& line = place.lines[At(opened)];
            const QString handicap = rows.playerHandicaps ? QString::number(line.handicap) : QString();
            SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(ink);
            CPlayer* player = shown.FindPlayer(line.id);
            // The limits handed to NameRoom count from the side's left edge, as nameX does, so x0
            // is added only to the position drawn at.
            DrawBowlerName(dc, x0 + nameX, y, player, PlayerName(shown, line.id),
                           NameRoom(dc, rows.playerHandicaps, handicap, nameX, kHandicapEnd - rows.nameShift,
                                    rows.gameEnd[0] - (rows.nameShift - rows.shift), kRuleFrom - rows.nameShift));
            // The place to click is a fixed 2000 units wide and one row high, however long the
            // name is. A bowler the league does not know has nowhere to keep it.
            if (clickable && player)
                player->m_Rects.prepend(QRect(QPoint(x0 + nameX, y), QPoint(x0 + nameX + 2000, y + rows.row)));
            if (rows.playerHandicaps) CRepItem::DrawTextRightAligned(dc, x0 + rows.Left(kHandicapEnd), y, handicap);
        }
        // The font and colour are set again for every game, because opening a line and the
        // handicap score below both leave the plain font and the ink colour selected.
        SelectReportFont(dc, bold, bold.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(game.score > threshold ? kRed : ink);
        CRepItem::DrawTextRightAligned(
            dc, x0 + rows.gameEnd[At(g)], y,
            QStringLiteral("%1%2").arg(game.score, 3).arg(game.marked ? QLatin1Char('*') : QLatin1Char(' ')));
        if (rows.playerHandicaps) {
            SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
            dc.SetTextColour(ink);
            CRepItem::DrawTextRightAligned(dc, x0 + rows.Left(kHcpScoreEnd[At(g)]), y,
                                           QString::number(game.score + game.handicap));
        }
    }
    // Where substitutes split a position over several lines, the series belongs to the position as
    // a whole, so it stands once, level with the last line.
    const int seriesY = top + place.LastLine() * rows.row;
    SelectReportFont(dc, bold, bold.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(place.series > seriesMark ? kRed : ink);
    CRepItem::DrawTextRightAligned(dc, x0 + rows.seriesEnd, seriesY, QStringLiteral("%1").arg(place.series, 3));
    if (rows.playerHandicaps) {
        SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(ink);
        CRepItem::DrawTextRightAligned(dc, x0 + rows.hcpSeriesEnd, seriesY,
                                       QStringLiteral("%1").arg(place.series + place.handicaps, 3));
    }
}

}  // namespace

// Returns 0 without a league or a match, and Draw prints nothing in the same case. The first call
// also builds the sheet's fonts, which Draw takes as it finds them.
int CRepItem_Result::GetHeight(ReportDc& dc) {
    if (!m_Shown || !m_pFixture) return 0;
    // The sheet's fonts are the general heading face at 8 points, plain and bold.
    if (m_Font.m_TextHeight == 0) {
        // A text height of 0 means the font has not been built yet, so this is done once an item.
        // The copy from the slot comes first, as it would overwrite the sheet's own size, and
        // BuildFont last, so that it works from the final settings.
        CopyDefaultFont(m_Font, FontSlot::GeneralHeader);
        m_Font.m_Height = kSheetFontHeight;
        m_Font.BuildFont(dc);
    }
    if (m_BoldFont.m_TextHeight == 0) {
        CopyDefaultFont(m_BoldFont, FontSlot::GeneralHeader);
        m_BoldFont.m_Height = kSheetFontHeight;
        m_BoldFont.m_Bold = 1;
        m_BoldFont.BuildFont(dc);
    }
    return MakeRows(*this).Height();
}

void CRepItem_Result::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    const CFixture& f = *m_pFixture;
    KeepFontAndColour keep(dc);
    // The same rows GetHeight counts, now with their columns placed. Both go through MakeRows, so
    // the sheet drawn fills the height reported.
    const ResultRows rows = PlaceFigures(dc, *this, MakeRows(*this));
    // SelectPen hands back the pen in use before; both ways out below this point put it back.
    const ReportPen pen = dc.SelectPen(ReportPen{});
    dc.SetTextColour(kBlack);
    const int height = rows.Height();
    const int width = kSheetWidth;
    const int bottom = m_Y + height;
    auto rule = [&](int y, int from, int to) {
        dc.MoveTo(from, y);
        dc.LineTo(to, y);
    };
    auto frame = [&] {
        DrawBox(dc, m_X, m_Y, width, -height);
        // The second box shares the top left corner but stops above the substitutes. With a height
        // of 3000 and two substitute rows of 200 it is 2600 high, and its lower edge divides the
        // substitutes from the rest.
        if (rows.substituteRows > 0) DrawBox(dc, m_X, m_Y, width, -height + rows.substituteRows * rows.row);
    };
    auto sideX = [&](int side) { return m_X + (side == CFixture::kSideB ? kHalf : 0); };
    frame();

    // Header: team names, withdrawn marks, the round and the date each side bowled.
    int y = m_Y - rows.gap;
    for (int side = 0; side < CFixture::kSides; ++side) {
        const SideFigures& s = rows.sides[At(side)];
        const int x0 = sideX(side);
        const QString bowledOn =
            QStringLiteral("R%1 %2").arg(f.m_Round).arg(s.played.Format(QStringLiteral("%d %b %y %H:%M")));
        // The team's name runs up to the withdrawn mark, or else the date, or else the other side's half.
        SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
        // The last of these to apply wins: the other half's edge, then the start of the date, then
        // the start of the withdrawn mark. Both widths are measured in the plain font, in which
        // those texts are drawn, before the bold one is selected for the name.
        int nameEnd = x0 + kHalf - kSlotGap;
        if (s.bowled) nameEnd = x0 + kDateEnd - dc.GetTextExtent(bowledOn).width() - kSlotGap;
        if (s.withdrawn)
            nameEnd = x0 + kWithdrawnEnd - dc.GetTextExtent(QStringLiteral("[Withdrawn]")).width() - kSlotGap;
        SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (s.team) {
            DrawTeamName(dc, x0 + kTeamName, y, s.team, s.team->m_Name, std::max(1, nameEnd - x0 - kTeamName));
            s.team->m_Rects.append(QRect(QPoint(x0 + kTeamName, y), QPoint(x0 + kTeamName + 2000, y + rows.row)));
        }
        SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        if (s.withdrawn) DrawTextRightAligned(dc, x0 + kWithdrawnEnd, y, QStringLiteral(" [Withdrawn]"));
        if (s.bowled) DrawTextRightAligned(dc, x0 + kDateEnd, y, bowledOn);
    }
    // Text and rules keep one relation down the sheet: a row's text starts at the rule above it
    // less rows.gap, and the next rule lies rows.row below that text. A step that leaves out the
    // gap would let the two drift apart.
    int lastRule = y + rows.row;
    rule(lastRule, m_X, m_X + width);
    const int centre = m_X + kHalf;
    // With neither side's scores in, the sheet ends after its header and the line down the middle.
    // The pen has to be restored here too.
    if (!rows.Bowled(CFixture::kSideA) && !rows.Bowled(CFixture::kSideB)) {
        dc.MoveTo(centre, m_Y);
        dc.LineTo(centre, bottom);
        dc.SelectPen(pen);
        return;
    }
    // Kept because lastRule moves down with the positions, while the grid drawn at the end starts
    // from the header's rule.
    const int headerRule = lastRule;

    // Bowlers, position by position, each closed by a rule.
    for (int side = 0; side < CFixture::kSides; ++side) {
        if (!rows.Bowled(side)) continue;
        // Each side starts again from the header's rule, so that the two run level. RowsOfPosition
        // takes no side: a position that needs two lines on one side takes two on the other as
        // well.
        int top = lastRule - rows.gap;
        for (int p = 0; p < rows.players; ++p) {
            DrawBowlers(dc, *this, rows, rows.sides[At(side)].positions[At(p)], sideX(side), kPlayerName, top, kBlack,
                        true);
            top += rows.RowsOfPosition(p) * rows.row - rows.gap;
        }
        dc.SetTextColour(kBlack);
    }
    for (int p = 0; p < rows.players; ++p) {
        // Advances by the same amount as `top` in the loop above, so each rule closes the position
        // just drawn. The rules cross both halves even where one side has not bowled.
        lastRule += -rows.gap + rows.RowsOfPosition(p) * rows.row;
        rule(lastRule, m_X, m_X + width);
    }

    // From here on y is the text line of the current row; the lambdas below read and move it. The
    // legend shares its line with the first row of team figures.
    y = lastRule - rows.gap;
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    if (rows.anyMarked) DrawTextClipped(dc, m_X + kLegendX, y, QStringLiteral("* = Non qualifying"));
    dc.MoveTo(centre, m_Y);
    dc.LineTo(centre, bottom);

    auto sideRules = [&](int ruleY) {
        // Each half's rule starts at the figure columns, which leaves the space to their left open
        // for the legend and the labels.
        rule(ruleY, m_X + rows.Left(kRuleFrom), centre);
        rule(ruleY, centre + rows.Left(kRuleFrom), m_X + width);
    };
    // A row of team figures by game on each side that bowled, the series at `seriesEnd`; the row then
    // closed by its rules.
    auto figuresRow = [&](const CFontData& font, const std::array<int, CFixture::kMaxGames>& ends, int seriesEnd,
                          auto&& figure, auto&& series) {
        SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
        dc.SetTextColour(kBlack);
        for (int side = 0; side < CFixture::kSides; ++side) {
            if (!rows.Bowled(side)) continue;
            const SideFigures& s = rows.sides[At(side)];
            int sum = 0;
            for (int g = 0; g < rows.games; ++g) {
                const int value = figure(s, g);
                sum += value;
                DrawTextRightAligned(dc, sideX(side) + ends[At(g)], y, QString::number(value));
            }
            // The callback gets the sum of the figures just drawn but need not use it: the match
            // totals print countedSeries, the handicap rows the sum itself.
            DrawTextRightAligned(dc, sideX(side) + seriesEnd, y, QString::number(series(s, sum)));
        }
    };
    auto nextRow = [&] {
        y += rows.row;
        sideRules(y);
        y -= rows.gap;
    };
    auto sumOf = [](const SideFigures&, int sum) { return sum; };
    // The row is stepped over even when a single player a side leaves it without figures, so that
    // the rows below stay where the layout counted them.
    if (rows.TotalsRow()) {
        if (rows.players > 1)
            figuresRow(
                m_BoldFont, rows.Left(kGameEnd), kMatchTotalEnd,
                [](const SideFigures& s, int g) { return s.counted[At(g)]; },
                [](const SideFigures& s, int) { return s.countedSeries; });
        nextRow();
    }
    // The team's handicap is the difference of two totals: 690 counted with handicap and 600
    // without give 90. The row after it prints the 690.
    if (rows.showHandicap) {
        figuresRow(
            m_Font, rows.Left(kTeamHcpEnd), kTeamHcpSumEnd,
            [](const SideFigures& s, int g) { return s.countedHcp[At(g)] - s.counted[At(g)]; }, sumOf);
        nextRow();
        figuresRow(
            m_BoldFont, rows.Left(kHcpScoreEnd), kHcpSeriesEnd,
            [](const SideFigures& s, int g) { return s.countedHcp[At(g)]; }, sumOf);
        nextRow();
    }

    // The game cells of the points and the bonus, then their series cell.
    auto gameCells = [&](int x0, int atY, const std::array<int, kSeriesIndex + 1>& cells, auto&& format) {
        // One pass more than there are games. With three, passes 0 to 2 print the games and pass 3
        // the series, which is read from kSeriesIndex, the array's last place, and not from the
        // cell after the third game.
        for (int g = 0; g <= rows.games; ++g) {
            const bool series = g == rows.games;
            DrawTextRightAligned(dc, x0 + (series ? kHcpSeriesEnd : rows.Left(kHcpScoreEnd[At(g)])), atY,
                                 format(cells[At(series ? kSeriesIndex : g)]));
        }
    };
    // Points: the labels always, the figures once both sides have bowled.
    SelectReportFont(dc, m_BoldFont, m_BoldFont.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(kBlack);
    for (const int competition : {kHandicapPoints, kScratchPoints}) {
        if (!rows.PointsRow(competition)) continue;
        const bool handicap = competition == kHandicapPoints;
        auto format = [&](int v) { return handicap ? FormatHandicapPoints(v) : FormatScratchPoints(v); };
        DrawTextClipped(dc, m_X + kLabelX, y, handicap ? QStringLiteral("Handicap") : QStringLiteral("Scratch"));
        // BothBowled stands in the loop's condition, so with one side's scores missing no figures
        // are drawn while the label above still is.
        for (int side = 0; side < CFixture::kSides && rows.BothBowled(); ++side) {
            const PointsFigures& points = rows.sides[At(side)].points[At(competition)];
            DrawTextRightAligned(dc, sideX(side) + rows.Left(kHandicapEnd), y, format(points.match + points.pyramid));
            gameCells(sideX(side), y, points.cells, format);
        }
        // Points rows follow one another a full row apart, with no rule between them and so no gap
        // to take off.
        y += rows.row;
    }

    if (rows.bonus) {
        // Counted up from the bottom and not from y, so the bonus always takes the last row above
        // the substitutes. With a bottom of 5000, rows of 200 and two substitute rows this is 5000
        // - 600 + 15 = 4415.
        const int bonusY = bottom - (rows.substituteRows + 1) * rows.row + 15;
        DrawTextClipped(dc, m_X + kLabelX, bonusY, QStringLiteral("Bonus Points"));
        for (int side = 0; side < CFixture::kSides; ++side)
            gameCells(sideX(side), bonusY, rows.sides[At(side)].bonus, [&](int v) { return FormatScratchPoints(v); });
    }

    // The grid of the game columns, then the frame again over it.
    for (int side = 0; side < CFixture::kSides; ++side)
        for (int x : kGridLines) {
            // The lines run on to the bottom, through the substitutes' rows, whose games use the
            // same columns.
            const int gx = sideX(side) + rows.Left(x);
            dc.MoveTo(gx, headerRule);
            dc.LineTo(gx, bottom);
        }
    frame();
    // The substitutes on the rows below the frame's inner box, in blue.
    if (rows.substituteRows > 0) {
        for (int side = 0; side < CFixture::kSides; ++side) {
            // The substitutes fill the space between the inner box and the outer frame, one row
            // each, and both sides start at its top. The row count is shared, so a side with fewer
            // leaves rows blank.
            int top = bottom - rows.substituteRows * rows.row;
            for (const BowlerFigures& line : rows.sides[At(side)].substitutes) {
                DrawBowlers(dc, *this, rows, line, sideX(side), kSubstituteName, top, kBlue, false);
                top += rows.row;
            }
        }
        dc.SetTextColour(kBlack);
    }
    dc.SetTextColour(kBlack);
    dc.SelectPen(pen);
}

namespace {

void Empty(HtmlWriter& html, int count = 1) {
    for (int i = 0; i < count; ++i) html.Markup(u"<TD></TD>");
}

// A cell of the bowler rows: an empty text is an empty cell.
void Cell(HtmlWriter& html, const CFontData& font, const QString& text, bool right) {
    if (text.isEmpty())
        Empty(html);
    else if (right)
        CRepItem::WriteHtmlCellRight(html, font, text);
    else
        CRepItem::WriteHtmlCellLeft(html, font, text);
}

// The seven cells of one line of a position on one side: the name, the games on the line and, on the
// position's last line, the series.
void WriteBowlerCells(HtmlWriter& html, const ShownLeague& shown, const ResultRows& rows, int side, int position,
                      int line) {
    const CFontData font = SlotFont(shown, FontSlot::ResultsLowScores);
    // Cell 0 is the name, 1 to 4 the games, 5 and 6 the series. Cells left unset are written
    // empty, so a side that has not bowled still takes up its seven columns.
    std::array<QString, 7> cells;
    if (rows.Bowled(side)) {
        const BowlerFigures& place = rows.sides[At(side)].positions[At(position)];
        // The caller asks for as many lines as the position has on the sheet, which can be more
        // than this side's bowlers fill; the name then stays blank.
        if (line < static_cast<int>(place.lines.size())) {
            const BowlerLine& bowler = place.lines[At(line)];
            cells[0] = PlayerName(shown, bowler.id);
            if (rows.playerHandicaps) cells[0] += QStringLiteral(" (%1)").arg(bowler.handicap);
        }
        for (int g = 0; g < rows.games; ++g) {
            const GameFigures& game = place.games[At(g)];
            if (game.line == line)
                cells[At(g + 1)] =
                    QStringLiteral("%1%2").arg(game.marked ? QLatin1Char('*') : QLatin1Char(' ')).arg(game.score, 3);
        }
        if (line == place.LastLine()) {
            // A team's scratch series goes in cell 5, with the handicap series in brackets beside
            // it. For a single player only the scratch series is written, in the last cell.
            if (rows.players > 1) {
                cells[5] = QStringLiteral("%1").arg(place.series, 3);
                if (rows.playerHandicaps) cells[6] = QStringLiteral("[%1]").arg(place.series + place.handicaps, 3);
            } else {
                cells[6] = QStringLiteral("%1").arg(place.series, 3);
            }
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) Cell(html, font, cells[i], i > 0);
}

}  // namespace

// Writes table rows only, so the table must already be open. Every row has 15 columns: seven for
// side A, one between the sides and seven for side B. A change to one block has to keep that
// count, or side B slips out of line.
void CRepItem_Result::WriteHTML(HtmlWriter& html) {
    if (!m_Shown || !m_pFixture) return;
    const ShownLeague& shown = *m_Shown;
    const CFixture& f = *m_pFixture;
    const ResultRows rows = MakeRows(*this);
    const CFontData titleFont = SlotFont(shown, FontSlot::ResultsTitle);
    const CFontData nameFont = SlotFont(shown, FontSlot::ResultsName);
    const CFontData rowFont = SlotFont(shown, FontSlot::ResultsLowScores);
    const CFontData totalsFont = SlotFont(shown, FontSlot::ResultsTotals);

    // 1. The header row: names, withdrawn marks, round and date.
    html.Markup(u"<TR>");
    for (int side = 0; side < CFixture::kSides; ++side) {
        const bool a = side == CFixture::kSideA;
        const SideFigures& s = rows.sides[At(side)];
        QString name = s.team ? s.team->m_Name : QString();
        if (s.withdrawn) name += a ? QStringLiteral(" [Out]") : QStringLiteral(" [Withdrawn]");
        WriteHtmlCellLeft(html, nameFont, name);
        if (s.bowled) {
            WriteHtmlCellLeft(html, titleFont, QStringLiteral("Rnd %1").arg(f.m_Round));
            // Name, round, three empty cells and two for the date make seven; a single player's
            // date stands in one cell and is followed by an empty one. A side that has not bowled
            // gets its name and six empty cells.
            Empty(html, 3);
            if (rows.players > 1) {
                WriteHtmlCellRight(html, titleFont, s.played.Format(QStringLiteral("%d ")));
                WriteHtmlCellLeft(html, titleFont, s.played.Format(QStringLiteral("%b")));
            } else {
                WriteHtmlCellRight(html, titleFont, s.played.Format(QStringLiteral("%d %b ")));
                Empty(html);
            }
        } else {
            Empty(html, 6);
        }
        if (a) html.Markup(u"\n<TD></TD>\n");
    }
    html.Markup(u"</TR>\n");
    // A match with no scores gives just the header row, without the spacer rows that end a full
    // sheet.
    if (!rows.Bowled(CFixture::kSideA) && !rows.Bowled(CFixture::kSideB)) return;

    // 2. One row per line of every position.
    for (int p = 0; p < rows.players; ++p) {
        for (int line = 0; line < rows.RowsOfPosition(p); ++line) {
            html.Markup(u"\n\n<TR>");
            WriteBowlerCells(html, shown, rows, CFixture::kSideA, p, line);
            Empty(html);
            WriteBowlerCells(html, shown, rows, CFixture::kSideB, p, line);
            html.Markup(u"</TR>");
        }
    }

    // A side's figures by game in its four game cells, each the game's value, and their sum.
    auto gameCells = [&](const CFontData& font, const SideFigures& s, auto&& value) {
        int sum = 0;
        // Runs over all four cells whatever the number of games: with three bowled the fourth is
        // written empty and adds nothing to the sum returned.
        for (int g = 0; g < CFixture::kMaxGames; ++g) {
            if (g >= rows.games) {
                Empty(html);
                continue;
            }
            const int figure = value(s, g);
            sum += figure;
            WriteHtmlCellRight(html, font, QString::number(figure));
        }
        return sum;
    };

    // 3. The scratch totals of the bowlers' scores shown.
    if (rows.players > 1) {
        html.Markup(u"<TR>\n");
        WriteHtmlCellLeft(html, totalsFont, QStringLiteral("Scratch Totals"));
        for (int side = 0; side < CFixture::kSides; ++side) {
            if (side == CFixture::kSideB) {
                html.Markup(u"\n<TD></TD>\n");
                // The label cell of side B has no label to hold, so the legend goes there, or an
                // empty cell when no score carries a mark.
                if (rows.anyMarked)
                    WriteHtmlCellLeft(html, rowFont, QStringLiteral("* = Non qualifying"));
                else
                    html.Markup(u"\n<TD></TD>\n");
            }
            if (!rows.Bowled(side)) {
                Empty(html, 6);
                continue;
            }
            const int sum =
                gameCells(totalsFont, rows.sides[At(side)], [](const SideFigures& s, int g) { return s.pins[At(g)]; });
            WriteHtmlCellRight(html, totalsFont, QString::number(sum));
            Empty(html);
        }
        html.Markup(u"</TR>\n");
    }

    // 4. Handicaps and the totals with handicap.
    if (rows.showHandicap) {
        // The first pass writes the handicaps, the second adds the pins: a game with 30 handicap
        // and 580 pins gives 30, then 610.
        for (const bool totals : {false, true}) {
            html.Markup(u"<TR>\n");
            for (int side = 0; side < CFixture::kSides; ++side) {
                if (side == CFixture::kSideB) Empty(html);
                if (!rows.Bowled(side)) {
                    // Side A's handicap row keeps its label; every other block of a side not bowled is empty.
                    if (side == CFixture::kSideA && !totals)
                        WriteHtmlCellLeft(html, rowFont, QStringLiteral("Handicap"));
                    // Six cells follow the label just written; without a label all seven are
                    // empty.
                    Empty(html, side == CFixture::kSideA && !totals ? 6 : 7);
                    continue;
                }
                if (side == CFixture::kSideA)
                    WriteHtmlCellLeft(html, rowFont, totals ? QStringLiteral("Totals") : QStringLiteral("Handicap"));
                else
                    Empty(html);
                const int sum = gameCells(rowFont, rows.sides[At(side)], [totals](const SideFigures& s, int g) {
                    return s.handicap[At(g)] + (totals ? s.pins[At(g)] : 0);
                });
                // The sum takes the fifth game-side cell for a single player and the last one for
                // a team, with an empty cell on the other side of it to keep the width.
                if (rows.players == 1) {
                    WriteHtmlCellRight(html, rowFont, QString::number(sum));
                    Empty(html);
                } else {
                    Empty(html);
                    if (totals)
                        WriteHtmlCellRight(html, rowFont, QString::number(sum));
                    else
                        WriteHtmlCellLeft(html, rowFont, QString::number(sum));
                }
            }
            html.Markup(u"</TR>\n");
        }
    }

    // 5. Points of each competition.
    for (const int competition : {kHandicapPoints, kScratchPoints}) {
        // PointsWritten decides here, where Draw asks PointsRow, so the two forms need not show
        // points for the same matches.
        if (!rows.PointsWritten(competition)) continue;
        const bool handicap = competition == kHandicapPoints;
        auto format = [&](int v) { return handicap ? FormatHandicapPoints(v) : FormatScratchPoints(v); };
        html.Markup(u"<TR>\n");
        for (int side = 0; side < CFixture::kSides; ++side) {
            if (side == CFixture::kSideB) Empty(html);
            const PointsFigures& points = rows.sides[At(side)].points[At(competition)];
            WriteHtmlCellLeft(
                html, rowFont,
                QStringLiteral("%1 %2").arg(handicap ? QStringLiteral("Points (Hcp)") : QStringLiteral("Points (Scr)"),
                                            format(points.match)));
            for (int g = 0; g < CFixture::kMaxGames; ++g) {
                if (g < rows.games)
                    WriteHtmlCellRight(html, rowFont, format(points.cells[At(g)]));
                else
                    Empty(html);
            }
            // A single game has no series; the handicap series of a team stands in the last cell.
            const bool lastCell = handicap && rows.players > 1;
            // One of the two tests on lastCell writes an empty cell, before the series or after
            // it, so the block is seven wide either way.
            if (lastCell) Empty(html);
            if (rows.games > 1)
                WriteHtmlCellRight(html, rowFont, format(points.cells[kSeriesIndex]));
            else
                Empty(html);
            if (!lastCell) Empty(html);
        }
        html.Markup(u"</TR>");
    }

    // 6. Two spacer rows.
    for (int i = 0; i < 2; ++i) {
        html.Markup(u"\n<TR>\n");
        // Spans both sides and the column between them: 7 + 1 + 7.
        Empty(html, 15);
        html.Markup(u"\n</TR>\n");
    }
}
