#include "reports/lists/CRepItem_Treas3.h"

#include "league/CPaymentItem.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

CRepItem_Treas3::CRepItem_Treas3(WORD round) : TreasurerItem(RepItemKind::Treas3, round) {}

namespace {

constexpr int kLeft = 720;
constexpr int kRight = 10800;
constexpr int kLineHeight = -240;

}  // namespace

int CRepItem_Treas3::CountPayingPlayers() const {
    int players = 0;
    for (const CTeam* team : m_Shown->m_Teams) {
        if (WithdrawnBefore(*team, m_Round) || team->m_OptionFlag3) continue;
        players += PayingMembers(*m_Shown, *team);
    }
    return players;
}

QString CRepItem_Treas3::CollectionText(std::int64_t due) {
    return QStringLiteral("%1 %2.            %3_________                        ______________")
        .arg(FormatMoney(due), QStringLiteral("Due"), QStringLiteral("Collected"));
}

int CRepItem_Treas3::GetHeight(ReportDc& dc) {
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    const int lines = m_Shown ? static_cast<int>(PaymentsDue(*m_Shown, m_Round).size()) : 0;
    return (lines + 1) * kLineHeight;
}

void CRepItem_Treas3::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    const int players = CountPayingPlayers();
    SelectFont(dc, m_HeaderFont);
    const int step = dc.GetTextMetrics().height;
    int y = m_Y - step;
    for (const CPaymentItem* payment : PaymentsDue(*m_Shown, m_Round)) {
        DrawTextClipped(dc, kLeft, y, payment->m_Description);
        DrawTextRightAligned(dc, kRight, y, CollectionText(static_cast<std::int64_t>(payment->m_Amount) * players));
        y -= step;
    }
}
