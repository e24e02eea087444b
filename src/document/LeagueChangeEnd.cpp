#include "document/LeagueChangeEnd.h"

#include <QtGlobal>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"

void SettleLeagueChange(CQuorvelDoc& doc, LeagueChange change, const std::function<void(CQuorvelDoc&)>& evaluate) {
    // A change marked by its dialog and marked again here would hide which of the two does it.
    Q_ASSERT(!(Has(change, LeagueChange::StoredData) && Has(change, LeagueChange::AlreadyMarked)));
    Q_ASSERT(!(Has(change, LeagueChange::FirstPage) && Has(change, LeagueChange::KeepScreen)));
    // Whatever the change, a lay-out made before it may show what the league held before; one the screen
    // keeps through KeepScreen included.
    doc.LayoutMayHaveMoved();
    if (Has(change, LeagueChange::StoredData)) doc.MarkModified();
    if (!Has(change, LeagueChange::Figures)) return;
    if (evaluate)
        evaluate(doc);
    else
        Evaluate(doc);
}

void EndLeagueChange(CQuorvelDoc& doc, LeagueChange change) {
    // The page shown is the view's to choose; a flow without one redraws whatever page is on show.
    Q_ASSERT(!Has(change, LeagueChange::FirstPage));
    SettleLeagueChange(doc, change);
    if (!Has(change, LeagueChange::KeepScreen)) doc.UpdateAllViews();
}

void CQuorvelDoc::EndChange(LeagueChange change) {
    EndLeagueChange(*this, change);
}
