/*
 * Takes a report layout from the sample league to a second league through the application's own
 * export and import commands, then prints it there. File dialogs and messages are answered by
 * expectations queued on the host before the command that raises them is dispatched. The order
 * matters: the damaged file is imported first, while the document is still unmodified, so the
 * changes checked afterwards can only come from the good import. The page count of the finished
 * PDF is compared with the count the view gives when it prepares its pages.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "gui/ViewPrinter.h"
#include "league/CFixture.h"
#include "platform/Clock.h"
#include "platform/QtReportDc.h"
#include "reports/CRepForm.h"
#include "reports/ReportLayoutFile.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

const QString kSampleLeague = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");

// A file that cannot be opened gives an empty array, the same as an empty file, so the export is
// checked with isEmpty() before its bytes are used.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF file as its page objects count them.
int PdfPages(const QByteArray& pdf) {
    // The lookahead keeps out the page tree's own "/Type /Pages" nodes and longer names that begin
    // with Page, so "/Type /Page" counts once for each page object.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int pages = 0;
    // Latin-1 turns each byte into one character, so binary streams in the file cannot upset the
    // conversion.
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next()) ++pages;
    return pages;
}

// A failed assertion in SetUp keeps the test body from running. The clock is held at noon on 3
// April 2025 for as long as the fixture lives.
class ReportImportPrint : public HeadlessUiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kSampleLeague)) << "the build writes the sample league";
        ASSERT_TRUE(dir.isValid());
    }
    const ScopedFixedClock now{CTime(2025, 4, 3, 12, 0, 0).GetTime()};
    QTemporaryDir dir;
};

// The sample league's layout exported, another league opened and the layout imported into it: it is
// that league's current layout, byte for byte, shown from Standings on, and it prints to a PDF of the
// pages the view lays out. A cut copy is refused with its reason and changes nothing.
TEST_F(ReportImportPrint, ALayoutTakenToAnotherLeaguePrintsThere) {
    CQuorvelApp app;
    app.InitInstance({});
    ASSERT_TRUE(app.OpenDocumentFile(kSampleLeague));
    const QString exported = dir.filePath(QStringLiteral("Sample.rep"));
    host.ExpectSaveFile(exported);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_REPORTS_EXPORT));
    const QByteArray bytes = ReadAll(exported);
    ASSERT_FALSE(bytes.isEmpty());

    // Another league, with a layout of its own.
    const QString other = dir.filePath(QStringLiteral("Other.tpb"));
    {
        // The document lives only in this block: it is saved and destroyed before the application
        // opens the file.
        CQuorvelDoc made;
        made.OnNewDocument();
        LeagueBuilder(made).Teams(4, 3).Round(1, {{1, 2}, {3, 4}}).Played(1, 1).Played(1, 2);
        for (CFixture* f : made.m_Fixtures) f->m_DateDue = CTime(2025, 3, 4, 19, 30, 0);
        made.m_HandicapLeague = TRUE;
        made.m_LeagueName = QStringLiteral("Other League");
        made.m_ReportForms.AddTail(CreateDefaultReport(made))->m_Name = QStringLiteral("Own");
        made.m_pCurrentReport = made.m_ReportForms.GetHead();
        ASSERT_TRUE(made.OnSaveDocument(other));
    }
    ASSERT_TRUE(app.OpenDocumentFile(other));
    CQuorvelDoc& doc = app.GetDocument();
    CQuorvelView& view = app.GetView();
    // Counted before both imports: the refused one must leave this number as it is, the accepted
    // one must add exactly one.
    const int layouts = doc.m_ReportForms.GetCount();

    const QString cut = dir.filePath(QStringLiteral("Cut.rep"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first third of the exported bytes makes a file that starts correctly and ends too
        // early.
        file.write(bytes.left(bytes.size() / 3));
    }
    QString reason;
    try {
        // The same cut bytes are loaded directly to learn the error's text, so the message
        // expected below follows the loader's wording. If nothing were thrown, the reason would
        // stay empty and the next assertion would stop the test.
        LoadReportLayout(bytes.left(bytes.size() / 3));
    } catch (const ArchiveError& error) {
        reason = QString::fromStdString(error.what());
    }
    ASSERT_FALSE(reason.isEmpty());
    host.ExpectOpenFile(cut);
    host.ExpectMessage(QStringLiteral("Unable to read %1: %2").arg(cut, reason));
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_REPORTS_IMPORT));
    EXPECT_EQ(doc.m_ReportForms.GetCount(), layouts);
    EXPECT_FALSE(doc.IsModified());

    // Importing makes the layout current but must not switch the display; that happens only with
    // the Standings command further down.
    const DisplayMode shown = doc.m_DisplayMode;
    host.ExpectOpenFile(exported);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_REPORTS_IMPORT));
    ASSERT_EQ(doc.m_ReportForms.GetCount(), layouts + 1);
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetTail());
    // Storing the imported layout again must give the exported bytes, so nothing was lost or
    // altered on the way.
    EXPECT_EQ(StoreReportLayout(*doc.m_pCurrentReport), bytes);
    EXPECT_EQ(doc.m_DisplayMode, shown);
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(app.GetRouter().Dispatch(ID_VIEW_STANDINGS));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString pdf = scratch.filePath(QStringLiteral("imported-layout.pdf"));
    const int pages = ViewPrinter::PreparePages(view);
    // Ends the pass that was prepared only for its page count, before the printer starts its own.
    view.OnEndPrinting();
    {
        ViewPrinter printer(view, nullptr);
        ASSERT_TRUE(printer.PrintTo({PrintTarget::Kind::PdfFile, pdf}));
    }
    // An unreadable PDF would count as 0 pages here.
    EXPECT_EQ(PdfPages(ReadAll(pdf)), pages);

    // Page 1 as the printer gets it, for a person to look at.
    QImage image = BlankReportPage();
    {
        // The block destroys the drawing context before the image is kept.
        QtReportDc dc(image, true);
        ASSERT_EQ(view.OnPreparePrinting(dc), pages);
        view.OnPrint(dc, 1);
    }
    view.OnEndPrinting();
    KeepPage(image, QStringLiteral("imported-layout-page1.png"));
}

}  // namespace
