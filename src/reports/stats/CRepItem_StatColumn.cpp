#include "reports/stats/CRepItem_StatColumn.h"

#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "platform/ReportDc.h"
#include "platform/ReportFont.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/stats/ColumnCell.h"
#include "reports/text/BowlerNameForms.h"
#include "reports/text/TeamNames.h"

CRepItem_StatColumn::CRepItem_StatColumn(WORD width) : CRepItem(RepItemKind::Unspecified), m_Width(width) {}

namespace {

constexpr int kLinePercent = 115;

// Selects a cell's font and colour unless the context holds them already: the cells of a row most often
// share the table's font, and a row is drawn for every team or bowler of a page.
void SelectCellFont(ReportDc& dc, const CRepItem_StatColumn& cell) {
    const int height = cell.m_Font.m_Height;
    // A figure of a line of bowlers or teams is drawn as condensed as the table has its figures, and a
    // caption as condensed as the table has its captions.
    int stretch = kFontStretchNormal;
    if (cell.m_HeadingRow && !(cell.ShowsName() && cell.NamedTeam()))
        stretch = cell.m_HeadingStretch;
    else if (!cell.m_HeadingRow && !cell.ShowsName())
        stretch = cell.m_FigureStretch;
    const bool condensed = stretch < kFontStretchNormal;
    ReportFont font;
    if (cell.m_Font.CreatePrintFont(font)) {
        font.height = height;
        if (condensed) font.stretch = std::min(font.stretch, stretch);
        if (dc.Font() == font && dc.TextColour() == cell.m_Font.m_Colour) return;
    }
    SelectReportFont(dc, cell.m_Font, height, QString());
    if (condensed) CondenseSelectedFont(dc, stretch);
}

// The widest of the ten digits in the selected font: a figure's shape is measured with it in every place,
// so that no figure of the shape is wider.
QChar WidestDigit(ReportDc& dc) {
    QChar widest = QChar(FigureShapes::kDigit);
    int widestWidth = -1;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        const int width = dc.GetTextExtent(QString(QChar(digit))).width();
        if (width > widestWidth) {
            widestWidth = width;
            widest = QChar(digit);
        }
    }
    return widest;
}

int ShapeWidth(ReportDc& dc, QString shape, QChar digit) {
    shape.replace(QChar(FigureShapes::kDigit), digit);
    return dc.GetTextExtent(shape).width();
}

// Gives the context back the text colour it had before a cell drew.
void RestoreTextColour(ReportDc& dc, COLORREF colour) {
    if (dc.TextColour() != colour) dc.SetTextColour(colour);
}

}  // namespace

CRepItem_StatColumn::CRepItem_StatColumn(BYTE stat, const QString& heading, BYTE align, WORD width)
    : CRepItem(RepItemKind::Unspecified), m_Heading(heading), m_Align(align), m_StatId(stat), m_Width(width) {}

void CRepItem_StatColumn::Serialize(Archive& ar) {
    ar.Io(m_StatId).Io(m_Heading).Io(m_Align).Io(m_Width);
}

// A text that starts at its cell's left edge, rather than centred or right-aligned. A name always does,
// whatever its column's alignment says: it is drawn from the left of its cell and fitted to the room up to
// the next text, so it must be told that room like any other left-starting text.
bool CRepItem_StatColumn::StartsAtLeft(const CRepItem_StatColumn& cell) {
    return cell.ShowsName() || (cell.m_Align != kAlignCentre && cell.m_Align != kAlignRight);
}

int CRepItem_StatColumn::TextStart(ReportDc& dc, const Slot& slot, const QString& text) {
    const CRepItem_StatColumn& cell = *slot.cell;
    if (StartsAtLeft(cell)) return slot.left;
    SelectCellFont(dc, cell);
    const int extent = dc.GetTextExtent(text).width();
    return cell.m_Align == kAlignCentre ? cell.Centring()(slot.left, slot.width, extent)
                                        : slot.left + slot.width - extent;
}

