#pragma once

#include "platform/ReportDc.h"

// A context that measures text as another context does and paints nothing: for a drawing pass that
// only works out where things go. The other context measures in this one's font while it lives and gets
// its own font back after.
class MeasuringDc : public ReportDc {
public:
    explicit MeasuringDc(ReportDc& measure)
        : ReportDc(measure.IsPrinting()), m_Measure(measure), m_KeptFont(measure.Font()) {
        SelectFont(measure.Font());
    }
    ~MeasuringDc() override { m_Measure.SelectFont(m_KeptFont); }
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;

    ReportTextMetrics GetTextMetrics() const override { return m_Measure.GetTextMetrics(); }
    QSize GetTextExtent(const QString& text) const override { return m_Measure.GetTextExtent(text); }

protected:
    int DevicePixelTwips(double zoom) const override { return m_Measure.ScreenPixel(zoom); }
    void StateChanged(DcOperation operation) override {
        if ((operation == DcOperation::SelectFont || operation == DcOperation::RestoreState) &&
            m_Measure.Font() != Font())
            m_Measure.SelectFont(Font());
    }
    void PaintText(int, int, const QString&, const ReportRect*) override {}
    void PaintLine(QPoint, QPoint) override {}
    void PaintPolyline(std::span<const QPoint>) override {}
    void PaintRectangle(const ReportRect&) override {}
    void PaintFill(const ReportRect&, const ReportBrush&) override {}

private:
    ReportDc& m_Measure;
    const ReportFont m_KeptFont;
};
