#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>

#include "platform/RecordingDc.h"

// Lets a failed comparison of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// "x,y text" of every text drawn, in drawing order.
inline QStringList PlacedTexts(const RecordingDc& dc) {
    QStringList out;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped)
            out << QStringLiteral("%1,%2 %3").arg(call.points[0].x()).arg(call.points[0].y()).arg(call.text);
    // QUORVEL_DUMP_TEXTS=1 shows what a test saw, for writing its expectations.
    if (qEnvironmentVariableIsSet("QUORVEL_DUMP_TEXTS")) std::fprintf(stderr, "%s\n", qPrintable(out.join(u'\n')));
    return out;
}

// The colour a text was first drawn in; white when it was not drawn.
inline COLORREF ColourOfText(const RecordingDc& dc, const QString& text) {
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut && call.text == text) return call.state.textColour;
    return RGB(255, 255, 255);
}
