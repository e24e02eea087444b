#include "reports/stats/ColumnCell.h"

#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem.h"
#include "reports/HtmlContent.h"
#include "reports/text/BowlerNameForms.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TeamNames.h"

namespace {

constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;

// A figure, a name and its venue in brackets as one text; where the name or the venue could move its
// neighbours, each is isolated, so that the name reads in its own direction after the figure and the venue
// stays after it in its brackets.
QString WholeLine(const QString& figure, const QString& name, const QString& venue) {
    const bool isolate = NeedsIsolating(name) || NeedsIsolating(venue);
    if (venue.isEmpty()) return figure + FieldOfLine(name, isolate);
    return figure + FieldOfLine(name, isolate) + QStringLiteral(" (") + FieldOfLine(venue, isolate) + QLatin1Char(')');
}

// Draws the line as one text where it fits the slot; whether it did.
bool DrawWholeLine(ReportDc& dc, int x, int y, const QString& whole, int slot) {
    if (dc.GetTextExtent(whole).width() > slot) return false;
    if (!whole.isEmpty()) dc.TextOut(x, y, whole);
    return true;
}

}  // namespace

int DrawColumnText(ReportDc& dc, int x, int y, int width, BYTE align, const QString& text, int centredLeft) {
    switch (align) {
        case kAlignCentre:
            CRepItem::DrawTextClipped(dc, centredLeft, y, text);
            return centredLeft;
        case kAlignRight:
            CRepItem::DrawTextRightAligned(dc, x + width, y, text);
            return x + width - dc.GetTextExtent(text).width();
        default:
            CRepItem::DrawTextClipped(dc, x, y, text);
            return x;
    }
}

int DrawNameBeforeFigure(ReportDc& dc, int nameX, int y, const QString& name, int figureRight, const QString& figure,
                         const CPlayer* player, const CTeam* team) {
    const int figureX = figureRight - dc.GetTextExtent(figure).width();
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    if (team)
        DrawTeamName(dc, nameX, y, team, name, std::max(1, figureX - gap - nameX));
    else
        DrawBowlerName(dc, nameX, y, player, name, std::max(1, figureX - gap - nameX));
    if (!figure.isEmpty()) dc.TextOut(figureX, y, figure);
    return figureX;
}

void DrawFigureThenName(ReportDc& dc, int x, int y, const QString& figure, const QString& name, int slot,
                        const CPlayer* player, const QString& venue, OneFormPerBowler* names) {
    const QString whole = WholeLine(figure, name, venue);
    const int figureWidth = dc.GetTextExtent(figure).width();
    const int room = std::max(1, slot - figureWidth);
    // A bowler kept in one form is fitted even where his whole name would fit, as another place may
    // shorten him; where the form is the whole name, the line is one text as before.
    std::optional<CRepItem::FittedText> fitted;
    if (names && player) {
        fitted = names->FitBeside(dc, player, name, venue, room);
        if (fitted->stretch == dc.Font().stretch && figure + fitted->text == whole) fitted.reset();
    }
    if (!fitted && DrawWholeLine(dc, x, y, whole, slot)) return;
    if (!figure.isEmpty()) dc.TextOut(x, y, figure);
    if (!fitted) fitted = FitBowlerNameBeside(dc, player, name, venue, room);
    CRepItem::DrawFitted(dc, x + figureWidth, y, *fitted);
}

void DrawFigureThenTeamName(ReportDc& dc, int x, int y, const QString& figure, const CTeam* team, const QString& name,
                            int slot, const QString& venue) {
    if (DrawWholeLine(dc, x, y, WholeLine(figure, name, venue), slot)) return;
    const int figureWidth = dc.GetTextExtent(figure).width();
    if (!figure.isEmpty()) dc.TextOut(x, y, figure);
    CRepItem::DrawFitted(dc, x + figureWidth, y,
                         FitTeamNameBeside(dc, team, name, venue, std::max(1, slot - figureWidth)));
}

void WriteColumnCell(HtmlWriter& html, const CFontData& font, BYTE align, const QString& text) {
    switch (align) {
        case kAlignCentre:
            CRepItem::WriteHtmlCellCentre(html, font, text);
            break;
        case kAlignRight:
            CRepItem::WriteHtmlCellRight(html, font, text);
            break;
        default:
            CRepItem::WriteHtmlCellLeft(html, font, text);
    }
}
