#include "reports/lists/CRepItem_AccTot.h"

#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"

namespace {

constexpr int kWeekX = 720;
constexpr int kRoundBalanceX = 2160;
constexpr int kBroughtForwardX = 4320;
constexpr int kSubTotalX = 4320;
constexpr int kCarriedForwardX = 7200;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;
constexpr int kTotalWidth = 7;
constexpr int kCarriedWidth = 8;

}  // namespace

int CRepItem_AccTot::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    return 2 * RowHeight();
}

void CRepItem_AccTot::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    auto redWhenNegative = [](std::int64_t amount) { return amount < 0 ? kRed : kBlack; };
    DrawAt(dc, kSubTotalX, m_Y, QStringLiteral("Sub Total"), kBlack);
    DrawAt(dc, kIncomeRight, m_Y, FormatMoney(m_IncomeTotal, kTotalWidth), redWhenNegative(m_IncomeTotal), true);
    DrawAt(dc, kExpensesRight, m_Y, FormatMoney(m_ExpenseTotal, kTotalWidth), m_IncomeTotal < 0 ? kBlack : kRed, true);

    const int y = m_Y - dc.GetTextMetrics().height;
    const std::int64_t balance = m_IncomeTotal - m_ExpenseTotal;
    const QString balanceText = QStringLiteral("Balance");
    if (m_IsGrandTotal) {
        DrawAt(dc, kBroughtForwardX, y, QStringLiteral("%1 %2").arg(balanceText, FormatMoney(balance, kTotalWidth)),
               redWhenNegative(balance));
        return;
    }
    DrawAt(dc, kWeekX, y, QStringLiteral("%1 %2").arg(QStringLiteral("Week")).arg(m_Round, 2), kBlack);
    DrawAt(dc, kRoundBalanceX, y, QStringLiteral("%1 %2").arg(balanceText, FormatMoney(balance, kTotalWidth)),
           redWhenNegative(balance));
    DrawAt(
        dc, kBroughtForwardX, y,
        QStringLiteral("%1 %2 %3").arg(balanceText, QStringLiteral("B/F"), FormatMoney(m_BroughtForward, kTotalWidth)),
        redWhenNegative(m_BroughtForward));
    DrawAt(dc, kCarriedForwardX, y,
           QStringLiteral("%1 %2 %3")
               .arg(balanceText, QStringLiteral("C/F"), FormatMoney(m_CarriedForward, kCarriedWidth)),
           redWhenNegative(m_CarriedForward));
}
