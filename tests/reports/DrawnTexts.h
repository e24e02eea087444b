#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/RecordingDc.h"

// What a report item drew on a RecordingDc, text by text, with where each text started.
struct DrawnText {
    QString text;
    QPoint at;
};

inline std::vector<DrawnText> DrawnTexts(const RecordingDc& dc) {
    std::vector<DrawnText> drawn;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped)
            drawn.push_back({call.text, call.points.empty() ? QPoint() : call.points[0]});
    }
    return drawn;
}

// The start of the first drawing of the text; (-1, -1) when it was not drawn.
inline QPoint WhereDrawn(const RecordingDc& dc, const QString& text) {
    for (const DrawnText& d : DrawnTexts(dc))
        if (d.text == text) return d.at;
    return {-1, -1};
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
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut && call.points[0].y() == y && call.text == text)
            return call.state.textColour;
    return RGB(255, 255, 255);
}
