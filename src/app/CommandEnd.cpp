#include "app/CommandEnd.h"

#include <QtGlobal>

#include "app/CQuorvelView.h"
#include "league/CQuorvelDoc.h"

void FinishCommand(CQuorvelView& view, LeagueChange change) {
    // A change marked by its dialog and marked again here would hide which of the two does it.
    Q_ASSERT(!(Has(change, LeagueChange::StoredData) && Has(change, LeagueChange::AlreadyMarked)));
    Q_ASSERT(!(Has(change, LeagueChange::FirstPage) && Has(change, LeagueChange::KeepScreen)));
    CQuorvelDoc& doc = view.GetDocument();
    if (Has(change, LeagueChange::StoredData)) doc.SetModifiedFlag(TRUE);
    if (Has(change, LeagueChange::Figures)) view.Services().Evaluate(doc);
    if (Has(change, LeagueChange::KeepScreen)) return;
    if (Has(change, LeagueChange::FirstPage))
        view.ShowDisplay(doc.m_DisplayMode);
    else
        view.Repaint();
}
