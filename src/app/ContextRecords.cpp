/*
 * Picks the player or team a command acts on, using up the view's one-shot right-click flag before
 * trusting the document's selection.
 */
#include "app/ContextRecords.h"

#include "app/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"

namespace {

// Consumes the right-click context; true when the command came from that menu.
bool TakeContext(CQuorvelView& view) {
    const bool context = view.m_ContextCommand != FALSE;
    view.m_ContextCommand = FALSE;
    return context;
}

}  // namespace

CPlayer* TakePlayer(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    // TakeContext stands first so that the flag is cleared even when no player is selected.
    if (TakeContext(view) && doc.m_pSelectedPlayer) return doc.m_pSelectedPlayer;
    return doc.SelectPlayer();
}

CTeam* TakeTeam(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    if (TakeContext(view) && doc.m_pSelectedTeam) return doc.m_pSelectedTeam;
    return doc.SelectTeam();
}
