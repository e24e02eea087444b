#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <cmath>

#include "reports/ReportGeometry.h"

// A report page rendered to an image at 100 dots to the inch, for tests that look at the ink.
inline constexpr int kRenderDpi = 100;

inline int RenderPixels(int twips) {
    constexpr int kTwipsPerInch = 1440;
    return twips * kRenderDpi / kTwipsPerInch;
}

// A white page of the report's size.
inline QImage BlankReportPage() {
    constexpr double kInchesPerMetre = 39.37007874;
    QImage image(RenderPixels(kReportPageWidth), RenderPixels(kReportPageHeight), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kRenderDpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// Where a rendered page is kept for a person to look at: the build folder.
inline QString RenderedPagePath(const QString& fileName) {
    return QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(fileName);
}
