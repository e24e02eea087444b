#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <span>
#include <vector>

#include "platform/ReportDcTypes.h"

// The device context every report item draws on: the screen, the printer, a PDF, an image, or a
// recording in tests. Coordinates are twips (1440 to the inch) with y negative downwards from the
// top of the page; text is placed by the top-left corner of its cell.
//
// The context keeps the selected font, pen, brush, colours, background mode and current position
// itself, the way every device needs them; a device supplies only measuring and painting. State
// setters return the previous value so an item can put back what it changed.
class ReportDc {
public:
    explicit ReportDc(bool printing) : m_Printing(printing) {}
    virtual ~ReportDc() = default;
    ReportDc(const ReportDc&) = delete;
    ReportDc& operator=(const ReportDc&) = delete;

    // True on a printer or its preview, where the items ignore the screen zoom.
    bool IsPrinting() const { return m_Printing; }
    // The twips one pixel of the screen covers when it shows the page at `zoom` (1 with the zoom off), rounded
    // up: the least room that keeps two inks apart there. 0 on a printer or its preview, where every item
    // keeps its stored places.
    int ScreenPixel(double zoom) const { return m_Printing ? 0 : DevicePixelTwips(zoom); }

    ReportFont SelectFont(const ReportFont& font);
    const ReportFont& Font() const { return m_State.font; }
    // Metrics of the selected font.
    virtual ReportTextMetrics GetTextMetrics() const = 0;
    // Width of the text in the selected font and the height of its cell (the metrics' height).
    virtual QSize GetTextExtent(const QString& text) const = 0;

    COLORREF SetTextColour(COLORREF colour);
    COLORREF TextColour() const { return m_State.textColour; }
    COLORREF SetBackgroundColour(COLORREF colour);
    COLORREF BackgroundColour() const { return m_State.backgroundColour; }
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    BackgroundMode GetBackgroundMode() const { return m_State.backgroundMode; }

    // Text in the selected font and text colour, its cell's top-left corner at (x, y).
    void TextOut(int x, int y, const QString& text);
    // The same, with nothing drawn outside the clip rectangle.
    void TextOutClipped(int x, int y, const ReportRect& clip, const QString& text);

    ReportPen SelectPen(const ReportPen& pen);
    const ReportPen& Pen() const { return m_State.pen; }
    ReportBrush SelectBrush(const ReportBrush& brush);
    const ReportBrush& Brush() const { return m_State.brush; }

    // Returns the previous position.
    QPoint MoveTo(int x, int y);
    QPoint CurrentPosition() const { return m_State.position; }
    // A line in the selected pen from the current position, which then moves to (x, y).
    void LineTo(int x, int y);
    // Lines in the selected pen joining the points in order; the current position stays.
    void Polyline(std::span<const QPoint> points);
    // Outline in the selected pen, inside filled with the selected brush.
    void Rectangle(const ReportRect& rect);
    // Fills with the brush given, without outline; the selected brush stays.
    void FillRect(const ReportRect& rect, const ReportBrush& brush);
    void FillSolidRect(const ReportRect& rect, COLORREF colour);

    // Keeps the whole state on a stack; RestoreState brings back the last one kept and returns false
    // (changing nothing) when none is left.
    void SaveState();
    bool RestoreState();

protected:
    const ReportDcState& State() const { return m_State; }

    // The twips one pixel of the device covers at `zoom`, rounded up; 0 for a context that paints no pixels.
    virtual int DevicePixelTwips(double zoom) const {
        (void)zoom;
        return 0;
    }

    // Told after every change of state, with the operation that made it.
    virtual void StateChanged(DcOperation operation) { (void)operation; }

    // The painting a device supplies, in twips, with the state as it stands.
    virtual void PaintText(int x, int y, const QString& text, const ReportRect* clip) = 0;
    virtual void PaintLine(QPoint from, QPoint to) = 0;
    virtual void PaintPolyline(std::span<const QPoint> points) = 0;
    virtual void PaintRectangle(const ReportRect& rect) = 0;
    virtual void PaintFill(const ReportRect& rect, const ReportBrush& brush) = 0;

private:
    template <typename T>
    T Exchange(T& member, const T& value, DcOperation operation);

    bool m_Printing;
    ReportDcState m_State;
    std::vector<ReportDcState> m_Saved;
};

// Saves a context's state for the length of a scope.
class SavedDcState {
public:
    explicit SavedDcState(ReportDc& dc) : m_Dc(dc) { m_Dc.SaveState(); }
    ~SavedDcState() { m_Dc.RestoreState(); }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

private:
    ReportDc& m_Dc;
};
