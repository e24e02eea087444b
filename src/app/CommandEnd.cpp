/*
 * Settles the league before touching the screen, so that the redraw draws settled data.
 */
#include "app/CommandEnd.h"

#include "app/CQuorvelView.h"
#include "document/CQuorvelDoc.h"

void FinishCommand(CQuorvelView& view, LeagueChange change) {
    CQuorvelDoc& doc = view.GetDocument();
    SettleLeagueChange(doc, change, [&view](CQuorvelDoc& league) { view.Services().Evaluate(league); });
    // KeepScreen wins when FirstPage is set too.
    if (Has(change, LeagueChange::KeepScreen)) return;
    if (Has(change, LeagueChange::FirstPage))
        view.ShowDisplay(doc.m_DisplayMode);
    else
        view.Repaint();
}
