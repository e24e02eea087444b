#include "support/RenderedPage.h"

#include <QDir>

#include "league/ShownLeague.h"
#include "platform/QtReportDc.h"
#include "reports/PrintInfo.h"

QString RenderedPagePath(const QString& fileName) {
    return QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(fileName);
}

int DrawFirstReportPage(ShownLeague& doc, QImage& image) {
    QtReportDc dc(image, true);
    if (!dc.IsActive()) return -1;
    const int pages = doc.LayoutReport(dc);
    doc.DrawReportPage(dc, PrintInfo{1, pages});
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
