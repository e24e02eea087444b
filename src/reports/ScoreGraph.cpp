#include "reports/ScoreGraph.h"

#include "platform/ReportDc.h"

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

void DrawBar(ReportDc& dc, int right, int y, int length) {
    const ReportPen pen = dc.SelectPen(ReportPen{PenStyle::Solid, kBarPenWidth, kRed});
    const int start = right + kBarIndent;
    const int barY = y + kBarDrop;
    dc.MoveTo(start, barY);
    dc.LineTo(start + length, barY);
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
