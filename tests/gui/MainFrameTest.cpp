#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"
#include "app/MenuResource.h"
#include "document/CQuorvelDoc.h"
#include "gui/CMainFrame.h"
#include "platform/FileName.h"
#include "platform/Settings.h"
#include "support/ByteNamedFiles.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

int CommandOf(const QAction* action) {
    return action->property("quorvelCommand").toInt();
}

// Every command of a Qt menu and its submenus, depth first, with the text it shows.
void Collect(QMenu* menu, std::vector<std::pair<int, QString>>& out) {
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            Collect(action->menu(), out);
        } else if (!action->isSeparator()) {
            out.emplace_back(CommandOf(action), action->text());
        }
    }
}

void CollectExpected(const MenuTemplateItem& item, std::vector<std::pair<int, QString>>& out) {
    if (item.kind == MenuTemplateItem::Kind::Command) out.emplace_back(item.id, item.text);
    for (const auto& child : item.items) CollectExpected(child, out);
}

TEST(MainFrame, TheTwelveMenusHoldEveryCommandInOrder) {
    CQuorvelApp app;
    CMainFrame frame(app);
    const QList<QAction*> menus = frame.menuBar()->actions();
    const QStringList captions = {"&File",    "&View",    "&League",   "&Player", "&Team",    "Fi&xtures",
                                  "&Results", "&Reports", "&Database", "Ve&nues", "&Juniors", "&Help"};
    ASSERT_EQ(menus.size(), captions.size());
    for (int m = 0; m < menus.size(); ++m) {
        SCOPED_TRACE(captions[m].toStdString());
        EXPECT_EQ(menus[m]->text(), captions[m]);
        ASSERT_NE(menus[m]->menu(), nullptr);
        std::vector<std::pair<int, QString>> shown;
        std::vector<std::pair<int, QString>> expected;
        Collect(menus[m]->menu(), shown);
        CollectExpected(MainMenu()[static_cast<std::size_t>(m)], expected);
        EXPECT_EQ(shown, expected);
    }
}

TEST(MainFrame, TheToolbarHoldsItsButtonsInOrder) {
    CQuorvelApp app;
    CMainFrame frame(app);
    std::vector<int> shown;
    for (QAction* action : frame.ToolBar()->actions()) shown.push_back(action->isSeparator() ? 0 : CommandOf(action));
    EXPECT_EQ(shown, MainToolbar());
    for (QAction* action : frame.ToolBar()->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_FALSE(action->icon().isNull()) << CommandOf(action);
        EXPECT_FALSE(action->toolTip().isEmpty()) << CommandOf(action);
    }
}

