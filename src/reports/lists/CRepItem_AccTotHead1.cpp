#include "reports/lists/CRepItem_AccTotHead1.h"

#include <algorithm>

#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/TextFitting.h"

CRepItem_AccTotHead1::CRepItem_AccTotHead1() : AccountsRowItem(RepItemKind::AccTotHead1, FontSlot::GeneralHeader) {}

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
    return HeightAboveDetail(
        dc, DrawExpensesHeading(dc, m_Y, IncomeRight(dc, kIncomeRight, kExpensesRight), kExpensesRight, false));
}

void CRepItem_AccTotHead1::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    // The income heading ends where the income column does on the rows below it.
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    SelectFont(dc);
    const COLORREF colour = m_Font.m_Colour;
    // At a large size the headings give way as any text, each a blank clear of the next: "Comment" would stand
    // over "Income".
    const QString income = QStringLiteral("Income");
    const int blank = TextWidth(dc, QStringLiteral(" "));
    const int incomeLeft = incomeRight - TextWidth(dc, income);
    DrawAt(dc, kItemX, m_Y, QStringLiteral("Item"), colour, false,
           std::max(1, std::min(kCommentX, incomeLeft) - blank - kItemX));
    DrawAt(dc, kCommentX, m_Y, QStringLiteral("Comment"), colour, false, std::max(1, incomeLeft - blank - kCommentX));
    DrawAt(dc, incomeRight, m_Y, income, colour, true);
    DrawExpensesHeading(dc, m_Y, incomeRight, kExpensesRight, true);
}