int CRepItem_StatColumn::SlotEndBefore(ReportDc& dc, const CRepItem_StatColumn& cell, int next) {
    SelectCellFont(dc, cell);
    return next - dc.GetTextExtent(QStringLiteral(" ")).width();
}

void CRepItem_StatColumn::SetSlotEnds(ReportDc& dc, const std::vector<Slot>& slots, int rightEdge) {
    if (slots.empty()) return;
    // Only a text that starts at its cell's left edge reads its slot end, so only those cells and the first
    // text to the right of each are measured: the rows of a page each set their slots.
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        CRepItem_StatColumn& cell = *slot->cell;
        cell.m_SlotEnd = 0;
        if (!StartsAtLeft(cell)) continue;
        int next = rightEdge;
        for (auto after = slot + 1; after != slots.end(); ++after) {
            const QString text = after->cell->DrawnText();
            if (text.isEmpty()) continue;
            next = TextStart(dc, *after, text);
            break;
        }
        cell.m_SlotEnd = SlotEndBefore(dc, cell, next);
    }
    // The row's cells are drawn from the first one's font on, as when every cell was measured.
    SelectCellFont(dc, *slots.front().cell);
}

std::vector<CRepItem_StatColumn::Place> CRepItem_StatColumn::PlacesOf(const std::vector<Slot>& slots) {
    std::vector<Place> places;
    places.reserve(slots.size());
    for (const Slot& slot : slots) places.push_back({slot.left, slot.width, slot.cell->m_SlotEnd});
    return places;
}

std::vector<BYTE> CRepItem_StatColumn::FigureLineBreaks(const std::vector<Slot>& slots, int from, int left, int right) {
    std::vector<BYTE> breaks;
    int shift = 0;
    for (std::size_t k = static_cast<std::size_t>(from) + 1; k < slots.size(); ++k) {
        const Slot& slot = slots[k];
        if (slot.left - shift + slot.width <= right) continue;
        breaks.push_back(static_cast<BYTE>(k));
        shift = slot.left - left;
    }
    return breaks;
}

void CRepItem_StatColumn::FitFigureColumns(ReportDc& dc, std::vector<Slot>& slots, const FigureShapes& figures,
                                           const CFontData& headingFont, const CFontData& figureFont,
                                           const std::optional<RoomForNames>& roomForNames) {
    if (slots.empty()) return;
    std::vector<int> need(slots.size(), 0);

    SelectReportFont(dc, figureFont, figureFont.m_Height, QString());
    if (roomForNames && roomForNames->figureStretch < kFontStretchNormal) {
        ReportFont condensed = dc.Font();
        condensed.stretch = std::min(condensed.stretch, std::max(roomForNames->figureStretch, kNarrowestStretch));
        dc.SelectFont(condensed);
    }
    const int figureBlank = dc.GetTextExtent(QStringLiteral(" ")).width();
    std::optional<QChar> digit;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].cell->ShowsName()) continue;
        for (const QString& shape : figures.Of(k)) {
            if (!digit) digit = WidestDigit(dc);
            need[k] = std::max(need[k], ShapeWidth(dc, shape, *digit) + figureBlank);
        }
    }

    // A heading may be condensed as far as a name, never shortened.
    SelectReportFont(dc, headingFont, headingFont.m_Height, QString());
    const int headingBlank = dc.GetTextExtent(QStringLiteral(" ")).width();
    const ReportFont heading = dc.Font();
    ReportFont narrowest = heading;
    narrowest.stretch = std::min(heading.stretch, CRepItem::kNarrowestStretch);
    dc.SelectFont(narrowest);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const CRepItem_StatColumn& cell = *slots[k].cell;
        if (cell.ShowsName() || cell.m_Heading.isEmpty() || cell.m_StatId == 0) continue;
        need[k] = std::max(need[k], dc.GetTextExtent(cell.m_Heading).width() + headingBlank);
    }
    dc.SelectFont(heading);

    int wanted = 0;
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (!slots[k].cell->ShowsName()) wanted += std::max(0, need[k] - slots[k].width);
    if (wanted == 0 && !roomForNames) return;
    std::vector<int> drawn(slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) drawn[k] = slots[k].width;
    if (roomForNames) {
        // A table short of room for its names draws each figure column as wide as its figures and heading
        // need, no wider, and its first name column takes the rest of the line up to the edge.
        int rest = roomForNames->rightEdge - slots.front().left;
        std::optional<std::size_t> name;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (slots[k].cell->ShowsName() && !name) {
                name = k;
                continue;
            }
            if (!slots[k].cell->ShowsName() && need[k] > 0) drawn[k] = need[k];
            rest -= drawn[k];
        }
        if (name) drawn[*name] = std::max(1, rest);
    } else {
        for (std::size_t k = 0; k < slots.size() && wanted > 0; ++k) {
            if (!slots[k].cell->ShowsName()) continue;
            // A name keeps a twip of room, so that it is still fitted to its slot rather than drawn whole.
            const int given = std::min(wanted, std::max(0, drawn[k] - 1));
            drawn[k] -= given;
            wanted -= given;
        }
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (!slots[k].cell->ShowsName()) drawn[k] = std::max(drawn[k], need[k]);
    }
    // What the names could not give runs on into the room at the row's end.
    int shift = 0;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slots[k].left += shift;
        shift += drawn[k] - slots[k].width;
        slots[k].width = drawn[k];
    }
}

