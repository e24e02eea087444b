/*
 * Turns a recorded drawing into lines of text that can be compared, and finds where two such lists
 * part. DrawnWithState writes one line for each call that puts something on the page, followed by
 * the state that shapes it, so two drawings that reach the same page by different selections give
 * equal lists.
 */
#include "support/DrawnWithState.h"

#include <algorithm>

#include "platform/RecordingDc.h"

QStringList DrawnWithState(const RecordingDc& dc) {
    QStringList drawn;
    for (const RecordedCall& call : dc.Calls()) {
        const ReportDcState& st = call.state;
        // Built for every call, used by lines and rectangles only. The background belongs to it
        // because it shows through the gaps of a broken pen.
        const QString pen = QStringLiteral("pen %1 %2 %3 background %4 %5")
                                .arg(static_cast<int>(st.pen.style))
                                .arg(st.pen.width)
                                .arg(st.pen.colour)
                                .arg(static_cast<int>(st.backgroundMode))
                                .arg(st.backgroundColour);
        switch (call.operation) {
            case DcOperation::TextOut:
            case DcOperation::TextOutClipped:
                // Everything a text's look depends on in the state, and no pen or brush, which
                // could differ without changing the text.
                drawn << QStringLiteral("%1 | %2 %3 w%4 i%5 u%6 s%7 c%8 colour %9 background %10 %11")
                             .arg(call.ToString(), st.font.faceName)
                             .arg(st.font.height)
                             .arg(st.font.weight)
                             .arg(st.font.italic ? 1 : 0)
                             .arg(st.font.underline ? 1 : 0)
                             .arg(st.font.strikeOut ? 1 : 0)
                             .arg(st.font.stretch)
                             .arg(st.textColour)
                             .arg(static_cast<int>(st.backgroundMode))
                             .arg(st.backgroundColour);
                break;
            case DcOperation::LineTo:
            case DcOperation::Polyline:
                drawn << call.ToString() + QStringLiteral(" | ") + pen;
                break;
            case DcOperation::Rectangle:
                drawn << QStringLiteral("%1 | %2 brush %3 %4")
                             .arg(call.ToString(), pen)
                             .arg(static_cast<int>(st.brush.style))
                             .arg(st.brush.colour);
                break;
            case DcOperation::FillRect:
                // No state is added for a fill.
                drawn << call.ToString();
                break;
            // These put nothing on the page; what they set shows in the state of the drawing calls
            // after them.
            case DcOperation::SelectFont:
            case DcOperation::SelectPen:
            case DcOperation::SelectBrush:
            case DcOperation::SetTextColour:
            case DcOperation::SetBackgroundColour:
            case DcOperation::SetBackgroundMode:
            case DcOperation::MoveTo:
            case DcOperation::SaveState:
            case DcOperation::RestoreState:
                break;
        }
    }
    return drawn;
}

QString FirstDifference(const QStringList& alone, const QStringList& after) {
    // Runs to the end of the longer list, so a drawing that merely stops early differs at its
    // first missing line.
    for (qsizetype i = 0; i < std::max(alone.size(), after.size()); ++i) {
        const QString a = i < alone.size() ? alone[i] : QStringLiteral("(nothing)");
        const QString b = i < after.size() ? after[i] : QStringLiteral("(nothing)");
        // Lines count from 1. Both texts go into one arg call, so a %2 or %3 inside the first is
        // not taken for a place to fill.
        if (a != b) return QStringLiteral("line %1: alone `%2`, after it `%3`").arg(i + 1).arg(a, b);
    }
    return {};
}
