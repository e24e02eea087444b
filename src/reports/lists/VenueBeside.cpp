#include "reports/lists/VenueBeside.h"

#include <algorithm>

#include "platform/ReportDc.h"

VenueBeside FitVenueBeside(ReportDc& dc, const QString& text, const QString& venue, int line, int gap) {
    VenueBeside fitted;
    const int textWidth = dc.GetTextExtent(text).width();
    if (textWidth + gap + dc.GetTextExtent(venue).width() > line && textWidth > line / 2 - gap) {
        fitted.below = true;
        fitted.venue = CRepItem::FitText(dc, venue, line);
        fitted.textRoom = line;
        return fitted;
    }
    fitted.venue = CRepItem::FitText(dc, venue, std::max(line / 2, line - textWidth - gap));
    fitted.textRoom = line - fitted.venue.width - gap;
    return fitted;
}
