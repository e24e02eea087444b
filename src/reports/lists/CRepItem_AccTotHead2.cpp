#include "reports/lists/CRepItem_AccTotHead2.h"

#include "reports/ReportFontUse.h"

namespace {

constexpr int kItemX = 720;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;

}  // namespace

int CRepItem_AccTotHead2::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    return DrawExpensesHeading(dc, m_Y, kIncomeRight, kExpensesRight, false) * RowHeight();
}

void CRepItem_AccTotHead2::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    DrawAt(dc, kItemX, m_Y,
           QStringLiteral("%1 %2 %3").arg(QStringLiteral("Total"), QStringLiteral("Items"), QStringLiteral("to Date")),
           colour);
    DrawExpensesHeading(dc, m_Y, kIncomeRight, kExpensesRight, true);
    DrawAt(dc, kIncomeRight, m_Y, QStringLiteral("Income"), colour, true);
}
