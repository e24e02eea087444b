#pragma once

#include <QPoint>
#include <array>
#include <span>

class ReportDc;

// What the player record sheet and the team graph share: the columns of their round table, and the box
// with its line graph of the games and their running average, and the bars of the games' spread over
// bands of 25 pins a bowler beside it. Positions in twips at 100 %.
namespace ScoreGraph {

inline constexpr int kRoundX = 720;
inline constexpr int kDateX = 1260;
inline constexpr int kFirstCellEnd = 2700;  // the row's handicap, or its points
inline constexpr int kSeriesEnd = 7500;
inline constexpr int kSeriesHandicapEnd = 7980;
inline constexpr int kPinsEnd = 8652;
struct GameColumns {
    int score;
    int withHandicap;
};
inline constexpr std::array<GameColumns, 4> kGameColumns = {{{3180, 3660}, {4260, 4740}, {5340, 5820}, {6420, 6900}}};

inline constexpr int kBoxLeft = 2520;
inline constexpr int kBoxWidth = 7200;
inline constexpr int kBoxHeight = 3000;
inline constexpr int kBands = 13;
inline constexpr int kBandWidth = 25;  // pins a bowler
inline constexpr int kBandStep = 250;
inline constexpr int kTwipsPerPin = 10;
// Beside the box, raw twips from its right edge and from a band's tick.
inline constexpr int kTickLength = 100;
inline constexpr int kBandLabelDrop = 100;
inline constexpr int kBandCountDrop = 225;
inline constexpr int kBarDrop = 129;
inline constexpr int kBarGap = 72;  // between a bar and the figures on either side of it
inline constexpr int kBarPenWidth = 72;
inline constexpr int kLongestBar = 720;

// The box, side by side, in the context's pen.
void DrawBox(ReportDc& dc, int left, int top, int right, int bottom);
// A band's tick on the box's right edge at y.
void DrawTick(ReportDc& dc, int right, int y);
// Where the bars of the spread stand: past the band figures beside the box, which end at figuresEnd, and
// short of the widest count, which ends at the report's right edge, so that no bar covers a figure. A
// bar is `unit` twips a game, the longest (mostCount games) at most kLongestBar. Measured in the font the
// counts are drawn in.
struct BarScale {
    int base = 0;
    int unit = 0;
};
BarScale ScaleBars(ReportDc& dc, int figuresEnd, int mostCount);
// A band's bar from the bars' base at the tick y, length twips long, in the bars' red.
void DrawBar(ReportDc& dc, int base, int y, int length);
// The games in a thin black line, their running average in a thicker red one. The pen is put back.
void DrawLines(ReportDc& dc, std::span<const QPoint> games, std::span<const QPoint> average);

}  // namespace ScoreGraph
