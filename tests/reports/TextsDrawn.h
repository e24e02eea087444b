#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "platform/RecordingDc.h"

// A text a report item drew: where its top-left corner went, and what it said.
struct Drawn {
    int x;
    int y;
    QString text;
    bool operator==(const Drawn&) const = default;
};

inline void PrintTo(const Drawn& d, std::ostream* os) {
    *os << d.x << "," << d.y << " \"" << d.text.toStdString() << "\"";
}

// Every text drawn on the context, in drawing order, with its corner as plain numbers.
inline std::vector<Drawn> TextsDrawn(const RecordingDc& dc) {
    std::vector<Drawn> texts;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::TextOut)
            texts.push_back({call.points[0].x(), call.points[0].y(), call.text});
    return texts;
}

// The first drawing of the text, or null.
inline const Drawn* FindDrawn(const std::vector<Drawn>& texts, const QString& text) {
    for (const Drawn& d : texts)
        if (d.text == text) return &d;
    return nullptr;
}
