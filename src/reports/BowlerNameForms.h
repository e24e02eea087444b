#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

#include "reports/CRepItem.h"

class CPlayer;
class ReportDc;

// How the bowler rule (CRepItem::FitBowlerName) printed a bowler's name: the forename as printed
// ("Bartholomew", "B.", "Marg."), what it kept of the surname's start, and what stands for the letters a
// cut took: nothing for a whole surname, "…" for its end, "…" and its kept end for a cut in its middle.
struct BowlerNameForm {
    QString forename;
    QString surname;
    QString cut;

    // Whether this form prints the name shorter than `other`: a cut surname before a whole one, fewer
    // of its letters kept, then a shorter forename.
    bool ShorterThan(const BowlerNameForm& other) const;
};

// CRepItem::FitBowlerName, with the form it gave the bowler's name; no form where the name is not in the
// text or where not even a letter of the surname fitted.
CRepItem::FittedText FitBowlerNameForm(ReportDc& dc, const CPlayer* player, const QString& text, int slot,
                                       std::optional<BowlerNameForm>& form);

// The text with the bowler's name printed in `form`, condensed into the slot (a cut one leaving a blank's
// room after its "…", as the rule does); nothing when the name is not in the text or does not fit so.
std::optional<CRepItem::FittedText> FitBowlerNameAs(ReportDc& dc, const CPlayer& player, const QString& text, int slot,
                                                    const BowlerNameForm& form);

// Every bowler printed in one form wherever one sheet names him, though its places give him slots of
// different widths and fonts: the sheet is drawn twice through this, first to gather the form the rule
// gives each place (drawing nothing that counts), then for good, every place printing the shortest form
// gathered for the bowler. A place too narrow even for that (it cannot be, as the shortest form comes from
// the narrowest place) keeps the form the rule gives it.
class OneFormPerBowler {
public:
    // The gathering is over: from now on every place prints the shortest form.
    void StopGathering() { m_Gathering = false; }
    CRepItem::FittedText Fit(ReportDc& dc, const CPlayer* player, const QString& text, int slot);
    // As CRepItem::DrawBowlerName: a slot of 0 draws the text as it is.
    void Draw(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot);

private:
    bool m_Gathering = true;
    std::unordered_map<const CPlayer*, BowlerNameForm> m_Shortest;
};
