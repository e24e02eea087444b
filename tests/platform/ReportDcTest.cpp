#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "support/DrawnFaces.h"
#include "support/InstalledFaces.h"
#include "support/RealGlyphs.h"
#include "support/RenderedPage.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kScreenDpi = 96;
constexpr int kPrintDpi = 300;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A white image of the given size in inches at the given resolution.
QImage MakeImage(int dpi, double widthInches = 4.0, double heightInches = 3.0) {
    return BlankImage(static_cast<int>(widthInches * dpi), static_cast<int>(heightInches * dpi), dpi);
}

double ToPixels(int twips, int dpi) {
    return twips * dpi / kTwipsPerInch;
}

bool IsInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The smallest rectangle holding every dark pixel; empty when there is none.
QRect InkBounds(const QImage& image, const QRect& area = QRect()) {
    const QRect scan = area.isNull() ? image.rect() : area & image.rect();
    QRect bounds;
    for (int y = scan.top(); y <= scan.bottom(); ++y) {
        for (int x = scan.left(); x <= scan.right(); ++x) {
            if (IsInk(image, x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int CountInk(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += IsInk(image, x, y) ? 1 : 0;
    }
    return count;
}

ReportFont Font(const QString& face, int height, int weight = kFontWeightNormal, bool italic = false) {
    ReportFont font;
    font.faceName = face;
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    return font;
}

// ---- QtReportDc on images ----

class QtReportDcResolution : public ::testing::TestWithParam<int> {};

TEST_P(QtReportDcResolution, FilledRectangleLandsOnTheScaledPixelsWithYDownwards) {
    const int dpi = GetParam();
    QImage image = MakeImage(dpi);
    {
        QtReportDc dc(image);
        dc.FillSolidRect({1440, -720, 2880, -2160}, kBlack);
    }
    // Half an inch down, one inch across, one inch square.
    const QRect expected(static_cast<int>(ToPixels(1440, dpi)), static_cast<int>(ToPixels(720, dpi)),
                         static_cast<int>(ToPixels(1440, dpi)), static_cast<int>(ToPixels(1440, dpi)));
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.left(), expected.left(), 1);
    EXPECT_NEAR(ink.top(), expected.top(), 1);
    EXPECT_NEAR(ink.right(), expected.right(), 1);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), 1);
    EXPECT_EQ(CountInk(image, ink), ink.width() * ink.height()) << "the fill has holes";
}

TEST_P(QtReportDcResolution, TextIsUprightAndItsCellTopLeftIsAtThePoint) {
    const int dpi = GetParam();
    QImage image = MakeImage(dpi);
    constexpr int kX = 1440;
    constexpr int kY = -720;
    ReportTextMetrics metrics;
    double leftBearing = 0;
    {
        QtReportDc dc(image);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        const ReportFont font = Font(QStringLiteral("Arial"), -1440);
        dc.SelectFont(font);
        metrics = dc.GetTextMetrics();
        leftBearing = QFontMetricsF(QtReportDc::MakeQFont(font)).leftBearing(QLatin1Char('L'));
        dc.TextOut(kX, kY, QStringLiteral("L"));
    }
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // The foot of the L stands on the baseline, ascent below the top of the cell; its stem starts
    // at the point plus the glyph's own left bearing.
    const double tolerance = std::max(2.0, dpi / 96.0);
    EXPECT_NEAR(ink.bottom() + 1, ToPixels(-kY + metrics.ascent, dpi), tolerance);
    EXPECT_NEAR(ink.left(), ToPixels(kX, dpi) + ToPixels(static_cast<int>(leftBearing), dpi), tolerance);

    // Upright: the stem is on the left and the foot at the bottom. Mirrored either way, the top rows
    // would reach right across or the bottom row would not.
    const int topRowsInk = InkBounds(image, QRect(ink.left(), ink.top(), ink.width(), ink.height() / 4)).right();
    const int bottomRowInk = InkBounds(image, QRect(ink.left(), ink.bottom(), ink.width(), 1)).right();
    EXPECT_LT(topRowsInk - ink.left(), ink.width() / 3);
    EXPECT_GT(bottomRowInk - ink.left(), ink.width() * 2 / 3);
}

TEST_P(QtReportDcResolution, DrawnTextIsAsWideAsItsMeasuredExtent) {
    // At 96 dpi an I of ten-point Arial advances 3.7 pixels: a device that rounded advances to whole
    // pixels would draw this text some 8 % wider or narrower than measured.
    const int dpi = GetParam();
    const QString text(68, QLatin1Char('I'));
    const ReportFont font = Font(QStringLiteral("Arial"), -200);
    QImage image = MakeImage(dpi, 8.0, 1.0);
    QSize extent;
    {
        QtReportDc dc(image);
        dc.SelectFont(font);
        extent = dc.GetTextExtent(text);
        dc.TextOut(0, 0, text);
    }
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    const QFontMetricsF glyphs(QtReportDc::MakeQFont(font));
    const double inkTwips =
        extent.width() - glyphs.leftBearing(QLatin1Char('I')) - glyphs.rightBearing(QLatin1Char('I'));
    EXPECT_NEAR(ink.width(), inkTwips * dpi / kTwipsPerInch, 2.0);
}

// A condensed face is measured and drawn narrower in proportion to its stretch, and the same on every device.
TEST_P(QtReportDcResolution, CondensedTextIsDrawnAsNarrowAsItIsMeasured) {
    const int dpi = GetParam();
    const QString text = QStringLiteral("Eastbridge Thunder Pins Social");
    ReportFont font = Font(QStringLiteral("Arial"), -200);
    QImage image = MakeImage(dpi, 8.0, 1.0);
    int normal = 0;
    int condensed = 0;
    {
        QtReportDc dc(image);
        dc.SelectFont(font);
        normal = dc.GetTextExtent(text).width();
        font.stretch = 75;
        dc.SelectFont(font);
        condensed = dc.GetTextExtent(text).width();
        dc.TextOut(0, 0, text);
    }
    EXPECT_NEAR(condensed, normal * 0.75, normal * 0.01);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // The ink leaves out the first and last glyphs' side bearings.
    const double measured = static_cast<double>(condensed) * dpi / kTwipsPerInch;
    EXPECT_NEAR(ink.width(), measured, measured * 0.02);
    EXPECT_LE(ink.right(), measured + 1);
}

TEST_P(QtReportDcResolution, LinesLandOnTheirEndPoints) {
    const int dpi = GetParam();
    QImage image = MakeImage(dpi);
    {
        QtReportDc dc(image);
        dc.MoveTo(720, -1440);
        dc.LineTo(2880, -1440);
        dc.MoveTo(4320, -720);
        dc.LineTo(4320, -2880);
    }
    const int row = static_cast<int>(ToPixels(1440, dpi));
    const QRect horizontal = InkBounds(image, QRect(0, row - 3, static_cast<int>(ToPixels(3600, dpi)), 7));
    EXPECT_NEAR(horizontal.left(), ToPixels(720, dpi), 1);
    EXPECT_NEAR(horizontal.right(), ToPixels(2880, dpi), 1);
    EXPECT_NEAR(horizontal.top(), row, 1);
    EXPECT_EQ(horizontal.height(), 1) << "a thinnest pen is one device pixel";
    const int column = static_cast<int>(ToPixels(4320, dpi));
    const QRect vertical = InkBounds(image, QRect(column - 3, 0, 7, image.height()));
    EXPECT_NEAR(vertical.top(), ToPixels(720, dpi), 1);
    EXPECT_NEAR(vertical.bottom(), ToPixels(2880, dpi), 1);
    EXPECT_EQ(vertical.width(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screen, QtReportDcResolution, ::testing::Values(kScreenDpi));
INSTANTIATE_TEST_SUITE_P(Print, QtReportDcResolution, ::testing::Values(kPrintDpi));

TEST(QtReportDc, ThickPenAndRectangleOutlineAndFill) {
    QImage image = MakeImage(kScreenDpi);
    {
        QtReportDc dc(image);
        // 144 twips is a tenth of an inch: 9.6 pixels.
        dc.SelectPen({PenStyle::Solid, 144, kBlack});
        dc.MoveTo(720, -2880);
        dc.LineTo(4320, -2880);
        dc.SelectPen({PenStyle::Solid, 0, kBlue});
        dc.SelectBrush({BrushStyle::Solid, kRed});
        dc.Rectangle({1440, -720, 2880, -2160});
    }
    const QRect thick = InkBounds(image, QRect(150, 150, 100, image.height() - 150));
    EXPECT_NEAR(thick.height(), 9.6, 1.5);
    EXPECT_NEAR(thick.center().y(), ToPixels(2880, kScreenDpi), 1);

    // Outline blue on the rectangle's edge, inside red.
    EXPECT_EQ(QColor(image.pixel(96, 100)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(120, 48)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(120, 100)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(94, 100)), QColor(Qt::white));
}

TEST(QtReportDc, HatchKeepsDevicePixelSpacingAtEveryScale) {
    for (int dpi : {kScreenDpi, kPrintDpi}) {
        QImage image = MakeImage(dpi);
        {
            QtReportDc dc(image);
            dc.FillRect({1440, -720, 2880, -2160}, {BrushStyle::DiagonalCross, kBlack});
        }
        const int side = static_cast<int>(ToPixels(1440, dpi));
        const QRect cell(static_cast<int>(ToPixels(1440, dpi)) + 2, static_cast<int>(ToPixels(720, dpi)) + 2, side - 4,
                         side - 4);
        const double share = static_cast<double>(CountInk(image, cell)) / (cell.width() * cell.height());
        // A cross-hatch of one-pixel lines a few pixels apart: neither solid nor empty, and as dense on
        // paper as on screen.
        EXPECT_GT(share, 0.1) << dpi;
        EXPECT_LT(share, 0.6) << dpi;
        EXPECT_EQ(CountInk(image, QRect(0, 0, cell.left() - 3, image.height())), 0) << dpi;
    }
}

TEST(QtReportDc, OpaqueTextFillsItsCellAndTransparentDoesNot) {
    for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        QImage image = MakeImage(kScreenDpi);
        int spaceWidth = 0;
        {
            QtReportDc dc(image);
            dc.SetBackgroundMode(mode);
            dc.SetBackgroundColour(kRed);
            dc.SelectFont(Font(QStringLiteral("Arial"), -720));
            spaceWidth = dc.GetTextExtent(QStringLiteral("  ")).width();
            dc.TextOut(1440, -1440, QStringLiteral("  I"));
        }
        // Inside the two blanks, halfway down the cell.
        const QColor inside(image.pixel(static_cast<int>(ToPixels(1440 + spaceWidth / 2, kScreenDpi)),
                                        static_cast<int>(ToPixels(1440 + 360, kScreenDpi))));
        EXPECT_EQ(inside, mode == BackgroundMode::Opaque ? QColor(Qt::red) : QColor(Qt::white));
    }
}

TEST(QtReportDc, ClippedTextStaysInsideTheClip) {
    QImage image = MakeImage(kScreenDpi);
    {
        QtReportDc dc(image);
        dc.SetTextColour(kBlue);
        dc.SelectFont(Font(QStringLiteral("Arial"), -720));
        dc.TextOutClipped(720, -720, {720, -720, 2160, -1440}, QStringLiteral("MMMMMMMM"));
    }
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), ToPixels(2160, kScreenDpi));
    EXPECT_GE(ink.right(), ToPixels(2160, kScreenDpi) - 2) << "the text is cut at the clip, not dropped";
    EXPECT_LE(ink.bottom(), ToPixels(1440, kScreenDpi));
    int blueInk = 0;
    int otherInk = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (!IsInk(image, x, y)) continue;
            (colour.blue() > colour.red() + 100 ? blueInk : otherInk)++;
        }
    }
    EXPECT_GT(blueInk, 20 * otherInk) << "drawn in the text colour";
}

