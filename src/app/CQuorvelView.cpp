#include "app/CQuorvelView.h"

#include <QtGlobal>
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/PrintHost.h"
#include "app/ViewCommandGroups.h"
#include "app/ViewWindow.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/LeagueModes.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "shown/DisplayMode.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;
// The print dialog counts pages in 16 bits.
constexpr int kMaxPrintPages = 0xFFFF;
const QPoint kTopOfPage(0, 0);

// The File commands others carry out, always enabled, with the texts the view gives them.
constexpr std::pair<int, const char16_t*> kFileCommandTexts[] = {
    {ID_FILE_NEW, u"New\tCtrl+N"},
    {ID_FILE_OPEN, u"Open..\tCtrl+O"},
    {ID_FILE_SAVE, u"Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, u"Save As"},
};

std::vector<MenuItem> TeamMenu() {
    return {{ID_TEAM_SHORT_DETAILS, QStringLiteral("Short Display")},
            {ID_TEAM_FULL_DETAILS, QStringLiteral("Full Display")},
            {ID_TEAM_EDIT, QStringLiteral("Edit")},
            {ID_TEAM_ARREARS, QStringLiteral("Arrears")},
            {ID_RESULTS_BY_TEAM, QStringLiteral("Results")}};
}

std::vector<MenuItem> PlayerMenu() {
    return {{ID_PLAYER_DISPLAY, QStringLiteral("Display")},
            {ID_PLAYER_EDIT, QStringLiteral("Edit")},
            {ID_PLAYER_ARREARS, QStringLiteral("Arrears")}};
}

// The numbers of the records drawn under the point, in list order.
template <typename T>
std::vector<WORD> HitNumbers(const ObjectList<T>& records, const QTransform& logicalToDevice, QPoint point) {
    std::vector<WORD> numbers;
    for (T* record : records)
        if (record->HitTest(logicalToDevice, point)) numbers.push_back(record->m_Number);
    return numbers;
}

}  // namespace

CQuorvelView::CQuorvelView(CQuorvelDoc& doc, CommandRouter& router)
    : m_Doc(doc), m_Router(router), m_ShownMode(doc.m_DisplayMode) {
    // A flow that changed the league without a command of the view (File > New, a dialog's change while it
    // stays open) has its pages laid out again.
    m_DocObserver = m_Doc.AddObserver([this](DocumentEvent event, int) {
        if (event == DocumentEvent::Update) m_KeptScreenLayout.reset();
    });
}

CQuorvelView::~CQuorvelView() {
    m_Doc.RemoveObserver(m_DocObserver);
}

void CQuorvelView::SetServices(DisplayServices* services) {
    m_Services = services ? services : &m_DocumentServices;
}

bool CQuorvelView::IsReady() const {
    return m_Doc.IsLeagueReady();
}

// ---- Start and drawing ----

void CQuorvelView::OnInitialUpdate() {
    m_Doc.m_DisplayMode = DisplayMode::CurrentReport;
    m_ShownMode = DisplayMode::CurrentReport;
    ClearBack();
    // The records a right-click chose belong to the league that has gone.
    m_ContextCommand = FALSE;
    m_CurrentPage = 1;
    m_SuspendDraw = FALSE;
    m_PageCount = 1;
    m_KeptScreenLayout.reset();
    ScrollSizesChanged();
    ScrollToPosition(kTopOfPage);
    PagesChanged();
    Repaint();
}

CQuorvelView::ScreenLayoutKey CQuorvelView::KeyOfScreenLayout(const ReportDc& dc) const {
    ScreenLayoutKey key;
    key.layoutRevision = m_Doc.m_LayoutRevision;
    key.mode = m_Doc.m_DisplayMode;
    key.report = m_Doc.m_pCurrentReport;
    if (m_Doc.m_pCurrentReport) key.reportItems = m_Doc.m_pCurrentReport->m_Items.Revision();
    const auto& displays = m_Doc.AllDisplayItems();
    if (const auto items = displays.find(m_Doc.m_DisplayMode); items != displays.end())
        key.displayItems = items->second.Revision();
    key.teams = m_Doc.m_Teams.Revision();
    key.players = m_Doc.m_Players.Revision();
    key.scale = m_Doc.ScreenScale();
    key.printing = dc.IsPrinting();
    key.context = typeid(dc);
    return key;
}

