/*
 * Paints every picture into a QImage with QPainter and wraps it in a QIcon where one is wanted.
 * Toolbar drawings use fixed pixel coordinates through DrawButton, the icons use fractions of
 * their size, and the splash is laid out for one fixed size. The pin and ball helpers serve both
 * the icons and the splash. The helpers leave their own pen and brush set on the painter, so a
 * caller sets its own again before it draws anything else. Making a QPixmap or drawing text needs
 * a running QGuiApplication.
 */
#include "gui/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/CommandIds.h"
#include "app/MenuResource.h"
#include "platform/ProgramVersion.h"

namespace {

// The card, texts and loop bounds in SplashBitmap are plain numbers laid out for 256 pixels, so
// changing this value alone does not scale them.
constexpr int kSplashSize = 256;
const QColor kInk(30, 30, 30);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 70);
const QColor kBlue(40, 80, 170);
const QColor kGreen(30, 130, 60);
const QColor kPinRed(200, 30, 30);

// A sheet of paper with a folded corner, in a box of w by h starting at (x, y).
void DrawPage(QPainter& p, int x, int y, int w, int h) {
    // For the box (3, 1, 10, 13) the cut corner runs from (9, 1) to (13, 5). The outline reaches x
    // + w and y + h themselves, here row 14, the last row of a 15-pixel button.
    const int fold = 4;
    QPolygon sheet;
    sheet << QPoint(x, y) << QPoint(x + w - fold, y) << QPoint(x + w, y + fold) << QPoint(x + w, y + h)
          << QPoint(x, y + h);
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(sheet);
    p.drawLine(x + w - fold, y, x + w - fold, y + fold);
    p.drawLine(x + w - fold, y + fold, x + w, y + fold);
}

// `forward` means right or down. `toBar` counts for vertical arrows only, as the horizontal branch
// returns before reading it.
void DrawArrow(QPainter& p, bool vertical, bool forward, bool toBar) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPolygon head;
    if (!vertical) {
        // Horizontal: a fat arrow across the middle.
        if (forward)
            head << QPoint(3, 5) << QPoint(8, 5) << QPoint(8, 2) << QPoint(13, 7) << QPoint(8, 12) << QPoint(8, 9)
                 << QPoint(3, 9);
        else
            head << QPoint(12, 5) << QPoint(7, 5) << QPoint(7, 2) << QPoint(2, 7) << QPoint(7, 12) << QPoint(7, 9)
                 << QPoint(12, 9);
        p.drawPolygon(head);
        return;
    }
    if (forward)  // down
        head << QPoint(6, 1) << QPoint(9, 1) << QPoint(9, 6) << QPoint(12, 6) << QPoint(7, 11) << QPoint(3, 6)
             << QPoint(6, 6);
    else  // up
        head << QPoint(6, 13) << QPoint(9, 13) << QPoint(9, 8) << QPoint(12, 8) << QPoint(7, 3) << QPoint(3, 8)
             << QPoint(6, 8);
    p.drawPolygon(head);
    // The bar lies just beyond the tip: the down arrow ends at y 11 with the bar on rows 12 and
    // 13, the up arrow ends at y 3 with the bar on rows 0 and 1. The pen is still off, so the
    // rectangle fills exactly 12 by 2 pixels.
    if (toBar) {
        p.setBrush(kInk);
        p.drawRect(forward ? QRect(2, 12, 12, 2) : QRect(2, 0, 12, 2));
    }
}

