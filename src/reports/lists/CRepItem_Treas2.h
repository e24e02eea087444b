#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "reports/WorkedOut.h"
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
    // The way the last drawing laid the match out in, as it gives way: 0 as set out, 1 each amount below its
    // team's name, 2 the sides one above the other, 3 so with each amount below its name. For what tells the
    // sheet's forms apart from outside, never for drawing; not stored.
    int DrewWay() const { return *m_DrawnWay; }

    CFontData m_DetailFont;  // member lines: a copy of the general detail font
    CFontData m_HeaderFont;  // team lines: a copy of the general header font
    BOOL m_ListPlayers;      // the league's setting when the sheet was made
    CFixture* m_pFixture;    // not owned

private:
    // One side as it prints, from the item's top down (y negative): the team's name, what it owes beside
    // the name or on the lines below it, and the members listed under it.
    struct Side {
        CTeam* team = nullptr;
        int x = 0;
        int width = 0;  // of its column
        int top = 0;
        FittedText name;
        QString amount;  // beside the name
        int amountX = 0;
        std::vector<QString> amountLines;  // below the name
        std::vector<std::pair<CPlayer*, FittedText>> members;
        int end = 0;  // below its last line
    };
    // The match as it prints in the way it takes: its sides and the rules under them.
    struct Match {
        std::vector<Side> sides;
        std::vector<std::pair<int, int>> rules;  // x, y
        bool asSet = true;                       // the sides side by side, each amount beside its name
        int way = 0;                             // of the ways it gives way in, as DrewWay counts them
        int end = 0;                             // below its lowest line
    };

    // The members listed under a team: neither robots nor resigned.
    std::vector<CPlayer*> ListedMembers(const CTeam& team) const;
    // A member's line: the name, and the arrears after it where there are any.
    QString MemberText(const CPlayer& player) const;
    // The match laid out in the first way in which every name keeps the letters that tell it apart.
    Match LayOut(ReportDc& dc) const;

    WorkedOut<int> m_DrawnWay;
};

// Hundredths due in the round from the enabled weekly payments that cover it.
std::int64_t SumPaymentsDueForRound(const ShownLeague& shown, int round);
