#include "reports/lists/CRepItem_AccTotHead1.h"

#include <algorithm>
#include <optional>

#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

CRepItem_AccTotHead1::CRepItem_AccTotHead1() : AccountsRowItem(RepItemKind::AccTotHead1, FontSlot::GeneralHeader) {}

namespace {

constexpr int kItemX = 720;
constexpr int kCommentX = 4320;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;

// The rows "Item" and "Comment" take above the amounts' headings, in the selected font: none where both keep
// their narrowest form beside "Income" ending at incomeRight, else a line of their own.
int CaptionRows(ReportDc& dc, int incomeRight) {
    const int blank = TextWidth(dc, QStringLiteral(" "));
    const int incomeLeft = incomeRight - TextWidth(dc, QStringLiteral("Income"));
    return FirstFormThatHolds(
        [&]() -> std::optional<int> {
            if (NarrowestWidth(dc, QStringLiteral("Item")) > std::min(kCommentX, incomeLeft) - blank - kItemX ||
                NarrowestWidth(dc, QStringLiteral("Comment")) > incomeLeft - blank - kCommentX)
                return std::nullopt;
            return 0;
        },
        [] { return 1; });
}

}  // namespace

int CRepItem_AccTotHead1::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    return HeightAboveDetail(
        dc, CaptionRows(dc, incomeRight) + DrawExpensesHeading(dc, m_Y, incomeRight, kExpensesRight, false));
}

int CRepItem_AccTotHead1::CellBelowEndAtFoot(ReportDc& dc) {
    EnsureFont(dc);
    return CellIntoDetailLeading(dc);
}

void CRepItem_AccTotHead1::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    // The income heading ends where the income column does on the rows below it.
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    // At a large size the headings give way as any text, each a blank clear of the next: "Comment" would stand
    // over "Income". Where they would be cut to nothing, "Item" and "Comment" take a line above the others.
    const QString income = QStringLiteral("Income");
    const int blank = TextWidth(dc, QStringLiteral(" "));
    const int incomeLeft = incomeRight - TextWidth(dc, income);
    const int captionRows = CaptionRows(dc, incomeRight);
    const int right = captionRows == 0 ? incomeLeft : kReportRightEdge;
    DrawAt(dc, kItemX, m_Y, QStringLiteral("Item"), colour, false,
           std::max(1, std::min(kCommentX, right) - blank - kItemX));
    DrawAt(dc, kCommentX, m_Y, QStringLiteral("Comment"), colour, false,
           std::max(1, right - (captionRows == 0 ? blank : 0) - kCommentX));
    const int y = m_Y + captionRows * RowHeight();
    DrawAt(dc, incomeRight, y, income, colour, true, incomeRight - kItemX);
    DrawExpensesHeading(dc, y, incomeRight, kExpensesRight, true);
}
