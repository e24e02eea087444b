#include "reports/lists/CRepItem_Treas1.h"

#include "league/CPaymentItem.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Treas1::CRepItem_Treas1(WORD round) : TreasurerItem(RepItemKind::Treas1, round) {}

namespace {

constexpr int kLeft = 720;
constexpr int kRoom = kReportRightEdge - kLeft;

// The line as it prints in the selected font: on one line where it fits, condensed at the most; else broken
// between its words over the lines it takes, so that the sum due and each item's amount stay whole within
// the margin at a large size.
std::vector<QString> PaymentLines(ReportDc& dc, const QString& text) {
    return FirstFormThatHolds(
        [&]() -> std::optional<std::vector<QString>> {
            if (NarrowestWidth(dc, text) > kRoom) return std::nullopt;
            return std::vector<QString>{text};
        },
        [&] { return WordLines(dc, text, kRoom); });
}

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
    if (!m_Shown) return 2 * RowHeight(m_Font);
    // The line's rows and a blank row below them.
    KeepFontAndColour keep(dc);
    SelectFont(dc, m_Font);
    return (static_cast<int>(PaymentLines(dc, Text()).size()) + 1) * RowHeight(m_Font);
}

void CRepItem_Treas1::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_Font, FontSlot::GeneralHeader);
    SelectFont(dc, m_Font);
    int y = m_Y;
    for (const QString& line : PaymentLines(dc, Text())) {
        DrawTextClipped(dc, kLeft, y, line, kRoom);
        y += RowHeight(m_Font);
    }
}
