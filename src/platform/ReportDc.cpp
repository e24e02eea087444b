/*
 * Keeps the drawing state in the base class and leaves the painting to the device's virtual
 * methods. The state setters and MoveTo go through one template that swaps the value, tells the
 * device and returns the old one. The drawing calls pass their arguments on, and the device reads
 * font, pen and colours from the state as it stands. Saved states form a stack, so restores undo
 * saves in reverse order.
 */
#include "platform/ReportDc.h"

template <typename T>
T ReportDc::Exchange(T& member, const T& value, DcOperation operation) {
    T previous = member;
    member = value;
    // Comes after the assignment, so a device that reads State() here sees the new value.
    StateChanged(operation);
    return previous;
}

ReportFont ReportDc::SelectFont(const ReportFont& font) {
    return Exchange(m_State.font, font, DcOperation::SelectFont);
}

COLORREF ReportDc::SetTextColour(COLORREF colour) {
    return Exchange(m_State.textColour, colour, DcOperation::SetTextColour);
}

COLORREF ReportDc::SetBackgroundColour(COLORREF colour) {
    return Exchange(m_State.backgroundColour, colour, DcOperation::SetBackgroundColour);
}

BackgroundMode ReportDc::SetBackgroundMode(BackgroundMode mode) {
    return Exchange(m_State.backgroundMode, mode, DcOperation::SetBackgroundMode);
}

void ReportDc::TextOut(int x, int y, const QString& text) {
    PaintText(x, y, text, nullptr);
}

void ReportDc::TextOutClipped(int x, int y, const ReportRect& clip, const QString& text) {
    PaintText(x, y, text, &clip);
}

ReportPen ReportDc::SelectPen(const ReportPen& pen) {
    return Exchange(m_State.pen, pen, DcOperation::SelectPen);
}

ReportBrush ReportDc::SelectBrush(const ReportBrush& brush) {
    return Exchange(m_State.brush, brush, DcOperation::SelectBrush);
}

QPoint ReportDc::MoveTo(int x, int y) {
    return Exchange(m_State.position, QPoint(x, y), DcOperation::MoveTo);
}

void ReportDc::LineTo(int x, int y) {
    // Copied before the position moves: after MoveTo(0, 0), LineTo(720, -720) paints from (0, 0),
    // and the next LineTo starts at (720, -720).
    const QPoint from = m_State.position;
    m_State.position = QPoint(x, y);
    PaintLine(from, m_State.position);
}

void ReportDc::Polyline(std::span<const QPoint> points) {
    // One point draws nothing, as no segment joins it to anything.
    if (points.size() >= 2) PaintPolyline(points);
}

void ReportDc::Rectangle(const ReportRect& rect) {
    PaintRectangle(rect);
}

void ReportDc::FillRect(const ReportRect& rect, const ReportBrush& brush) {
    PaintFill(rect, brush);
}

void ReportDc::FillSolidRect(const ReportRect& rect, COLORREF colour) {
    PaintFill(rect, ReportBrush{BrushStyle::Solid, colour});
}

void ReportDc::SaveState() {
    m_Saved.push_back(m_State);
    StateChanged(DcOperation::SaveState);
}

bool ReportDc::RestoreState() {
    // With nothing saved, StateChanged is not called either.
    if (m_Saved.empty()) return false;
    m_State = m_Saved.back();
    m_Saved.pop_back();
    StateChanged(DcOperation::RestoreState);
    return true;
}
