#include "reports/lists/VenueBeside.h"

#include <algorithm>
#include <optional>

#include "platform/ReportDc.h"
#include "reports/text/TableGivesWay.h"

namespace {

// The venue at the line's end beside the text, keeping at least half of the line or all that the text leaves
// it where that is more; nothing where the two do not fit whole and the text leaves it less than half.
std::optional<VenueBeside> VenueOnTheLine(ReportDc& dc, int textWidth, const QString& venue, int line, int gap) {
    if (textWidth + gap + dc.GetTextExtent(venue).width() > line && textWidth > line / 2 - gap) return std::nullopt;
    VenueBeside fitted;
    fitted.venue = CRepItem::FitText(dc, venue, std::max(line / 2, line - textWidth - gap));
    fitted.textRoom = line - fitted.venue.width - gap;
    return fitted;
}

// The venue on the next line, to itself, the text keeping the whole line.
VenueBeside VenueBelow(ReportDc& dc, const QString& venue, int line) {
    VenueBeside fitted;
    fitted.below = true;
    fitted.venue = CRepItem::FitText(dc, venue, line);
    fitted.textRoom = line;
    return fitted;
}

}  // namespace

VenueBeside FitVenueBeside(ReportDc& dc, const QString& text, const QString& venue, int line, int gap) {
    const int textWidth = dc.GetTextExtent(text).width();
    return FirstFormThatHolds([&] { return VenueOnTheLine(dc, textWidth, venue, line, gap); },
                              [&] { return VenueBelow(dc, venue, line); });
}
