#include "gui/ViewPrinter.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <algorithm>

#include "app/CQuorvelView.h"
#include "app/CommandLine.h"
#include "document/CQuorvelDoc.h"
#include "league/LeagueModes.h"
#include "platform/FileChoosers.h"
#include "platform/ProgramVersion.h"
#include "platform/QtReportDc.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"

// A print job (lay out, print every page, evaluate again) runs under one ScopedLeagueModes: the items of
// each page set the competition they show for the items after them, but the league shows what it showed
// before the job once the job is done, whichever way the job ended.

namespace {

// The PDF resolution: fine enough for the thinnest report lines.
constexpr int kPdfResolution = 1200;
// The print preview's share of the main window's size, in each direction.
constexpr int kPreviewSharePercent = 90;
constexpr int kPercent = 100;

// The pages in the order they come out: each page's copies together, or whole sets one after another.
std::vector<int> PageSequence(int first, int last, int copies, bool collate) {
    std::vector<int> pages;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            for (int page = first; page <= last; ++page) pages.push_back(page);
    } else {
        for (int page = first; page <= last; ++page)
            for (int copy = 0; copy < copies; ++copy) pages.push_back(page);
    }
    return pages;
}

}  // namespace

ViewPrinter::ViewPrinter(CQuorvelView& view, QWidget* parent) : m_View(view), m_Parent(parent) {
    m_View.SetPrintHost(this);
}

ViewPrinter::~ViewPrinter() {
    m_View.SetPrintHost(nullptr);
}

int ViewPrinter::PreparePages(CQuorvelView& view) {
    // Text is measured the same on every device, so a small image measures as the printer would.
    QImage measure(1, 1, QImage::Format_RGB32);
    QtReportDc dc(measure, true);
    // An empty display still prints its one blank page rather than nothing at all.
    return std::max(1, view.OnPreparePrinting(dc));
}

bool ViewPrinter::PrintPages(CQuorvelView& view, QPagedPaintDevice& device, int first, int last) {
    int copies = 1;
    bool collate = true;
    if (auto* printer = dynamic_cast<QPrinter*>(&device); printer && !printer->supportsMultipleCopies()) {
        copies = std::max(1, printer->copyCount());
        collate = printer->collateCopies();
    }
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool complete = true;
    bool firstPage = true;
    for (int page : PageSequence(first, last, copies, collate)) {
        if (!firstPage && !device.newPage()) {
            complete = false;
            break;
        }
        firstPage = false;
        QtReportDc dc(painter, true);
        view.OnPrint(dc, page);
    }
    return painter.end() && complete;
}

void ViewPrinter::Print(bool showDialog) {
    const ScopedLeagueModes modes(m_View.GetDocument());
    const int last = PreparePages(m_View);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        PrintToChosenPdf(last);
    } else if (!showDialog) {
        PrintPages(m_View, m_Printer, 1, last);
    } else {
        QPrintDialog dialog(&m_Printer, m_Parent);
        dialog.setMinMax(1, last);
        dialog.setFromTo(1, last);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() == QDialog::Accepted) {
            int first = 1;
            int to = last;
            if (m_Printer.printRange() == QPrinter::PageRange && m_Printer.fromPage() > 0) {
                first = std::clamp(m_Printer.fromPage(), 1, last);
                to = std::clamp(m_Printer.toPage(), first, last);
            }
            PrintPages(m_View, m_Printer, first, to);
        }
    }
    // Cancelled or not, the lay-out for the printer has changed the document's state.
    m_View.OnEndPrinting();
}

void ViewPrinter::PrintToChosenPdf(int lastPage) {
    FileDialogOptions options;
    options.filter = QStringLiteral("PDF Files (*.pdf) | *.pdf | All Files (*.*) | *.* ||");
    options.defaultExtension = QStringLiteral("pdf");
    options.defaultName = PdfFileName(m_View.GetDocument().GetPathName(), m_View.GetDocument().GetTitle());
    options.title = QStringLiteral("No printer is installed: print to a PDF file");
    QString path;
    if (!ChooseFileToSave(FileKind::Pdf, options, path) || path.isEmpty()) return;
    PrintToPdf(path, lastPage);
}

bool ViewPrinter::PrintToPdf(const QString& path, int lastPage) {
    // The printer engine writes into memory; only a document it finished without error goes to the
    // disk, through the one writing path that keeps the old file until every byte is written.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool printed = false;
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(m_Printer.pageLayout());
        writer.setCreator(QLatin1String(kQuorvelTitle));
        writer.setTitle(m_View.GetDocument().GetTitle());
        printed = PrintPages(m_View, writer, 1, lastPage);
    }
    QString error =
        QStringLiteral("%1: the printer engine did not finish the pages").arg(QDir::toNativeSeparators(path));
    if (printed) printed = WriteFileAtomically(path, pdf.data(), &error);
    if (!printed) MessageBox(QStringLiteral("Unable to write the PDF file %1").arg(error), MB_OK | MB_ICONEXCLAMATION);
    return printed;
}

void ViewPrinter::PrintPreview() {
    const ScopedLeagueModes modes(m_View.GetDocument());
    const int last = PreparePages(m_View);
    QPrintPreviewDialog preview(&m_Printer, m_Parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this, last](QPrinter* printer) { PrintPages(m_View, *printer, 1, last); });
    // Readable at once: most of the main window, the page as wide as the preview. Left to itself the
    // dialog opens small, with the whole page shrunk into it.
    if (m_Parent) preview.resize(m_Parent->window()->size() * kPreviewSharePercent / kPercent);
    if (QAction* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
    preview.exec();
    m_View.OnEndPrinting();
}

void ViewPrinter::PrintSetup() {
    QPageSetupDialog dialog(&m_Printer, m_Parent);
    dialog.exec();
}

bool ViewPrinter::PrintTo(const PrintTarget& target) {
    const ScopedLeagueModes modes(m_View.GetDocument());
    const int last = PreparePages(m_View);
    bool printed = false;
    if (target.kind == PrintTarget::Kind::PdfFile) {
        printed = PrintToPdf(target.name, last);
    } else if (QPrinterInfo::printerInfo(target.name).isNull()) {
        MessageBox(NoSuchPrinterText(target.name), MB_OK | MB_ICONEXCLAMATION);
    } else {
        m_Printer.setPrinterName(target.name);
        printed = PrintPages(m_View, m_Printer, 1, last);
        if (!printed) MessageBox(QStringLiteral("Unable to print to %1.").arg(target.name), MB_OK | MB_ICONEXCLAMATION);
    }
    m_View.OnEndPrinting();
    return printed;
}