TEST(MainFrame, UpdateHandlersRunBeforeAMenuShows) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    QMenu* file = frame.menuBar()->actions()[0]->menu();
    QMenu* view = frame.menuBar()->actions()[1]->menu();
    frame.UpdateMenu(file);
    frame.UpdateMenu(view);
    // The view enables New and gives it its text; an empty league has nothing to print or page.
    EXPECT_TRUE(frame.MenuAction(ID_FILE_NEW)->isEnabled());
    EXPECT_EQ(frame.MenuAction(ID_FILE_NEW)->text(), QStringLiteral("New\tCtrl+N"));
    EXPECT_FALSE(frame.MenuAction(ID_FILE_PRINT)->isEnabled());
    EXPECT_FALSE(frame.MenuAction(ID_VIEW_NEXT_PAGE)->isEnabled());
    EXPECT_TRUE(frame.MenuAction(ID_FILE_OPEN)->isEnabled());
    EXPECT_TRUE(frame.MenuAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(frame.MenuAction(ID_APP_EXIT)->isEnabled());
    // The toolbar and status bar toggles carry a check mark while their bar shows.
    EXPECT_TRUE(frame.MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    frame.ToolBar()->hide();
    frame.UpdateMenu(view);
    EXPECT_FALSE(frame.MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    // A command nobody owns is disabled; the venue switch, owned now, loses the template's check mark
    // while there is no league to switch it in.
    QMenu* venues = frame.menuBar()->actions()[9]->menu();
    EXPECT_TRUE(frame.MenuAction(ID_VENUES_SHOW_IN_REPORTS)->isChecked());
    frame.UpdateMenu(venues);
    EXPECT_FALSE(frame.MenuAction(ID_VENUES_SHOW_IN_REPORTS)->isEnabled());
    EXPECT_FALSE(frame.MenuAction(ID_VENUES_SHOW_IN_REPORTS)->isChecked());
    QMenu* teams = frame.menuBar()->actions()[4]->menu();
    frame.UpdateMenu(teams);
    EXPECT_FALSE(frame.MenuAction(ID_TEAM_REPORT)->isEnabled());
    // The toolbar follows after every command.
    EXPECT_FALSE(frame.ToolbarAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
    EXPECT_TRUE(frame.ToolbarAction(ID_FILE_OPEN)->isEnabled());
}

TEST(MainFrame, TheToolbarToggleRunsThroughTheRoute) {
    CQuorvelApp app;
    CMainFrame frame(app);
    frame.show();
    ASSERT_TRUE(frame.ToolBar()->isVisible());
    frame.MenuAction(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(frame.ToolBar()->isVisible());
    frame.MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(frame.statusBar()->isVisible());
}

TEST(MainFrame, TheStatusBarHasTheLockIndicators) {
    CQuorvelApp app;
    CMainFrame frame(app);
    for (auto [id, text] : std::vector<std::pair<int, QString>>{
             {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}}) {
        QLabel* pane = frame.IndicatorPane(id);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->text(), QString());
        frame.SetIndicator(id, true);
        EXPECT_EQ(pane->text(), text);
    }
}

TEST(MainFrame, AcceleratorsCarryTheirKeys) {
    CQuorvelApp app;
    CMainFrame frame(app);
    const auto actions = frame.AcceleratorActions();
    ASSERT_EQ(actions.size(), MainAccelerators().size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(MainAccelerators()[i].key)) << i;
        EXPECT_EQ(CommandOf(actions[i]), MainAccelerators()[i].id) << i;
    }
}

// The title as the window system shows it, Qt's unsaved-changes mark resolved.
QString ShownTitle(QWidget& window) {
    window.winId();
    return window.windowHandle()->title();
}

// The title bar names the league and marks unsaved changes the desktop's way.
TEST(MainFrame, TitleFollowsTheDocument) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("Untitled - Quorvel"));
    app.GetDocument().SetPathName(QStringLiteral("/leagues/Monday Mixed.tpb"));
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("Monday Mixed.tpb - Quorvel"));
    EXPECT_FALSE(frame.isWindowModified());
    app.GetDocument().SetModifiedFlag(TRUE);
    EXPECT_TRUE(frame.isWindowModified());
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("Monday Mixed.tpb* - Quorvel"));
    app.GetDocument().SetModifiedFlag(FALSE);
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("Monday Mixed.tpb - Quorvel"));
}

