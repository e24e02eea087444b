#pragma once

#include "league/CQuorvelDoc.h"

// Puts the document's shown competition back when a drawing that switches it row by row is done, so
// that the figures drawn after it (points texts, the export's averages) follow their own basis and
// not whichever sheet was drawn last.
class KeepShownCompetition {
public:
    explicit KeepShownCompetition(CQuorvelDoc& doc) : m_Doc(doc), m_Competition(doc.m_HandicapCompetition) {}
    ~KeepShownCompetition() { m_Doc.m_HandicapCompetition = m_Competition; }
    KeepShownCompetition(const KeepShownCompetition&) = delete;
    KeepShownCompetition& operator=(const KeepShownCompetition&) = delete;

private:
    CQuorvelDoc& m_Doc;
    BOOL m_Competition;
};

// The competition a row of a match shows: the league's handicap competition when it has one; a position
// round is handicap, unless it was set from the scratch standings and its games are not scored both ways.
inline void ShowRowCompetition(CQuorvelDoc& doc, const CFixture& fixture) {
    doc.m_HandicapCompetition = doc.m_HandicapLeague ? TRUE : FALSE;
    if (fixture.m_PositionRound)
        doc.m_HandicapCompetition = fixture.m_PositionRoundScratch && !doc.m_PositionGamesBoth ? FALSE : TRUE;
}
