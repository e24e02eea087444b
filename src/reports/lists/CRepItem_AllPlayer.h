#pragma once

#include <array>
#include <memory>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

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
    // A line of cards taller than the room a page leaves (a card's telephone numbers broken over lines at a
    // large size) keeps the lines that fit and carries the rest on to the next page in a part of its own, the
    // names again above them; a line a page holds moves to it whole. A part keeps at least one line below the
    // names.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Whether this is a part of a line of cards that a page broke, carrying its lines on.
    bool CarriesCardsOn() const { return m_Lines->first > 0; }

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
    // The printed lines of the cards this part draws, the name's line the first (0); set by the lay-out.
    WorkedOut<RowRange> m_Lines;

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
    // The lines of the taller card of the line, the name's among them.
    int LinesOfCards(ReportDc& dc) const;
    // The height of the part drawing the lines [first, end) of the cards, the names again where it starts below
    // them, and half a detail line of space below.
    int PartHeight(int first, int end) const;
    // The line of the cards a text `bottom` twips below the cards' top (negative) ends on: the name's line
    // (0) or a detail line below it.
    int LineEndingAt(int bottom) const;
    // Where the k-th line of a card's telephone numbers starts below the cards' top: beside the name and down
    // from it, or from the line after it.
    int PhoneTop(qsizetype k) const;
    // Whether a part of the cards may start at the line: never inside a telephone number broken over lines.
    bool MayStartAt(ReportDc& dc, int line) const;
    // The card's texts on the lines of the window, those below the names moved up to stand under the names
    // drawn again where the window starts below them.
    void DrawCard(ReportDc& dc, CPlayer& player, bool rightCard, const LineWindow& window) const;
};
