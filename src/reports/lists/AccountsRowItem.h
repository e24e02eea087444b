#pragma once

#include <QString>

#include "league/CFontData.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"

// What the rows of the accounts statement share: one font, a copy of a general slot taken the first time
// the row is measured, and one-line rows at fixed columns.
class AccountsRowItem : public CRepItem {
public:
    static constexpr COLORREF kBlack = RGB(0, 0, 0);
    static constexpr COLORREF kRed = RGB(255, 0, 0);

    AccountsRowItem(RepItemKind kind, int fontSlot) : CRepItem(kind), m_FontSlot(fontSlot) {}

    CFontData m_Font;

    // How far the item's last row's cell reaches below its height where no detail row follows it, as at the foot
    // of a page: none but for a heading whose face is tall for its size, whose height lets its cell into the
    // leading of the detail row below. Heights run negative.
    virtual int CellBelowEndAtFoot(ReportDc&) { return 0; }

protected:
    void EnsureFont(ReportDc& dc);
    // Selects the font at its own height; the text colour is the font's until a text sets its own.
    void SelectFont(ReportDc& dc) const;
    // One row of the font as the statement steps by it.
    int RowHeight() const;
    // The height of `rows` rows of the item's font above a row of the statement's detail font: the rows'
    // own, or more where the font's cell reaches lower than that into the detail row's letters.
    int HeightAboveDetail(ReportDc& dc, int rows) const;
    // How much further below a row's step its cell reaches where nothing follows it than above a detail row:
    // the part of the detail row's leading HeightAboveDetail lets the cell into.
    int CellIntoDetailLeading(ReportDc& dc) const;
    // A text starting at x, or ending there when rightAligned, in the colour given; fitted to maxWidth
    // unless that is 0.
    void DrawAt(ReportDc& dc, int x, int y, const QString& text, COLORREF colour, bool rightAligned = false,
                int maxWidth = 0) const;
    // The "Expenses" heading ending at its column's right edge, in the selected font: beside the "Income"
    // heading where it keeps a blank clear of it, condensed if it must be, else on the row below. The rows
    // the two headings take; drawn when `draw` is set.
    int DrawExpensesHeading(ReportDc& dc, int y, int incomeRight, int expensesRight, bool draw) const;
    // Where the income column ends on every row of the statement: at `stored` where an amount of seven whole
    // figures in the statement's detail font keeps a blank clear of the expenses column ending at
    // `expensesRight`, else as far left as it must stand to. The context keeps its font.
    int IncomeRight(ReportDc& dc, int stored, int expensesRight) const;
    // Where an amount on a line of its own ends, in the selected font: at its column's right edge where it
    // stands within the left margin so, else at the right margin.
    static int AmountAloneRight(ReportDc& dc, const QString& amount, int columnRight);

private:
    int m_FontSlot;

    // The leading of the statement's detail font, measured.
    int DetailLeading(ReportDc& dc) const;
};
