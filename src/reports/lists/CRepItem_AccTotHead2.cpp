#include "reports/lists/CRepItem_AccTotHead2.h"

#include <algorithm>
#include <optional>

#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

CRepItem_AccTotHead2::CRepItem_AccTotHead2() : AccountsRowItem(RepItemKind::AccTotHead2, FontSlot::GeneralHeader) {}

namespace {

constexpr int kItemX = 720;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;

QString Title() {
    return QStringLiteral("%1 %2 %3").arg(QStringLiteral("Total"), QStringLiteral("Items"), QStringLiteral("to Date"));
}

// The rows the title takes above the amounts' headings, in the selected font: none where it keeps its narrowest
// form beside "Income" ending at incomeRight, else a line of its own.
int TitleRows(ReportDc& dc, int incomeRight) {
    const int incomeLeft = incomeRight - TextWidth(dc, QStringLiteral("Income"));
    return FirstFormThatHolds(
        [&]() -> std::optional<int> {
            if (NarrowestWidth(dc, Title()) > incomeLeft - TextWidth(dc, QStringLiteral(" ")) - kItemX)
                return std::nullopt;
            return 0;
        },
        [] { return 1; });
}

}  // namespace

int CRepItem_AccTotHead2::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    return HeightAboveDetail(
        dc, TitleRows(dc, incomeRight) + DrawExpensesHeading(dc, m_Y, incomeRight, kExpensesRight, false));
}

int CRepItem_AccTotHead2::CellBelowEndAtFoot(ReportDc& dc) {
    EnsureFont(dc);
    return CellIntoDetailLeading(dc);
}

void CRepItem_AccTotHead2::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    // The income heading ends where the income column does on the rows below it.
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    // At a large size the title gives way as any text, a blank clear of "Income"; where it would be cut to
    // nothing, on a line above the amounts' headings.
    const int incomeLeft = incomeRight - TextWidth(dc, QStringLiteral("Income"));
    const int titleRows = TitleRows(dc, incomeRight);
    const int titleEnd = titleRows == 0 ? incomeLeft - TextWidth(dc, QStringLiteral(" ")) : kReportRightEdge;
    DrawAt(dc, kItemX, m_Y, Title(), colour, false, std::max(1, titleEnd - kItemX));
    const int y = m_Y + titleRows * RowHeight();
    DrawExpensesHeading(dc, y, incomeRight, kExpensesRight, true);
    DrawAt(dc, incomeRight, y, QStringLiteral("Income"), colour, true, incomeRight - kItemX);
}