TEST(QtReportDc, ExtentsInTwipsAreTheSameOnScreenPaperAndPdf) {
    const std::array fonts{Font(QStringLiteral("Arial"), -200), Font(QStringLiteral("Arial"), -240, kFontWeightBold),
                           Font(QStringLiteral("Times New Roman"), -200, kFontWeightNormal, true),
                           Font(QStringLiteral("Courier New"), -180)};
    const QString text = QStringLiteral("The quick brown fox jumps over 1,234 lazy dogs.");

    auto measure = [&](ReportDc& dc) {
        std::vector<QSize> extents;
        for (const ReportFont& font : fonts) {
            dc.SelectFont(font);
            extents.push_back(dc.GetTextExtent(text));
        }
        return extents;
    };
    QImage screen = MakeImage(kScreenDpi);
    QImage paper = MakeImage(kPrintDpi);
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfBytes);
    std::vector<QSize> onScreen, onScreenZoomed, onPaper, onPdf;
    {
        QtReportDc dc(screen);
        onScreen = measure(dc);
    }
    {
        QtReportDc dc(screen, false, 1.5);
        onScreenZoomed = measure(dc);
    }
    {
        QtReportDc dc(paper, true);
        onPaper = measure(dc);
    }
    {
        QtReportDc dc(pdf, true);
        ASSERT_TRUE(dc.IsActive());
        onPdf = measure(dc);
        dc.TextOut(720, -720, text);
    }
    EXPECT_GT(pdfBytes.size(), 0);
    for (size_t i = 0; i < fonts.size(); ++i) {
        const double width = onScreen[i].width();
        EXPECT_GT(width, 1000) << i;
        for (const auto* other : {&onScreenZoomed, &onPaper, &onPdf}) {
            EXPECT_NEAR((*other)[i].width(), width, width * 0.01) << i;
            EXPECT_NEAR((*other)[i].height(), onScreen[i].height(), onScreen[i].height() * 0.01) << i;
        }
    }
}