int CQuorvelView::LayOutForScreen(ReportDc& dc) {
    const int before = m_PageCount;
    const int beforePage = m_CurrentPage;
    if (m_KeptScreenLayout && m_KeptScreenLayout->key == KeyOfScreenLayout(dc)) {
        // The page is drawn as it is after the lay-out; the paint's ScopedLeagueModes puts the modes back.
        const LeagueModes& left = m_KeptScreenLayout->modes;
        m_Doc.m_HandicapCompetition = left.m_HandicapCompetition;
        m_Doc.m_EnteringAverageCutoffReached = left.m_EnteringAverageCutoffReached;
        m_Doc.m_CurrentSplitIndex = left.m_CurrentSplitIndex;
        m_Doc.m_AsOfCutoff = left.m_AsOfCutoff;
        m_PageCount = m_KeptScreenLayout->pages;
    } else {
        // A mode without a display shows one blank page.
        m_PageCount = m_Services->LayOut(m_Doc, dc).value_or(1);
        m_KeptScreenLayout =
            KeptScreenLayout{KeyOfScreenLayout(dc), m_PageCount, static_cast<const LeagueModes&>(m_Doc)};
    }
    // The display may have shrunk since the page was chosen (a list emptied, zoom switched off).
    m_CurrentPage = std::clamp(m_CurrentPage, 1, std::max(1, m_PageCount));
    if (before != m_PageCount || beforePage != m_CurrentPage) PagesChanged();
    return m_PageCount;
}

void CQuorvelView::OnDraw(ReportDc& dc) {
    if (m_SuspendDraw || m_Doc.m_Loading || !IsReady()) return;
    // A paint shows the league; it leaves the competition shown and the other modes as it found them.
    const ScopedLeagueModes modes(m_Doc);
    m_Doc.ClearScreenRects();
    EnsureCurrentReport();
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    m_Doc.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    const int pages = LayOutForScreen(dc);
    PrintInfo info;
    info.m_CurPage = m_CurrentPage;
    info.m_MaxPage = pages;
    m_Services->DrawPage(m_Doc, dc, info);
}

// ---- Printing ----

int CQuorvelView::OnPreparePrinting(ReportDc& layoutDc) {
    // The job places the items for the printer: the screen lays its display out again after it.
    m_KeptScreenLayout.reset();
    if (EnsureCurrentReport()) m_Doc.m_PrintStateByte = 0;
    // Printed pages are never zoomed; the lay-out must know it is for the printer.
    m_Doc.m_Printing = TRUE;
    m_PrintPageCount = std::clamp(m_Services->LayOut(m_Doc, layoutDc).value_or(1), 0, kMaxPrintPages);
    return m_PrintPageCount;
}

void CQuorvelView::OnPrint(ReportDc& dc, int page) {
    if (m_SuspendDraw) return;
    m_KeptScreenLayout.reset();
    m_Doc.m_Printing = dc.IsPrinting() ? TRUE : FALSE;
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    m_Doc.ClearScreenRects();
    EnsureCurrentReport();
    PrintInfo info;
    info.m_CurPage = page;
    info.m_MaxPage = m_PrintPageCount;
    // A report layout reads and changes document state as it goes (the rounds its items show), so it is
    // laid out afresh for every page it prints, and its page count is kept as any lay-out's is. The
    // next paint lays the screen out again and counts the screen's pages.
    if (m_Doc.m_DisplayMode == DisplayMode::CurrentReport) {
        m_PageCount = m_Services->LayOut(m_Doc, dc).value_or(m_PrintPageCount);
        info.m_MaxPage = m_PageCount;
    }
    m_Services->DrawPage(m_Doc, dc, info);
}

