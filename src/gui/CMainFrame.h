#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <vector>

#include "app/CommandTarget.h"
#include "app/MenuResource.h"
#include "platform/Document.h"

class CQuorvelApp;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class ViewPrinter;
class ViewWidget;

// The main window: the menu bar, toolbar and accelerators built from the program's tables, the
// status bar with the CAP, NUM and SCRL panes, and the frame's own stop on the command route (the
// toolbar and status bar toggles). Every menu item, button and key goes to the application's
// command router; the update handlers run before a menu shows and after every command.
class CMainFrame : public QMainWindow, public CommandTarget {
public:
    explicit CMainFrame(CQuorvelApp& app);
    ~CMainFrame() override;

    // The menu item, toolbar button or accelerator of a command (the first when a key repeats one).
    QAction* MenuAction(int id) const;
    QAction* ToolbarAction(int id) const;
    std::vector<QAction*> AcceleratorActions() const { return m_AcceleratorActions; }
    QToolBar* ToolBar() const { return m_ToolBar; }
    QLabel* IndicatorPane(int indicatorId) const;
    ViewWidget* View() const { return m_View; }
    ViewPrinter& Printer() const { return *m_Printer; }

    // Runs the update handlers of the toolbar and brings the title up to date.
    void UpdateCommandUI();
    // Runs the update handlers of one menu's items, as just before it shows.
    void UpdateMenu(QMenu* menu);
    // Shows a lock indicator's text while the lock is on.
    void SetIndicator(int indicatorId, bool on);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CmdUI& ui) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateMenuBar();
    void AddMenuItems(QMenu* menu, const std::vector<MenuTemplateItem>& items);
    void CreateToolBar();
    void CreateAccelerators();
    void CreateStatusBar();
    void UpdateRecentFileItems(QMenu* menu);
    // The size and place the user left the window in, kept in the settings for the next start.
    void RestorePlacement();
    void SavePlacement();
    // Maximised to the screen's working area, restoring to a window well inside it.
    void PlaceAsAtFirstStart();
    static QString DroppedLeague(const class QMimeData* mime);

    CQuorvelApp& m_App;
    Document::ObserverId m_DocObserver = 0;
    std::map<int, QAction*> m_MenuActions;
    std::map<int, QAction*> m_ToolbarActions;
    std::vector<QAction*> m_AcceleratorActions;
    std::vector<QAction*> m_RecentFileActions;  // the entries after the first
    QToolBar* m_ToolBar = nullptr;
    std::map<int, QLabel*> m_Indicators;
    ViewWidget* m_View = nullptr;
    std::unique_ptr<ViewPrinter> m_Printer;
};