// Widths are kept by font and shared between contexts: whatever was measured before, in this context or
// another, a text measures in each font as that font measures it alone, whichever field sets the fonts apart.
TEST(QtReportDc, EachFontMeasuresItsOwnWidthsWhateverWasMeasuredBefore) {
    auto condensed = [](ReportFont font, int stretch) {
        font.stretch = stretch;
        return font;
    };
    auto underlined = [](ReportFont font) {
        font.underline = true;
        return font;
    };
    const ReportFont arial = Font(QStringLiteral("Arial"), -200);
    const std::array fonts{arial,
                           condensed(arial, 80),
                           condensed(arial, 99),
                           Font(QStringLiteral("Arial"), -201),
                           Font(QStringLiteral("Arial"), 200),
                           Font(QStringLiteral("Arial"), -200, kFontWeightBold),
                           Font(QStringLiteral("Arial"), -200, kFontWeightNormal, true),
                           underlined(arial),
                           Font(QStringLiteral("Times New Roman"), -200),
                           Font(QStringLiteral("Courier New"), -200)};
    const std::array texts{QStringLiteral("Thursday Night Strike Force A"), QStringLiteral("1,234"),
                           QStringLiteral("Nguy\u1EC5n-Tr\u1EA7n"), QString()};
    auto alone = [](const ReportFont& font, const QString& text) {
        return static_cast<int>(std::lround(QFontMetricsF(QtReportDc::MakeQFont(font)).horizontalAdvance(text)));
    };
    QImage screen = MakeImage(kScreenDpi);
    QImage paper = MakeImage(kPrintDpi);
    QtReportDc first(screen);
    QtReportDc second(paper, true);
    // Font after font and back again, in one context and then the other, so each width is asked both before
    // and after it was kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (ReportDc* dc : {static_cast<ReportDc*>(&first), static_cast<ReportDc*>(&second)}) {
            for (const ReportFont& font : fonts) {
                dc->SelectFont(font);
                for (const QString& text : texts)
                    EXPECT_EQ(dc->GetTextExtent(text).width(), alone(font, text))
                        << "pass " << pass << ", " << font.faceName.toStdString() << " " << font.height << " "
                        << font.weight << " stretch " << font.stretch << ": " << text.toStdString();
            }
        }
    }
    // The fonts measure apart: a cache that mixed two of them up would have been seen above.
    EXPECT_LT(alone(fonts[1], texts[0]), alone(fonts[0], texts[0]));
    EXPECT_LT(alone(fonts[2], texts[0]), alone(fonts[0], texts[0]));
    EXPECT_NE(alone(fonts[5], texts[0]), alone(fonts[0], texts[0]));
}

// A control character (a NUL or a tab in a name typed elsewhere, a C1 code from a damaged file) is drawn as
// a space and measured as one, so that the width kept for the text is the width of what is drawn, however
// Qt's fallback faces stand at the moment. Scripts other faces carry are drawn in between, which changes
// what Qt gives a character no face has.
TEST(QtReportDc, ControlCharactersAreDrawnAndMeasuredAsSpaces) {
    const ReportFont font = Font(QStringLiteral("Arial"), -400);
    const QString spaced = QStringLiteral("Ann Ash");
    const int spacedWidth =
        static_cast<int>(std::lround(QFontMetricsF(QtReportDc::MakeQFont(font)).horizontalAdvance(spaced)));
    auto drawn = [&font](const QString& text) {
        QImage image = MakeImage(kScreenDpi, 4.0, 1.0);
        QtReportDc dc(image);
        dc.SelectFont(font);
        dc.TextOut(0, 0, text);
        return image;
    };
    const QImage spacedImage = drawn(spaced);
    for (const char16_t control : {u'\0', u'\t', u'\n', u'\x1F', u'\x7F', u'\x85', u'\x9C'}) {
        const QString text = QStringLiteral("Ann") + QChar(control) + QStringLiteral("Ash");
        SCOPED_TRACE(static_cast<int>(control));
        EXPECT_EQ(QtReportDc::DrawnText(text), spaced);
        for (int pass = 0; pass < 2; ++pass) {
            QImage other = MakeImage(kScreenDpi, 4.0, 1.0);
            QtReportDc dc(other);
            dc.SelectFont(font);
            EXPECT_EQ(dc.GetTextExtent(text).width(), spacedWidth) << "pass " << pass;
            dc.TextOut(0, 0, QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629 \u4E2D\u6587 \u05D0"));
        }
        EXPECT_TRUE(drawn(text) == spacedImage);
    }
    // Letters, marks and the controls of a field's direction are no control characters: they pass as they are.
    const QString isolated = QStringLiteral("\u2068Nguy\u1EC5n\u2069 \u200F(c)");
    EXPECT_EQ(QtReportDc::DrawnText(isolated), isolated);
}

TEST(QtReportDc, MetricsFollowTheHeightConvention) {
    QImage image = MakeImage(kScreenDpi);
    QtReportDc dc(image);
    // The default font is Arial ten points.
    const ReportTextMetrics standard = dc.GetTextMetrics();
    EXPECT_EQ(standard.height, standard.ascent + standard.descent);
    EXPECT_EQ(standard.internalLeading, standard.height - 200) << "a negative height is the character height";
    EXPECT_GT(standard.height, 200);
    EXPECT_LT(standard.height, 260);
    EXPECT_GT(standard.averageCharWidth, 50);
    EXPECT_LT(standard.averageCharWidth, 150);
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("x")).height(), standard.height);

    // A positive height is the whole cell.
    dc.SelectFont(Font(QStringLiteral("Arial"), 480));
    EXPECT_NEAR(dc.GetTextMetrics().height, 480, 2);

    // The measuring follows a restored font.
    dc.SelectFont(Font(QStringLiteral("Arial"), -400));
    const int large = dc.GetTextExtent(QStringLiteral("Totals")).width();
    dc.SaveState();
    dc.SelectFont(Font(QStringLiteral("Arial"), -200));
    EXPECT_NEAR(dc.GetTextExtent(QStringLiteral("Totals")).width() * 2, large, 2);
    dc.RestoreState();
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("Totals")).width(), large);
}

TEST(QtReportDc, ZoomScalesTheDrawingAndTheCallersTransformStaysBeneath) {
    QImage image = MakeImage(kScreenDpi, 4.0, 4.0);
    QPainter painter(&image);
    painter.translate(10, 20);
    const QTransform before = painter.transform();
    {
        QtReportDc dc(painter, false, 1.5);
        dc.FillSolidRect({1440, -1440, 2880, -2880}, kBlack);
    }
    EXPECT_EQ(painter.transform(), before);
    painter.end();
    // One inch at 96 dpi and 150 %: 144 pixels, after the caller's offset.
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink, QRect(10 + 144, 20 + 144, 144, 144));
}

TEST(QtReportDc, AFailedDeviceMeasuresAndPaintsNothing) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("missing-folder/out.pdf")));
    QtReportDc dc(pdf, true);
    EXPECT_FALSE(dc.IsActive());
    EXPECT_GT(dc.GetTextExtent(QStringLiteral("Total")).width(), 0);
    dc.TextOut(720, -720, QStringLiteral("Total"));
    dc.LineTo(1440, -1440);
}

