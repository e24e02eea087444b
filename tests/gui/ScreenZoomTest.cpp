#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <cmath>
#include <vector>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "gui/ViewWidget.h"
#include "reports/CRepForm.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

// The screen is the page, larger: every display of the menus and every layout of the sample league,
// painted by the view's own widget with the zoom off and at 150 %, reaches the device as the same
// drawing, every text, line and box scaled by 1.5 about the page's top-left corner.
namespace {

constexpr double kZoom = 1.5;
// A box may be off by rounding, never by more than a pixel of the screen.
constexpr double kPixel = 1.0;

// One thing that reached the device: its kind, its text, and its box in device pixels.
struct Mark {
    enum class Kind { Text, Line, Shape };
    Kind kind;
    QString text;
    QRectF box;
};

const char* KindName(Mark::Kind kind) {
    switch (kind) {
        case Mark::Kind::Text:
            return "text";
        case Mark::Kind::Line:
            return "line";
        case Mark::Kind::Shape:
            return "shape";
    }
    return "?";
}

// A paint engine that draws nothing and keeps where each text, line and shape would stand on the device,
// after every transform the painter holds.
class MarkingEngine : public QPaintEngine {
public:
    MarkingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        Add(Mark::Kind::Text, item.text(), box);
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) Add(Mark::Kind::Line, {}, QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) Add(Mark::Kind::Shape, {}, rects[i].normalized());
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        Add(mode == PolylineMode ? Mark::Kind::Line : Mark::Kind::Shape, {}, polygon.boundingRect());
    }
    void drawPath(const QPainterPath& path) override { Add(Mark::Kind::Shape, {}, path.boundingRect()); }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
        Add(Mark::Kind::Shape, {}, target);
    }

    std::vector<Mark> marks;

private:
    void Add(Mark::Kind kind, const QString& text, const QRectF& box) {
        marks.push_back({kind, text, painter()->combinedTransform().mapRect(box)});
    }
};

