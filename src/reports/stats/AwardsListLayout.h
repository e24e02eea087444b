#pragma once

#include <vector>

#include "platform/ReportFont.h"
#include "platform/Types.h"

class CAwardData;
class CFontData;
class ReportDc;
class ShownLeague;

// How the lines of an individual awards list print: worked out once for the list when it is prepared for
// the context it is laid out on, and shared by its captions and every award line, so that each column
// stands at one place down the whole list.
struct AwardsListLayout {
    // The way a line takes, in the order the list gives way: all on one line; the date, score and average
    // on a second line below the winner and the award; the winner on a line of his own, the award and the
    // figures on the line below.
    enum class Way : BYTE { OneLine, FiguresBelow, NameALine };

    static constexpr int kSetDateRight = 7920;
    static constexpr int kSetScoreRight = 9072;
    static constexpr int kSetAverageRight = 10080;

    Way way = Way::OneLine;
    // Of the dates, scores and averages and of their captions, per cent.
    int figureStretch = kFontStretchNormal;
    // Where the date, the score and the average end.
    int dateRight = kSetDateRight;
    int scoreRight = kSetScoreRight;
    int averageRight = kSetAverageRight;
    // The widest date of the list at the figures' stretch: the award beside the dates keeps left of it, so
    // that every award of the column is cut alike, whatever the width of its own date. 0 where not measured.
    int widestDate = 0;

    int Lines() const { return way == Way::OneLine ? 1 : 2; }
};

// The layout a list of these awards takes at its fonts, measured on a context that measures as the one the
// list is laid out for: the columns as set where every figure and caption stands whole and a blank apart and
// every winner keeps the form that tells him from the league's others; else the figure columns moved and
// condensed a step at a time, then a second line.
AwardsListLayout ChooseAwardsListLayout(ReportDc& layingOutFor, const ShownLeague& shown, const CFontData& header,
                                        const CFontData& detail, const std::vector<const CAwardData*>& awards);
