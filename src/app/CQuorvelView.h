#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <vector>

#include "app/CommandTarget.h"
#include "app/DisplayServices.h"
#include "platform/Types.h"
#include "platform/UiHost.h"
#include "shown/DisplayMode.h"

class CommandRouter;
class CQuorvelDoc;
class PrintHost;
class ReportDc;
class ViewWindow;

// The one view of the main window: which page of which display is shown, the scroll position, Back,
// zoom, the keys, the right-click menu on a team or player, and the steps of a print job. It draws on
// any report context; the Qt widget paints through it, the print dialogs and the command line print
// through it. All positions are logical units of the page, twips with y negative downwards.
class CQuorvelView : public CommandTarget {
public:
    CQuorvelView(CQuorvelDoc& doc, CommandRouter& router);
    ~CQuorvelView() override;
    CQuorvelView(const CQuorvelView&) = delete;
    CQuorvelView& operator=(const CQuorvelView&) = delete;

    CQuorvelDoc& GetDocument() const { return m_Doc; }
    // The scale the screen paints the page at (the zoom while it is on), for the widget that paints it.
    double ScreenScale() const;
    // Null leaves the view without a window, print host, or with the document's own services.
    void SetWindow(ViewWindow* window) { m_Window = window; }
    void SetPrintHost(PrintHost* host) { m_PrintHost = host; }
    void SetServices(DisplayServices* services);

    // A league was started or opened: the current report layout from page 1, without Back.
    void OnInitialUpdate();
    // Lays out the display and draws the page shown. Draws nothing while suspended or loading, or while
    // the league is not ready.
    void OnDraw(ReportDc& dc);

    // ---- The print job, in its order. ----
    // Lays the display out for printing on a context that measures like the printer's and returns the
    // pages the job offers (1 to that number).
    int OnPreparePrinting(ReportDc& layoutDc);
    // Prints one page of the job on the printer's context.
    void OnPrint(ReportDc& dc, int page);
    // After every job and every closing of the preview: the league is evaluated again and redrawn.
    void OnEndPrinting();

    // A key pressed in the view (Qt::Key values). Returns whether the view used it.
    bool OnKeyDown(int key);
    // The right mouse button at a point of the client area (device pixels) that is globalPoint on the
    // screen: the menu of each team drawn there, in list order, then of each player; the command chosen
    // from a menu runs on its record as the menu closes, before the next menu opens.
    void OnRButtonDown(QPoint clientPoint, QPoint globalPoint);

    // ---- Shared steps of the commands that change the display. ----
    // Shows a display anew: its first page, at the top.
    void ShowDisplay(DisplayMode mode);
    // Draws the display shown again, at its page and scroll position; a display the document holds in
    // place of the one shown is shown anew.
    void Repaint();
    // Remembers display, page and scroll position for Back, then scrolls to the top.
    void SaveBack();
    void ClearBack();
    // Makes sure there is a current report layout; true when it had to choose one.
    bool EnsureCurrentReport();

    // ---- Scrolling. ----
    // The size of the scrollable page: the zoomed page while zoom is on.
    QSize GetTotalSize() const;
    QPoint GetScrollPosition() const { return m_ScrollPosition; }
    // Moves to a logical position, kept within the page less the client area.
    void ScrollToPosition(QPoint logical);
    // Where "Bottom of page" and End scroll to: the page's bottom limit at the screen's zoom.
    QPoint BottomOfPage() const;
    // The window's client area, in device pixels, and its resolution.
    void SetClientArea(QSize pixels, QPointF pixelsPerInch);
    // The mapping of the screen: the page's twips, in which the items record where they drew, to client
    // pixels at the zoom and the current scroll position.
    QTransform LogicalToDevice() const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CmdUI& ui) override;

    // The league is complete enough for most commands: it has fixtures and all its teams.
    bool IsReady() const;
    // The document operations this view drives (the document's own, or a test's fake).
    DisplayServices& Services() const { return *m_Services; }

    // ---- State (plain values, as the commands of the other menus read and set them). ----
    int m_CurrentPage = 1;
    int m_PageCount = 1;  // pages of the display at its last screen lay-out
    BOOL m_BackAvailable = FALSE;
    BOOL m_SuspendDraw = FALSE;
    DisplayMode m_SavedMode = DisplayMode::CurrentReport;
    int m_SavedPage = 1;
    QPoint m_ptSavedScroll;
    int m_PrintPageCount = 0;  // pages laid out for the current print or preview job
    // Set while a command chosen from the right-click menu runs: it works on the clicked record, and
    // consumes the flag (see ContextRecords.h).
    BOOL m_ContextCommand = FALSE;

private:
    void OnNextPage();
    void OnPreviousPage();
    void OnBack();
    void OnZoom();
    void ReturnToCurrentReport();
    // Shows one right-click menu and runs its choice as a context command.
    void RunContextMenu(std::vector<MenuItem> menu, QPoint globalPoint);
    // Lays the display out and clamps the page shown to what it has; returns the pages.
    int LayOutForScreen(ReportDc& dc);
    void ScrollSizesChanged();
    void PagesChanged();

    CQuorvelDoc& m_Doc;
    CommandRouter& m_Router;
    DisplayServices m_DocumentServices;
    DisplayServices* m_Services = &m_DocumentServices;
    ViewWindow* m_Window = nullptr;
    PrintHost* m_PrintHost = nullptr;
    // The display the screen shows, as the view last showed it (at first, the document's).
    DisplayMode m_ShownMode;
    QPoint m_ScrollPosition;
    QSize m_ClientPixels;
    QPointF m_PixelsPerInch{96.0, 96.0};
};
