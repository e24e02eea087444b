#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gui/Artwork.h"
#include "gui/CSplashScreenEx.h"
#include "platform/SplashHook.h"
#include "support/RenderedPage.h"

namespace {

// Every pixel of the image is in the region exactly when it is not pure black.
void ExpectRegionIsNonBlack(const QRegion& region, const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(region.contains(QPoint(x, y)), (image.pixel(x, y) & 0xFFFFFF) != 0) << x << "," << y;
    EXPECT_TRUE(region.boundingRect().isEmpty() ||
                QRect(0, 0, image.width(), image.height()).contains(region.boundingRect()));
}

TEST(SplashScreen, MaskIsTheNonBlackPixels) {
    // Runs at the row's start and end, a single pixel at the last column, a nearly black pixel that
    // counts, a row all black and a row all lit.
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRgb lit = qRgb(200, 10, 10);
    for (int x : {0, 1, 3}) image.setPixel(x, 0, lit);
    image.setPixel(5, 1, lit);
    image.setPixel(2, 2, qRgb(0, 0, 1));
    for (int x = 0; x < 6; ++x) image.setPixel(x, 4, lit);

    const QRegion region = CSplashScreenEx::CreateRegionFromBitmap(image);
    ExpectRegionIsNonBlack(region, image);

    CSplashScreenEx* splash = new CSplashScreenEx;
    splash->Create(nullptr);
    ASSERT_TRUE(splash->SetBitmap(image));
    EXPECT_EQ(splash->mask(), region);
    splash->Hide();
}

TEST(SplashScreen, ThePictureIsShapedToItsCardAndItsOuterColumnsAreBlack) {
    const QImage picture = SplashBitmap();
    const KeptPage kept(picture, QStringLiteral("splash.png"));
    ASSERT_EQ(picture.size(), QSize(256, 256));
    for (int y = 0; y < 256; ++y) {
        EXPECT_EQ(picture.pixel(0, y) & 0xFFFFFF, 0u);
        EXPECT_EQ(picture.pixel(255, y) & 0xFFFFFF, 0u);
    }
    // The band behind the league's name is part of the window.
    const QRegion region = CSplashScreenEx::CreateRegionFromBitmap(picture);
    EXPECT_TRUE(region.contains(QRect(15, 145, 235, 20)));
    ExpectRegionIsNonBlack(region, picture);
}

TEST(SplashScreen, CreateSetsItsDefaultsAndTheHookShowsTheLeague) {
    auto* splash = new CSplashScreenEx;
    ASSERT_TRUE(splash->Create(nullptr));
    EXPECT_EQ(splash->GetStyle(), CSplashScreenEx::Shadow | CSplashScreenEx::CentreOnScreen);
    splash->Hide();

    // Without a hook the reader's call does nothing; with one it gets the league's name.
    ShowLoadSplash(QStringLiteral("nobody listens"));
    QString shown;
    const SplashHook previous = SetSplashHook([&](const QString& name) { shown = name; });
    ShowLoadSplash(QStringLiteral("Tuesday Trios"));
    EXPECT_EQ(shown, QStringLiteral("Tuesday Trios"));
    SetSplashHook(previous);

    // The real splash runs through its steps and goes away.
    ShowLeagueSplash(nullptr, QStringLiteral("Tuesday Trios"), 0);
}

// How two drawings of one size differ, counted as a person would see it: the pixels where some channel
// (with the colour weighted by its coverage, as the rasteriser computes it) moves by more than a rounding
// step or two. Rasterisers round half-covered edges differently from one processor to the next, by a step;
// a pin or ball moved by one pixel, or a colour changed, moves dozens of pixels by far more.
constexpr int kRoundingSteps = 2;

int PixelsDrawnApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int apart = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const int moved = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (moved > kRoundingSteps) ++apart;
        }
    }
    return apart;
}

// Alike: no more than one pixel in a hundred moved past the rounding.
bool DrawnAlike(const QImage& a, const QImage& b) {
    return PixelsDrawnApart(a, b) <= a.width() * a.height() / 100;
}

QImage InstalledIcon(const char* file) {
    return QImage(QStringLiteral(QUORVEL_TEST_DATA_DIR "/../../src/resources/icons/") + QLatin1String(file))
        .convertToFormat(QImage::Format_ARGB32);
}

// The icons installed with the program are the drawn ones at 48 pixels: a change to the drawing that is
// not written out to the installed files again shows here, on any processor.
TEST(Artwork, TheInstalledIconsAreTheDrawnOnes) {
    const std::pair<const char*, QImage> cases[] = {{"quorvel.png", ProgramIcon(48)},
                                                    {"application-x-quorvel-league.png", LeagueFileIcon(48)}};
    for (const auto& [file, drawn] : cases) {
        const QImage installed = InstalledIcon(file);
        ASSERT_FALSE(installed.isNull()) << file;
        EXPECT_TRUE(DrawnAlike(installed, drawn))
            << file << ": " << PixelsDrawnApart(installed, drawn) << " pixels drawn apart";
    }
}

// The comparison forgives what another processor's rounding moves and nothing a drawing change moves.
TEST(Artwork, TheIconComparisonForgivesRoundingAndNotADrawingChange) {
    const QImage drawn = ProgramIcon(48);
    const QImage installed = InstalledIcon("quorvel.png");
    ASSERT_FALSE(installed.isNull());

    // Rounded apart on another machine: two half-covered edge pixels a step off.
    QImage rounded = installed;
    for (const QPoint at : {QPoint(36, 15), QPoint(28, 43)}) {
        const QColor c = rounded.pixelColor(at);
        rounded.setPixelColor(at, QColor(c.red() > 0 ? c.red() - 1 : 1, c.green(), c.blue(), c.alpha()));
    }
    EXPECT_TRUE(DrawnAlike(rounded, drawn));

    // The whole picture one pixel over, and the pin's red stripes in another red: each is a drawing change.
    const QImage shifted = installed.copy(1, 0, 48, 48);
    EXPECT_FALSE(DrawnAlike(shifted, drawn));
    const QImage lowered = installed.copy(0, -1, 48, 48);
    EXPECT_FALSE(DrawnAlike(lowered, drawn));
    QImage restriped = installed;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QColor c = restriped.pixelColor(x, y);
            if (c.alpha() > 0 && c.red() > c.green() + 60)
                restriped.setPixelColor(x, y, QColor(std::min(255, c.red() + 10), c.green(), c.blue(), c.alpha()));
        }
    EXPECT_FALSE(DrawnAlike(restriped, drawn));
}

}  // namespace
