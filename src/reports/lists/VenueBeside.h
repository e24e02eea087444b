#pragma once

#include <QString>

#include "reports/CRepItem.h"

class ReportDc;

// A line that opens with a text printed whole (a round and its date) and ends at the right margin with the
// venue of its matches. The venue keeps at least half of the line, or all that the text leaves it where that
// is more; a text too wide to leave it half, where the two do not fit whole, keeps the line, and the venue
// takes the next line to itself. In the context's selected font.
struct VenueBeside {
    CRepItem::FittedText venue;
    bool below = false;  // the venue on the line under the text
    int textRoom = 0;    // the room the venue leaves the text
};
VenueBeside FitVenueBeside(ReportDc& dc, const QString& text, const QString& venue, int line, int gap);
