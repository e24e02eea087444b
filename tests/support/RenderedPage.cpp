#include "support/RenderedPage.h"

#include <QDir>

#include "displays/Displays.h"
#include "platform/QtReportDc.h"
#include "reports/PrintInfo.h"
#include "shown/ShownLeague.h"

QString RenderedPagePath(const QString& fileName) {
    return QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(fileName);
}

int DrawFirstReportPage(ShownLeague& shown, QImage& image) {
    QtReportDc dc(image, true);
    if (!dc.IsActive()) return -1;
    const int pages = LayoutReport(shown, dc);
    DrawReportPage(shown, dc, PrintInfo{1, pages});
    return pages;
}

int RenderPageToPng(const char* file, const std::function<int(ReportDc&)>& draw) {
    QImage image = BlankReportPage();
    int pages = 0;
    {
        QtReportDc dc(image, true);
        pages = draw(dc);
    }
    return image.save(RenderedPagePath(QString::fromLatin1(file))) ? pages : -1;
}

void TextKeepingDc::PaintText(int x, int y, const QString& text, const ReportRect* clip) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1] == u' ') --end;
    if (end > first) {
        const ReportTextMetrics metrics = GetTextMetrics();
        const int left = x + GetTextExtent(text.left(first)).width();
        const int right = x + GetTextExtent(text.left(end)).width();
        // QRect's right and top are inclusive: a text ending where the next begins does not meet it.
        painted.push_back({text,
                           QRect(QPoint(left, y - metrics.height), QPoint(right - 1, y - metrics.internalLeading - 1)),
                           Font().stretch, GetTextExtent(QStringLiteral(" ")).width()});
    }
    QtReportDc::PaintText(x, y, text, clip);
}

void TextKeepingDc::PaintLine(QPoint from, QPoint to) {
    if (from.x() == to.x()) uprights.emplace_back(from, to);
    QtReportDc::PaintLine(from, to);
}

void TextKeepingDc::PaintPolyline(std::span<const QPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x() == points[i - 1].x()) uprights.emplace_back(points[i - 1], points[i]);
    QtReportDc::PaintPolyline(points);
}
