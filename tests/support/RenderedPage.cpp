/*
 * Draws reports onto in-memory images and decides whether each image is written to disk, while a
 * recording context notes what was painted and where. Every write goes through KeepPage, which
 * takes its path from the cleaned-up file name; KeptPage calls it on destruction, once it can tell
 * whether checks failed during its life. TextKeepingDc records each text, rule or fill before
 * handing it to QtReportDc, so tests can compare positions in twips, with y running upwards,
 * instead of reading pixels.
 */
#include "support/RenderedPage.h"

#include <QDir>
#include <QFileInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>

#include "displays/Displays.h"
#include "league/CFontData.h"
#include "platform/QtReportDc.h"
#include "reports/CRepItem.h"
#include "reports/PrintInfo.h"
#include "reports/text/FieldDirection.h"
#include "shown/ShownLeague.h"

// A dot counts as the start of the extension only after the last slash, so "a.b/c d" has none and
// becomes "a-b/c-d". Without a dot or a slash both searches give -1 and the whole name is cleaned.
QString PageFileName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype folderEnd = fileName.lastIndexOf(u'/');
    const qsizetype nameEnd = dot > folderEnd ? dot : fileName.size();
    QString name;
    for (qsizetype i = 0; i < nameEnd; ++i) {
        const QChar c = fileName[i];
        if (c == u'/') {
            while (name.endsWith(u'-')) name.chop(1);
            name += c;
        } else if (c.isDigit() || (c.unicode() < 0x80 && c.isLetter())) {
            // A dash needs a kept character before it in the same folder or file name, so leading
            // marks vanish and a run gives one dash.
            name += c;
        } else if (!name.isEmpty() && !name.endsWith(u'-') && !name.endsWith(u'/')) {
            name += u'-';
        }
    }
    while (name.endsWith(u'-')) name.chop(1);
    return name + fileName.mid(nameEnd);
}

// QDir::filePath returns an absolute name as it is, so only relative names land under the build
// folder.
QString RenderedPagePath(const QString& fileName) {
    return QDir(QStringLiteral(QUORVEL_BUILD_DIR)).filePath(PageFileName(fileName));
}

namespace {

// Counts fatal and non-fatal failures alike, and gives 0 when no test is running.
int FailedParts() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return 0;
    const ::testing::TestResult& result = *test->result();
    int failed = 0;
    for (int i = 0; i < result.total_part_count(); ++i)
        if (result.GetTestPartResult(i).failed()) ++failed;
    return failed;
}

}  // namespace

// Only the variable's presence counts: an empty value or 0 turns keeping on too.
bool KeepEveryPage() {
    return qEnvironmentVariableIsSet("QUORVEL_KEEP_PAGES");
}

QString KeepPage(const QImage& image, const QString& fileName, bool failing) {
    if (!failing && !KeepEveryPage()) return {};
    const QString path = RenderedPagePath(fileName);
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path)) return path;
    ADD_FAILURE() << "the page could not be written to " << path.toStdString();
    return {};
}

// The trace text reads m_FileName, not the parameter already moved from; this relies on m_FileName
// being declared before m_Trace.
KeptPage::KeptPage(QImage image, QString fileName)
    : m_Image(std::move(image)),
      m_FileName(std::move(fileName)),
      m_FailuresBefore(FailedParts()),
      m_Trace(__FILE__, __LINE__, "the page checked is kept in " + RenderedPagePath(m_FileName).toStdString()) {}

// Compares counts, so failures from before the page was made do not cause a write. The trace
// member outlives this body, so a failed write is reported with the file's name as well.
KeptPage::~KeptPage() {
    KeepPage(m_Image, m_FileName, FailedParts() > m_FailuresBefore);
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
        // The inner scope ends the context's life before the image is saved.
        QtReportDc dc(image, true);
        pages = draw(dc);
    }
    KeepPage(image, QString::fromLatin1(file));
    return pages;
}

