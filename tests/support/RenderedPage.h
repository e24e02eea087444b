#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "platform/QtReportDc.h"
#include "reports/ReportGeometry.h"

class CFontData;
class CRepItem;
class ShownLeague;
class ReportDc;

// Report pages rendered to images, for tests that look at the ink and for a person to look at.

inline constexpr double kInchesPerMetre = 1 / 0.0254;
// The resolution a test renders at unless it needs a screen's.
inline constexpr int kRenderDpi = 100;

inline int RenderPixels(int twips, int dpi = kRenderDpi) {
    constexpr int kTwipsPerInch = 1440;
    return twips * dpi / kTwipsPerInch;
}

// A white image with its resolution set, so that a report drawn on it sizes its fonts as on paper.
inline QImage BlankImage(int width, int height, int dpi) {
    QImage image(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// A white page of the report's size.
inline QImage BlankReportPage(int dpi = kRenderDpi) {
    return BlankImage(RenderPixels(kReportPageWidth, dpi), RenderPixels(kReportPageHeight, dpi), dpi);
}

// The name a page is kept under: the name given, each run of anything but ASCII letters and digits (blanks,
// brackets, colons, accents) made one dash, so that the path can be typed, pasted and globbed as it is
// printed ("sample: standings (p 2).png" is kept as "sample-standings-p-2.png"). Folders and the extension
// stay.
QString PageFileName(const QString& fileName);
// Where a rendered page is kept for a person to look at: the build folder, under PageFileName.
QString RenderedPagePath(const QString& fileName);

// Pages and windows a test draws are written as PNGs only when a person asks for them
// (`QUORVEL_KEEP_PAGES=1 ctest -R ...`) or when a check of them fails: a passing run leaves none behind.
bool KeepEveryPage();

// Writes the picture to RenderedPagePath(fileName) when the run asks for pages or when `failing`.
// Returns the path written, or an empty string when none was; a picture that could not be written fails
// the test.
QString KeepPage(const QImage& image, const QString& fileName, bool failing = false);

// A page a test checks, kept while it is in scope: every failure meanwhile names the file, and the file is
// written when one did (or when the run asks for pages). Make it before the checks of the page.
class KeptPage {
public:
    KeptPage(QImage image, QString fileName);
    ~KeptPage();
    KeptPage(const KeptPage&) = delete;
    KeptPage& operator=(const KeptPage&) = delete;

    const QImage& Image() const { return m_Image; }

private:
    QImage m_Image;
    QString m_FileName;
    int m_FailuresBefore;
    ::testing::ScopedTrace m_Trace;
};

// Lays out the document's current report on the image and draws its first page. Returns the number of
// pages, or -1 when the image could not be drawn on.
int DrawFirstReportPage(ShownLeague& shown, QImage& image);

// Draws one page at kRenderDpi, kept as `file` when the run asks for pages; `draw` lays out and draws on
// the context and returns the number of pages, which is returned.
int RenderPageToPng(const char* file, const std::function<int(ReportDc&)>& draw);

// A text as a Qt context painted it. `ink` is where its ink may stand: between its first and last
// character that is not a blank, and from the top of its characters (below the accents' room) to the
// bottom of its cell; x to the right, y upwards as the report's twips run.
struct PaintedText {
    QString text;  // as read: without the marks that isolate its fields' directions
    QRect ink;
    int stretch = kFontStretchNormal;
    int blank = 0;  // the width of a blank in the font it was painted in
    // For a text holding what could move its fields (a right-to-left letter, an Arabic figure, a direction
    // control): where each character of `text` stands as drawn, the x of its glyph in twips from the text's
    // start (NaN for one with no glyph of its own), so that a test reads the fields in the order the eye
    // meets them.
    std::vector<double> glyphX;
    COLORREF colour = 0;  // the text colour it was painted in
    QString drawn;        // as drawn: with the marks that isolate its fields, where `glyphX` is kept
};

// Where each character of the text (its isolate marks left out) stands, laid out as the context draws it: a
// line read left to right, each field in its own direction. The x of its glyph in twips from the text's
// start, NaN for a character with no glyph of its own.
std::vector<double> GlyphPositions(const QString& drawn, const QFont& font);

// A Qt context that keeps every text it paints, measured with the metrics it draws with.
class TextKeepingDc : public QtReportDc {
public:
    using QtReportDc::QtReportDc;
    std::vector<PaintedText> painted;
    std::vector<QLine> uprights;  // the vertical rules drawn: the cell rules of a sheet
    std::vector<QLine> levels;    // the level rules drawn
    int lowestRule = 0;           // the lowest y a rule, box or fill reaches, in twips (y up)

protected:
    void PaintText(int x, int y, const QString& text, const ReportRect* clip) override;
    void PaintLine(QPoint from, QPoint to) override;
    void PaintPolyline(std::span<const QPoint> points) override;
    void PaintRectangle(const ReportRect& rect) override;
    void PaintFill(const ReportRect& rect, const ReportBrush& brush) override;
};

// Sets the font to a typewriter face whose cell is much taller than its size: Nimbus Mono PS, 11 points, bold.
void SetTallCellFace(CFontData& font);

// The texts the item draws, measured and drawn through real metrics, whose cell reaches into the letters of a
// line of `next` set where its height ends: the next item's first line would stand over them.
QStringList TextsBelowItsHeight(CRepItem& item, const CFontData& next);
