#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <algorithm>

#include "platform/Types.h"

// Whether a device point lies in one of the rectangles where a record was drawn. The rectangles are
// in logical units (twips, y up); each is taken to device units first. The far edges are outside,
// and a rectangle may be recorded with its edges in either order.
inline BOOL HitTestRects(const QList<QRect>& rects, const QTransform& logicalToDevice, const QPoint& point) {
    for (const QRect& r : rects) {
        const QPoint a = logicalToDevice.map(QPoint(r.left(), r.top()));
        const QPoint b = logicalToDevice.map(QPoint(r.right(), r.bottom()));
        const bool inX = point.x() >= std::min(a.x(), b.x()) && point.x() < std::max(a.x(), b.x());
        const bool inY = point.y() >= std::min(a.y(), b.y()) && point.y() < std::max(a.y(), b.y());
        if (inX && inY) return TRUE;
    }
    return FALSE;
}