namespace {

bool IsIsolateMark(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

}  // namespace

std::vector<double> GlyphPositions(const QString& drawn, const QFont& font) {
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width no text reaches keeps everything on the one line that is read below.
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    std::vector<double> positions;
    // `i` indexes the text with its marks, but a mark adds no entry, so the result lines up with
    // the stripped text: mark, A, mark, B gives two positions.
    for (int i = 0; i < drawn.size(); ++i) {
        if (IsIsolateMark(drawn[i])) continue;
        const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
        // A direction control typed into a field (an override, its end) is given a place but draws nothing.
        positions.push_back(runs.isEmpty() || runs.front().positions().isEmpty() ||
                                    drawn[i].category() == QChar::Other_Format
                                ? std::numeric_limits<double>::quiet_NaN()
                                : runs.front().positions().front().x());
    }
    return positions;
}

// Outer blanks are left out of the ink but stay in the recorded text. A text of nothing but blanks
// is painted and not recorded.
void TextKeepingDc::PaintText(int x, int y, const QString& drawn, const ReportRect* clip) {
    QString text = drawn;
    text.removeIf(IsIsolateMark);
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1] == u' ') --end;
    if (end > first) {
        // With y = -100, a height of 220 and an internal leading of 40, the ink runs from top() =
        // -320 to bottom() = -141.
        const ReportTextMetrics metrics = GetTextMetrics();
        const int left = x + GetTextExtent(text.left(first)).width();
        const int right = x + GetTextExtent(text.left(end)).width();
        // QRect's right and top are inclusive: a text ending where the next begins does not meet it.
        const bool directions = NeedsIsolating(drawn);
        // The values are given by position, so their order must follow PaintedText's fields.
        painted.push_back({text,
                           QRect(QPoint(left, y - metrics.height), QPoint(right - 1, y - metrics.internalLeading - 1)),
                           Font().stretch, GetTextExtent(QStringLiteral(" ")).width(),
                           directions ? GlyphPositions(drawn, MakeQFont(Font())) : std::vector<double>(), TextColour(),
                           directions ? drawn : QString()});
    }
    QtReportDc::PaintText(x, y, drawn, clip);
}

// A slanting line joins neither list but still lowers lowestRule.
void TextKeepingDc::PaintLine(QPoint from, QPoint to) {
    if (from.x() == to.x()) uprights.emplace_back(from, to);
    if (from.y() == to.y()) levels.emplace_back(from, to);
    lowestRule = std::min({lowestRule, from.y(), to.y()});
    QtReportDc::PaintLine(from, to);
}

// Starting at 1 pairs each point with the one before, so an empty or single-point span adds no
// rule.
void TextKeepingDc::PaintPolyline(std::span<const QPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x() == points[i - 1].x())
            uprights.emplace_back(points[i - 1], points[i]);
        else if (points[i].y() == points[i - 1].y())
            levels.emplace_back(points[i - 1], points[i]);
    for (const QPoint& point : points) lowestRule = std::min(lowestRule, point.y());
    QtReportDc::PaintPolyline(points);
}

// Taking both edges gives the lower one whichever way up the rectangle is.
void TextKeepingDc::PaintRectangle(const ReportRect& rect) {
    lowestRule = std::min({lowestRule, rect.top, rect.bottom});
    QtReportDc::PaintRectangle(rect);
}

void TextKeepingDc::PaintFill(const ReportRect& rect, const ReportBrush& brush) {
    lowestRule = std::min({lowestRule, rect.top, rect.bottom});
    QtReportDc::PaintFill(rect, brush);
}

void SetTallCellFace(CFontData& font) {
    font.m_FaceName = QStringLiteral("Nimbus Mono PS");
    font.m_PointSize = 11;
    // 11 points at 20 twips each; the minus sign asks for character height, not cell height.
    font.m_Height = -220;
    font.m_Bold = 1;
    font.m_TextHeight = 0;
}

// With m_Y = -1000, a height of -240 and a leading of 40 the limit is -1280: a cell reaching -1281
// is listed, one at -1280 is not.
QStringList TextsBelowItsHeight(CRepItem& item, const CFontData& next) {
    QImage image = BlankReportPage();
    TextKeepingDc dc(image, true);
    ReportFont nextFont;
    next.CreatePrintFont(nextFont);
    dc.SelectFont(nextFont);
    // Must be read while `next` is still the selected font, before the item is measured and drawn.
    const int nextLeading = dc.GetTextMetrics().internalLeading;
    const int height = item.GetHeight(dc);
    item.Draw(dc, PrintInfo{1, 1});
    QStringList below;
    // The ink's rectangle runs upwards: its top() is the lowest twip its cell reaches; the next line's letters
    // start its leading below where it is set.
    for (const PaintedText& text : dc.painted)
        if (text.ink.top() < item.m_Y + height - nextLeading) below << text.text;
    return below;
}
