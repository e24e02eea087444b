#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/stats/FigureShapes.h"

class CPlayer;
class CTeam;
class OneFormPerBowler;

// What a column of the two custom tables (the standings and the player statistics) is besides the figure
// it shows: a stored heading, alignment, statistic and width; the row the table tells it to draw; and how
// a cell's text is drawn and written.
class CRepItem_StatColumn : public CRepItem {
public:
    static constexpr BYTE kAlignLeft = 0;
    static constexpr BYTE kAlignCentre = 1;
    static constexpr BYTE kAlignRight = 2;

    // The record has no kind byte.
    void Serialize(Archive& ar) override;

    QString m_Heading;
    BYTE m_Align = kAlignRight;  // 0 left, 1 centre, 2 right
    BYTE m_StatId = 0;           // the table's statistic; its Space is an empty column
    WORD m_Width = 0;            // in the table's unit
    BOOL m_HeadingRow = FALSE;
    BYTE m_RowBasis = 0;       // the table's basis while drawing
    CTeam* m_pTeam = nullptr;  // the row's team, looked up by the table just before the cell; not owned
    CFontData m_Font;          // the table's header or detail font while drawing
    // Where the room of a text that starts at the cell's left ends (the next text drawn on the line, less a
    // blank), set by the table before the cell; 0: the cell's right edge.
    int m_SlotEnd = 0;
    // Where the table is part of a sheet that prints each bowler in one form, the forms it keeps; set by
    // the table before the cell, not owned.
    OneFormPerBowler* m_NameForms = nullptr;
    // How far the table condenses its figures on a line of bowlers or teams, per cent of the font's own
    // width (never below a name's narrowest), set by the table before the cell; headings and names are
    // fitted as they are.
    int m_FigureStretch = 100;
    // How far the table condenses the captions of its heading line, all of them alike (per cent of the
    // font's own width), set by the table before the cell; a team's name on that line is fitted as it is.
    int m_HeadingStretch = 100;

    // The text the cell draws for the row the table set; empty when it draws none.
    virtual QString DrawnText() const = 0;
    // Whether the column shows a name, fitted to its room by the text rule, rather than figures, which
    // are always drawn whole.
    virtual bool ShowsName() const { return false; }
    // The team whose name the cell shows, which gives way by the team rule; none where it shows no team's.
    virtual const CTeam* NamedTeam() const { return nullptr; }

    // Where a row draws one of its cells: from `left`, `width` twips wide. A row's slots run left to right,
    // slot k holding column k of the table.
    struct Slot {
        CRepItem_StatColumn* cell = nullptr;
        int left = 0;
        int width = 0;
    };
    // The slots of a row of `columns` side by side from `left`, each as wide as `widthOf` gives its column.
    template <typename Columns, typename WidthOf>
    static std::vector<Slot> SideBySide(const Columns& columns, int left, WidthOf widthOf) {
        std::vector<Slot> slots;
        slots.reserve(static_cast<std::size_t>(columns.GetCount()));
        for (auto* column : columns) {
            const int width = widthOf(*column);
            slots.push_back({column, left, width});
            left += width;
        }
        return slots;
    }
    // Where a cell stands on its line as its table laid the line out: its slot, and where the room of a text
    // that starts at its left ends (m_SlotEnd). Worked out when the table is measured and only walked by
    // its drawing.
    struct Place {
        int left = 0;
        int width = 0;
        int slotEnd = 0;
    };
    // The places of a row's slots, their slot ends as SetSlotEnds left them.
    static std::vector<Place> PlacesOf(const std::vector<Slot>& slots);
    // Widens each figure column of a row to hold the widest of its figures over the table (in
    // `figureFont`) and its whole heading (in `headingFont`, condensed at most as far as a name), each a
    // blank clear of the text before it. The name columns give up the room the figures take; where they
    // have too little, the row runs on into the room left at its end. Stored widths stay as they are: this
    // moves only the slots the cells are drawn in.
    //
    // A table whose names need more room than that leaves them gives `roomForNames`: its figures are
    // measured condensed to its stretch, each figure column is as wide as it needs and no wider, and the
    // first name column takes the rest of the line up to the right edge.
    struct RoomForNames {
        int figureStretch = 100;
        int rightEdge = 0;
    };
    static void FitFigureColumns(ReportDc& dc, std::vector<Slot>& slots, const FigureShapes& figures,
                                 const CFontData& headingFont, const CFontData& figureFont,
                                 const std::optional<RoomForNames>& roomForNames = std::nullopt);
    // Where a line of figures from column `from` on breaks onto as many lines as it needs, each line starting
    // at `left`: the first column of each line after the first, every line taking the columns that keep
    // within `right` from its start and one at the least. From the slots of the figures on one line from
    // `left`, as wide as they are.
    static std::vector<BYTE> FigureLineBreaks(const std::vector<Slot>& slots, int from, int left, int right);
    // Sets m_SlotEnd of each cell of a row, in the font the table gave it: the room of a text runs up to
    // the next text drawn on the line, less a blank, or up to `rightEdge`.
    static void SetSlotEnds(ReportDc& dc, const std::vector<Slot>& slots, int rightEdge);
    // The two measures SetSlotEnds takes, for a table that works out only some cells' slot ends: whether
    // a cell's text starts at its left edge (only such a cell reads its slot end); where the cell's text
    // (as it draws it) starts in its slot; and the slot end of a cell whose next text starts at `next`.
    static bool StartsAtLeft(const CRepItem_StatColumn& cell);
    static int TextStart(ReportDc& dc, const Slot& slot, const QString& text);
    static int SlotEndBefore(ReportDc& dc, const CRepItem_StatColumn& cell, int next);

protected:
    explicit CRepItem_StatColumn(WORD width);
    CRepItem_StatColumn(BYTE stat, const QString& heading, BYTE align, WORD width);

    // Draws the text at (m_X, m_Y) in m_Font within `width` twips, a centred text from `centredLeft`
    // (each table centres with its own rounding), and keeps the context's colour. Returns the rectangle of
    // the text, for a name's hit rectangle.
    using CentredLeft = int (*)(int x, int width, int extent);
    // How the table centres a text in a cell.
    virtual CentredLeft Centring() const = 0;
    // A bowler's name (player given) is fitted by the bowler rule.
    QRect DrawCellText(ReportDc& dc, int width, const QString& text, CentredLeft centredLeft,
                       const CPlayer* player = nullptr);
    // The text as an HTML cell in m_Font.
    void WriteCellText(HtmlWriter& html, const QString& text) const;
};
