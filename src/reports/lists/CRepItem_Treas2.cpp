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
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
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

// How a match gives way where a team's name cannot keep the letters that tell it apart beside what the team
// owes: the amount on the line below the name; then the two sides one above the other across the page, the
// amount beside the name, then below it. The last always prints.
struct SidesWay {
    bool stacked = false;
    bool amountBelow = false;
};
constexpr SidesWay kSidesWays[] = {{false, false}, {false, true}, {true, false}, {true, true}};

int SideWidth(const SidesWay& way) {
    return way.stacked ? kReportRightEdge - kSideLeft[0] : kColumnWidth;
}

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

QString CRepItem_Treas2::MemberText(const CPlayer& player) const {
    QString text = player.m_FullName;
    // The arrears, a mark of the name's own, stay whole when the name is shortened. Where the name could
    // move its neighbours, the name and the sum are isolated, so that the name reads in its own direction
    // and the sum as written, after it.
    if (player.m_Arrears != 0) {
        const QString arrears = FormatMoney(player.m_Arrears);
        const bool isolate = NeedsIsolating(text);
        text = FieldOfLine(text, isolate) + QStringLiteral(" (%1)").arg(isolate ? AsTyped(arrears) : arrears);
    }
    return text;
}

CRepItem_Treas2::Match CRepItem_Treas2::LayOut(ReportDc& dc) const {
    LayoutMeasuring measuring(dc, *m_Shown);
    ReportDc& on = measuring.Dc();
    const std::array<CTeam*, 2> teams{ShownTeam(0), ShownTeam(1)};
    SelectFont(on, m_HeaderFont);
    const int headerStep = on.GetTextMetrics().height;
    SelectFont(on, m_DetailFont);
    const int detailStep = on.GetTextMetrics().height;
    // A side's texts in a way, its name fitted to the room the way leaves it.
    const auto sideOf = [&](int side, const SidesWay& way) {
        Side laid;
        laid.team = teams[static_cast<std::size_t>(side)];
        laid.x = way.stacked ? kSideLeft[0] : kSideLeft[side];
        const int width = SideWidth(way);
        laid.width = width;
        SelectFont(on, m_HeaderFont);
        const std::int64_t due = SumPaymentsDueForRound(*m_Shown, m_Round) * PayingMembers(*m_Shown, *laid.team);
        const QString amount = AmountText(due, TeamArrears(*m_Shown, *laid.team));
        if (way.amountBelow) {
            laid.amountLines = WordLines(on, amount, width);
            laid.name = FitTeamName(on, laid.team, laid.team->m_Name, width);
        } else {
            // The amount is drawn whole after the name, which gives way to it.
            laid.amount = amount;
            laid.amountX = (way.stacked ? kAmountLeft[0] : kAmountLeft[side]) - laid.x;
            laid.name = FitTeamName(on, laid.team, laid.team->m_Name,
                                    std::max(1, width - laid.amountX - TextWidth(on, amount)));
        }
        if (m_ListPlayers) {
            SelectFont(on, m_DetailFont);
            for (CPlayer* player : ListedMembers(*laid.team))
                laid.members.emplace_back(player, FitBowlerName(on, player, MemberText(*player), width));
        }
        return laid;
    };
    // Whether every name of a side keeps its told-apart form in the way, and what it owes stays whole.
    const auto sideHolds = [&](int side, const SidesWay& way) {
        CTeam* team = teams[static_cast<std::size_t>(side)];
        if (!team) return true;
        const int width = SideWidth(way);
        const Side laid = sideOf(side, way);
        SelectFont(on, m_HeaderFont);
        const int nameSlot = way.amountBelow ? width : width - laid.amountX - TextWidth(on, laid.amount);
        if (nameSlot <= 0 || !TeamNameHolds(on, *team, team->m_Name, nameSlot)) return false;
        for (const QString& line : laid.amountLines)
            if (NarrowestWidth(on, line) > width) return false;
        SelectFont(on, m_DetailFont);
        for (const auto& [player, fitted] : laid.members)
            if (!BowlerNameHolds(on, measuring.OfLeague(), *player, MemberText(*player), width)) return false;
        return true;
    };
    const SidesWay way = FirstWayThatHolds(
        kSidesWays, [&](const SidesWay& tried) { return sideHolds(0, tried) && sideHolds(1, tried); });
    Match match;
    match.asSet = !way.stacked && !way.amountBelow;
    match.way = (way.stacked ? 2 : 0) + (way.amountBelow ? 1 : 0);
    int top = 0;
    for (int side = 0; side < 2; ++side) {
        if (!teams[static_cast<std::size_t>(side)]) continue;
        Side laid = sideOf(side, way);
        laid.top = way.stacked ? top : 0;
        laid.end = laid.top - headerStep * (1 + static_cast<int>(laid.amountLines.size())) -
                   detailStep * static_cast<int>(laid.members.size());
        match.end = std::min(match.end, laid.end);
        // Stacked, each side has its rule under it and the next starts a blank line lower.
        if (way.stacked) {
            match.rules.emplace_back(laid.x, laid.end - kRuleGap);
            top = laid.end - headerStep;
        }
        match.sides.push_back(std::move(laid));
    }
    // Side by side, one rule under each side, level below the longer of them.
    if (!way.stacked)
        for (const Side& laid : match.sides) match.rules.emplace_back(laid.x, match.end - kRuleGap);
    return match;
}

int CRepItem_Treas2::GetHeight(ReportDc& dc) {
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    int height = 2 * RowHeight(m_HeaderFont);
    if (!m_Shown || !m_pFixture) return height;
    const Match match = LayOut(dc);
    // Where the match gives way, its lines and a blank line below them.
    if (!match.asSet) return std::min(height, match.end + RowHeight(m_HeaderFont));
    if (!m_ListPlayers) return height;
    // Room for the longer of the two member lists drawn.
    std::size_t members = 0;
    for (const Side& side : match.sides) members = std::max(members, side.members.size());
    return height + static_cast<int>(members) * RowHeight(m_DetailFont);
}

void CRepItem_Treas2::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    const Match match = LayOut(dc);
    *m_DrawnWay = match.way;
    for (const Side& side : match.sides) {
        int y = m_Y + side.top;
        SelectFont(dc, m_HeaderFont);
        const int headerStep = dc.GetTextMetrics().height;
        DrawFitted(dc, side.x, y, side.name);
        RecordRect(side.team->m_Rects, side.x, y, QSize(side.name.width, headerStep));
        if (!side.amount.isEmpty()) DrawTextClipped(dc, side.x + side.amountX + side.name.width, y, side.amount);
        y -= headerStep;
        for (const QString& line : side.amountLines) {
            DrawTextClipped(dc, side.x, y, line, side.width);
            y -= headerStep;
        }
        SelectFont(dc, m_DetailFont);
        const int step = dc.GetTextMetrics().height;
        for (const auto& [player, fitted] : side.members) {
            DrawFitted(dc, side.x, y, fitted);
            RecordRect(player->m_Rects, side.x, y, QSize(fitted.width, step));
            y -= step;
        }
    }
    for (const auto& [x, y] : match.rules) {
        dc.MoveTo(x, m_Y + y);
        dc.LineTo(x + kRuleWidth, m_Y + y);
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
