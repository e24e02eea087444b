/*
 * Records drawing calls instead of painting them, so that a drawing can be checked as lines of
 * text. The painting and state hooks each append one record through Add, which copies the device
 * state of that moment into it, and Log or Texts later turn the records into strings in call
 * order. Measuring uses no installed font: every size is integer arithmetic on the selected font's
 * height and stretch, so the same text measures the same on every machine.
 */
#include "platform/RecordingDc.h"

#include <cstdlib>

namespace {

// The fixed metrics, as fractions of the character height.
constexpr int kCharWidthDivisor = 2;
constexpr int kDescentDivisor = 5;
// A positive (cell) height holds the character height plus its fifth.
constexpr int kCellToEmNumerator = 5;
constexpr int kCellToEmDenominator = 6;

// A COLORREF holds red in its lowest byte, so the channels are taken out one by one to print red
// first. Each is padded to two digits: red 255, green 128, blue 0 gives #FF8000.
QString ColourText(COLORREF colour) {
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(colour), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(colour), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString PointText(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString RectText(const ReportRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// Height keeps its sign, and the attributes are added only where they differ from plain, in a
// fixed order, as in "Serif -200 w700 italic".
QString FontText(const ReportFont& f) {
    QString text = QStringLiteral("%1 %2 w%3").arg(f.faceName).arg(f.height).arg(f.weight);
    if (f.italic) text += QStringLiteral(" italic");
    if (f.underline) text += QStringLiteral(" underline");
    if (f.strikeOut) text += QStringLiteral(" strikeout");
    if (f.stretch != kFontStretchNormal) text += QStringLiteral(" stretch%1").arg(f.stretch);
    return text;
}

QString PenText(const ReportPen& p) {
    // Indexed by the enumerator's value, so the order here must match the pen style enum, and a
    // style added there needs its name here. The brush table below works the same way.
    static const char* const kStyles[] = {"solid", "dash", "dot", "none"};
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(kStyles[static_cast<int>(p.style)]))
        .arg(p.width)
        .arg(ColourText(p.colour));
}

QString BrushText(const ReportBrush& b) {
    static const char* const kStyles[] = {"solid", "hollow", "diagcross"};
    return QStringLiteral("%1 %2").arg(QLatin1String(kStyles[static_cast<int>(b.style)]), ColourText(b.colour));
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

// Which fields are read depends on the operation: state changes print the state copied with the
// call, paint calls their own points, rectangle or text.
QString RecordedCall::ToString() const {
    QStringList pointTexts;
    for (const QPoint& p : points) pointTexts << PointText(p);
    const QString joined = pointTexts.join(QLatin1Char(' '));
    switch (operation) {
        case DcOperation::SelectFont:
            return QStringLiteral("SelectFont ") + FontText(state.font);
        case DcOperation::SelectPen:
            return QStringLiteral("SelectPen ") + PenText(state.pen);
        case DcOperation::SelectBrush:
            return QStringLiteral("SelectBrush ") + BrushText(state.brush);
        case DcOperation::SetTextColour:
            return QStringLiteral("SetTextColour ") + ColourText(state.textColour);
        case DcOperation::SetBackgroundColour:
            return QStringLiteral("SetBackgroundColour ") + ColourText(state.backgroundColour);
        case DcOperation::SetBackgroundMode:
            return state.backgroundMode == BackgroundMode::Opaque ? QStringLiteral("SetBackgroundMode opaque")
                                                                  : QStringLiteral("SetBackgroundMode transparent");
        case DcOperation::MoveTo:
            return QStringLiteral("MoveTo ") + joined;
        case DcOperation::SaveState:
            return QStringLiteral("SaveState");
        case DcOperation::RestoreState:
            return QStringLiteral("RestoreState");
        case DcOperation::TextOut:
            // Both values go into one arg call, which fills the places in a single pass; chained
            // calls would take a "%2" inside the drawn text for a place to fill.
            return QStringLiteral("TextOut %1 %2").arg(joined, Quoted(text));
        case DcOperation::TextOutClipped:
            return QStringLiteral("TextOutClipped %1 [%2] %3").arg(joined, RectText(rect), Quoted(text));
        case DcOperation::LineTo:
            return QStringLiteral("LineTo ") + joined;
        case DcOperation::Polyline:
            return QStringLiteral("Polyline ") + joined;
        case DcOperation::Rectangle:
            return QStringLiteral("Rectangle ") + RectText(rect);
        case DcOperation::FillRect:
            return QStringLiteral("FillRect %1 %2").arg(RectText(rect), BrushText(fillBrush));
    }
    // Reached only by a value outside the cases. With no default in the switch, a compiler that
    // checks enum switches can report an operation left out.
    return QString();
}

// The character height in positive units. A negative height already is one and only loses its
// sign; a positive one is a cell height, and 240 gives 240 * 5 / 6 = 200. The product comes first,
// since 5 / 6 alone is 0 in integers.
int RecordingDc::EmHeight() const {
    const int height = Font().height == 0 ? kDefaultFontHeight : Font().height;
    return height < 0 ? -height : height * kCellToEmNumerator / kCellToEmDenominator;
}

// For an em of 200 the descent is 40, the height 240 and the average width 100. Each division
// truncates, so a cell height of 100 gives an em of 83, a descent of 16 and a height of 99.
ReportTextMetrics RecordingDc::GetTextMetrics() const {
    const int em = EmHeight();
    ReportTextMetrics metrics;
    metrics.ascent = em;
    metrics.descent = em / kDescentDivisor;
    metrics.height = metrics.ascent + metrics.descent;
    metrics.internalLeading = metrics.height - em;
    metrics.averageCharWidth = em / kCharWidthDivisor;
    return metrics;
}

QSize RecordingDc::GetTextExtent(const QString& text) const {
    const ReportTextMetrics metrics = GetTextMetrics();
    // A condensed font narrows every character in proportion, as an outline font's advances do.
    const int width = static_cast<int>(text.size()) * metrics.averageCharWidth;
    // Scaled after the sum over all characters, so truncation costs less than one unit for the
    // whole text rather than one per character. Empty text has width 0 but still the full height.
    return QSize(width * Font().stretch / kFontStretchNormal, metrics.height);
}

QStringList RecordingDc::Log() const {
    QStringList log;
    for (const RecordedCall& call : m_Calls) log << call.ToString();
    return log;
}

QStringList RecordingDc::Texts() const {
    QStringList texts;
    for (const RecordedCall& call : m_Calls) {
        if (call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped) {
            texts << call.text;
        }
    }
    return texts;
}

// The braces follow the member order of RecordedCall, and the four empty ones are for the caller
// to fill. Use the reference before the next Add, as growing the list may move its records.
RecordedCall& RecordingDc::Add(DcOperation operation) {
    m_Calls.push_back(RecordedCall{operation, State(), {}, {}, {}, {}});
    return m_Calls.back();
}

void RecordingDc::StateChanged(DcOperation operation) {
    RecordedCall& call = Add(operation);
    // The new position is also put in points, because that is where ToString takes the coordinates
    // of a MoveTo from.
    if (operation == DcOperation::MoveTo) call.points = {State().position};
}

// A null clip selects the unclipped operation and leaves the record's rectangle at its default.
// The clip is copied, so the pointer need not outlive the call.
void RecordingDc::PaintText(int x, int y, const QString& text, const ReportRect* clip) {
    RecordedCall& call = Add(clip ? DcOperation::TextOutClipped : DcOperation::TextOut);
    call.points = {QPoint(x, y)};
    if (clip) call.rect = *clip;
    call.text = text;
}

void RecordingDc::PaintLine(QPoint from, QPoint to) {
    // Both ends are kept, so a logged line shows where it started without the MoveTo before it.
    Add(DcOperation::LineTo).points = {from, to};
}

void RecordingDc::PaintPolyline(std::span<const QPoint> points) {
    Add(DcOperation::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDc::PaintRectangle(const ReportRect& rect) {
    Add(DcOperation::Rectangle).rect = rect;
}

void RecordingDc::PaintFill(const ReportRect& rect, const ReportBrush& brush) {
    RecordedCall& call = Add(DcOperation::FillRect);
    call.rect = rect;
    // Kept apart from the selected brush in the copied state, since a fill paints with the brush
    // it is handed.
    call.fillBrush = brush;
}
