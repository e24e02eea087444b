#include "gui/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataStream>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QRegion>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/StringTable.h"
#include "gui/Artwork.h"
#include "gui/ViewPrinter.h"
#include "gui/ViewWidget.h"
#include "platform/FileName.h"
#include "platform/Settings.h"

namespace {

// The share of the working area, in each direction, of a first start's window once restored.
constexpr int kRestoredSharePercent = 80;
constexpr int kPercent = 100;

// Whether the rectangle lies whole within the screens' working areas (one screen's, or several side by side).
bool InsideWorkingAreas(const QRect& rect) {
    if (!rect.isValid()) return false;
    QRegion working;
    for (const QScreen* display : QGuiApplication::screens()) working += display->availableGeometry();
    return QRegion(rect).subtracted(working).isEmpty();
}

// Whether a stored placement (as QWidget::saveGeometry writes it, formats 1 to 3) is whole and would show
// the window inside the working areas: its frame as it was saved, or, for a maximised or full-screen
// window, the place it restores to. Qt itself takes a value cut short as far as it goes, and moves a
// window that would be lost only part of the way back (a frame left over the edge).
bool PlacementFits(const QByteArray& bytes) {
    constexpr quint32 kMagic = 0x1D9D0CB;
    constexpr quint16 kNewestFormat = 3;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 format = 0;
    quint16 minor = 0;
    in >> magic >> format >> minor;
    if (magic != kMagic || format > kNewestFormat) return false;
    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximised = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect geometry;
    in >> frame >> normal >> screenNumber >> maximised >> fullScreen;
    if (format > 1) in >> screenWidth;
    if (format > 2) in >> geometry;
    if (in.status() != QDataStream::Ok) return false;
    return InsideWorkingAreas(normal) && (maximised || fullScreen || InsideWorkingAreas(frame));
}

const std::vector<int> kIndicators = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const char* const kCommandProperty = "quorvelCommand";

int CommandOf(const QAction* action) {
    const QVariant id = action->property(kCommandProperty);
    return id.isValid() ? id.toInt() : 0;
}

void ApplyUpdate(QAction* action, const CmdUI& ui, const QString& templateText) {
    action->setEnabled(ui.enabled);
    if (!ui.owned) return;
    if (ui.checked) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(ui.checked);
    action->setText(ui.text ? *ui.text : templateText);
}

}  // namespace

CMainFrame::CMainFrame(CQuorvelApp& app) : m_App(app) {
    setWindowIcon(ProgramWindowIcon());
    CreateToolBar();
    CreateStatusBar();
    CreateMenuBar();
    CreateAccelerators();

    m_View = new ViewWidget(m_App.GetView(), this);
    m_View->SetPagesChangedHandler([this] { UpdateCommandUI(); });
    setCentralWidget(m_View);
    m_View->setFocus();
    m_Printer = std::make_unique<ViewPrinter>(m_App.GetView(), this);
    setAcceptDrops(true);

    m_App.GetRouter().SetTarget(CommandRouter::Stop::Frame, this);
    m_App.GetRouter().AddCommandListener([this](int) { UpdateCommandUI(); });
    m_DocObserver = m_App.GetDocument().AddObserver([this](DocumentEvent event, int) {
        // A flow that changed the league without a command of the view (File > New, a dialog's change while
        // it stays open) has the page drawn again as it now stands.
        if (event == DocumentEvent::Update)
            m_View->Invalidate();
        else
            UpdateCommandUI();
    });
    m_App.m_CloseMainWindow = [this] { close(); };
    m_App.m_ShowHelp = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    m_App.m_Print = [this](const PrintTarget& target) { return m_Printer->PrintTo(target); };
    RestorePlacement();
    UpdateCommandUI();
}

void CMainFrame::RestorePlacement() {
    QString stored;
    RegGetString(kRegistryKey, kRegWindowPlacement, stored, QString());
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A placement that is cut short or would leave the screens' working areas (a screen since removed, a
    // value from another machine) is not applied: the window opens as at a first start.
    if (!stored.isEmpty() && decoded && PlacementFits(*decoded) && restoreGeometry(*decoded) &&
        InsideWorkingAreas(normalGeometry()))
        return;
    PlaceAsAtFirstStart();
}

