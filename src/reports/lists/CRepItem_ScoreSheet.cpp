/*
 * Builds a score sheet sized from its league document.
 */
#include "reports/lists/CRepItem_ScoreSheet.h"

#include "league/CQuorvelDoc.h"

// A null document gives zero player lines.
CRepItem_ScoreSheet::CRepItem_ScoreSheet(CQuorvelDoc* doc)
    : CRepItem(RepItemKind::ScoreSheet), m_PlayerLines(doc ? doc->m_PlayersPerTeam : 0) {
    m_Doc = doc;
}
