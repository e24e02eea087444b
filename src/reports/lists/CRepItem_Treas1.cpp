#include "reports/lists/CRepItem_Treas1.h"

#include "league/CPaymentItem.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

CRepItem_Treas1::CRepItem_Treas1(WORD round) : TreasurerItem(RepItemKind::Treas1, round) {}

namespace {

constexpr int kLeft = 720;

}  // namespace

QString CRepItem_Treas1::Text() const {
    if (!m_Shown) return QString();
    std::int64_t due = 0;
    QString items;
    for (const CPaymentItem* payment : PaymentsDue(*m_Shown, m_Round)) {
        due += payment->m_Amount;
        items += QStringLiteral("%1%2 (%3)")
                     .arg(items.isEmpty() ? QString() : QStringLiteral(" + "), payment->m_Description,
                          FormatMoney(payment->m_Amount));
    }
    return QStringLiteral("%1 %2 %3  [")
               .arg(QStringLiteral("Individual"), QStringLiteral("Payment"), FormatMoney(due)) +
           items + QStringLiteral("]");
}

int CRepItem_Treas1::GetHeight(ReportDc& dc) {
    EnsureFont(dc, m_Font, FontSlot::GeneralHeader);
    return 2 * RowHeight(m_Font);
}

void CRepItem_Treas1::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_Font, FontSlot::GeneralHeader);
    SelectFont(dc, m_Font);
    DrawTextClipped(dc, kLeft, m_Y, Text());
}
