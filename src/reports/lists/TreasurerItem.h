#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CPaymentItem;
class CTeam;

// What the three items of the treasurer's sheet share: the round they are made for, their fonts (copies
// of the general slots, taken the first time they are measured) and the money of that round. Nothing but
// the fonts is kept: every paint works the amounts out from the league as it stands.
class TreasurerItem : public CRepItem {
public:
    TreasurerItem(RepItemKind kind, WORD round) : CRepItem(kind), m_Round(round) {}

    WORD m_Round;

    // The payment items a bowler pays in the round: enabled, not nothing, and covering the round. All
    // three items count these same ones.
    static std::vector<const CPaymentItem*> PaymentsDue(const ShownLeague& shown, int round);
    // The members that pay: those who are not robots, no more than a team fields.
    static int PayingMembers(const ShownLeague& shown, const CTeam& team);
    // The team's own arrears and those of its members who are neither robots nor resigned.
    static std::int64_t TeamArrears(const ShownLeague& shown, const CTeam& team);
    // A folded team drops off the sheets after its "Score to Round".
    static bool WithdrawnBefore(const CTeam& team, int round);

protected:
    void EnsureFont(ReportDc& dc, CFontData& font, int slot);
    // Selects the font at its own height in its own colour.
    void SelectFont(ReportDc& dc, const CFontData& font) const;
    // A table row of the font as the lay-out counts it.
    int RowHeight(const CFontData& font) const;
};
