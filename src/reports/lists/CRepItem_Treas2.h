#pragma once

#include <cstdint>

#include "reports/lists/TreasurerItem.h"

class CFixture;
class CPlayer;
class ShownLeague;

// One match of the treasurer's sheet: each team's name with what it owes for the round (its members'
// subs and its arrears), and, when the league lists them, the members with their own arrears. The names
// drawn are recorded for the right-click menu.
class CRepItem_Treas2 : public TreasurerItem {
public:
    explicit CRepItem_Treas2(WORD round = 0, CFixture* fixture = nullptr, BOOL listPlayers = FALSE);

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The team's line after its name: "  34.50 (22.00 + 12.50)", or "  22.00" without arrears.
    static QString AmountText(std::int64_t due, std::int64_t arrears);
    // The side's team as the sheet shows it: null when the number names no team or the team has
    // withdrawn before the round.
    CTeam* ShownTeam(int side) const;

    CFontData m_DetailFont;  // member lines: a copy of the general detail font
    CFontData m_HeaderFont;  // team lines: a copy of the general header font
    BOOL m_ListPlayers;      // the league's setting when the sheet was made
    CFixture* m_pFixture;    // not owned

private:
    // The members listed under a team: neither robots nor resigned.
    std::vector<CPlayer*> ListedMembers(const CTeam& team) const;
    // Draws one side from y down; returns how many members it listed.
    int DrawSide(ReportDc& dc, CTeam& team, int x, int amountX);
};

// Hundredths due in the round from the enabled weekly payments that cover it.
std::int64_t SumPaymentsDueForRound(const ShownLeague& shown, int round);