QRect CRepItem_StatColumn::DrawCellText(ReportDc& dc, int width, const QString& text, CentredLeft centredLeft,
                                        const CPlayer* player) {
    const int lineHeight = ReportLineStep(kLinePercent, m_Font);
    const COLORREF colour = dc.TextColour();
    // The table has said already when its font cannot be made.
    SelectCellFont(dc, *this);
    // A text that starts at the cell's left edge (a name, most often) keeps to the room up to the next text
    // on its line; centred and right-aligned figures are never narrowed.
    if (ShowsName() && width > 0) {
        const int room = m_SlotEnd > m_X ? m_SlotEnd - m_X : width;
        const CTeam* team = player ? nullptr : NamedTeam();
        const CRepItem::FittedText shown = team          ? FitTeamName(dc, team, text, std::max(1, room))
                                           : m_NameForms ? m_NameForms->Fit(dc, player, text, std::max(1, room))
                                                         : FitBowlerName(dc, player, text, std::max(1, room));
        CRepItem::DrawFitted(dc, m_X, m_Y, shown);
        RestoreTextColour(dc, colour);
        return QRect(QPoint(m_X, m_Y), QPoint(m_X + shown.width, m_Y + lineHeight));
    }
    // A heading over a figure keeps inside its own cell, a blank short of it, so that two headings never
    // run together; the table has made the cell wide enough for the whole heading.
    if (m_HeadingRow && width > 0) {
        const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        const CRepItem::FittedText shown = CRepItem::FitText(dc, text, std::max(1, width - blank));
        int left = m_X;
        if (m_Align == kAlignRight) left = m_X + width - shown.width;
        if (m_Align == kAlignCentre) left = centredLeft(m_X, width, shown.width);
        CRepItem::DrawFitted(dc, left, m_Y, shown);
        RestoreTextColour(dc, colour);
        return QRect(QPoint(left, m_Y), QPoint(left + shown.width, m_Y + lineHeight));
    }
    const int extent = dc.GetTextExtent(text).width();
    const int left = DrawColumnText(dc, m_X, m_Y, width, m_Align, text, centredLeft(m_X, width, extent));
    RestoreTextColour(dc, colour);
    return QRect(QPoint(left, m_Y), QPoint(left + extent, m_Y + lineHeight));
}

void CRepItem_StatColumn::WriteCellText(HtmlWriter& html, const QString& text) const {
    WriteColumnCell(html, m_Font, m_Align, text);
}
