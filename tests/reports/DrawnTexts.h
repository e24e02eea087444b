#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>
#include <vector>

#include "platform/RecordingDc.h"

// What a report item drew on a RecordingDc, text by text.
//
// One rule for every helper here: a text counts as drawn whether it went out plain or clipped to a
// rectangle, whole, at the corner it was anchored to. How much of it a clip hid is a question about the
// clip (the call's rectangle), asked of the recorded call, never answered by leaving the text out here.
struct DrawnText {
    QString text;
    QPoint at;
    COLORREF colour = 0;
    // The colour is asked of ColourAt and ColourOfText; a list of texts compares what and where.
    bool operator==(const DrawnText& other) const { return text == other.text && at == other.at; }
};

inline void PrintTo(const DrawnText& d, std::ostream* os) {
    *os << d.at.x() << "," << d.at.y() << " \"" << d.text.toStdString() << "\"";
}

// Lets a failed comparison of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Every text drawn, in drawing order.
inline std::vector<DrawnText> DrawnTexts(const RecordingDc& dc) {
    std::vector<DrawnText> drawn;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped)
            drawn.push_back({call.text, call.points.empty() ? QPoint() : call.points[0], call.state.textColour});
    }
    return drawn;
}

// The first drawing of the text among `texts`, or null.
inline const DrawnText* FindDrawn(const std::vector<DrawnText>& texts, const QString& text) {
    for (const DrawnText& d : texts)
        if (d.text == text) return &d;
    return nullptr;
}

// The start of the first drawing of the text; (-1, -1) when it was not drawn.
inline QPoint WhereDrawn(const RecordingDc& dc, const QString& text) {
    const std::vector<DrawnText> texts = DrawnTexts(dc);
    const DrawnText* d = FindDrawn(texts, text);
    return d ? d->at : QPoint(-1, -1);
}

// RecordingDc's characters are half the font's character height wide: 100 twips in a 10-point font.
inline int RecordedWidth(const QString& text, int characterHeight = 200) {
    return static_cast<int>(text.size()) * (characterHeight / 2);
}

// The texts whose top is at y, in drawing order.
inline QStringList TextsAt(const RecordingDc& dc, int y) {
    QStringList texts;
    for (const DrawnText& d : DrawnTexts(dc))
        if (d.at.y() == y) texts << d.text;
    return texts;
}

// The colour of the first drawing of the text with its top at y; white when it was not drawn there.
inline COLORREF ColourAt(const RecordingDc& dc, int y, const QString& text) {
    for (const DrawnText& d : DrawnTexts(dc))
        if (d.at.y() == y && d.text == text) return d.colour;
    return RGB(255, 255, 255);
}

// The colour a text was first drawn in; white when it was not drawn.
inline COLORREF ColourOfText(const RecordingDc& dc, const QString& text) {
    const std::vector<DrawnText> texts = DrawnTexts(dc);
    const DrawnText* d = FindDrawn(texts, text);
    return d ? d->colour : RGB(255, 255, 255);
}

// "x,y text" of every text drawn, in drawing order.
inline QStringList PlacedTexts(const RecordingDc& dc) {
    QStringList out;
    for (const DrawnText& d : DrawnTexts(dc)) out << QStringLiteral("%1,%2 %3").arg(d.at.x()).arg(d.at.y()).arg(d.text);
    // QUORVEL_DUMP_TEXTS=1 shows what a test saw, for writing its expectations.
    if (qEnvironmentVariableIsSet("QUORVEL_DUMP_TEXTS")) std::fprintf(stderr, "%s\n", qPrintable(out.join(u'\n')));
    return out;
}
