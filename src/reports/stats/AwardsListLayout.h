#pragma once

#include <vector>

#include "league/CFontData.h"
#include "platform/ReportFont.h"
#include "platform/Types.h"

class CAwardData;
class ReportDc;
class ShownLeague;

// How the lines of an individual awards list print: worked out once for the list when it is prepared for
// the context it is laid out on, and shared by its captions and every award line, so that each column
// stands at one place down the whole list.
struct AwardsListLayout {
    // The way a line takes, in the order the list gives way: all on one line; the date, score and average
    // on a second line below the winner and the award; the winner on a line of his own, the award and the
    // figures on the line below; the winner, the award and the figures each on a line of their own; and the
    // date too on a line of its own, the score and the average on the last.
    enum class Way : BYTE { OneLine, FiguresBelow, NameALine, FiguresALine, DateALine };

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
    // Whether the captions print smaller than the item's header font, to leave a page below its heading room
    // for an award under them.
    bool captionsSmaller = false;

    // The line of a list's line, from 0, its award, its date, and its score and average stand on.
    int AwardLine() const { return way == Way::OneLine || way == Way::FiguresBelow ? 0 : 1; }
    int DateLine() const { return way == Way::OneLine ? 0 : way == Way::FiguresALine || way == Way::DateALine ? 2 : 1; }
    int ScoreLine() const { return way == Way::DateALine ? 3 : DateLine(); }
    int Lines() const { return ScoreLine() + 1; }
    // Whether the winner stands on a line of his own, and whether the award has its date beside it.
    bool NameAlone() const { return AwardLine() > 0; }
    bool AwardBesideDate() const { return AwardLine() == DateLine(); }
};

// The layout a list of these awards takes at its fonts, measured on a context that measures as the one the
// list is laid out for: the columns as set where every figure and caption stands whole and a blank apart and
// every winner keeps the form that tells him from the league's others; else the figure columns moved and
// condensed a step at a time, then a second line.
AwardsListLayout ChooseAwardsListLayout(ReportDc& layingOutFor, const ShownLeague& shown, const CFontData& header,
                                        const CFontData& detail, const std::vector<const CAwardData*>& awards);

// The font the list's captions print in, on every page the list runs on to, on as many lines as an award: the
// header font where the captions leave a page below its heading room for an award whole under them; else as
// large as they still leave it, and never smaller than ten points (an award taller than the rest of the page
// then carries its lines on over the next).
CFontData AwardsCaptionFont(ReportDc& layingOutFor, ShownLeague& shown, const CFontData& header,
                            const CFontData& detail, const AwardsListLayout& layout);