// A screen-like device of the given size whose paint engine keeps the marks.
class MarkingDevice : public QPaintDevice {
public:
    explicit MarkingDevice(QSize size) : m_Size(size) {}
    QPaintEngine* paintEngine() const override { return &m_Engine; }
    std::vector<Mark>& Marks() { return m_Engine.marks; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        constexpr int kDpi = 96;
        constexpr double kMillimetresPerInch = 25.4;
        switch (metric) {
            case PdmWidth:
                return m_Size.width();
            case PdmHeight:
                return m_Size.height();
            case PdmWidthMM:
                return static_cast<int>(m_Size.width() * kMillimetresPerInch / kDpi);
            case PdmHeightMM:
                return static_cast<int>(m_Size.height() * kMillimetresPerInch / kDpi);
            case PdmNumColors:
                return 1 << 24;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kDpi;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_Size;
    mutable MarkingEngine m_Engine;
};

class ScreenZoomTest : public HeadlessUiTest {
protected:
    ScreenZoomTest() : view(app.GetView()), doc(app.GetDocument()) {
        // The sample league as its file holds it, with a layout of every item kind besides its own.
        app.InitInstance({QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb")});
        doc.m_ReportForms.AddTail(EveryItemLayout());
        doc.m_ZoomPercent = 150;
        widget.resize(kViewport);
        widget.show();
        QApplication::processEvents();
    }

    void SetUp() override {
        HeadlessUiTest::SetUp();
        ASSERT_TRUE(doc.IsLeagueReady()) << doc.GetPathName().toStdString();
    }

    // As the View menu's Zoom switches it; the page's top left shown.
    void SetZoom(bool zoomed) {
        if ((doc.m_Zoom != FALSE) != zoomed) view.OnCommand(ID_VIEW_ZOOM);
        ASSERT_EQ(doc.m_Zoom != FALSE, zoomed);
        view.ScrollToPosition(QPoint(0, 0));
    }

    // The page shown painted by the widget, zoomed or not, from the top left of the page.
    std::vector<Mark> Paint(bool zoomed, int page) {
        SetZoom(zoomed);
        view.m_CurrentPage = page;
        MarkingDevice device(kViewport);
        widget.viewport()->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        std::vector<Mark> marks = std::move(device.Marks());
        // The widget erases its whole area before the page is drawn on it: the window's, no part of the page.
        const QRectF area(QPointF(0, 0), QSizeF(widget.viewport()->size()));
        std::erase_if(marks, [&area](const Mark& m) { return m.kind == Mark::Kind::Shape && m.box == area; });
        return marks;
    }

    // Every page of the display shown, at both zooms; what differs is added to `faults`.
    void CompareEveryPage(const QString& name, QStringList& faults) {
        Paint(false, 1);  // counts the pages
        const int pages = view.m_PageCount;
        for (int page = 1; page <= pages; ++page) {
            const std::vector<Mark> plain = Paint(false, page);
            const std::vector<Mark> zoomed = Paint(true, page);
            const QString where = QStringLiteral("%1, page %2").arg(name).arg(page);
            if (plain.empty()) faults << where + QStringLiteral(": nothing drawn");
            if (plain.size() != zoomed.size()) {
                faults << QStringLiteral("%1: %2 things drawn at 100 %, %3 at 150 %")
                              .arg(where)
                              .arg(plain.size())
                              .arg(zoomed.size());
                continue;
            }
            for (std::size_t i = 0; i < plain.size(); ++i) {
                const Mark& a = plain[i];
                const Mark& b = zoomed[i];
                const QRectF expected(a.box.topLeft() * kZoom, a.box.bottomRight() * kZoom);
                const bool same = a.kind == b.kind && a.text == b.text &&
                                  std::abs(b.box.left() - expected.left()) <= kPixel &&
                                  std::abs(b.box.top() - expected.top()) <= kPixel &&
                                  std::abs(b.box.right() - expected.right()) <= kPixel &&
                                  std::abs(b.box.bottom() - expected.bottom()) <= kPixel;
                if (same) continue;
                const auto box = [](const QRectF& r) {
                    return QStringLiteral("(%1,%2 %3x%4)")
                        .arg(r.left(), 0, 'f', 1)
                        .arg(r.top(), 0, 'f', 1)
                        .arg(r.width(), 0, 'f', 1)
                        .arg(r.height(), 0, 'f', 1);
                };
                faults << QStringLiteral("%1: %2 \"%3\" at 100 % %4, at 150 % %5 \"%6\" %7, expected %8")
                              .arg(where, QLatin1String(KindName(a.kind)), a.text, box(a.box),
                                   QLatin1String(KindName(b.kind)), b.text, box(b.box), box(expected));
            }
        }
    }

    // The first page of the display shown at 150 %, kept as a picture for a person to look at.
    void KeepScreenshot(const QString& name) {
        SetZoom(true);
        view.m_CurrentPage = 1;
        QString file = QStringLiteral("screen-150-") + name + QStringLiteral(".png");
        file.replace(u' ', u'-');
        KeepPage(widget.viewport()->grab().toImage(), file);
    }

    // Big enough to hold the whole page at 150 % (17280 x 24840 twips at 96 dpi), so nothing scrolls.
    const QSize kViewport{1160, 1660};
    CQuorvelApp app;
    CQuorvelView& view;
    CQuorvelDoc& doc;
    ViewWidget widget{view};
};

TEST_F(ScreenZoomTest, EveryDisplayAndLayoutAt150PercentIsThePageScaledAboutItsCorner) {
    QStringList faults;
    for (const DisplayCase& display : DisplayCases()) {
        SCOPED_TRACE(display.name);
        if (display.answers) display.answers(host);
        ASSERT_TRUE(app.GetRouter().Dispatch(display.command));
        CompareEveryPage(QLatin1String(display.name), faults);
        KeepScreenshot(QLatin1String(display.name));
    }
    for (CRepForm* form : doc.m_ReportForms) {
        doc.m_pCurrentReport = form;
        view.ShowDisplay(DisplayMode::CurrentReport);
        CompareEveryPage(QStringLiteral("layout ") + form->m_Name, faults);
        KeepScreenshot(QStringLiteral("layout ") + form->m_Name);
    }
    constexpr int kShown = 40;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " differences, the first:\n"
                                  << faults.mid(0, kShown).join(u'\n').toStdString();
}

}  // namespace