void CMainFrame::PlaceAsAtFirstStart() {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    // Maximised to the working area, so that a window manager fits its frame in too. Restored, the window
    // takes most of that area, centred, with room left around it for its frame and title bar.
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (display) {
        const QRect area = display->availableGeometry();
        QRect normal(QPoint(), area.size() * kRestoredSharePercent / kPercent);
        normal.moveCenter(area.center());
        setGeometry(normal);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainFrame::SavePlacement() {
    RegWriteString(kRegistryKey, kRegWindowPlacement, QString::fromLatin1(saveGeometry().toBase64()));
}

CMainFrame::~CMainFrame() {
    m_App.GetDocument().RemoveObserver(m_DocObserver);
    if (m_App.GetRouter().GetTarget(CommandRouter::Stop::Frame) == this)
        m_App.GetRouter().SetTarget(CommandRouter::Stop::Frame, nullptr);
    m_App.m_CloseMainWindow = nullptr;
    m_App.m_ShowHelp = nullptr;
    m_App.m_Print = nullptr;
}

void CMainFrame::CreateMenuBar() {
    for (const MenuTemplateItem& top : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(top.text);
        AddMenuItems(menu, top.items);
    }
}

void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<MenuTemplateItem>& items) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    for (const MenuTemplateItem& item : items) {
        switch (item.kind) {
            case MenuTemplateItem::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuTemplateItem::Kind::Popup:
                AddMenuItems(menu->addMenu(item.text), item.items);
                break;
            case MenuTemplateItem::Kind::Command: {
                QAction* action = menu->addAction(item.text);
                action->setProperty(kCommandProperty, item.id);
                action->setStatusTip(CommandStatusText(item.id));
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                const int id = item.id;
                connect(action, &QAction::triggered, this, [this, id] { m_App.GetRouter().Dispatch(id); });
                m_MenuActions.emplace(id, action);
                break;
            }
        }
    }
}

void CMainFrame::CreateToolBar() {
    m_ToolBar = new QToolBar(QStringLiteral("Standard"), this);
    m_ToolBar->setObjectName(QStringLiteral("Standard"));
    m_ToolBar->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
    m_ToolBar->setMovable(true);
    m_ToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : MainToolbar()) {
        if (id == kToolbarSeparator) {
            m_ToolBar->addSeparator();
            continue;
        }
        QAction* action = m_ToolBar->addAction(ToolbarIcon(id), CommandToolTip(id));
        action->setProperty(kCommandProperty, id);
        action->setToolTip(CommandToolTip(id));
        action->setStatusTip(CommandStatusText(id));
        connect(action, &QAction::triggered, this, [this, id] { m_App.GetRouter().Dispatch(id); });
        m_ToolbarActions.emplace(id, action);
    }
    addToolBar(Qt::TopToolBarArea, m_ToolBar);
}

void CMainFrame::CreateAccelerators() {
    for (const Accelerator& accelerator : MainAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(accelerator.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setProperty(kCommandProperty, accelerator.id);
        const int id = accelerator.id;
        // The key runs the command only when its update handler allows it, as the menu item would.
        connect(action, &QAction::triggered, this, [this, id] { m_App.GetRouter().Dispatch(id); });
        addAction(action);
        m_AcceleratorActions.push_back(action);
    }
}

void CMainFrame::CreateStatusBar() {
    // The idle text stands behind every passing status tip and comes back when the tip goes.
    statusBar()->addWidget(new QLabel(LoadResString(IDS_IDLE_MESSAGE)), 1);
    for (int id : kIndicators) {
        auto* pane = new QLabel(statusBar());
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(LoadResString(id)) + 8);
        statusBar()->addPermanentWidget(pane);
        m_Indicators.emplace(id, pane);
    }
    // Qt cannot tell the state of the lock keys on every platform, so the panes start off.
    for (int id : kIndicators) SetIndicator(id, false);
}

