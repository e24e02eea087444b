#pragma once

#include <QPrinter>

#include "app/CommandLine.h"
#include "app/PrintHost.h"

class CQuorvelView;
class QPagedPaintDevice;
class QWidget;

// The printer side of the view: the print dialog, print preview, page set-up, a PDF file where no
// printer is installed, and the command line's print. Every job runs the view's steps: lay out for
// the printer, print each page, then evaluate the league and redraw. The printer and its page
// set-up are kept from one job to the next.
class ViewPrinter : public PrintHost {
public:
    ViewPrinter(CQuorvelView& view, QWidget* parent);
    ~ViewPrinter() override;
    ViewPrinter(const ViewPrinter&) = delete;
    ViewPrinter& operator=(const ViewPrinter&) = delete;

    void Print(bool showDialog) override;
    void PrintPreview() override;
    void PrintSetup() override;
    // Prints every page of the display shown to the target's printer or PDF file; false when it could
    // not (the reason has been shown).
    bool PrintTo(const PrintTarget& target);

    QPrinter& Printer() { return m_Printer; }

    // ---- The job's steps ----
    // Lays the display out for printing; the last page the job offers (pages start at 1).
    static int PreparePages(CQuorvelView& view);
    // Prints pages first to last of a prepared job, each copy the printer does not make itself;
    // false when the device could not start.
    static bool PrintPages(CQuorvelView& view, QPagedPaintDevice& device, int first, int last);

private:
    // Where no printer is installed, the pages go to a PDF file the user names.
    void PrintToChosenPdf(int lastPage);
    bool PrintToPdf(const QString& path, int lastPage);

    CQuorvelView& m_View;
    QWidget* m_Parent;
    QPrinter m_Printer{QPrinter::HighResolution};
};
