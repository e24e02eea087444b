/*
 * Draws the parts of a score graph: the box, its ticks, the bars and the two lines. A caller runs
 * ScaleBars first, then passes its base, and a count times its unit, to DrawBar for each band. The
 * functions that select a pen put the earlier one back.
 */
#include "reports/ScoreGraph.h"

#include <QString>
#include <algorithm>

#include "platform/ReportDc.h"
#include "reports/ReportGeometry.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kGamesPenWidth = 1;
constexpr int kAveragePenWidth = 2;

}  // namespace

namespace ScoreGraph {

void DrawBox(ReportDc& dc, int left, int top, int right, int bottom) {
    dc.MoveTo(left, top);
    dc.LineTo(right, top);
    dc.LineTo(right, bottom);
    dc.LineTo(left, bottom);
    dc.LineTo(left, top);
}

void DrawTick(ReportDc& dc, int right, int y) {
    dc.MoveTo(right, y);
    dc.LineTo(right + kTickLength, y);
}

BarScale ScaleBars(ReportDc& dc, int figuresEnd, int mostCount) {
    BarScale scale;
    scale.base = figuresEnd + kBarGap;
    // Without games the unit stays 0, and the division below is never reached with a zero count.
    if (mostCount <= 0) return scale;
    const int countWidth = dc.GetTextExtent(QString::number(mostCount)).width();
    const int room = kReportRightEdge - countWidth - kBarGap - scale.base;
    // A room of 1456 is cut to 720, so 50 games give a unit of 14 and a longest bar of 700; a
    // negative room gives 0.
    scale.unit = std::clamp(room, 0, kLongestBar) / mostCount;
    return scale;
}

void DrawBar(ReportDc& dc, int base, int y, int length) {
    const ReportPen pen = dc.SelectPen(ReportPen{PenStyle::Solid, kBarPenWidth, kRed});
    const int barY = y + kBarDrop;
    dc.MoveTo(base, barY);
    dc.LineTo(base + length, barY);
    dc.SelectPen(pen);
}

void DrawLines(ReportDc& dc, std::span<const QPoint> games, std::span<const QPoint> average) {
    const ReportPen pen = dc.SelectPen(ReportPen{PenStyle::Solid, kGamesPenWidth, kBlack});
    dc.Polyline(games);
    dc.SelectPen(ReportPen{PenStyle::Solid, kAveragePenWidth, kRed});
    dc.Polyline(average);
    dc.SelectPen(pen);
}

}  // namespace ScoreGraph
