#include <gtest/gtest.h>

#include <QImage>
#include <utility>

#include "gui/Artwork.h"
#include "gui/CSplashScreenEx.h"
#include "platform/SplashHook.h"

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
    ASSERT_EQ(picture.size(), QSize(256, 256));
    for (int y = 0; y < 256; ++y) {
        EXPECT_EQ(picture.pixel(0, y) & 0xFFFFFF, 0u);
        EXPECT_EQ(picture.pixel(255, y) & 0xFFFFFF, 0u);
    }
    // The band behind the league's name is part of the window.
    const QRegion region = CSplashScreenEx::CreateRegionFromBitmap(picture);
    EXPECT_TRUE(region.contains(QRect(15, 145, 235, 20)));
    ExpectRegionIsNonBlack(region, picture);
    EXPECT_TRUE(picture.save(QStringLiteral(QUORVEL_BUILD_DIR "/splash.png")));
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

// The icons installed with the program are the drawn ones at 48 pixels: a change to the drawing that is
// not written out to the installed files again shows here.
TEST(Artwork, TheInstalledIconsAreTheDrawnOnes) {
    const QString icons = QStringLiteral(QUORVEL_TEST_DATA_DIR "/../../src/resources/icons/");
    const std::pair<const char*, QImage> cases[] = {{"quorvel.png", ProgramIcon(48)},
                                                    {"application-x-quorvel-league.png", LeagueFileIcon(48)}};
    for (const auto& [file, drawn] : cases) {
        const QImage installed(icons + QLatin1String(file));
        ASSERT_FALSE(installed.isNull()) << file;
        EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32))
            << file;
    }
}

}  // namespace
