#include "reports/lists/CRepItem_AccTotHead2.h"

#include <algorithm>

#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/TextFitting.h"

CRepItem_AccTotHead2::CRepItem_AccTotHead2() : AccountsRowItem(RepItemKind::AccTotHead2, FontSlot::GeneralHeader) {}

namespace {

constexpr int kItemX = 720;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;

}  // namespace

int CRepItem_AccTotHead2::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    return HeightAboveDetail(
        dc, DrawExpensesHeading(dc, m_Y, IncomeRight(dc, kIncomeRight, kExpensesRight), kExpensesRight, false));
}

void CRepItem_AccTotHead2::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    // The income heading ends where the income column does on the rows below it.
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    // At a large size the title gives way as any text, a blank clear of "Income".
    const int incomeLeft = incomeRight - TextWidth(dc, QStringLiteral("Income"));
    DrawAt(dc, kItemX, m_Y,
           QStringLiteral("%1 %2 %3").arg(QStringLiteral("Total"), QStringLiteral("Items"), QStringLiteral("to Date")),
           colour, false, std::max(1, incomeLeft - TextWidth(dc, QStringLiteral(" ")) - kItemX));
    DrawExpensesHeading(dc, m_Y, incomeRight, kExpensesRight, true);
    DrawAt(dc, incomeRight, m_Y, QStringLiteral("Income"), colour, true);
}