// The report faces come from fonts-liberation2 through fontconfig's aliases.
TEST(QtReportDc, ReportFacesResolveToMetricCompatibleFaces) {
    const std::array<std::pair<QString, QString>, 3> faces{{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    }};
    for (const auto& [face, expected] : faces) {
        if (!QFontDatabase::families().contains(expected)) {
            GTEST_SKIP() << expected.toStdString() << " is not installed (fonts-liberation2 missing)";
        }
        const QFontInfo info(QtReportDc::MakeQFont(Font(face, -200)));
        EXPECT_EQ(info.family(), expected) << face.toStdString();
    }
}

// A face that is not installed is drawn in one of its kind: "Tahoma" in a sans, not in the serif the report
// fonts once fell back to. The kind is told from the face's name; a name it does not know is a sans, as the
// reports' default face is.
TEST(QtReportDc, AFaceNotInstalledFallsBackToOneOfItsKind) {
    struct Case {
        const char* face;
        FaceKind kind;
    };
    const std::vector<Case> cases = {
        {"Tahoma", FaceKind::Sans},
        {"Segoe UI", FaceKind::Sans},
        {"Microsoft Sans Serif", FaceKind::Sans},
        {"Franklin Gothic Book", FaceKind::Sans},
        {"Georgia", FaceKind::Serif},
        {"Book Antiqua", FaceKind::Serif},
        {"Consolas", FaceKind::Mono},
        {"Noto Sans Mono", FaceKind::Mono},
        {"Quorvel Display Face", FaceKind::Sans},
    };
    const QStringList installed = QFontDatabase::families();
    for (const Case& c : cases) {
        const QString face = QString::fromUtf8(c.face);
        EXPECT_EQ(KindOfFace(face), c.kind) << c.face;
        if (installed.contains(face)) continue;
        const QString drawnIn = QFontInfo(QtReportDc::MakeQFont(Font(face, -200))).family();
        const bool serif = drawnIn.contains(QStringLiteral("Serif"));
        const bool mono = drawnIn.contains(QStringLiteral("Mono"));
        EXPECT_EQ(serif, c.kind == FaceKind::Serif) << c.face << " is drawn in " << drawnIn.toStdString();
        EXPECT_EQ(mono, c.kind == FaceKind::Mono) << c.face << " is drawn in " << drawnIn.toStdString();
    }
}

// Names in every script a league's bowlers write theirs in, in every report face (one that is not installed
// among them) and every style: each letter an installed face has is drawn as a glyph of its own, never blank
// or as a box, in the italic of a face that has no Arabic as in its regular. Where the face or style lacks a
// script, the letters come from a face that has it.
TEST(QtReportDc, EveryLetterIsDrawnAsARealGlyphInEveryFaceAndStyle) {
    const std::vector<QString> names = {
        QStringLiteral("Ashdown \u00C6r\u00F8sk\u00F8bing-Nu\u00F1ez"),
        QStringLiteral("\u05D9\u05D5\u05E1\u05E3 \u05DB\u05D4\u05DF"),
        QStringLiteral("\u0646\u0627\u062F\u064A 300 \u0644\u0644\u0628\u0648\u0644\u064A\u0646\u062C "
                       "\u0641\u0627\u0637\u0645\u0629"),
        QStringLiteral("\u0393\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2 "
                       "\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2"),
        QStringLiteral(
            "\u0410\u043B\u0435\u043A\u0441\u0430\u043D\u0434\u0440\u0430 \u0418\u043B\u044C\u0438\u043D\u0430"),
        QStringLiteral("\u5C71\u7530 \u592A\u90CE"),
    };
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Tahoma"})
        for (const int weight : {kFontWeightNormal, kFontWeightBold})
            for (const bool italic : {false, true}) {
                const ReportFont font = Font(QString::fromUtf8(face), -240, weight, italic);
                for (const QString& name : names)
                    EXPECT_EQ(LettersWithoutGlyph(font, name).toStdString(), "")
                        << face << (weight == kFontWeightBold ? " bold" : "") << (italic ? " italic" : "") << ": "
                        << name.toStdString();
            }
    // The check reads something: the letters are drawn upright, and a box is told from a glyph.
    EXPECT_EQ(LettersWithoutGlyph(Font(QStringLiteral("Arial"), -240), QStringLiteral("\u0378")).toStdString(), "");
}

// A line whose name the italic face draws from another face is measured as it is drawn: its ink ends where
// its extent says, so the number after it and the text beside it stay where the layout put them.
TEST(QtReportDc, TextDrawnPartlyInAnotherFaceIsAsWideAsItsMeasuredExtent) {
    const QString line = QStringLiteral(
        "Vice Pres.  \u0641\u0627\u0637\u0645\u0629 \u0627\u0644\u0632\u0647\u0631\u0627\u0621  (+971 4 123 4567)");
    for (const bool italic : {false, true}) {
        SCOPED_TRACE(italic);
        QImage image = MakeImage(kPrintDpi, 8.0, 1.0);
        int extent = 0;
        {
            QtReportDc dc(image, true);
            dc.SelectFont(Font(QStringLiteral("Arial"), -240, kFontWeightNormal, italic));
            extent = dc.GetTextExtent(line).width();
            dc.TextOut(720, -360, line);
        }
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        const double start = ToPixels(720, kPrintDpi);
        // The ink stays within its extent, give or take a slant's overhang at its ends.
        const double slack = ToPixels(60, kPrintDpi);
        EXPECT_GE(ink.left(), start - slack);
        EXPECT_LE(ink.right(), start + ToPixels(extent, kPrintDpi) + slack);
        EXPECT_GE(ink.right(), start + ToPixels(extent, kPrintDpi) - ToPixels(120, kPrintDpi));
    }
}

// A symbol face: its letters are symbols, and Qt finds no other face for what it lacks.
const QString kSymbolFace = QStringLiteral("Standard Symbols PS");

bool SymbolFaceInstalled() {
    // Listed with its foundry where two foundries name it.
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [](const QString& family) { return family.startsWith(kSymbolFace); });
}

// How far right of where it starts the text was drawn, after its items.
double DrawnWidth(const std::vector<TextItemDevice::Item>& items) {
    double right = 0;
    for (const TextItemDevice::Item& item : items) right = std::max(right, item.x + item.width);
    return right;
}

// Hebrew in every proportional report face and style, in faces without Hebrew among them ("DejaVu Serif"
// and a symbol face): a narrow letter is drawn narrow, as in a proportional face, never at the one width of a
// monospace face's letters; and the letters come from a face of the font's kind.
TEST(QtReportDc, ALetterAFaceLacksComesFromAFaceOfItsKind) {
    const QString narrow = QStringLiteral("\u05D5\u05D5\u05D5\u05D5");  // vav
    const QString wide = QStringLiteral("\u05DE\u05DE\u05DE\u05DE");    // mem
    const QString name = QStringLiteral("\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF");
    std::vector<QString> faces = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Tahoma"),
                                  QStringLiteral("DejaVu Serif"), QStringLiteral("Georgia")};
    if (SymbolFaceInstalled()) faces.push_back(kSymbolFace);
    for (const QString& face : faces)
        for (const int weight : {kFontWeightNormal, kFontWeightBold})
            for (const bool italic : {false, true}) {
                SCOPED_TRACE(face.toStdString() + (weight == kFontWeightBold ? " bold" : "") +
                             (italic ? " italic" : ""));
                const ReportFont font = Font(face, -240, weight, italic);
                TextItemDevice device;
                QtReportDc dc(device);
                dc.SelectFont(font);
                EXPECT_LT(dc.GetTextExtent(narrow).width(), dc.GetTextExtent(wide).width() * 7 / 10);
                dc.TextOut(0, 0, name);
                ASSERT_FALSE(device.Items().empty());
                for (const TextItemDevice::Item& item : device.Items()) {
                    const QFontInfo drawnIn(item.font);
                    EXPECT_FALSE(drawnIn.fixedPitch()) << drawnIn.family().toStdString();
                    // A serif's letters from a serif, where one has them (Liberation Serif has Hebrew).
                    if (KindOfFace(face) == FaceKind::Serif) {
                        EXPECT_EQ(KindOfFace(drawnIn.family()), FaceKind::Serif) << drawnIn.family().toStdString();
                    }
                }
            }
}