// Later shapes cover earlier ones, so the order of the calls within a case matters. An id without
// a case paints nothing, and ToolbarIcon relies on that to tell that there is no drawing.
void DrawButton(QPainter& p, int id) {
    switch (id) {
        case ID_FILE_NEW:
            DrawPage(p, 3, 1, 10, 13);
            break;
        case ID_FILE_OPEN: {
            p.setPen(kInk);
            // The back of the folder is darker than the slanted front drawn over it, which keeps
            // the two apart at this size.
            p.setBrush(kFolder.darker(115));
            p.drawRect(1, 3, 12, 10);
            p.drawRect(1, 2, 5, 1);
            QPolygon front;
            front << QPoint(3, 6) << QPoint(15, 6) << QPoint(13, 13) << QPoint(1, 13);
            p.setBrush(kFolder);
            p.drawPolygon(front);
            break;
        }
        case ID_FILE_SAVE:
            p.setPen(kInk);
            p.setBrush(kBlue);
            p.drawRect(1, 1, 13, 12);
            // Both panels lie on top of the blue body and so come after it; they keep the ink
            // outline set above.
            p.setBrush(kPaper);
            p.drawRect(4, 1, 7, 5);
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(4, 9, 7, 4);
            break;
        case ID_FILE_PRINT_PREVIEW:
            DrawPage(p, 1, 1, 9, 12);
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(200, 230, 255));
            // The lens overlaps the lower right of the page, and the thicker handle starts at its
            // rim.
            p.drawEllipse(QPoint(9, 8), 3, 3);
            p.setPen(QPen(kInk, 2));
            p.drawLine(11, 10, 14, 13);
            break;
        case ID_RESULTS_ENTER:
            // A score sheet with a green pen across it.
            p.setPen(kInk);
            p.setBrush(kPaper);
            p.drawRect(1, 2, 11, 11);
            p.drawLine(1, 6, 12, 6);
            p.drawLine(1, 9, 12, 9);
            p.drawLine(5, 2, 5, 13);
            p.setPen(QPen(kGreen, 2));
            p.drawLine(8, 11, 14, 3);
            break;
        // The flags of DrawArrow are vertical, forward and toBar, in that order: page steps are
        // horizontal arrows, jumps to an edge are vertical ones with a bar.
        case ID_VIEW_PREVIOUS_PAGE:
            DrawArrow(p, false, false, false);
            break;
        case ID_VIEW_NEXT_PAGE:
            DrawArrow(p, false, true, false);
            break;
        case ID_VIEW_TOP_OF_PAGE:
            DrawArrow(p, true, false, true);
            break;
        case ID_VIEW_BOTTOM_OF_PAGE:
            DrawArrow(p, true, true, true);
            break;
        default:
            break;
    }
}

// A tenpin seen from the side, filling the rectangle.
QPainterPath PinPath(const QRectF& r) {
    const double w = r.width();
    const double h = r.height();
    // Maps fractions of the rectangle to points, so one outline serves every size and proportion.
    auto at = [&](double fx, double fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };
    QPainterPath path;
    // The outline goes from the top centre down the right side to the base and back up the left.
    // The left side mirrors the right, with each pair of x fractions adding up to 1 (0.66 and 0.34
    // at the neck), so a change to one side needs the same change on the other.
    path.moveTo(at(0.5, 0.0));
    path.cubicTo(at(0.78, 0.0), at(0.78, 0.22), at(0.66, 0.3));
    path.cubicTo(at(0.6, 0.36), at(1.0, 0.5), at(0.92, 0.78));
    path.cubicTo(at(0.88, 0.92), at(0.75, 1.0), at(0.5, 1.0));
    path.cubicTo(at(0.25, 1.0), at(0.12, 0.92), at(0.08, 0.78));
    path.cubicTo(at(0.0, 0.5), at(0.4, 0.36), at(0.34, 0.3));
    path.cubicTo(at(0.22, 0.22), at(0.22, 0.0), at(0.5, 0.0));
    path.closeSubpath();
    return path;
}

void DrawPin(QPainter& p, const QRectF& r) {
    // Line widths grow with the pin but never fall below one pixel: a pin 22 wide gets 1.1, while
    // one 5.4 wide would get 0.27 and is held at 1.
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, r.width() / 20)));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(PinPath(r));
    p.setPen(QPen(kPinRed, std::max(1.0, r.height() / 30)));
    // The two stripes sit just above the neck, which is at 0.3 of the height. The lower one is
    // inset a little more because the outline narrows there.
    const double y1 = r.top() + r.height() * 0.24;
    const double y2 = r.top() + r.height() * 0.29;
    p.drawLine(QPointF(r.left() + r.width() * 0.31, y1), QPointF(r.right() - r.width() * 0.31, y1));
    p.drawLine(QPointF(r.left() + r.width() * 0.33, y2), QPointF(r.right() - r.width() * 0.33, y2));
}

void DrawBall(QPainter& p, const QPointF& centre, double radius) {
    // The bright spot lies up and to the left of the centre. The far rim is about 1.47 radii from
    // it, beyond the gradient's 1.3, so the lower right edge takes the full dark colour.
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    shade.setColorAt(0, QColor(90, 120, 230));
    shade.setColorAt(1, QColor(15, 25, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(10, 10, 30));
    // The holes scale with the ball, about 3.4 pixels in radius for a ball of radius 24; the
    // third, lower one is a tenth larger.
    const double hole = radius / 7;
    p.drawEllipse(centre + QPointF(-radius * 0.25, -radius * 0.45), hole, hole);
    p.drawEllipse(centre + QPointF(radius * 0.1, -radius * 0.5), hole, hole);
    p.drawEllipse(centre + QPointF(-radius * 0.05, -radius * 0.1), hole * 1.1, hole * 1.1);
}

}  // namespace