class MainFrameFiles : public HeadlessUiTest {
protected:
    void SetUp() override { QFile::remove(RecentFileList::ProfilePath()); }
    void TearDown() override {
        QFile::remove(RecentFileList::ProfilePath());
        HeadlessUiTest::TearDown();
    }
    QString MakeLeague(const QString& name) {
        CQuorvelDoc doc;
        const QString path = dir.filePath(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(MainFrameFiles, ADroppedLeagueOpensAsFileOpenDoes) {
    const QString league = MakeLeague(QStringLiteral("Dropped.tpb"));
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    app.GetDocument().SetModifiedFlag(TRUE);
    host.ExpectMessage(QStringLiteral("Save changes to Untitled?"), IDNO);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(league)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);

    EXPECT_EQ(app.GetDocument().GetPathName(), league);
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("Dropped.tpb - Quorvel"));
}

// A league named in Latin-1 dropped on the window: the drop names that file by its bytes, and the title
// bar shows its name as the file chooser does, the byte no UTF-8 holds as a replacement mark.
TEST_F(MainFrameFiles, ADroppedLeagueNamedInLatin1OpensUnderItsOwnName) {
    ByteNamedFiles made;
    const QString league = FileNameFromBytes(made.Add(QFile::encodeName(dir.path()) + "/caf\xE9.tpb"));
    {
        CQuorvelDoc doc;
        ASSERT_TRUE(doc.OnSaveDocument(league)) << doc.GetLastError().toStdString();
    }
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    QMimeData mime;
    mime.setUrls(
        {QUrl(QStringLiteral("file://") + QString::fromLatin1(QFile::encodeName(dir.path()).toPercentEncoding("/")) +
              QStringLiteral("/caf%E9.tpb"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);

    EXPECT_EQ(FileNameBytes(app.GetDocument().GetPathName()), FileNameBytes(league));
    EXPECT_EQ(ShownTitle(frame), QStringLiteral("caf\uFFFD.tpb - Quorvel"));
}

TEST_F(MainFrameFiles, TheRecentFilesFillTheFileMenuMostRecentFirst) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    QMenu* file = frame.menuBar()->actions()[0]->menu();
    frame.UpdateMenu(file);
    EXPECT_EQ(frame.MenuAction(ID_FILE_MRU_FILE1)->text(), QStringLiteral("Recent File"));
    EXPECT_FALSE(frame.MenuAction(ID_FILE_MRU_FILE1)->isEnabled());

    QStringList leagues;
    for (const char* name : {"a.tpb", "b.tpb", "c.tpb"}) {
        leagues << MakeLeague(QString::fromUtf8(name));
        ASSERT_TRUE(app.OpenDocumentFile(leagues.back()));
    }
    // Shown twice: the entries of the first showing are replaced, not added to.
    frame.UpdateMenu(file);
    frame.UpdateMenu(file);
    QStringList shown;
    for (QAction* action : file->actions()) {
        const int id = CommandOf(action);
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 4) {
            EXPECT_TRUE(action->isEnabled());
            shown << action->text();
        }
    }
    EXPECT_EQ(shown, (QStringList{"&1 " + leagues[2], "&2 " + leagues[1], "&3 " + leagues[0]}));
    // The entries sit between the separators that surround the template's item.
    const auto actions = file->actions();
    const auto first = actions.indexOf(frame.MenuAction(ID_FILE_MRU_FILE1));
    EXPECT_TRUE(actions[first - 1]->isSeparator());
    EXPECT_TRUE(actions[first + 3]->isSeparator());
    EXPECT_EQ(CommandOf(actions[first + 4]), ID_APP_EXIT);
}

// A league another run opened since this window started shows in this window's File menu the next time the
// menu opens.
TEST_F(MainFrameFiles, TheFileMenuShowsTheLeaguesAnotherRunOpened) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    QMenu* file = frame.menuBar()->actions()[0]->menu();
    const QString mine = MakeLeague(QStringLiteral("mine.tpb"));
    ASSERT_TRUE(app.OpenDocumentFile(mine));
    {
        RecentFileList otherRun;
        otherRun.ReadList();
        otherRun.Add(dir.filePath(QStringLiteral("other.tpb")));
        otherRun.WriteList();
    }
    frame.UpdateMenu(file);
    EXPECT_EQ(frame.MenuAction(ID_FILE_MRU_FILE1)->text(), "&1 " + dir.filePath(QStringLiteral("other.tpb")));
    EXPECT_EQ(app.GetRecentFiles().Files(), (QStringList{dir.filePath(QStringLiteral("other.tpb")), mine}));
}

// The window takes the screen's working area at the first start, frame and all, then keeps the size and place the
// user gave it: opening a league and zooming leave it alone, and the next start puts it back there. A
// stored value nobody can read is as good as none.
TEST_F(MainFrameFiles, TheWindowKeepsTheUsersPlaceThroughOpenZoomAndARestart) {
    const QString sample = QStringLiteral(QUORVEL_BUILD_DIR "/sample/SampleLeague.tpb");
    ASSERT_TRUE(QFile::exists(sample));
    RegWriteString(kRegistryKey, kRegWindowPlacement, QString());
    const QRect placed(40, 30, 610, 430);
    {
        CQuorvelApp app;
        app.InitInstance({});
        CMainFrame frame(app);
        ASSERT_NE(frame.screen(), nullptr);
        EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The frame, not only the inner area, lies in the working area, and fills it.
        EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.frameGeometry()));
        EXPECT_EQ(frame.frameGeometry(), frame.screen()->availableGeometry());
        frame.showNormal();
        frame.setGeometry(placed);
        QApplication::processEvents();