// A word the font's face has only some letters of ("DejaVu Sans Mono" has no \u1EC5 or \u1EA7) is drawn whole in
// one face and one style, a typewriter face, in the font's style where a face of the font's own family draws it
// (the machine's font matching puts a face of another family that has the word before a face of the font's
// style); a word the face has whole stays in it.
TEST(QtReportDc, AWordIsDrawnInOneFaceAndOneStyle) {
    const QString text = QStringLiteral("Nguy\u1EC5n Tr\u1EA7n C\u00E2u l\u1EA1c b\u1ED9");
    for (const int weight : {kFontWeightNormal, kFontWeightBold})
        for (const bool italic : {false, true}) {
            SCOPED_TRACE(std::string(weight == kFontWeightBold ? "bold" : "") + (italic ? " italic" : ""));
            TextItemDevice device;
            QtReportDc dc(device);
            dc.SelectFont(Font(QStringLiteral("DejaVu Sans Mono"), -240, weight, italic));
            dc.TextOut(0, 0, text);
            QStringList words;
            for (const TextItemDevice::Item& item : device.Items()) {
                const QString word = item.text.trimmed();
                if (word.isEmpty()) continue;
                words << word;
                const QFontInfo drawnIn(item.font);
                if (drawnIn.family() == QLatin1String("DejaVu Sans Mono")) {
                    EXPECT_EQ(drawnIn.italic(), italic) << word.toStdString();
                    EXPECT_EQ(drawnIn.bold(), weight == kFontWeightBold) << word.toStdString();
                }
                EXPECT_TRUE(drawnIn.fixedPitch() || KindOfFace(drawnIn.family()) == FaceKind::Mono)
                    << word.toStdString() << " in " << drawnIn.family().toStdString();
            }
            // Each word one item: a word drawn from two faces is two items or more.
            EXPECT_EQ(words.join(u' ').toStdString(), text.toStdString());
        }
}

// A long run of measuring and drawing texts of many scripts in many faces, styles and sizes, in a random
// order: each is drawn as wide as it was measured, whatever was measured and drawn before it.
TEST(QtReportDc, EveryTextIsDrawnAsWideAsItWasMeasuredWhateverCameBefore) {
    const std::vector<QString> words = {
        QStringLiteral("Ashdown"),
        QStringLiteral("\u00C6r\u00F8sk\u00F8bing-Nu\u00F1ez"),
        QStringLiteral("Nguy\u1EC5n"),
        QStringLiteral("l\u1EA1c"),
        QStringLiteral("\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF"),
        QStringLiteral("\u05D9\u05D5\u05E1\u05E3"),
        QStringLiteral("\u0646\u0627\u062F\u064A"),
        QStringLiteral("\u0641\u0627\u0637\u0645\u0629"),
        QStringLiteral("\u0393\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2"),
        QStringLiteral("\u0410\u043B\u0435\u043A\u0441\u0430\u043D\u0434\u0440\u0430"),
        QStringLiteral("\u5C71\u7530"),
        QStringLiteral("\u0E2A\u0E21\u0E0A\u0E32\u0E22"),
        QStringLiteral("(+972)"),
        QStringLiteral("300"),
        QStringLiteral("\u2068\u05DB\u05D4\u05DF\u2069"),
        QStringLiteral("A\u0301ngel"),
    };
    // The report faces, one that is not installed, and every face the packages `make test` installs give
    // (scripts/install-deps.sh): named, not asked of the machine, so that the same steps draw in the same
    // faces wherever the test runs, whatever else a machine has installed.
    const std::vector<QString> faces = {
        QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
        QStringLiteral("Tahoma"),
        // fonts-liberation2
        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
        // fonts-dejavu-core and fonts-dejavu-extra
        QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans Light"),
        QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Math TeX Gyre"),
        // fonts-urw-base35
        QStringLiteral("C059"), QStringLiteral("D050000L"), QStringLiteral("Nimbus Mono PS"),
        QStringLiteral("Nimbus Roman"), QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans Narrow"),
        QStringLiteral("P052"), QStringLiteral("Standard Symbols PS"), QStringLiteral("URW Bookman"),
        QStringLiteral("URW Gothic"), QStringLiteral("Z003")};
    std::mt19937 random(96);
    auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    int faults = 0;
    for (int step = 0; step < 300; ++step) {
        ReportFont font = Font(faces[pick(faces.size())], std::array{-160, -240, 300}[pick(3)],
                               pick(2) ? kFontWeightBold : kFontWeightNormal, pick(2) == 1);
        font.stretch = std::array{100, 100, 85}[pick(3)];
        QStringList chosen;
        for (std::size_t w = 1 + pick(3); w > 0; --w) chosen << words[pick(words.size())];
        const QString text = chosen.join(u' ');
        TextItemDevice device;
        int measured = 0;
        {
            QtReportDc dc(device);
            dc.SelectFont(font);
            measured = dc.GetTextExtent(text).width();
            // Drawn later, on a page, after other texts in other faces.
            if (pick(4) == 0) {
                QImage page = MakeImage(pick(2) ? kScreenDpi : kPrintDpi, 2.0, 0.5);
                QtReportDc other(page, true);
                other.SelectFont(Font(faces[pick(faces.size())], -240, kFontWeightNormal, pick(2) == 1));
                other.TextOut(0, 0, words[pick(words.size())] + u' ' + words[pick(words.size())]);
            }
            dc.TextOut(0, 0, text);
        }
        const double drawn = DrawnWidth(device.Items());
        if (std::abs(drawn - measured) > 1.0 && ++faults <= 10)
            ADD_FAILURE() << "step " << step << ": " << font.faceName.toStdString() << " " << font.height << " "
                          << font.weight << (font.italic ? " italic" : "") << " stretch " << font.stretch << ": \""
                          << text.toStdString() << "\" measured " << measured << ", drawn " << drawn;
    }
    EXPECT_EQ(faults, 0);
}

