#include "platform/QtReportDc.h"

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kMinimumWeight = 1;
constexpr int kMaximumWeight = 1000;
// The stored font heights are 16-bit; nothing larger is ever asked for on purpose.
constexpr int kMaximumPixelSize = 0x7FFF;
// The widest stretch a font takes.
constexpr int kMaximumStretch = 4000;

QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Twips, y up, to painter units before our scale, y down.
QPointF ToPainter(QPoint p) {
    return QPointF(p.x(), -p.y());
}

QRectF ToPainter(const ReportRect& r) {
    return QRectF(QPointF(std::min(r.left, r.right), -std::max(r.top, r.bottom)),
                  QPointF(std::max(r.left, r.right), -std::min(r.top, r.bottom)));
}

// Widths already measured, by font. A layout measures the same names, figures and captions many times over
// (a name is tried at several stretches, a team's name for every row it heads, and each repaint lays the page
// out again), and shaping a text in unhinted outlines loads each of its glyphs afresh. A width depends on the
// font and the text alone, as text is measured in twips whatever the device, so every context of the thread
// shares what any of them measured. Past kMaxKeptWidths texts the cache starts again.
using TextWidths = QHash<QString, int>;
constexpr qsizetype kMaxKeptWidths = qsizetype{1} << 17;

struct KeptWidths {
    QHash<QString, std::shared_ptr<TextWidths>> byFont;  // by QFont::key()
    qsizetype count = 0;
};

KeptWidths& Kept() {
    thread_local KeptWidths kept;
    return kept;
}

std::shared_ptr<TextWidths> WidthsOf(const QFont& font) {
    std::shared_ptr<TextWidths>& widths = Kept().byFont[font.key()];
    if (!widths) widths = std::make_shared<TextWidths>();
    return widths;
}

QFont BaseFont(const ReportFont& font, int pixelSize) {
    QFont q;
    q.setFamilies({font.faceName});
    // A face that is not installed falls back to one of its kind: a sans for "Tahoma", not a serif.
    switch (KindOfFace(font.faceName)) {
        case FaceKind::Sans:
            q.setStyleHint(QFont::SansSerif);
            break;
        case FaceKind::Serif:
            q.setStyleHint(QFont::Serif);
            break;
        case FaceKind::Mono:
            q.setStyleHint(QFont::TypeWriter);
            break;
    }
    q.setPixelSize(std::clamp(pixelSize, 1, kMaximumPixelSize));
    const int weight = font.weight == 0 ? kFontWeightNormal : std::clamp(font.weight, kMinimumWeight, kMaximumWeight);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    if (font.stretch != kFontStretchNormal) q.setStretch(std::clamp(font.stretch, 1, kMaximumStretch));
    // Unhinted outlines keep the advances proportional to the size, so a measurement in twips holds on
    // every device; no kerning, so the width of a text is the sum of its characters'.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    return q;
}

}  // namespace

QFont QtReportDc::MakeQFont(const ReportFont& font) {
    const int height =
        font.height == 0 ? kDefaultFontHeight : std::clamp(font.height, -kMaximumPixelSize, kMaximumPixelSize);
    if (height < 0) return BaseFont(font, -height);
    // A positive height is that of the whole cell: find the character height that gives it.
    const QFont probe = BaseFont(font, height);
    const double cell = QFontMetricsF(probe).height();
    return cell > 0 ? BaseFont(font, static_cast<int>(std::lround(static_cast<double>(height) * height / cell)))
                    : probe;
}

QtReportDc::QtReportDc(QPainter& painter, bool printing, double zoom) : ReportDc(printing), m_Painter(&painter) {
    Begin(zoom);
}

QtReportDc::QtReportDc(QPaintDevice& device, bool printing, double zoom)
    : ReportDc(printing), m_OwnPainter(std::make_unique<QPainter>(&device)), m_Painter(m_OwnPainter.get()) {
    Begin(zoom);
}

QtReportDc::~QtReportDc() {
    if (m_PainterSaved) m_Painter->restore();
    if (m_OwnPainter && m_OwnPainter->isActive()) m_OwnPainter->end();
}

void QtReportDc::Begin(double zoom) {
    UpdateFont();
    if (!m_Painter->isActive()) return;
    if (!(zoom > 0)) zoom = 1.0;
    // The logical resolution is the one the painter's units are counted in: pixels of an image,
    // device-independent pixels of a widget, dots of a printer or PDF.
    const QPaintDevice* device = m_Painter->device();
    const double scaleX = device->logicalDpiX() / kTwipsPerInch * zoom;
    const double scaleY = device->logicalDpiY() / kTwipsPerInch * zoom;
    m_Painter->save();
    m_PainterSaved = true;
    m_Painter->scale(scaleX, scaleY);
    const QTransform& t = m_Painter->combinedTransform();
    const double pixelsX = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
    const double pixelsY = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    m_DevicePixelsPerTwip = std::min(pixelsX, pixelsY);
}

