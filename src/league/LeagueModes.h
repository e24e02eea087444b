#pragma once

#include "platform/CTime.h"
#include "platform/Types.h"

// The document's modes are the members of LeagueModes that say how the figures are worked out or shown at the moment,
// rather than what the league holds: the competition shown (m_HandicapCompetition), whether the entering
// average cut-off is reached (m_EnteringAverageCutoffReached), the split the standings pass waits for
// (m_CurrentSplitIndex) and the as-of cut-off (m_AsOfCutoff). Code that changes one for a while changes it
// through a ScopedLeagueMode, which puts the value back when it leaves its scope, however it leaves it: an
// early return or an exception can no longer leave the league in the other competition.
//
// Who else may write them, and leave what they wrote:
// - m_HandicapCompetition: reading or making a league and its set-up (the league's own competition);
//   the results flows that show the competition of a position round (entering results, setting a
//   position round); report items through ShowCompetition (shown/ShownCompetition.h), only inside
//   the ScopedLeagueModes of a paint, print or export. The evaluation and the score sheet never write
//   it: their steps take the competition they work in as an argument.
// - m_EnteringAverageCutoffReached: the evaluation, which leaves it as of the last round it processed;
//   the report preparation, for the drawing inside a paint's ScopedLeagueModes.
// - m_CurrentSplitIndex: the standings pass alone, which leaves it for the split items to read.
// - m_AsOfCutoff: nobody; it is only ever set for a while.
//
//     ScopedLeagueMode competition(league.m_HandicapCompetition, TRUE);  // handicap until the end of the scope
//     competition.Set(FALSE);                                          // then scratch; the old value returns
struct LeagueModes {
    // A new league starts from the modes of a new document: reading or making it sets its own
    // competition, and its first evaluation the cut-off flag and the split, so nothing of the last
    // league's paint or evaluation (nor the as-of time its last as-of figures were worked out to) is
    // left for the next one to start from. A mode added here is forgotten with the others.
    void ForgetLeague() { *this = LeagueModes(); }

    // The competition shown. Its lasting value is the league's own competition, set when a league is read
    // or made and when the set-up changes it; entering results and setting a position round show the
    // competition of the round's position matches. Any other change is for a while and goes through a
    // ScopedLeagueMode; report items set theirs with ShowCompetition, inside the ScopedLeagueModes of the
    // paint, print or export that draws them. What is worked out takes its competition as an argument
    // (Competition::Handicap or Scratch), never from here.
    BOOL m_HandicapCompetition = FALSE;
    // Set while the round being processed is at or past the cut-off: no entering average is used then.
    // The evaluation leaves it as of the last round it processed, the report preparation sets it for the
    // drawing inside the paint's ScopedLeagueModes, and any other change is for a while, through a
    // ScopedLeagueMode.
    BOOL m_EnteringAverageCutoffReached = FALSE;
    // The next split whose start the pass waits for: written by the standings pass alone, which leaves it
    // for the split items to read.
    int m_CurrentSplitIndex = 0;
    // While set, sides bowled at or after m_AsOfCutoffTime are not counted. Never lasting: set only
    // through a ScopedLeagueMode.
    BOOL m_AsOfCutoff = FALSE;
    CTime m_AsOfCutoffTime;
};

template <typename T>
class ScopedLeagueMode {
public:
    explicit ScopedLeagueMode(T& mode) : m_Mode(mode), m_Saved(mode) {}
    ScopedLeagueMode(T& mode, T value) : m_Mode(mode), m_Saved(mode) { m_Mode = value; }
    ~ScopedLeagueMode() { m_Mode = m_Saved; }
    ScopedLeagueMode(const ScopedLeagueMode&) = delete;
    ScopedLeagueMode& operator=(const ScopedLeagueMode&) = delete;

    // Changes the mode again; the value it had when the guard was made still returns at the end.
    void Set(T value) { m_Mode = value; }
    T Saved() const { return m_Saved; }

private:
    T& m_Mode;
    T m_Saved;
};

// Every mode at once, kept around a whole paint, print job or HTML export (prepare, lay out, draw): the
// items inside it set the competition they show and leave it for the items after them, and the
// preparation sets the cut-off flag for the drawing, but what the document shows next starts from the
// modes the league had, not from those of the last page drawn.
class ScopedLeagueModes {
public:
    explicit ScopedLeagueModes(LeagueModes& league)
        : m_Competition(league.m_HandicapCompetition),
          m_CutoffReached(league.m_EnteringAverageCutoffReached),
          m_SplitIndex(league.m_CurrentSplitIndex),
          m_AsOfCutoff(league.m_AsOfCutoff) {}

private:
    ScopedLeagueMode<BOOL> m_Competition;
    ScopedLeagueMode<BOOL> m_CutoffReached;
    ScopedLeagueMode<int> m_SplitIndex;
    ScopedLeagueMode<BOOL> m_AsOfCutoff;
};
