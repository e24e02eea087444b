#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/RecordingDc.h"

// Every pair of texts drawn on the same line whose cells overlap, or stand closer than `apart` twips, as
// "first | second" in drawing order; empty when nothing on the page overprints anything else. Widths are
// the recording context's own, measured in the font each text was drawn in.
inline QStringList Overprints(const RecordingDc& dc, int apart = 0) {
    struct Span {
        int y;
        int left;
        int right;
        QString text;
    };
    std::vector<Span> spans;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        RecordingDc measure;
        measure.SelectFont(call.state.font);
        const int x = call.points[0].x();
        spans.push_back({call.points[0].y(), x, x + measure.GetTextExtent(call.text).width(), call.text});
    }
    QStringList found;
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span& a = spans[i];
            const Span& b = spans[j];
            if (a.y == b.y && a.left < b.right + apart && b.left < a.right + apart)
                found << a.text + QStringLiteral(" | ") + b.text;
        }
    return found;
}
