#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandLine.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "gui/CMainFrame.h"
#include "gui/ModalScript.h"
#include "gui/ViewPrinter.h"
#include "gui/ViewWidget.h"
#include "league/CPlayer.h"
#include "platform/Settings.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/CRepItem_Page.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "sample/SampleLeague.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"
#include "support/RenderedPage.h"
#include "support/Showing.h"

namespace {

// The document's own displays, counting the evaluations a print job asks for.
class CountingServices : public DisplayServices {
public:
    void Evaluate(CQuorvelDoc& doc) override {
        DisplayServices::Evaluate(doc);
        ++evaluations;
    }
    int evaluations = 0;
};

// A small league whose report layout is the officers, then the player statistics by team, with
// `pageBreaks` page breaks each followed by the officers again.
class ViewPrintingTest : public HeadlessUiTest {
protected:
    ViewPrintingTest() : doc(app.GetDocument()), view(app.GetView()) {
        app.InitInstance({});
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        doc.m_HandicapLeague = TRUE;
        doc.m_LeagueName = QStringLiteral("Riverside Tuesday League");
        doc.m_SecretaryName = QStringLiteral("Bob Dale");
        doc.m_TreasurerName = QStringLiteral("Di Ford");
        view.SetServices(&services);
    }
    ~ViewPrintingTest() override { view.SetServices(nullptr); }

    void MakeLayout(int pageBreaks) {
        auto form = std::make_unique<CRepForm>();
        form->m_Name = QStringLiteral("Standings");
        form->m_HeadingFont.m_Bold = 1;
        form->m_Items.Emplace<CRepItem_Officers>();
        auto* stats = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
        stats->m_Shown = &doc;
        stats->m_DefaultsPending = TRUE;
        stats->m_ListByTeam = 1;
        stats->SetDefaultColumns();
        for (int i = 0; i < pageBreaks; ++i) {
            form->m_Items.Emplace<CRepItem_Page>();
            form->m_Items.Emplace<CRepItem_Officers>();
        }
        doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
        view.OnInitialUpdate();
    }

    CQuorvelApp app;
    CQuorvelDoc& doc;
    CQuorvelView& view;
    CountingServices services;
    QTemporaryDir dir;
};

TEST_F(ViewPrintingTest, TheViewShowsPageOneOfASmallLeague) {
    doc.m_Zoom = FALSE;
    MakeLayout(1);
    CMainFrame frame(app);
    frame.resize(900, 700);
    frame.show();
    QApplication::processEvents();
    ViewWidget* widget = frame.View();
    const QImage image = widget->viewport()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const KeptPage kept(image, QStringLiteral("view-page1.png"));
    EXPECT_EQ(view.m_PageCount, 2);
    EXPECT_EQ(view.m_CurrentPage, 1);

    // The page heading starts 720 twips down; the margin above and to the left stays white.
    const double perTwip = widget->viewport()->logicalDpiY() / 1440.0;
    EXPECT_TRUE(
        HasInk(image, QRect(0, static_cast<int>(720 * perTwip), image.width(), static_cast<int>(400 * perTwip))));
    EXPECT_FALSE(HasInk(image, QRect(0, 0, image.width(), static_cast<int>(700 * perTwip))));
    EXPECT_FALSE(HasInk(image, QRect(0, 0, static_cast<int>(700 * perTwip), image.height())));

    // Page 2 starts with the heading too, and is a different picture.
    frame.View()->setFocus();
    view.OnKeyDown(Qt::Key_PageDown);
    const QImage second = widget->viewport()->grab().toImage();
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_NE(second, image);
}

TEST_F(ViewPrintingTest, PrintingAMultiPageReportGivesThePagesTheDialogOffers) {
    MakeLayout(2);
    // One match bowled: the evaluation after the job counts its games.
    LeagueBuilder(doc).Lineup(1, 1, 0, {1, 2, 3}).Scores(1, 1, 0, 0, {150, 160, 170}).Played(1, 1);
    CPlayer* bowler = doc.FindPlayer(1);
    ASSERT_NE(bowler, nullptr);
    ASSERT_EQ(bowler->m_PinsH, 0);
    const QString path = dir.filePath(QStringLiteral("standings.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    const int offered = ViewPrinter::PreparePages(view);
    EXPECT_EQ(offered, 3);
    ASSERT_TRUE(ViewPrinter::PrintPages(view, printer, 1, offered));
    EXPECT_EQ(services.evaluations, 0);
    view.OnEndPrinting();
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(bowler->m_PinsH, 480);
    EXPECT_EQ(PdfPageCount(path), 3);
    EXPECT_FALSE(doc.m_Printing);

    // Two uncollated copies of pages 2 and 3, made by the program where the printer cannot.
    printer.setCopyCount(2);
    printer.setCollateCopies(false);
    ASSERT_FALSE(printer.supportsMultipleCopies());
    ViewPrinter::PreparePages(view);
    ASSERT_TRUE(ViewPrinter::PrintPages(view, printer, 2, 3));
    view.OnEndPrinting();
    EXPECT_EQ(PdfPageCount(path), 4);
    printer.setCopyCount(1);

    // League Details prints every page it lays out, like any other display.
    doc.m_DisplayMode = DisplayMode::LeagueDetails;
    const QString details = dir.filePath(QStringLiteral("details.pdf"));
    printer.setOutputFileName(details);
    const int detailPages = ViewPrinter::PreparePages(view);
    ASSERT_TRUE(ViewPrinter::PrintPages(view, printer, 1, detailPages));
    view.OnEndPrinting();
    EXPECT_EQ(PdfPageCount(details), detailPages);
    EXPECT_EQ(services.evaluations, 3);
}

TEST_F(ViewPrintingTest, WithoutAPrinterPrintOffersAPdfFile) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    MakeLayout(1);
    CMainFrame frame(app);
    doc.SetPathName(dir.filePath(QStringLiteral("Tuesday.tpb")));
    const QString path = dir.filePath(QStringLiteral("chosen.pdf"));
    host.ExpectSaveFile(path);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_PRINT));
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].defaultName, QStringLiteral("Tuesday.pdf"));
    EXPECT_EQ(host.FileRequests()[0].defaultExtension, QStringLiteral("pdf"));
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_EQ(services.evaluations, 1);

    // Cancelled: nothing printed, and the league is still evaluated again.
    host.ExpectSaveFile(std::nullopt);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_PRINT));
    EXPECT_EQ(services.evaluations, 2);
}

