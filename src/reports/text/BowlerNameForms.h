#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

#include "reports/CRepItem.h"
#include "reports/text/BowlerNames.h"

class CPlayer;
class ReportDc;

// Every bowler printed in one form wherever one sheet names him, though its places give him slots of
// different widths and fonts: the sheet is drawn twice through this, first to gather the form the rule
// gives each place (drawing nothing that counts), then for good, every place printing the shortest form
// gathered for the bowler. A place too narrow even for that (it cannot be, as the shortest form comes from
// the narrowest place) keeps the form the rule gives it.
class OneFormPerBowler {
public:
    // The gathering is over: from now on every place prints the shortest form.
    void StopGathering() { m_Gathering = false; }
    // A place with room for the bowler's whole name prints it whole, whatever a narrower place shortens it
    // to: beside names printed whole in the same slots, a shortened one that had the room reads as a slip.
    // Every place that shortens him prints the shortest form.
    CRepItem::FittedText Fit(ReportDc& dc, const CPlayer* player, const QString& text, int slot);
    // For a name with a venue beside it (FitBowlerNameBeside): the name in the bowler's one form, even where
    // it would fit whole, the venue given the room left.
    CRepItem::FittedText FitBeside(ReportDc& dc, const CPlayer* player, const QString& name, const QString& venue,
                                   int slot);
    // As DrawBowlerName: a slot of 0 draws the text as it is.
    void Draw(ReportDc& dc, int x, int y, const CPlayer* player, const QString& text, int slot);

private:
    // Keeps the form when it is the bowler's shortest yet.
    void Gather(const CPlayer* player, const std::optional<BowlerNameForm>& form);

    bool m_Gathering = true;
    std::unordered_map<const CPlayer*, BowlerNameForm> m_Shortest;
};
