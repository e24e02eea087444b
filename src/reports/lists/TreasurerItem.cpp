/*
 * Works out which payments a round asks for, how many members pay them and what a team owes, and
 * prepares the fonts for drawing. The money functions are static and read only their arguments, so
 * they can be called in any order. An unmeasured font must go through EnsureFont before SelectFont
 * or RowHeight uses it.
 */
#include "reports/lists/TreasurerItem.h"

#include <algorithm>

#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/PlayerStatus.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kRowPercent = 115;

}  // namespace

std::vector<const CPaymentItem*> TreasurerItem::PaymentsDue(const ShownLeague& shown, int round) {
    std::vector<const CPaymentItem*> due;
    for (const CPaymentItem* payment : shown.m_WeeklyPayments) {
        if (!(payment->m_Flags & CPaymentItem::kEnabled) || payment->m_Amount == 0) continue;
        // Zero leaves that end of the range open, and both ends are inclusive: start 5 with end 0
        // is due from round 5 on.
        if (payment->m_StartRound != 0 && payment->m_StartRound > round) continue;
        if (payment->m_EndRound != 0 && payment->m_EndRound < round) continue;
        due.push_back(payment);
    }
    return due;
}

int TreasurerItem::PayingMembers(const ShownLeague& shown, const CTeam& team) {
    // Counted without reordering the roster, which a paint must not change.
    const auto humans = std::count_if(team.m_Members.cbegin(), team.m_Members.cend(), [&shown](WORD number) {
        const CPlayer* player = shown.FindPlayer(number);
        // A number without a player still counts as paying, though TeamArrears adds nothing for
        // it.
        return !player || player->m_RobotNumber == 0;
    });
    // Six humans in a league of five per team pay as five.
    return std::min(static_cast<int>(humans), static_cast<int>(shown.m_PlayersPerTeam));
}

std::int64_t TreasurerItem::TeamArrears(const ShownLeague& shown, const CTeam& team) {
    std::int64_t arrears = team.m_Arrears;
    for (WORD number : team.m_Members) {
        const CPlayer* player = shown.FindPlayer(number);
        if (player && player->m_RobotNumber == 0 && !(player->m_Status & PlayerStatus::Resigned))
            arrears += player->m_Arrears;
    }
    return arrears;
}

bool TreasurerItem::WithdrawnBefore(const CTeam& team, int round) {
    return team.m_Folded && team.m_ScoreToRound < round;
}

void TreasurerItem::EnsureFont(ReportDc& dc, CFontData& font, int slot) {
    // A text height of zero marks a font not yet built, so later calls keep it.
    if (font.m_TextHeight != 0) return;
    CopyDefaultFont(font, slot);
    font.BuildFont(dc);
}

void TreasurerItem::SelectFont(ReportDc& dc, const CFontData& font) const {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

int TreasurerItem::RowHeight(const CFontData& font) const {
    return ReportLineStep(kRowPercent, font);
}
