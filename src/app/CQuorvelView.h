#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <optional>
#include <typeindex>
#include <vector>

#include "app/CommandTarget.h"
#include "app/DisplayServices.h"
#include "league/LeagueModes.h"
#include "platform/Document.h"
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
    // Draws the display shown again, at its page and scroll position, laid out afresh: what a command
    // changed shows. A display the document holds in place of the one shown is shown anew.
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
    // Lays the display out, or takes the lay-out kept from the last paint while nothing that moves it has
    // changed, and clamps the page shown to what it has; returns the pages.
    int LayOutForScreen(ReportDc& dc);
    // Draws the page shown again on the lay-out kept: another page of the display, or the same one.
    void DrawAgain();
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

    // What a screen lay-out depends on that the view can see at a paint. What it cannot see (a change of
    // the league, a lay-out for the printer or an export) counts in the document's lay-out revision.
    struct ScreenLayoutKey {
        unsigned layoutRevision = 0;
        DisplayMode mode{};
        const void* report = nullptr;  // the current report layout
        unsigned reportItems = 0;      // the revisions of its item list and of the display's
        unsigned displayItems = 0;
        unsigned teams = 0;
        unsigned players = 0;
        double scale = 1.0;
        bool printing = false;
        // The kind of context measured on: a lay-out measured on one that measures otherwise (a test's
        // fixed metrics) is not one for this.
        std::type_index context = typeid(void);
        bool operator==(const ScreenLayoutKey&) const = default;
    };
    ScreenLayoutKey KeyOfScreenLayout(const ReportDc& dc) const;
    // The display laid out for the screen, kept from one paint to the next, so that paging and scrolling
    // through a long display draw a page without laying the whole display out again: its key, its pages,
    // and the modes its lay-out left for the drawing (the competition shown, the cut-off flag), which each
    // paint's ScopedLeagueModes puts back after it.
    struct KeptScreenLayout {
        ScreenLayoutKey key;
        int pages = 1;
        LeagueModes modes;
    };
    std::optional<KeptScreenLayout> m_KeptScreenLayout;
    Document::ObserverId m_DocObserver = 0;
};