// Past the bound of the widths kept, they start again, in the middle of a page as a long run does: a text
// then measures as it did before, on the context that measured it first and on one made after.
TEST(QtReportDc, ATextMeasuresAlikeAcrossAStartAgainOfTheWidthsKept) {
    const qsizetype bound = QtReportDc::SetKeptWidthsBound(8);
    const int startedAgain = QtReportDc::KeptWidthsStartedAgain();
    const ReportFont font = Font(QStringLiteral("Liberation Sans"), -240);
    const QString name = QStringLiteral("Featherstonehaugh-Cholmondeley");
    TextItemDevice device;
    QtReportDc first(device);
    first.SelectFont(font);
    const int width = first.GetTextExtent(name).width();
    for (int bowler = 1; bowler <= 20; ++bowler) first.GetTextExtent(QStringLiteral("Bowler %1").arg(bowler));
    EXPECT_GT(QtReportDc::KeptWidthsStartedAgain(), startedAgain);
    EXPECT_EQ(first.GetTextExtent(name).width(), width);
    TextItemDevice another;
    QtReportDc after(another);
    after.SelectFont(font);
    EXPECT_EQ(after.GetTextExtent(name).width(), width);
    QtReportDc::SetKeptWidthsBound(bound);
}

// A symbol face has letters of its own for few characters: every letter it lacks is drawn from a face that
// has it, as in any other face.
TEST(QtReportDc, ASymbolFaceFallsBackLikeAnyOther) {
    const QString face = kSymbolFace;
    if (!SymbolFaceInstalled()) GTEST_SKIP() << "no symbol face installed (fonts-urw-base35)";
    const ReportFont reference = Font(QStringLiteral("Arial"), -240);
    for (const QString& name : {QStringLiteral("\u05D9\u05D5\u05E1\u05E3 \u05DB\u05D4\u05DF"),
                                QStringLiteral("\u0646\u0627\u062F\u064A"), QStringLiteral("Nguy\u1EC5n")})
        EXPECT_EQ(LettersWithoutGlyph(Font(face, -240), name, reference).toStdString(), "") << name.toStdString();
}

// A letter some installed face has is drawn from it, whatever its kind and weight: a dingbat in a team's name
// that only the bold of a typewriter face has is drawn from that face in a sans and a serif font, upright
// or italic, rather than as a box.
TEST(QtReportDc, ALetterOnlyABoldTypewriterFaceHasIsDrawnFromIt) {
    constexpr char32_t kDingbat = 0x27BF;
    const QString name = QStringLiteral("Lane 7 \u27BF");
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
        for (const bool italic : {false, true}) {
            SCOPED_TRACE(std::string(face) + (italic ? " italic" : ""));
            TextItemDevice device;
            QtReportDc dc(device);
            dc.SelectFont(Font(QString::fromUtf8(face), -240, kFontWeightNormal, italic));
            dc.TextOut(0, 0, name);
            const auto drawn =
                std::find_if(device.Items().begin(), device.Items().end(),
                             [](const TextItemDevice::Item& item) { return item.text.contains(u'\u27BF'); });
            ASSERT_NE(drawn, device.Items().end());
            QFont font = drawn->font;
            font.setStyleStrategy(QFont::NoFontMerging);
            EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(kDingbat)) << QFontInfo(font).family().toStdString();
        }
}

// Names in the Far Eastern scripts and those no face of the fonts `make test` installs has.
const std::vector<QString>& FarEasternTexts() {
    static const std::vector<QString> texts = {
        QStringLiteral("\u6771\u4EAC\u30DC\u30A6\u30EA\u30F3\u30B0\u5036\u697D\u90E8 \u6728\u66DC\u30EA\u30FC\u30B0"),
        QStringLiteral("\u5317\u4EAC\u4FDD\u9F84\u7403\u4FF1\u4E50\u90E8 \u5F20\u4F1F"),
        QStringLiteral("\uC11C\uC6B8 \uBCFC\uB9C1 \uD074\uB7FD \uC11C\uC5F0 \uC774"),
        QStringLiteral("EDTBA-2025-\u0394\u0399-\u56FD\u969B"),
    };
    return texts;
}

// Each letter the report context draws from another face than the font's own comes out in the very face it
// chose: the face Qt draws the run in is, by the bytes of its file, the one the machine's font matching
// listed, and it has the letter.
TEST(QtReportDc, ALetterIsDrawnInTheVeryFaceChosenForIt) {
    for (const char* face : {"Arial", "DejaVu Serif", "Liberation Mono", "DejaVu Sans Mono", "IPAGothic"})
        for (const int weight : {kFontWeightNormal, kFontWeightBold})
            for (const bool italic : {false, true}) {
                const ReportFont font = Font(QString::fromUtf8(face), -240, weight, italic);
                for (const QString& text : FarEasternTexts())
                    for (const char32_t code : text.toUcs4()) {
                        const QtReportDc::LetterFace chosen = QtReportDc::FaceOfLetter(font, code);
                        if (chosen.own) continue;
                        SCOPED_TRACE(std::string(face) + (weight == kFontWeightBold ? " bold" : "") +
                                     (italic ? " italic" : "") + ": " + QString::fromUcs4(&code, 1).toStdString());
                        TextItemDevice device;
                        {
                            QtReportDc dc(device);
                            dc.SelectFont(font);
                            dc.TextOut(0, 0, QString::fromUcs4(&code, 1));
                        }
                        ASSERT_EQ(device.Items().size(), 1u);
                        EXPECT_TRUE(QtDrawsTheFaceIn(device.Items()[0].font, chosen.file, chosen.index))
                            << chosen.family.toStdString() << " " << chosen.style.toStdString() << " ("
                            << chosen.file.toStdString() << " " << chosen.index << "), drawn in "
                            << QFontInfo(device.Items()[0].font).family().toStdString() << " "
                            << QFontInfo(device.Items()[0].font).styleName().toStdString();
                        const ListedFace* drawn = FaceQtDraws(device.Items()[0].font);
                        ASSERT_NE(drawn, nullptr);
                        EXPECT_TRUE(drawn->Has(code));
                    }
            }
}

// A typewriter font's Far Eastern letters come from a typewriter face wherever one has them ("Noto Sans Mono CJK
// JP" for a Japanese team in "Liberation Mono" bold, never the Latin-only "Noto Sans Mono", where every letter
// is a box), and never as a box: read from what Qt is handed to draw, in every style, alone and after the
// others.
TEST(QtReportDc, ATypewriterFontsLettersComeFromATypewriterFaceWhereOneHasThem) {
    int faults = 0;
    for (const int pass : {0, 1})
        for (const char* face : {"Liberation Mono", "DejaVu Sans Mono", "Courier New"})
            for (const int weight : {kFontWeightNormal, kFontWeightBold})
                for (const bool italic : {false, true})
                    for (const QString& text : FarEasternTexts()) {
                        const ReportFont font = Font(QString::fromUtf8(face), -240, weight, italic);
                        TextItemDevice device;
                        {
                            QtReportDc dc(device);
                            dc.SelectFont(font);
                            dc.TextOut(0, 0, text);
                        }
                        for (const TextItemDevice::Item& item : device.Items()) {
                            const ListedFace* drawn = FaceQtDraws(item.font);
                            for (const char32_t code : item.text.toUcs4()) {
                                if (QChar::isSpace(code) || code < 0x80) continue;
                                const bool box = !drawn || !drawn->Has(code);
                                const bool typewriterMissed = drawn && !drawn->typewriter && ATypewriterFaceHas(code);
                                if ((box && AnInstalledFaceHas(code)) || typewriterMissed)
                                    if (++faults <= 10)
                                        ADD_FAILURE()
                                            << (pass ? "after the others: " : "") << face
                                            << (weight == kFontWeightBold ? " bold" : "") << (italic ? " italic" : "")
                                            << ": " << QString::fromUcs4(&code, 1).toStdString() << " of \""
                                            << text.toStdString() << "\" drawn in "
                                            << QFontInfo(item.font).family().toStdString() << " "
                                            << QFontInfo(item.font).styleName().toStdString()
                                            << (box ? " as a box" : ", not a typewriter face");
                            }
                        }
                    }
    EXPECT_EQ(faults, 0);
}

