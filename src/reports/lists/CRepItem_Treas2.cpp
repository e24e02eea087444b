#include "reports/lists/CRepItem_Treas2.h"

#include <QRect>
#include <algorithm>

#include "league/CFixture.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "league/PlayerStatus.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownLeague.h"

CRepItem_Treas2::CRepItem_Treas2(WORD round, CFixture* fixture, BOOL listPlayers)
    : TreasurerItem(RepItemKind::Treas2, round), m_ListPlayers(listPlayers), m_pFixture(fixture) {}

namespace {

constexpr int kSideLeft[2] = {774, 5814};
// The amount stands a little apart from the team's name.
constexpr int kAmountLeft[2] = {828, 5868};
constexpr int kRuleWidth = 4320;
constexpr int kRuleGap = 72;
// A side's texts keep to its column: the width of the rule under it, which stops well short of the other
// side's column.
constexpr int kColumnWidth = kRuleWidth;

void RecordRect(QList<QRect>& rects, int x, int y, QSize extent) {
    rects.append(QRect(QPoint(x, y), QPoint(x + extent.width(), y - extent.height())));
}

}  // namespace

QString CRepItem_Treas2::AmountText(std::int64_t due, std::int64_t arrears) {
    QString text = QStringLiteral("  ") + FormatMoney(due + arrears);
    if (arrears != 0) text += QStringLiteral(" (%1 + %2)").arg(FormatMoney(due), FormatMoney(arrears));
    return text;
}

CTeam* CRepItem_Treas2::ShownTeam(int side) const {
    if (!m_Shown || !m_pFixture) return nullptr;
    CTeam* team = m_Shown->FindTeam(side == 0 ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
    // A BYE team has no bowlers and owes nothing: its side of the sheet stays empty.
    return team && !team->m_Bye && !WithdrawnBefore(*team, m_Round) ? team : nullptr;
}

std::vector<CPlayer*> CRepItem_Treas2::ListedMembers(const CTeam& team) const {
    std::vector<CPlayer*> members;
    for (WORD number : team.m_Members) {
        CPlayer* player = m_Shown->FindPlayer(number);
        if (player && player->m_RobotNumber == 0 && !(player->m_Status & PlayerStatus::Resigned))
            members.push_back(player);
    }
    return members;
}

int CRepItem_Treas2::GetHeight(ReportDc& dc) {
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    int height = 2 * RowHeight(m_HeaderFont);
    if (!m_ListPlayers || !m_Shown || !m_pFixture) return height;
    // Room for the longer of the two member lists drawn.
    std::size_t members = 0;
    for (int side = 0; side < 2; ++side)
        if (const CTeam* team = ShownTeam(side)) members = std::max(members, ListedMembers(*team).size());
    return height + static_cast<int>(members) * RowHeight(m_DetailFont);
}

int CRepItem_Treas2::DrawSide(ReportDc& dc, CTeam& team, int x, int amountX) {
    int y = m_Y;
    SelectFont(dc, m_HeaderFont);
    // The amount is drawn whole after the name, which gives way to it.
    const std::int64_t due = SumPaymentsDueForRound(*m_Shown, m_Round) * PayingMembers(*m_Shown, team);
    const QString amount = AmountText(due, TeamArrears(*m_Shown, team));
    const int amountGap = amountX - x;
    const FittedText name =
        FitTeamName(dc, &team, team.m_Name, std::max(1, kColumnWidth - amountGap - dc.GetTextExtent(amount).width()));
    DrawFitted(dc, x, y, name);
    RecordRect(team.m_Rects, x, y, QSize(name.width, dc.GetTextMetrics().height));
    DrawTextClipped(dc, amountX + name.width, y, amount);
    y -= dc.GetTextMetrics().height;
    if (!m_ListPlayers) return 0;
    SelectFont(dc, m_DetailFont);
    const int step = dc.GetTextMetrics().height;
    const std::vector<CPlayer*> members = ListedMembers(team);
    for (CPlayer* player : members) {
        QString text = player->m_FullName;
        // The arrears, a mark of the name's own, stay whole when the name is shortened. Where the name could
        // move its neighbours, the name and the sum are isolated, so that the name reads in its own
        // direction and the sum as written, after it.
        if (player->m_Arrears != 0) {
            const QString arrears = FormatMoney(player->m_Arrears);
            const bool isolate = NeedsIsolating(text);
            text = FieldOfLine(text, isolate) + QStringLiteral(" (%1)").arg(isolate ? AsTyped(arrears) : arrears);
        }
        const FittedText fitted = FitBowlerName(dc, player, text, kColumnWidth);
        DrawFitted(dc, x, y, fitted);
        RecordRect(player->m_Rects, x, y, QSize(fitted.width, step));
        y -= step;
    }
    return static_cast<int>(members.size());
}

void CRepItem_Treas2::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    std::array<CTeam*, 2> teams{ShownTeam(0), ShownTeam(1)};
    int listed = 0;
    for (int side = 0; side < 2; ++side) {
        if (!teams[side]) continue;
        listed = std::max(listed, DrawSide(dc, *teams[side], kSideLeft[side], kAmountLeft[side]));
    }
    // One rule under each side, level below the longer member list.
    SelectFont(dc, m_HeaderFont);
    int ruleY = m_Y - dc.GetTextMetrics().height;
    SelectFont(dc, m_DetailFont);
    ruleY -= listed * dc.GetTextMetrics().height + kRuleGap;
    for (int side = 0; side < 2; ++side) {
        if (!teams[side]) continue;
        const int x = kSideLeft[side];
        dc.MoveTo(x, ruleY);
        dc.LineTo(x + kRuleWidth, ruleY);
    }
}

std::int64_t SumPaymentsDueForRound(const ShownLeague& shown, int round) {
    std::int64_t due = 0;
    for (const CPaymentItem* payment : shown.m_WeeklyPayments) {
        if (!(payment->m_Flags & CPaymentItem::kEnabled) || payment->m_Amount == 0) continue;
        if (payment->m_StartRound != 0 && payment->m_StartRound > round) continue;
        if (payment->m_EndRound != 0 && payment->m_EndRound < round) continue;
        due += payment->m_Amount;
    }
    return due;
}
