#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ReportFont.h"
#include "reports/CRepItem.h"

class BowlerRivals;
class CPlayer;
class League;
class ReportDc;

// The bowler rule: how a bowler's name gives way when its slot is too narrow, so that the page still tells
// him from every other bowler of his league. Texts go in the context's selected font; a slot is the room
// up to the next thing on the name's line.

// A bowler's name as drawn (`text` holds the player's forename and surname, in either order, with any
// mark the item adds before or after them): as CRepItem::FitText, but when even condensed it does not fit,
// the forename is shortened first: to its initial ("B. Fitzwilliam-Hughes (c)"), or to the fewest letters
// that tell the bowler from every other bowler of the league who shares his surname ("Marg." and
// "Marj. Featherstonehaugh"), condensed again where needed. Only then is the surname cut from its end
// ("B. Fitzwilliam-H… (c)", "Fitzwilliam-H… B. (c)"), the forename part and the marks kept whole; where
// that cut would print him as another bowler, the forename keeps the letters that tell them apart, or
// where none does, the surname is cut in its middle ("H. Wolst…-Cavendish"). Two of one whole name print
// alike.
CRepItem::FittedText FitBowlerName(ReportDc& dc, const CPlayer* player, const QString& text, int slot);

// The player's forename as a shortened name gives it: the fewest letters that tell it from the
// forenames of the league's other bowlers of the same surname, with "." ("M.", "Marg."); the whole
// forename when those letters are all of it.
QString ShortForename(const CPlayer& player);

// While one stands, the rule finds the bowlers a name must be told from, for the league it was opened for,
// in an index built once rather than by a walk of the league for every name: each drawing (a lay-out, a
// page) opens one for the league it draws, and the league's names stay as they are while it stands. Outside
// one, each name fitted builds its own. One opened inside another for the same league uses the outer's.
class BowlerRivalsScope {
public:
    explicit BowlerRivalsScope(const League& league);
    ~BowlerRivalsScope();
    BowlerRivalsScope(const BowlerRivalsScope&) = delete;
    BowlerRivalsScope& operator=(const BowlerRivalsScope&) = delete;

private:
    const BowlerRivals* m_Outer;
    std::unique_ptr<BowlerRivals> m_Own;
};

// A bowler's name fitted to its slot and drawn from x, or to end at x; a slot of 0 draws it as it is.
void DrawBowlerName(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot);
void DrawBowlerNameRightAligned(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot);

// How the bowler rule printed a bowler's name: the forename as printed ("Bartholomew", "B.", "Marg."),
// what it kept of the surname's start, and what stands for the letters a cut took: nothing for a whole
// surname, "…" for its end, "…" and its kept end for a cut in its middle.
struct BowlerNameForm {
    QString forename;
    QString surname;
    QString cut;

    // Whether this form prints the name shorter than `other`: a cut surname before a whole one, fewer
    // of its letters kept, then a shorter forename.
    bool ShorterThan(const BowlerNameForm& other) const;
    // Whether it prints the player's whole name.
    bool Whole(const CPlayer& player) const;
};

// FitBowlerName, with the form it gave the bowler's name; no form where the name is not in the text or
// where not even a letter of the surname fitted.
CRepItem::FittedText FitBowlerNameForm(ReportDc& dc, const CPlayer* player, const QString& text, int slot,
                                       std::optional<BowlerNameForm>& form);

// Whether the rule printed the bowler's name (in `form`, as FitBowlerNameForm gave it) at least in the form
// that tells him from every other bowler of the league: the forename shortened no further than the letters
// that tell him from the others of his surname (or whole), two letters of the surname at the least (or the
// whole of a shorter one), and a cut surname that leaves him no other bowler of the league (one of the same
// whole name prints alike anyway).
bool KeepsToldApartForm(const League& league, const CPlayer& player, const std::optional<BowlerNameForm>& form);

// The text with the bowler's name printed in `form`, condensed into the slot (a cut one leaving a blank's
// room after its "…", as the rule does); nothing when the name is not in the text or does not fit so.
std::optional<CRepItem::FittedText> FitBowlerNameAs(ReportDc& dc, const CPlayer& player, const QString& text, int slot,
                                                    const BowlerNameForm& form);

// A bowler's name with a venue beside it, " (D'Arcy's Lanes)": the venue is the same on many lines and the
// name is the point of the line, so the venue gives way first: shortened inside its brackets ("(D'Arcy…)")
// beside the whole name, then beside the name in its told-apart form (the forename letters that tell him
// from every other bowler of the league, the surname whole), then left out whole and the name fitted alone
// by the rule. With `form` given, the form the name was printed in (none where it names no bowler).
CRepItem::FittedText FitBowlerNameBeside(ReportDc& dc, const CPlayer* player, const QString& name, const QString& venue,
                                         int slot, std::optional<BowlerNameForm>* form = nullptr);
// The name printed in `form` with the venue beside it as FitBowlerNameBeside gives it room, or alone where
// the venue finds none; nothing where the name does not fit so.
std::optional<CRepItem::FittedText> FitBowlerNameBesideAs(ReportDc& dc, const CPlayer& player, const QString& name,
                                                          const QString& venue, int slot, const BowlerNameForm& form);

// Whether the name fitted into the slot by the rule keeps its told-apart form and reads as no other bowler
// of the league; a name with no forename or no surname, whole or cut where no other bowler's name starts so.
bool HoldsToldApartName(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot);

// A bowler's name printed on one line surname first in two fonts, as a player card prints it: the surname
// and the blank after it in one font, then the forename and whatever the item prints after it (a date) in
// another, both condensed alike.
struct BowlerNameInTwoFonts {
    ReportFont surnameFont;
    ReportFont forenameFont;
    // What the item prints after the surname for the forename as the rule gives it ("Margaret", "Marg.").
    std::function<QString(const QString& forename)> forenamePart;
};

// Such a name as fitted: the surname part and the forename part, the one drawn after the other at the
// surname part's width, and the form the rule printed the name in (none where not a letter of the surname
// fitted).
struct TwoFontNameFit {
    CRepItem::FittedText surname;
    CRepItem::FittedText forename;
    std::optional<BowlerNameForm> form;
};

// The bowler rule for a name in two fonts, measured as its two parts: whole, condensed; the forename in its
// told-apart form; then the surname cut from its end with the forename keeping the letters that tell him
// from another bowler, or cut in its middle, as FitBowlerName gives way. The item keeps its own room after
// the name, so a cut leaves none of its own. Where not even a letter of the surname fits, the surname keeps
// what room the forename leaves it. The surname's font is left selected.
TwoFontNameFit FitBowlerNameInTwoFonts(ReportDc& dc, const CPlayer& player, const BowlerNameInTwoFonts& name, int slot);
