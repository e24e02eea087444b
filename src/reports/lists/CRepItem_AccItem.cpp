#include "reports/lists/CRepItem_AccItem.h"

#include "league/CAccountItemType.h"
#include "league/Money.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kItemX = 720;
constexpr int kCommentX = 4320;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;
constexpr int kAmountWidth = 8;

}  // namespace

QString CRepItem_AccItem::Description() const {
    if (m_Shown) {
        const ObjectList<CAccountItemType>& types = m_Income ? m_Shown->m_IncomeItemTypes : m_Shown->m_ExpenseItemTypes;
        for (const CAccountItemType* type : types)
            if (type->m_Id == m_ItemType) return type->m_Description;
    }
    return QStringLiteral("%1 %2").arg(QStringLiteral("Unknown"), QStringLiteral("Item"));
}

int CRepItem_AccItem::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    return RowHeight();
}

void CRepItem_AccItem::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    DrawAt(dc, kItemX, m_Y, QStringLiteral("%1 : ").arg(m_ItemType, 3, 10, QLatin1Char('0')) + Description(), kBlack);
    DrawAt(dc, kCommentX, m_Y, m_Comment, kBlack);
    const QString amount = FormatMoney(m_Amount, kAmountWidth);
    if (m_Income)
        DrawAt(dc, kIncomeRight, m_Y, amount, kBlack, true);
    else
        DrawAt(dc, kExpensesRight, m_Y, amount, kRed, true);
}