void CQuorvelView::OnEndPrinting() {
    m_Doc.m_Printing = FALSE;
    // The job's lay-outs changed what the displays work out as they go (the competition shown, rankings).
    FinishCommand(*this, LeagueChange::Figures);
    // What the job's pages had to say, now that no page is being drawn.
    ShowReportNotices();
}

// ---- Shared steps ----

void CQuorvelView::ShowDisplay(DisplayMode mode) {
    m_Doc.m_DisplayMode = mode;
    m_ShownMode = mode;
    m_CurrentPage = 1;
    m_KeptScreenLayout.reset();
    // The place scrolled to belongs to what was shown before: kept, a shorter display would open on blank
    // paper below its end.
    ScrollToPosition(kTopOfPage);
    PagesChanged();
    Repaint();
}

void CQuorvelView::Repaint() {
    // A command repaints after what it changed: fonts, a layout, the items of a display, the league.
    m_KeptScreenLayout.reset();
    DrawAgain();
}

void CQuorvelView::DrawAgain() {
    // A command that left another display in the document (a picker cancelled, a record removed, a
    // report shown in its place) shows it anew; the display on the screen is drawn again where it is.
    if (m_Doc.m_DisplayMode != m_ShownMode) {
        ShowDisplay(m_Doc.m_DisplayMode);
        return;
    }
    if (m_Window) m_Window->Invalidate();
}

void CQuorvelView::SaveBack() {
    m_ptSavedScroll = m_ScrollPosition;
    m_SavedMode = m_Doc.m_DisplayMode;
    m_SavedPage = m_CurrentPage;
    m_BackAvailable = TRUE;
    ScrollToPosition(kTopOfPage);
}

void CQuorvelView::ClearBack() {
    m_BackAvailable = FALSE;
}

bool CQuorvelView::EnsureCurrentReport() {
    if (m_Doc.m_pCurrentReport) return false;
    if (m_Doc.m_ReportForms.IsEmpty()) m_Doc.m_ReportForms.AddTail(CreateDefaultReport(m_Doc));
    m_Doc.m_pCurrentReport = m_Doc.m_ReportForms.GetHead();
    return true;
}

void CQuorvelView::PagesChanged() {
    if (m_Window) m_Window->PagesChanged();
}

// ---- Scrolling ----

double CQuorvelView::ScreenScale() const {
    return m_Doc.ScreenScale();
}

QSize CQuorvelView::GetTotalSize() const {
    return m_Doc.m_Zoom ? m_Doc.m_ZoomedPageSize : m_Doc.m_PageSize;
}

QPoint CQuorvelView::BottomOfPage() const {
    // The scroll position is a point of the page as the screen shows it, so at a zoom the page's bottom
    // limit lies further down: truncated towards zero, as every zoomed position is.
    return QPoint(0, static_cast<int>(kReportBottomLimit * m_Doc.ScreenScale()));
}

void CQuorvelView::ScrollToPosition(QPoint logical) {
    const QSize total = GetTotalSize();
    const auto clientTwips = [](int pixels, double perInch) {
        return perInch > 0 ? static_cast<int>(pixels * kTwipsPerInch / perInch) : 0;
    };
    const int maxX = std::max(0, total.width() - clientTwips(m_ClientPixels.width(), m_PixelsPerInch.x()));
    const int maxY = std::max(0, total.height() - clientTwips(m_ClientPixels.height(), m_PixelsPerInch.y()));
    const QPoint clamped(std::clamp(logical.x(), 0, maxX), std::clamp(logical.y(), -maxY, 0));
    if (clamped == m_ScrollPosition) return;
    m_ScrollPosition = clamped;
    if (m_Window) m_Window->ScrollPositionChanged();
}

void CQuorvelView::SetClientArea(QSize pixels, QPointF pixelsPerInch) {
    m_ClientPixels = pixels;
    if (pixelsPerInch.x() > 0 && pixelsPerInch.y() > 0) m_PixelsPerInch = pixelsPerInch;
    // A larger window may show what was scrolled past.
    ScrollToPosition(m_ScrollPosition);
}