void QtReportDc::UpdateFont() {
    m_MeasuredFont = Font();
    m_QFont = MakeQFont(m_MeasuredFont);
    m_Metrics = QFontMetricsF(m_QFont);
    ReportTextMetrics metrics;
    metrics.ascent = static_cast<int>(std::lround(m_Metrics.ascent()));
    metrics.descent = static_cast<int>(std::lround(m_Metrics.descent()));
    metrics.height = metrics.ascent + metrics.descent;
    metrics.internalLeading = std::max(0, metrics.height - m_QFont.pixelSize());
    metrics.externalLeading = std::max(0, static_cast<int>(std::lround(m_Metrics.leading())));
    metrics.averageCharWidth = static_cast<int>(std::lround(m_Metrics.averageCharWidth()));
    m_TextMetrics = metrics;
    m_Widths = WidthsOf(m_QFont);
}

void QtReportDc::StateChanged(DcOperation operation) {
    if (operation == DcOperation::SelectFont || operation == DcOperation::RestoreState) {
        if (Font() != m_MeasuredFont) UpdateFont();
    }
}

ReportTextMetrics QtReportDc::GetTextMetrics() const {
    return m_TextMetrics;
}

QString QtReportDc::DrawnText(const QString& text) {
    auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.cbegin(), text.cend(), isControl)) return text;
    QString drawn = text;
    std::replace_if(drawn.begin(), drawn.end(), isControl, QChar(u' '));
    return drawn;
}

QSize QtReportDc::GetTextExtent(const QString& text) const {
    auto known = m_Widths->constFind(text);
    if (known == m_Widths->constEnd()) {
        KeptWidths& kept = Kept();
        if (kept.count >= kMaxKeptWidths) {
            kept.byFont.clear();
            kept.count = 0;
            m_Widths = WidthsOf(m_QFont);
        }
        ++kept.count;
        known = m_Widths->insert(text, static_cast<int>(std::lround(m_Metrics.horizontalAdvance(DrawnText(text)))));
    }
    return QSize(*known, m_TextMetrics.height);
}

QPen QtReportDc::MakePen() const {
    const ReportPen& pen = State().pen;
    if (pen.style == PenStyle::None) return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.colour));
    q.setStyle(pen.style == PenStyle::Dash ? Qt::DashLine : pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    if (pen.width * m_DevicePixelsPerTwip < 1.0) {
        // Never thinner than one device pixel, so a hairline shows on every device.
        q.setWidth(0);
        q.setCosmetic(true);
    } else {
        q.setWidthF(pen.width);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QBrush QtReportDc::MakeBrush(const ReportBrush& brush) {
    switch (brush.style) {
        case BrushStyle::Solid:
            return QBrush(ToQColor(brush.colour));
        case BrushStyle::Hollow:
            return QBrush(Qt::NoBrush);
        case BrushStyle::DiagonalCross:
            // Qt lays hatches out in device pixels whatever the transform, as hatch brushes always were.
            return QBrush(ToQColor(brush.colour), Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

void QtReportDc::ApplyBackground() {
    const bool opaque = State().backgroundMode == BackgroundMode::Opaque;
    m_Painter->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    m_Painter->setBackground(QBrush(ToQColor(State().backgroundColour)));
}

void QtReportDc::PaintText(int x, int y, const QString& given, const ReportRect* clip) {
    if (!m_Painter->isActive() || given.isEmpty()) return;
    const QString text = DrawnText(given);
    QPainter& p = *m_Painter;
    if (clip) {
        p.save();
        p.setClipRect(ToPainter(*clip), Qt::IntersectClip);
    }
    const QPointF topLeft = ToPainter(QPoint(x, y));
    if (State().backgroundMode == BackgroundMode::Opaque) {
        p.fillRect(QRectF(topLeft, QSizeF(m_Metrics.horizontalAdvance(text), m_TextMetrics.height)),
                   ToQColor(State().backgroundColour));
    }
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(m_QFont);
    p.setPen(ToQColor(State().textColour));
    // A report's line reads left to right whatever letter it starts with and whatever the desktop's
    // direction: a right-to-left field reads so inside its own run, and the fields of a line are isolated
    // from each other where they are put together.
    p.setLayoutDirection(Qt::LeftToRight);
    // Qt places text by its baseline.
    p.drawText(QPointF(topLeft.x(), topLeft.y() + m_Metrics.ascent()), text);
    if (clip) p.restore();
}

void QtReportDc::PaintLine(QPoint from, QPoint to) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->drawLine(ToPainter(from), ToPainter(to));
}

void QtReportDc::PaintPolyline(std::span<const QPoint> points) {
    if (!m_Painter->isActive()) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& point : points) polygon << ToPainter(point);
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->drawPolyline(polygon);
}

void QtReportDc::PaintRectangle(const ReportRect& rect) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->setPen(MakePen());
    m_Painter->setBrush(MakeBrush(State().brush));
    m_Painter->drawRect(ToPainter(rect));
}

void QtReportDc::PaintFill(const ReportRect& rect, const ReportBrush& brush) {
    if (!m_Painter->isActive()) return;
    ApplyBackground();
    m_Painter->fillRect(ToPainter(rect), MakeBrush(brush));
}