QImage ToolbarImage(int commandId) {
    QImage image(kToolbarButtonWidth, kToolbarButtonHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; the transparent pixels left
    // over are also what ToolbarIcon tests for.
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawButton(p, commandId);
    return image;
}

// The icon is taken from the same drawing as ToolbarImage, so a new button needs only a case in
// DrawButton. The search stops at the first pixel that is not fully transparent.
QIcon ToolbarIcon(int commandId) {
    const QImage image = ToolbarImage(commandId);
    // A button without a drawing keeps a null icon, so its text shows instead.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return QIcon(QPixmap::fromImage(image));
    return {};
}

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The pin comes first because the ball overlaps it: the pin starts at 0.52 of the width and
    // the ball reaches to 0.66.
    DrawPin(p, QRectF(s * 0.52, s * 0.04, s * 0.34, s * 0.9));
    DrawBall(p, QPointF(s * 0.36, s * 0.64), s * 0.3);
    return image;
}

QImage LeagueFileIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QRectF sheet(s * 0.14, s * 0.04, s * 0.72, s * 0.92);
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, s / 48)));
    p.setBrush(kPaper);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(160, 170, 200), std::max(1.0, s / 48)));
    // The five lines lie at 12, 20, 28, 36 and 44 percent of the sheet's height. The last is at
    // about 0.44 of the icon, clear of the pin that starts at 0.5.
    for (int line = 0; line < 5; ++line) {
        const double y = sheet.top() + sheet.height() * (0.12 + 0.08 * line);
        p.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - s * 0.08, y));
    }
    DrawPin(p, QRectF(s * 0.38, s * 0.5, s * 0.18, s * 0.4));
    DrawBall(p, QPointF(s * 0.62, s * 0.76), s * 0.12);
    return image;
}

QIcon ProgramWindowIcon() {
    QIcon icon;
    // Each size is drawn afresh instead of being scaled from one picture, so the minimum line
    // widths hold in the small ones too.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(ProgramIcon(size)));
    return icon;
}

QImage SplashBitmap() {
    // This format has no alpha channel, so pure black has to stand for the parts to be cut away.
    QImage image(kSplashSize, kSplashSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The card: everything outside it stays black and is cut away by the window's shape.
    const QRectF card(4.5, 18.5, 247, 219);
    QLinearGradient sky(card.topLeft(), card.bottomLeft());
    sky.setColorAt(0, QColor(34, 58, 140));
    sky.setColorAt(1, QColor(12, 20, 64));
    // The border is 3 wide and centred on the card's edge, so it reaches 1.5 pixels outside it,
    // from x 3 to 253.
    p.setPen(QPen(QColor(220, 180, 60), 3));
    p.setBrush(sky);
    p.drawRoundedRect(card, 26, 26);

    // A lane running into the picture, three pins and a ball.
    QPolygonF lane;
    lane << QPointF(98, 136) << QPointF(158, 136) << QPointF(196, 44) << QPointF(60, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 150, 90));
    p.setOpacity(0.35);
    p.drawPolygon(lane);
    // Opacity stays on the painter; without this reset the pins, ball and texts would be faint as
    // well.
    p.setOpacity(1);
    DrawPin(p, QRectF(100, 38, 22, 60));
    DrawPin(p, QRectF(134, 38, 22, 60));
    // The front pin stands lower and overlaps each of the other two by 5 pixels, so it is drawn
    // last.
    DrawPin(p, QRectF(117, 46, 22, 62));
    DrawBall(p, QPointF(72, 108), 24);

    QFont title(QStringLiteral("DejaVu Sans"));
    // Sizes are in pixels, not points, so the text keeps its size in the fixed rectangles whatever
    // the screen resolution.
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(245, 215, 90));
    p.drawText(QRect(4, 108, 248, 34), Qt::AlignCenter, QStringLiteral("Quorvel"));

    // The band the league's name is written on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 12, 40));
    // With the pen off the band fills exactly x 15 to 250 and y 145 to 165. It is left empty here,
    // and whatever writes the name depends on this place.
    p.drawRect(QRect(15, 145, 235, 20));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(200, 210, 240));
    p.drawText(QRect(4, 176, 248, 18), Qt::AlignCenter,
               QStringLiteral("Tenpin League Manager %1").arg(QLatin1String(kQuorvelVersion)));
    // Painting is finished before the pixels are changed directly. The loop leaves a 6-pixel
    // margin inside the card's edge, so the black background around it stays pure, and the mask
    // compares the colour without the alpha byte.
    p.end();

    // Pure black inside the card would become a hole in the window; lift it to the darkest blue.
    for (int y = 20; y < 236; ++y)
        for (int x = 6; x < 250; ++x)
            if (card.adjusted(6, 6, -6, -6).contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0)
                image.setPixel(x, y, qRgb(0, 0, 8));
    return image;
}
