#pragma once

#include <array>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CPlayer;

// A line of player contact cards in the Player List display, which builds it at every lay-out: surname
// and forename, and the details the player list settings switch on, with the telephone numbers beside
// them. Never stored, edited or written as HTML.
class CRepItem_AllPlayer : public CRepItem {
public:
    CRepItem_AllPlayer();
    // Every setting and the players; the copy keeps its own document and position.
    void CopyFrom(const CRepItem_AllPlayer& other) { CopySettings(*this, other); }

    // How the list prints its cards: two a line or one, the telephone numbers beside the name or on the
    // lines below it.
    struct Way {
        int across = 2;
        bool phonesBelow = false;
    };
    // The ways the list may take, as it would rather print them: the numbers go below the name before the
    // list gives up its second card.
    static constexpr std::array<Way, 4> kWays{{{2, false}, {2, true}, {1, false}, {1, true}}};

    // The name line, the detail lines of the taller card and half a line of space. Also tells the
    // league whether it is laid out for the printer.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The lines a card takes: the larger of its column of details and its telephone numbers, `morePhoneLines`
    // the further lines of numbers broken over lines; 0 without a player.
    int CardLines(const CPlayer* player, bool rightCard, int morePhoneLines = 0) const;
    // The lines a card's column of details moves down so that no address line stands over a telephone
    // number beside it: below the last number, or 0 where every line fits before its number.
    int ColumnDrop(ReportDc& dc, const CPlayer* player, bool rightCard) const;
    // Whether the player's card, printed `way` with these fonts and details, keeps his name whole (its
    // surname and forename being two texts, a shortened forename on its own could be any bowler whose
    // forename starts alike), every telephone number whole and every detail line within the card. In the
    // fonts of the item, measured on `dc`.
    bool CardHolds(ReportDc& dc, const CPlayer& player, Way way) const;
    // The one way for the whole list, the first of kWays in which every card holds (CardHolds), measured as
    // `layingOutFor` measures; the most giving where none does.
    Way ChooseWay(ReportDc& layingOutFor, const std::vector<CPlayer*>& players) const;

    CPlayer* m_pPlayerLeft = nullptr;   // not owned
    CPlayer* m_pPlayerRight = nullptr;  // not owned; null for an odd player out, and one card a line
    CFontData m_DetailFont;
    CFontData m_NameFont;  // the surname
    BOOL m_ShowName = TRUE;
    BOOL m_ShowAddress = FALSE;
    BOOL m_ShowTelephone = FALSE;
    BOOL m_ShowPin = FALSE;
    BOOL m_ShowAssociationNo = FALSE;
    BOOL m_ShowAssociationType = FALSE;
    BOOL m_ShowDateOfBirth = FALSE;
    BOOL m_ShowUserData1 = FALSE;
    BOOL m_ShowUserData2 = FALSE;
    Way m_Way;  // the list's, chosen at its lay-out for all its cards

private:
    // Where a card stands: from its left edge to the end its telephone numbers keep to.
    struct Span {
        int x = 0;
        int end = 0;
    };
    static Span SpanOf(Way way, bool rightCard);
    // A card's telephone numbers as they print, a line each: below the name, a number wider than the card is
    // condensed, then broken between its groups over lines, never cut. In the detail font, measured on `dc`.
    std::vector<FittedText> PhoneLines(ReportDc& dc, const CPlayer& player, bool rightCard) const;
    // The lines of a card's column: the name's and the details' below it.
    int ColumnLines(const CPlayer* player, bool rightCard) const;
    // The height of the name line: the surname's font, or the forename's and the numbers' where that is
    // the taller.
    int NameLineStep() const;
    void DrawCard(ReportDc& dc, CPlayer& player, bool rightCard) const;
};