QTransform CQuorvelView::LogicalToDevice() const {
    const double kx = m_PixelsPerInch.x() / kTwipsPerInch;
    const double ky = m_PixelsPerInch.y() / kTwipsPerInch;
    const double zoom = m_Doc.ScreenScale();
    // Twips grow upwards and pixels downwards. The items say where they drew in the page's twips, which the
    // screen shows at its zoom; the scroll position is the point of the zoomed page at the top left.
    return QTransform(kx * zoom, 0, 0, -ky * zoom, -m_ScrollPosition.x() * kx, m_ScrollPosition.y() * ky);
}

void CQuorvelView::ScrollSizesChanged() {
    if (m_Window) m_Window->ScrollSizesChanged();
    ScrollToPosition(m_ScrollPosition);
}

// ---- Keys and the mouse ----

void CQuorvelView::ReturnToCurrentReport() {
    ClearBack();
    ShowDisplay(DisplayMode::CurrentReport);
}

bool CQuorvelView::OnKeyDown(int key) {
    switch (key) {
        case Qt::Key_Escape:
            if (m_BackAvailable)
                OnBack();
            else
                ReturnToCurrentReport();
            return true;
        case Qt::Key_PageUp:
            if (m_PageCount > 1 && m_CurrentPage > 1) {
                --m_CurrentPage;
                PagesChanged();
                DrawAgain();
            }
            ScrollToPosition(kTopOfPage);
            return true;
        case Qt::Key_PageDown:
            if (m_PageCount > 1 && m_CurrentPage < m_PageCount) {
                ++m_CurrentPage;
                PagesChanged();
                DrawAgain();
            }
            ScrollToPosition(kTopOfPage);
            return true;
        case Qt::Key_Home:
            ScrollToPosition(kTopOfPage);
            return true;
        case Qt::Key_End:
            ScrollToPosition(BottomOfPage());
            return true;
        default:
            return false;
    }
}

void CQuorvelView::OnRButtonDown(QPoint clientPoint, QPoint globalPoint) {
    // Every hit is taken before any menu opens: a command run from one menu repaints, and the
    // rectangles recorded by that paint must not change which menus follow. They are kept by number,
    // as a command may remove a record that a later menu would have offered.
    const QTransform toDevice = LogicalToDevice();
    const std::vector<WORD> teams = HitNumbers(m_Doc.m_Teams, toDevice, clientPoint);
    const std::vector<WORD> players = HitNumbers(m_Doc.m_Players, toDevice, clientPoint);
    for (const WORD number : teams) {
        CTeam* team = m_Doc.FindTeam(number);
        if (!team) continue;
        m_Doc.m_pSelectedTeam = team;
        m_Doc.m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(1, team);
        RunContextMenu(TeamMenu(), globalPoint);
    }
    for (const WORD number : players) {
        CPlayer* player = m_Doc.FindPlayer(number);
        if (!player) continue;
        m_Doc.m_pSelectedPlayer = player;
        m_Doc.m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(1, player);
        RunContextMenu(PlayerMenu(), globalPoint);
    }
}

void CQuorvelView::RunContextMenu(std::vector<MenuItem> menu, QPoint globalPoint) {
    // An item is offered as the menu bar offers its command: greyed while nothing can carry it out.
    for (MenuItem& item : menu) item.enabled = m_Router.Update(item.id).enabled;
    const int chosen = CurrentUiHost().ContextMenu(menu, globalPoint);
    if (chosen == 0) return;
    // The command runs now, on this menu's record, before the next menu opens. Whatever it leaves
    // unconsumed is dropped: the next command from the menu bar asks for its record as usual.
    m_ContextCommand = TRUE;
    m_Router.Dispatch(chosen);
    m_ContextCommand = FALSE;
}

// ---- Commands ----

void CQuorvelView::OnNextPage() {
    ++m_CurrentPage;
    PagesChanged();
    DrawAgain();
    ScrollToPosition(kTopOfPage);
}

