#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>

#include "platform/QtReportDc.h"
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

// Draws one page at 100 dots an inch into a PNG in the build folder; `draw` lays out and draws on the
// context and returns the number of pages. Returns that number, or -1 when the file was not written.
inline int RenderPageToPng(const char* file, const std::function<int(ReportDc&)>& draw) {
    constexpr int kDpi = 100;
    constexpr int kTwipsPerInch = 1440;
    QImage image(11520 * kDpi / kTwipsPerInch, 16560 * kDpi / kTwipsPerInch, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kDpi * 39.37007874));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    int pages = 0;
    {
        QtReportDc dc(image, true);
        pages = draw(dc);
    }
    return image.save(QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(QString::fromLatin1(file))) ? pages : -1;
}
