#pragma once

#include <QPoint>

#include "platform/ReportFont.h"
#include "platform/Types.h"

// A rectangle in twips. y runs negative downwards, so `top` is normally greater than `bottom`;
// the drawing operations accept either order.
struct ReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ReportRect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, None };

// Width in twips; 0 is the thinnest line the device can draw (one device pixel), and so is any width
// that would come out thinner than that.
struct ReportPen {
    PenStyle style = PenStyle::Solid;
    int width = 0;
    COLORREF colour = RGB(0, 0, 0);

    bool operator==(const ReportPen&) const = default;
};

enum class BrushStyle { Solid, Hollow, DiagonalCross };

struct ReportBrush {
    BrushStyle style = BrushStyle::Solid;
    COLORREF colour = RGB(255, 255, 255);

    bool operator==(const ReportBrush&) const = default;
};

// Opaque fills the cell behind text, the gaps of dashed lines and the background of hatches with the
// background colour; transparent leaves what is underneath.
enum class BackgroundMode { Transparent, Opaque };

// Metrics of the selected font, in twips. height = ascent + descent; internalLeading is the part of
// the cell above the character height (the accents' room); externalLeading is the gap the font
// designer suggests between lines.
struct ReportTextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;

    bool operator==(const ReportTextMetrics&) const = default;
};

// Everything a context carries from one call to the next; what SaveState keeps and RestoreState
// brings back. The defaults are those of a fresh device context: a black thinnest pen, a white brush,
// black text on an opaque white background.
struct ReportDcState {
    ReportFont font;
    ReportPen pen;
    ReportBrush brush;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    QPoint position;  // where LineTo starts

    bool operator==(const ReportDcState&) const = default;
};

// The operations of a report device context, as a recording names them.
enum class DcOperation {
    SelectFont,
    SelectPen,
    SelectBrush,
    SetTextColour,
    SetBackgroundColour,
    SetBackgroundMode,
    MoveTo,
    SaveState,
    RestoreState,
    TextOut,
    TextOutClipped,
    LineTo,
    Polyline,
    Rectangle,
    FillRect,
};
