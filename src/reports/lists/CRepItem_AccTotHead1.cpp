#include "reports/lists/CRepItem_AccTotHead1.h"

#include "reports/ReportFontUse.h"

namespace {

constexpr int kItemX = 720;
constexpr int kCommentX = 4320;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;

}  // namespace

int CRepItem_AccTotHead1::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    return DrawExpensesHeading(dc, m_Y, kIncomeRight, kExpensesRight, false) * RowHeight();
}

void CRepItem_AccTotHead1::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    DrawAt(dc, kItemX, m_Y, QStringLiteral("Item"), colour);
    DrawAt(dc, kCommentX, m_Y, QStringLiteral("Comment"), colour);
    DrawAt(dc, kIncomeRight, m_Y, QStringLiteral("Income"), colour, true);
    DrawExpensesHeading(dc, m_Y, kIncomeRight, kExpensesRight, true);
}