// A letter no installed face has (an emoji; Thai and Devanagari where no face has them) is drawn the same way
// in every font and after any other drawing: in the font's own face, as its box, and the letters about it as
// they are drawn without it.
TEST(QtReportDc, ALetterNoFaceHasIsDrawnInTheFontsOwnFaceAlikeEverywhere) {
    const std::vector<char32_t> letters = {0x1F3B3, 0x0E2A, 0x092E};
    for (const int pass : {0, 1})
        for (const char* face : {"Arial", "DejaVu Serif", "Liberation Mono", "IPAGothic"})
            for (const bool italic : {false, true})
                for (const char32_t code : letters) {
                    if (AnInstalledFaceHas(code)) continue;
                    const ReportFont font = Font(QString::fromUtf8(face), -240, kFontWeightNormal, italic);
                    if (pass == 1)
                        for (const QString& text : FarEasternTexts()) DrawnFacesOf(font, text);
                    const QString letter = QString::fromUcs4(&code, 1);
                    TextItemDevice device;
                    {
                        QtReportDc dc(device);
                        dc.SelectFont(font);
                        dc.TextOut(0, 0, QStringLiteral("Team ") + letter + QStringLiteral(" 7"));
                    }
                    // Qt hands its engine one item for each script.
                    ASSERT_FALSE(device.Items().empty());
                    for (const TextItemDevice::Item& item : device.Items())
                        EXPECT_EQ(QFontInfo(item.font).family(), QFontInfo(QtReportDc::MakeQFont(font)).family())
                            << face << (italic ? " italic" : "") << ": " << QString::number(code, 16).toStdString()
                            << " in \"" << item.text.toStdString() << "\"";
                }
}

// ---- The faces a text is drawn in, alone and after other texts ----

// Names of a league of many scripts, whole, cut and in brackets, as pages print them.
const std::vector<QString>& ManyScriptTexts() {
    static const std::vector<QString> texts = {
        QStringLiteral("Zo\u00EB \u00C5ngstr\u00F6m-M\u00FCller"),
        QStringLiteral("\u0393\u03B9\u03CE\u03C1\u03B3\u03BF\u03C2 \u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF"
                       "\u03C5\u03BB\u03BF\u03C2"),
        QStringLiteral("\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u041A\u0443\u0437\u043D\u0435\u0446\u043E\u0432"),
        QStringLiteral("\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2"),
        QStringLiteral("\u05D9\u05D5\u05E1\u05E3 \u05DB\u05D4\u05DF\u2026"),
        QStringLiteral("\u0646\u062C\u0648\u0645 \u064A\u0627\u0641\u0627"),
        QStringLiteral("(\u0645\u0631\u0643\u0632 \u064A\u0627\u0641\u0627 \u0644\u0644\u0628\u0648\u0644\u064A"
                       "\u0646\u062C)"),
        QStringLiteral("\u2026\u0627\u0644\u0632\u0647\u0631\u0627\u0621 \u0627\u0644\u0623\u0633\u0628\u0648"
                       "\u0639\u064A\u0629"),
        QStringLiteral("\u6771\u4EAC\u30DC\u30A6\u30EA\u30F3\u30B0\u5036\u697D\u90E8 \u6728\u66DC\u30EA\u30FC"
                       "\u30B0"),
        QStringLiteral("Nguy\u1EC5n Tr\u1EA7n C\u00E2u l\u1EA1c b\u1ED9"),
        QStringLiteral("Team 7 \u2013 \u05D9\u05D5\u05E1\u05E3 (+972) \u0646\u062C\u0648\u0645"),
    };
    return texts;
}

// Each text of a league of many scripts in one face, regular, bold, italic and bold italic, at the sizes a
// page's details take and condensed: drawn alone, in a context that has drawn nothing (a thread of its own,
// whose fonts are all new to it), and again after all the others in one run, in three
// orders, it comes out in the same faces letter for letter, and no letter an installed face has is drawn
// as a box. The faces tested are the default face and a serif face, neither installed and each resolved by
// substitution, and an installed face of each kind; the others are drawn in them and in three more faces
// that are not installed, letter by letter as a check of glyphs draws them.
class QtReportDcFaces : public ::testing::TestWithParam<const char*> {};

const char* const kFacesOfEveryKind[] = {
    "Arial",  "Times New Roman", "DejaVu Sans", "Liberation Serif", "DejaVu Sans Mono",
    "Tahoma", "Georgia",         "Courier New"};

