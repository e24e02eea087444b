#include "platform/QtReportDc.h"

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

// Texts already measured, by font. A layout measures the same names, figures and captions many times over
// (a name is tried at several stretches, a team's name for every row it heads, and each repaint lays the page
// out again), and shaping a text in unhinted outlines loads each of its glyphs afresh. A width depends on the
// font and the text alone, as text is measured in twips whatever the device, so every context of the thread
// shares what any of them measured. Past kMaxKeptWidths texts the cache starts again.
constexpr qsizetype kMaxKeptWidths = qsizetype{1} << 17;

// A face or style may lack a script (the italic of a Latin face has no Arabic, and what Qt falls back to in
// that style may have none either). Such letters are drawn in the same font upright, or at its normal
// weight, or both, whichever draws them; Qt then finds the installed face that has them in that style.
// Where none does, they stay in the font's own (no installed face has them).
constexpr int kOwnFace = 0;
constexpr int kUpright = 1;
constexpr int kNormalWeight = 2;
constexpr int kUprightNormalWeight = 3;
constexpr int kFallbackStyles = 3;

}  // namespace

// The texts measured in one font, and which face draws each character that is not ASCII.
struct QtReportDc::FontTexts {
    explicit FontTexts(const QFont& font) : own(font) {}
    QFont own;
    QHash<QString, QtReportDc::MeasuredText> texts;
    QHash<char32_t, int> faces;  // kOwnFace, or one of the styles tried after it
    std::array<std::optional<QFont>, kFallbackStyles> styles;
    std::array<std::optional<QFontMetricsF>, kFallbackStyles + 1> metrics;

    const QFont& Face(int face) {
        if (face == kOwnFace) return own;
        std::optional<QFont>& style = styles[static_cast<std::size_t>(face - 1)];
        if (!style) {
            style = own;
            // Upright first: a reader misses a slant less than the weight that marks a winner.
            if (face == kUpright || face == kUprightNormalWeight) style->setItalic(false);
            if (face == kNormalWeight || face == kUprightNormalWeight) style->setWeight(QFont::Normal);
        }
        return *style;
    }
    const QFontMetricsF& Metrics(int face) {
        std::optional<QFontMetricsF>& m = metrics[static_cast<std::size_t>(face)];
        if (!m) m.emplace(Face(face));
        return *m;
    }
    // The face that draws the character: the font's own where it (or Qt's fallback in its style) has a glyph.
    int FaceOf(char32_t code) {
        auto known = faces.constFind(code);
        if (known != faces.constEnd()) return *known;
        int face = kOwnFace;
        if (!Metrics(kOwnFace).inFontUcs4(code)) {
            for (const int style : {kUpright, kNormalWeight, kUprightNormalWeight}) {
                if (Face(style) != own && Metrics(style).inFontUcs4(code)) {
                    face = style;
                    break;
                }
            }
        }
        faces.insert(code, face);
        return face;
    }
};

namespace {

using FontTexts = QtReportDc::FontTexts;

struct KeptWidths {
    QHash<QString, std::shared_ptr<FontTexts>> byFont;  // by QFont::key()
    qsizetype count = 0;
};

KeptWidths& Kept() {
    thread_local KeptWidths kept;
    return kept;
}

std::shared_ptr<FontTexts> TextsOf(const QFont& font) {
    std::shared_ptr<FontTexts>& texts = Kept().byFont[font.key()];
    if (!texts) texts = std::make_shared<FontTexts>(font);
    return texts;
}

// The runs of the text that are drawn in another face than the font's own; none for a text the font draws
// whole, as every text in Latin letters. Plain ASCII is passed by without a look-up. A character that is no
// glyph of its own (a direction mark, a joiner) goes with the face of the one before it, and so does an
// accent or vowel sign that face has, so that it is shaped onto its letter.
QList<QTextLayout::FormatRange> FallbackRuns(FontTexts& texts, const QString& text) {
    QList<QTextLayout::FormatRange> runs;
    int previous = kOwnFace;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        ++i;
        int face = kOwnFace;
        if (code >= 0x80) {
            const QChar::Category category = QChar::category(code);
            const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                              category == QChar::Mark_Enclosing;
            if (category == QChar::Other_Format || category == QChar::Other_Control)
                face = previous;
            else if (mark && previous != kOwnFace && texts.Metrics(previous).inFontUcs4(code))
                face = previous;
            else
                face = texts.FaceOf(code);
        }
        const bool continues = face == previous && !runs.isEmpty() && runs.back().start + runs.back().length == at;
        previous = face;
        if (face == kOwnFace) continue;
        if (continues) {
            runs.back().length += static_cast<int>(i - at);
            continue;
        }
        QTextLayout::FormatRange run;
        run.start = static_cast<int>(at);
        run.length = static_cast<int>(i - at);
        run.format.setFont(texts.Face(face));
        runs.push_back(run);
    }
    return runs;
}

// The text laid out on one line as the context draws it: left to right, each field in its own direction, the
// runs a face lacks in the faces that have them.
void LayOutLine(QTextLayout& layout, const QList<QTextLayout::FormatRange>& runs) {
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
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
    m_Texts = TextsOf(m_QFont);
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
    return QSize(Measured(text).width, m_TextMetrics.height);
}

QtReportDc::MeasuredText QtReportDc::Measured(const QString& text) const {
    auto known = m_Texts->texts.constFind(text);
    if (known != m_Texts->texts.constEnd()) return *known;
    KeptWidths& kept = Kept();
    if (kept.count >= kMaxKeptWidths) {
        kept.byFont.clear();
        kept.count = 0;
        m_Texts = TextsOf(m_QFont);
    }
    ++kept.count;
    MeasuredText measured;
    const QString drawn = DrawnText(text);
    measured.runs = FallbackRuns(*m_Texts, drawn);
    if (measured.runs.isEmpty()) {
        measured.width = static_cast<int>(std::lround(m_Metrics.horizontalAdvance(drawn)));
    } else {
        // Measured as it is drawn, each run in the face that draws it.
        QTextLayout layout(drawn, m_QFont);
        LayOutLine(layout, measured.runs);
        measured.width = static_cast<int>(std::lround(layout.lineAt(0).horizontalAdvance()));
    }
    return *m_Texts->texts.insert(text, measured);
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
    const MeasuredText measured = Measured(text);
    if (State().backgroundMode == BackgroundMode::Opaque) {
        p.fillRect(QRectF(topLeft, QSizeF(measured.width, m_TextMetrics.height)), ToQColor(State().backgroundColour));
    }
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(m_QFont);
    p.setPen(ToQColor(State().textColour));
    // A report's line reads left to right whatever letter it starts with and whatever the desktop's
    // direction: a right-to-left field reads so inside its own run, and the fields of a line are isolated
    // from each other where they are put together.
    p.setLayoutDirection(Qt::LeftToRight);
    // Qt places text by its baseline.
    const double baseline = topLeft.y() + m_Metrics.ascent();
    if (measured.runs.isEmpty()) {
        p.drawText(QPointF(topLeft.x(), baseline), text);
    } else {
        QTextLayout layout(text, m_QFont);
        LayOutLine(layout, measured.runs);
        // On the font's own baseline, whatever the ascent of the faces the line borrows.
        layout.draw(&p, QPointF(topLeft.x(), baseline - layout.lineAt(0).ascent()));
    }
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
