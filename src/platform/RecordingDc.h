#pragma once

#include <QStringList>
#include <vector>

#include "platform/ReportDc.h"

// One call made on a RecordingDc.
struct RecordedCall {
    DcOperation operation;
    // The context's state when the call was made; for a call that changes the state, the state after it.
    ReportDcState state;
    // TextOut: the top-left of the text; MoveTo: the new position; LineTo: from and to; Polyline: all.
    std::vector<QPoint> points;
    // Rectangle and FillRect: the rectangle; TextOutClipped: the clip.
    ReportRect rect;
    ReportBrush fillBrush;  // FillRect only
    QString text;

    // One readable line, such as `TextOut 720,-720 "Total"` or `LineTo 720,-720 1440,-720`.
    QString ToString() const;
};

// A device context that draws nothing and remembers every call, for tests of the report items.
// Its metrics are fixed and need no fonts: with em the font's character height in twips (a positive
// cell height h gives em = h * 5 / 6), every character is em / 2 wide, the ascent is em, the descent
// and the internal leading are em / 5, and there is no external leading. The default 10-point font
// thus gives 100 twips a character and a 240-twip line. A condensed font's characters are narrower
// in proportion to its stretch.
class RecordingDc : public ReportDc {
public:
    explicit RecordingDc(bool printing = false) : ReportDc(printing) {}

    ReportTextMetrics GetTextMetrics() const override;
    QSize GetTextExtent(const QString& text) const override;

    const std::vector<RecordedCall>& Calls() const { return m_Calls; }
    // Every call as ToString gives it.
    QStringList Log() const;
    // The texts of TextOut and TextOutClipped, in drawing order.
    QStringList Texts() const;
    void Clear() { m_Calls.clear(); }

protected:
    void StateChanged(DcOperation operation) override;
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override;
    void PaintLine(QPoint from, QPoint to) override;
    void PaintPolyline(std::span<const QPoint> points) override;
    void PaintRectangle(const ReportRect& rect) override;
    void PaintFill(const ReportRect& rect, const ReportBrush& brush) override;

private:
    RecordedCall& Add(DcOperation operation);
    int EmHeight() const;

    std::vector<RecordedCall> m_Calls;
};
