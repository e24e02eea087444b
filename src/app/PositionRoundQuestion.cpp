/*
 * Detects a position-round match that still lacks a team and offers to fill it in; team number 0
 * means not yet known.
 */
#include "app/PositionRoundQuestion.h"

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "platform/UiHost.h"

bool IsUnsetPositionRound(const CFixture& fixture) {
    return fixture.m_PositionRound && (fixture.m_TeamA == 0 || fixture.m_TeamB == 0);
}

bool AskToSetPositionRound(CQuorvelDoc& doc, CFixture& fixture) {
    if (!IsUnsetPositionRound(fixture)) return true;
    const QString question =
        QStringLiteral("There is a position round match which has not been set.  Would you like it set now?");
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    doc.SetPositionWeek(fixture.m_Round);
    // Tested again because setting the round may still leave a team at 0.
    return !IsUnsetPositionRound(fixture);
}