void CMainFrame::SetIndicator(int indicatorId, bool on) {
    if (QLabel* pane = IndicatorPane(indicatorId)) pane->setText(on ? LoadResString(indicatorId) : QString());
}

QLabel* CMainFrame::IndicatorPane(int indicatorId) const {
    const auto it = m_Indicators.find(indicatorId);
    return it == m_Indicators.end() ? nullptr : it->second;
}

QAction* CMainFrame::MenuAction(int id) const {
    const auto it = m_MenuActions.find(id);
    return it == m_MenuActions.end() ? nullptr : it->second;
}

QAction* CMainFrame::ToolbarAction(int id) const {
    const auto it = m_ToolbarActions.find(id);
    return it == m_ToolbarActions.end() ? nullptr : it->second;
}

void CMainFrame::UpdateMenu(QMenu* menu) {
    UpdateRecentFileItems(menu);
    for (QAction* action : menu->actions()) {
        const int id = CommandOf(action);
        if (id == 0) continue;
        const MenuTemplateItem* item = FindMenuCommand(id);
        ApplyUpdate(action, m_App.GetRouter().Update(id), item ? item->text : action->text());
    }
}

void CMainFrame::UpdateRecentFileItems(QMenu* menu) {
    QAction* first = MenuAction(ID_FILE_MRU_FILE1);
    if (!first || !menu->actions().contains(first)) return;
    // Another run may have opened or saved a league since this menu was last shown.
    m_App.GetRecentFiles().Refresh();
    for (QAction* action : m_RecentFileActions) {
        menu->removeAction(action);
        action->deleteLater();
    }
    m_RecentFileActions.clear();
    // The first entry is the template's item; the others follow it in the list's order.
    QAction* before = nullptr;
    const auto actions = menu->actions();
    const auto at = actions.indexOf(first);
    if (at + 1 < actions.size()) before = actions[at + 1];
    for (int index = 1; index < m_App.GetRecentFiles().GetSize(); ++index) {
        const int id = ID_FILE_MRU_FILE1 + index;
        auto* action = new QAction(menu);
        action->setProperty(kCommandProperty, id);
        action->setStatusTip(CommandStatusText(id));
        connect(action, &QAction::triggered, this, [this, id] { m_App.GetRouter().Dispatch(id); });
        menu->insertAction(before, action);
        m_RecentFileActions.push_back(action);
    }
}

void CMainFrame::UpdateCommandUI() {
    for (const auto& [id, action] : m_ToolbarActions) {
        const CmdUI ui = m_App.GetRouter().Update(id);
        action->setEnabled(ui.enabled);
    }
    setWindowTitle(m_App.GetFrameTitle(true));
    setWindowModified(m_App.GetDocument().IsModified());
}

bool CMainFrame::OnCommand(int id) {
    switch (id) {
        case ID_VIEW_TOOLBAR:
            m_ToolBar->setVisible(!m_ToolBar->isVisible());
            return true;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisible());
            return true;
        default:
            return false;
    }
}

bool CMainFrame::OnUpdateCommand(CmdUI& ui) {
    switch (ui.id) {
        case ID_VIEW_TOOLBAR:
            ui.SetCheck(!m_ToolBar->isHidden());
            return true;
        case ID_VIEW_STATUS_BAR:
            ui.SetCheck(!statusBar()->isHidden());
            return true;
        default:
            return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_App.ExitRequested() || m_App.SaveModified()) {
        SavePlacement();
        event->accept();
    } else {
        event->ignore();
    }
}

QString CMainFrame::DroppedLeague(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) {
            // The URL carries the name's bytes percent-encoded; toLocalFile() would read them as UTF-8
            // and lose a byte that is none.
            const QString path =
                FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
            if (IsRegularFile(path)) return path;
        }
    return {};
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedLeague(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedLeague(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    m_App.OpenDocumentFile(path);
    UpdateCommandUI();
}
