#include "reports/lists/CRepItem_AccItem.h"

#include <algorithm>

#include "league/CAccountItemType.h"
#include "league/Money.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_AccItem::CRepItem_AccItem() : AccountsRowItem(RepItemKind::AccItem, FontSlot::GeneralDetail) {}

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
    const int amountRight = m_Income ? IncomeRight(dc, kIncomeRight, kExpensesRight) : kExpensesRight;
    SelectFont(dc);
    const QString amount = FormatMoney(m_Amount, kAmountWidth);
    const int blank = TextWidth(dc, QStringLiteral(" "));
    // The description and the comment keep to their columns, a blank clear of what follows them; the amount
    // is whole.
    const int commentEnd = amountRight - TextWidth(dc, amount.trimmed()) - blank;
    DrawAt(dc, kItemX, m_Y, QStringLiteral("%1 : ").arg(m_ItemType, 3, 10, QLatin1Char('0')) + Description(), kBlack,
           false, std::max(1, (m_Comment.isEmpty() ? commentEnd : kCommentX - blank) - kItemX));
    DrawAt(dc, kCommentX, m_Y, m_Comment, kBlack, false, std::max(1, commentEnd - kCommentX));
    DrawAt(dc, amountRight, m_Y, amount, m_Income ? kBlack : kRed, true);
}
