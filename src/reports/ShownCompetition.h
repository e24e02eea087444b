#pragma once

#include "league/ShownLeague.h"

// An item that shows scratch or handicap figures shows its basis before it computes or draws, and leaves
// it set for the items after it. Items draw only inside a paint, print or HTML export, whose
// ScopedDocModes gives the league back its own competition when the whole job is done.
inline void ShowCompetition(ShownLeague& doc, bool handicap) {
    doc.m_HandicapCompetition = handicap ? TRUE : FALSE;
}

// The competition a row of a match shows: the league's handicap competition when it has one; a position
// round is handicap, unless it was set from the scratch standings and its games are not scored both ways.
inline void ShowRowCompetition(ShownLeague& doc, const CFixture& fixture) {
    if (fixture.m_PositionRound)
        ShowCompetition(doc, !(fixture.m_PositionRoundScratch && !doc.m_PositionGamesBoth));
    else
        ShowCompetition(doc, doc.m_HandicapLeague != FALSE);
}
