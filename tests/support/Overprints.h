#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/RecordingDc.h"

// Where each text drawn stands on its line, in drawing order. Widths are the recording context's own,
// measured in the font each text was drawn in.
struct DrawnSpan {
    int y;
    int left;
    int right;
    QString text;
};

inline std::vector<DrawnSpan> DrawnSpans(const RecordingDc& dc) {
    std::vector<DrawnSpan> spans;
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::TextOut) continue;
        RecordingDc measure;
        measure.SelectFont(call.state.font);
        const int x = call.points[0].x();
        spans.push_back({call.points[0].y(), x, x + measure.GetTextExtent(call.text).width(), call.text});
    }
    return spans;
}

// Every pair of the spans on the same line that overlap, or stand closer than `apart` twips, as
// "first | second" in drawing order.
inline QStringList OverprintsOf(const std::vector<DrawnSpan>& spans, int apart) {
    QStringList found;
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const DrawnSpan& a = spans[i];
            const DrawnSpan& b = spans[j];
            if (a.y == b.y && a.left < b.right + apart && b.left < a.right + apart)
                found << a.text + QStringLiteral(" | ") + b.text;
        }
    return found;
}

// Every pair of texts drawn on the same line whose cells overlap, or stand closer than `apart` twips, as
// "first | second" in drawing order; empty when nothing on the page overprints anything else.
inline QStringList Overprints(const RecordingDc& dc, int apart = 0) {
    return OverprintsOf(DrawnSpans(dc), apart);
}

// As Overprints, each text taken from its first character that is not a blank to its last: a figure padded
// to its width ("   12.50") stands where its figures do.
inline QStringList InkOverprints(const RecordingDc& dc, int apart) {
    std::vector<DrawnSpan> spans;
    for (DrawnSpan span : DrawnSpans(dc)) {
        const qsizetype length = span.text.size();
        qsizetype lead = 0;
        while (lead < length && span.text[lead] == u' ') ++lead;
        if (lead == length) continue;
        qsizetype trail = 0;
        while (span.text[length - 1 - trail] == u' ') ++trail;
        const int perCharacter = (span.right - span.left) / static_cast<int>(length);
        span.left += static_cast<int>(lead) * perCharacter;
        span.right -= static_cast<int>(trail) * perCharacter;
        spans.push_back(span);
    }
    return OverprintsOf(spans, apart);
}

// Every text drawn that starts left of the page's left margin or ends past its right one, in drawing
// order; empty when every text keeps within them.
inline QStringList PastTheMargins(const RecordingDc& dc) {
    constexpr int kLeftMargin = 720;
    constexpr int kRightMargin = 10800;
    QStringList found;
    for (const DrawnSpan& span : DrawnSpans(dc))
        if (span.left < kLeftMargin || span.right > kRightMargin) found << span.text;
    return found;
}