// A PDF written in a folder of its own leaves File > Open where leagues were last chosen, and the next PDF
// starts where this one went.
TEST_F(ViewPrintingTest, APdfWrittenElsewhereLeavesFileOpenInTheLeaguesFolder) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    MakeLayout(0);
    CMainFrame frame(app);
    const QString leagues = dir.filePath(QStringLiteral("leagues"));
    const QString pdfs = dir.filePath(QStringLiteral("pdfs"));
    ASSERT_TRUE(QDir().mkpath(leagues) && QDir().mkpath(pdfs));
    QString leagueFolderBefore;
    QString pdfFolderBefore;
    RegGetString(kRegistryKey, kRegLeagueFolder, leagueFolderBefore, QString());
    RegGetString(kRegistryKey, kRegPdfFolder, pdfFolderBefore, QString());
    RegWriteString(kRegistryKey, kRegLeagueFolder, leagues);

    host.ExpectSaveFile(pdfs + QStringLiteral("/chosen.pdf"));
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_PRINT));
    host.ExpectOpenFile(std::nullopt);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_OPEN));
    EXPECT_EQ(host.FileRequests().back().startFolder, leagues);
    host.ExpectSaveFile(std::nullopt);
    ASSERT_TRUE(app.GetRouter().Dispatch(ID_FILE_PRINT));
    EXPECT_EQ(host.FileRequests().back().startFolder, pdfs);

    RegWriteString(kRegistryKey, kRegLeagueFolder, leagueFolderBefore);
    RegWriteString(kRegistryKey, kRegPdfFolder, pdfFolderBefore);
}

// A print job lays out and draws every page, each page's items setting the competition they show for the
// items after them; once the job is done the league shows what it showed before, as after a paint.
TEST(ViewPrintingModes, APrintJobLeavesTheLeaguesModesAsItFoundThem) {
    HeadlessHost host;
    ScopedUiHost install(host);
    CQuorvelApp app;
    app.InitInstance({});
    CQuorvelDoc& doc = app.GetDocument();
    BuildSampleLeague(doc, SampleShape());
    Show(doc, doc.m_HandicapLeague);
    Evaluate(doc);
    doc.m_Loading = FALSE;
    app.GetView().OnInitialUpdate();
    QTemporaryDir dir;
    const auto modes = [&doc] {
        return std::array<int, 4>{doc.m_HandicapCompetition, doc.m_EnteringAverageCutoffReached,
                                  doc.m_CurrentSplitIndex, doc.m_AsOfCutoff};
    };
    const std::array<int, 4> before = modes();

    ViewPrinter printer(app.GetView(), nullptr);
    const QString path = dir.filePath(QStringLiteral("standings.pdf"));
    ASSERT_TRUE(printer.PrintTo({PrintTarget::Kind::PdfFile, path}));
    EXPECT_GE(PdfPageCount(path), 1);
    EXPECT_EQ(modes(), before);
    ExpectHostScriptDone(host);
}

}  // namespace

namespace {

// Print Preview opens readable: most of the main window, the page as wide as the preview shows it.
TEST_F(ViewPrintingTest, PrintPreviewOpensOverMostOfTheWindowFitToWidth) {
    MakeLayout(1);
    CMainFrame frame(app);
    frame.showNormal();
    frame.setGeometry(20, 30, 760, 540);
    QApplication::processEvents();
    QSize size;
    QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::CustomZoom;
    ModalScript script({[&](QWidget* window) {
        size = window->size();
        if (const auto* preview = window->findChild<QPrintPreviewWidget*>()) mode = preview->zoomMode();
        window->close();
    }});
    app.GetRouter().Dispatch(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(mode, QPrintPreviewWidget::FitToWidth);
    EXPECT_GE(size.width(), frame.width() * 8 / 10);
    EXPECT_GE(size.height(), frame.height() * 8 / 10);
}

}  // namespace