void CQuorvelView::OnPreviousPage() {
    --m_CurrentPage;
    PagesChanged();
    DrawAgain();
    ScrollToPosition(kTopOfPage);
}

void CQuorvelView::OnBack() {
    ScrollToPosition(m_ptSavedScroll);
    m_Doc.m_DisplayMode = m_SavedMode;
    m_ShownMode = m_SavedMode;
    m_CurrentPage = m_SavedPage;
    ClearBack();
    PagesChanged();
    Repaint();
}

void CQuorvelView::OnZoom() {
    ClearBack();
    m_Doc.m_Zoom = m_Doc.m_Zoom ? FALSE : TRUE;
    m_CurrentPage = 1;
    ScrollSizesChanged();
    PagesChanged();
    Repaint();
}

bool CQuorvelView::OnCommand(int id) {
    switch (id) {
        case ID_VIEW_NEXT_PAGE:
            OnNextPage();
            return true;
        case ID_VIEW_PREVIOUS_PAGE:
            OnPreviousPage();
            return true;
        case ID_VIEW_TOP_OF_PAGE:
            ScrollToPosition(kTopOfPage);
            return true;
        case ID_VIEW_BOTTOM_OF_PAGE:
            ScrollToPosition(BottomOfPage());
            return true;
        case ID_VIEW_BACK:
            OnBack();
            return true;
        case ID_VIEW_ZOOM:
            OnZoom();
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            if (m_PrintHost) m_PrintHost->Print(id == ID_FILE_PRINT);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            if (m_PrintHost) m_PrintHost->PrintPreview();
            return true;
        case ID_FILE_PRINT_SETUP:
            if (m_PrintHost) m_PrintHost->PrintSetup();
            return true;
        default:
            break;
    }
    for (const ViewCommandGroup& group : ViewCommandGroups())
        if (group.command(*this, id)) return true;
    return false;
}

bool CQuorvelView::OnUpdateCommand(CmdUI& ui) {
    for (const auto& [id, text] : kFileCommandTexts) {
        if (ui.id != id) continue;
        ui.SetText(QString::fromUtf16(text));
        ui.Enable();
        return true;
    }
    const bool ready = IsReady();
    switch (ui.id) {
        case ID_VIEW_NEXT_PAGE:
            ui.SetText(QStringLiteral("Next Page"));
            ui.Enable(ready && m_CurrentPage < m_PageCount);
            return true;
        case ID_VIEW_PREVIOUS_PAGE:
            ui.SetText(QStringLiteral("Previous Page"));
            ui.Enable(ready && m_CurrentPage > 1);
            return true;
        case ID_VIEW_TOP_OF_PAGE:
            ui.SetText(QStringLiteral("Top of page"));
            ui.Enable(ready);
            return true;
        case ID_VIEW_BOTTOM_OF_PAGE:
            ui.SetText(QStringLiteral("Bottom of page"));
            ui.Enable(ready);
            return true;
        case ID_VIEW_BACK:
            ui.SetText(QStringLiteral("Original Report"));
            ui.Enable(m_BackAvailable != FALSE);
            return true;
        case ID_VIEW_ZOOM:
            ui.SetText(QStringLiteral("%1 %2%").arg(QStringLiteral("Zoom")).arg(m_Doc.m_ZoomPercent));
            ui.Enable();
            ui.SetCheck(m_Doc.m_Zoom != FALSE);
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            // The menu shows the key that prints, as it does for New, Open and Save.
            ui.SetText(QStringLiteral("Print...\tCtrl+P"));
            ui.Enable(ready && m_PrintHost);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            ui.SetText(QStringLiteral("Print Preview"));
            ui.Enable(ready && m_PrintHost);
            return true;
        case ID_FILE_PRINT_SETUP:
            ui.Enable(m_PrintHost != nullptr);
            return true;
        default:
            break;
    }
    for (const ViewCommandGroup& group : ViewCommandGroups())
        if (group.update(*this, ui)) return true;
    return false;
}