TEST_P(QtReportDcFaces, ATextIsDrawnInTheSameFacesAloneAndAfterOthers) {
    struct Drawing {
        ReportFont font;
        QString text;
        DrawnFaces alone;
    };
    std::vector<Drawing> drawings;
    for (const char* face : kFacesOfEveryKind)
        for (const int height : {-140, -240})
            for (const int weight : {kFontWeightNormal, kFontWeightBold})
                for (const bool italic : {false, true})
                    for (const int stretch : {kFontStretchNormal, 80})
                        for (const QString& text : ManyScriptTexts()) {
                            ReportFont font = Font(QString::fromUtf8(face), height, weight, italic);
                            font.stretch = stretch;
                            drawings.push_back({font, text, {}});
                        }
    auto name = [](const Drawing& drawing) {
        const ReportFont& font = drawing.font;
        return QStringLiteral("%1 %2%3%4 stretch %5: %6")
            .arg(font.faceName)
            .arg(font.height)
            .arg(font.weight == kFontWeightBold ? QStringLiteral(" bold") : QString())
            .arg(font.italic ? QStringLiteral(" italic") : QString())
            .arg(font.stretch)
            .arg(drawing.text)
            .toStdString();
    };
    const QString tested = QString::fromUtf8(GetParam());
    for (Drawing& drawing : drawings) {
        if (drawing.font.faceName != tested) continue;
        std::thread alone([&drawing] { drawing.alone = DrawnFacesOf(drawing.font, drawing.text); });
        alone.join();
        EXPECT_TRUE(drawing.alone.boxes.isEmpty())
            << name(drawing) << " alone: boxes for " << drawing.alone.boxes.join(u' ').toStdString();
    }
    std::vector<std::size_t> order(drawings.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 random(110);
    int faults = 0;
    for (const char* run : {"in turn", "shuffled", "reversed"}) {
        if (std::string(run) == "shuffled") std::shuffle(order.begin(), order.end(), random);
        if (std::string(run) == "reversed") std::reverse(order.begin(), order.end());
        for (const std::size_t d : order) {
            const Drawing& drawing = drawings[d];
            if (drawing.font.faceName != tested) {
                LettersWithoutGlyph(drawing.font, drawing.text);
                continue;
            }
            const DrawnFaces after = DrawnFacesOf(drawing.font, drawing.text);
            if (after == drawing.alone || ++faults > 10) continue;
            ADD_FAILURE() << name(drawing) << ", " << run << " after the others:\n  "
                          << after.faces.join(QStringLiteral(", ")).toStdString() << "\nalone:\n  "
                          << drawing.alone.faces.join(QStringLiteral(", ")).toStdString()
                          << "\nboxes: " << after.boxes.join(u' ').toStdString();
        }
    }
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(DefaultFace, QtReportDcFaces, ::testing::Values("Arial"));
INSTANTIATE_TEST_SUITE_P(SubstitutedSerif, QtReportDcFaces, ::testing::Values("Times New Roman"));
INSTANTIATE_TEST_SUITE_P(InstalledSans, QtReportDcFaces, ::testing::Values("DejaVu Sans"));
INSTANTIATE_TEST_SUITE_P(InstalledSerif, QtReportDcFaces, ::testing::Values("Liberation Serif"));
INSTANTIATE_TEST_SUITE_P(InstalledMono, QtReportDcFaces, ::testing::Values("DejaVu Sans Mono"));

// ---- RecordingDc and the state every context keeps ----

TEST(RecordingDc, FixedMetricsFromTheFontHeight) {
    RecordingDc dc;
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("Total")), QSize(500, 240));
    EXPECT_EQ(dc.GetTextMetrics(), (ReportTextMetrics{240, 200, 40, 40, 0, 100}));
    dc.SelectFont(Font(QStringLiteral("Courier New"), -400));
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("Tot")), QSize(600, 480));
    dc.SelectFont(Font(QStringLiteral("Arial"), 480));
    EXPECT_EQ(dc.GetTextMetrics().height, 480) << "a positive height is the cell";
    dc.SelectFont(Font(QStringLiteral("Arial"), 0));
    EXPECT_EQ(dc.GetTextExtent(QString()), QSize(0, 240)) << "0 is the default height";
    ReportFont condensed = Font(QStringLiteral("Arial"), -200);
    condensed.stretch = 80;
    dc.SelectFont(condensed);
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("Smith")), QSize(400, 240)) << "a condensed face is narrower";
    EXPECT_EQ(dc.Log().last(), QStringLiteral("SelectFont Arial -200 w400 stretch80"));
}

TEST(RecordingDc, RecordsEveryCallWithTheStateItWasMadeIn) {
    RecordingDc dc(true);
    EXPECT_TRUE(dc.IsPrinting());
    ReportFont bold = Font(QStringLiteral("Arial"), -240, kFontWeightBold);
    bold.underline = true;
    dc.SelectFont(bold);
    const COLORREF previousColour = dc.SetTextColour(kRed);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.TextOut(720, -720, QStringLiteral("Total"));
    dc.SetTextColour(previousColour);
    dc.TextOutClipped(720, -1000, {720, -1000, 1440, -1240}, QStringLiteral("Clip"));
    dc.SelectPen({PenStyle::Dash, 18, kBlue});
    dc.MoveTo(720, -1440);
    dc.LineTo(10800, -1440);
    const std::array<QPoint, 3> points{QPoint(0, 0), QPoint(100, -100), QPoint(200, 0)};
    dc.Polyline(points);
    dc.Polyline(std::span(points).first(1));
    dc.SelectBrush({BrushStyle::Hollow, kBlack});
    dc.Rectangle({720, -720, 10800, -2000});
    dc.FillSolidRect({0, 0, 10, -10}, kBlue);

    EXPECT_EQ(dc.Log(), (QStringList{
                            QStringLiteral("SelectFont Arial -240 w700 underline"),
                            QStringLiteral("SetTextColour #FF0000"),
                            QStringLiteral("SetBackgroundMode transparent"),
                            QStringLiteral("TextOut 720,-720 \"Total\""),
                            QStringLiteral("SetTextColour #000000"),
                            QStringLiteral("TextOutClipped 720,-1000 [720,-1000,1440,-1240] \"Clip\""),
                            QStringLiteral("SelectPen dash 18 #0000FF"),
                            QStringLiteral("MoveTo 720,-1440"),
                            QStringLiteral("LineTo 720,-1440 10800,-1440"),
                            QStringLiteral("Polyline 0,0 100,-100 200,0"),
                            QStringLiteral("SelectBrush hollow #000000"),
                            QStringLiteral("Rectangle 720,-720,10800,-2000"),
                            QStringLiteral("FillRect 0,0,10,-10 solid #0000FF"),
                        }));
    EXPECT_EQ(dc.Texts(), (QStringList{QStringLiteral("Total"), QStringLiteral("Clip")}));
    const RecordedCall& total = dc.Calls()[3];
    EXPECT_EQ(total.state.font, bold);
    EXPECT_EQ(total.state.textColour, kRed);
    EXPECT_EQ(dc.CurrentPosition(), QPoint(10800, -1440)) << "LineTo moves, Polyline does not";
    EXPECT_EQ(dc.Brush().style, BrushStyle::Hollow) << "FillRect leaves the selected brush";
    dc.Clear();
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(RecordingDc, SettersReturnWhatTheyReplaceAndSavedStateComesBack) {
    RecordingDc dc;
    EXPECT_FALSE(dc.IsPrinting());
    const ReportDcState fresh;
    EXPECT_EQ(dc.SelectFont(Font(QStringLiteral("Times New Roman"), -300)), fresh.font);
    EXPECT_EQ(dc.SelectPen({PenStyle::Dot, 9, kRed}), fresh.pen);
    EXPECT_EQ(dc.SelectBrush({BrushStyle::DiagonalCross, kBlack}), fresh.brush);
    EXPECT_EQ(dc.SetTextColour(kBlue), fresh.textColour);
    EXPECT_EQ(dc.SetBackgroundColour(kRed), fresh.backgroundColour);
    EXPECT_EQ(dc.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(dc.MoveTo(5, -5), QPoint(0, 0));

    {
        SavedDcState saved(dc);
        dc.SelectFont(Font(QStringLiteral("Arial"), -200));
        dc.SelectPen({});
        dc.SetTextColour(kBlack);
        dc.MoveTo(100, -100);
        EXPECT_EQ(dc.GetTextExtent(QStringLiteral("ab")).width(), 200);
    }
    EXPECT_EQ(dc.Font(), Font(QStringLiteral("Times New Roman"), -300));
    EXPECT_EQ(dc.Pen(), (ReportPen{PenStyle::Dot, 9, kRed}));
    EXPECT_EQ(dc.TextColour(), kBlue);
    EXPECT_EQ(dc.CurrentPosition(), QPoint(5, -5));
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("ab")).width(), 300);
    EXPECT_FALSE(dc.RestoreState()) << "nothing left to restore";
    EXPECT_EQ(dc.TextColour(), kBlue);
}

}  // namespace