        host.ExpectOpenFile(sample);
        app.GetRouter().Dispatch(ID_FILE_OPEN);
        QApplication::processEvents();
        ASSERT_EQ(app.GetDocument().GetPathName(), sample);
        EXPECT_EQ(frame.geometry(), placed);
        const BOOL zoomed = app.GetDocument().m_Zoom;
        app.GetRouter().Dispatch(ID_VIEW_ZOOM);
        QApplication::processEvents();
        ASSERT_NE(app.GetDocument().m_Zoom, zoomed);
        EXPECT_EQ(frame.geometry(), placed);
        EXPECT_TRUE(frame.close());
    }
    {
        CQuorvelApp app;
        app.InitInstance({});
        CMainFrame frame(app);
        EXPECT_EQ(frame.geometry(), placed);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_EQ(frame.geometry(), placed);
    }
    // What a start may find instead: garbled text, bytes that are no placement, nothing.
    for (const QString& stored : {QStringLiteral("#not a placement#"), QStringLiteral("AAAA"), QString()}) {
        RegWriteString(kRegistryKey, kRegWindowPlacement, stored);
        CQuorvelApp app;
        app.InitInstance({});
        CMainFrame frame(app);
        EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized) << stored.toStdString();
    }
}

// A placement as Qt stores one (version 3): the frame, the restored (normal) rectangle, the screen's
// number, the maximised and full-screen flags, the width of the screen it was saved on, and the window.
QString Placement(const QRect& normal, qint32 screenNumber, qint32 screenWidth, bool maximised = false) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    constexpr quint32 kMagic = 0x1D9D0CB;
    out << kMagic << quint16(3) << quint16(0) << normal.adjusted(0, -20, 0, 0) << normal << screenNumber
        << quint8(maximised ? 1 : 0) << quint8(0) << screenWidth << normal;
    return QString::fromLatin1(bytes.toBase64());
}

// Restored from a first start's maximised window, the window stands well inside the working area, its
// title bar and frame with it: most of the area, centred.
TEST_F(MainFrameFiles, AFirstStartRestoresToMostOfTheWorkingAreaCentred) {
    RegWriteString(kRegistryKey, kRegWindowPlacement, QString());
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    ASSERT_NE(frame.screen(), nullptr);
    const QRect area = frame.screen()->availableGeometry();
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.frameGeometry(), area);
    frame.showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(frame.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(area.contains(frame.frameGeometry())) << frame.frameGeometry().x() << "," << frame.frameGeometry().y();
    EXPECT_EQ(frame.geometry().size(), area.size() * 8 / 10);
    EXPECT_LE((frame.geometry().center() - area.center()).manhattanLength(), 2);
}

// A placement that would put the window outside every screen's working area is not applied: the window
// opens as at a first start, and restored it stands inside the working area.
TEST_F(MainFrameFiles, APlacementOutsideTheWorkingAreaOpensAsAFirstStart) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const qint32 width = QGuiApplication::primaryScreen()->geometry().width();
    // A placement of this screen as the program writes one, then cut short.
    QString cut;
    {
        QWidget window;
        window.setGeometry(60, 50, 500, 400);
        cut = QString::fromLatin1(window.saveGeometry().left(29).toBase64());
    }
    struct Case {
        const char* what;
        QString stored;
    };
    const Case cases[] = {
        {"cut to 29 bytes", cut},
        {"on a second screen since removed", Placement(QRect(width + 100, 120, 600, 400), 1, width)},
        {"far to the left", Placement(QRect(-32767, 120, 600, 400), 0, width)},
        {"taller and wider than the screen", Placement(QRect(0, 20, width * 2, area.height() * 2), 0, width)},
        {"maximised, restoring off the screen", Placement(QRect(width + 100, 120, 600, 400), 0, width, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegWriteString(kRegistryKey, kRegWindowPlacement, c.stored);
        CQuorvelApp app;
        app.InitInstance({});
        CMainFrame frame(app);
        EXPECT_TRUE(area.contains(frame.normalGeometry()));
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_TRUE(area.contains(frame.frameGeometry()));
        frame.showNormal();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(frame.frameGeometry()))
            << frame.frameGeometry().x() << "," << frame.frameGeometry().y() << " " << frame.frameGeometry().width()
            << "x" << frame.frameGeometry().height();
    }
    // A placement inside the working area is the user's, and stands.
    RegWriteString(kRegistryKey, kRegWindowPlacement, Placement(QRect(30, 40, 400, 300), 0, width));
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    EXPECT_EQ(frame.geometry(), QRect(30, 40, 400, 300));
    EXPECT_FALSE(frame.windowState() & Qt::WindowMaximized);
}

TEST(MainFrame, GrabOfTheMainWindow) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    frame.resize(900, 560);
    frame.show();
    QApplication::processEvents();
    const QImage image = frame.grab().toImage();
    ASSERT_FALSE(image.isNull());
    KeepPage(image, QStringLiteral("main-window.png"));
}

}  // namespace
