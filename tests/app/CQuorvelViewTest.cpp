#include <gtest/gtest.h>

#include <QRect>

#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/PrintHost.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

class FakePrintHost : public PrintHost {
public:
    void Print(bool showDialog) override { prints.push_back(showDialog); }
    void PrintPreview() override { ++previews; }
    void PrintSetup() override { ++setups; }

    std::vector<bool> prints;
    int previews = 0;
    int setups = 0;
};

// A target further down the route that owns the team and player commands of the context menu, and
// notes whether each came from the menu.
class ContextCommands : public CommandTarget {
public:
    explicit ContextCommands(const CQuorvelView& view) : m_View(view) {}
    bool OnCommand(int id) override {
        if (!Owns(id)) return false;
        ran.emplace_back(id, m_View.m_ContextCommand != FALSE);
        return true;
    }
    bool OnUpdateCommand(CmdUI& ui) override { return Owns(ui.id); }

    std::vector<std::pair<int, bool>> ran;

private:
    static bool Owns(int id) { return id == ID_TEAM_EDIT || id == ID_PLAYER_DISPLAY; }
    const CQuorvelView& m_View;
};

class CQuorvelViewTest : public ViewCommandTest {
protected:
    CQuorvelViewTest() : ViewCommandTest(NoLeague{}) {
        view.SetPrintHost(&printHost);
        doc.m_Zoom = FALSE;
    }

    void MakeReady() {
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        ASSERT_TRUE(doc.IsLeagueReady());
    }

    // Shows a display and paints it once, as the window would after the invalidation.
    void Show(DisplayMode mode, int pages) {
        services.pages[mode] = pages;
        view.ShowDisplay(mode);
        Paint();
    }
    void Paint() {
        RecordingDc screen;
        view.OnDraw(screen);
    }
    void GoToPage(int page) {
        while (view.m_CurrentPage < page) ASSERT_TRUE(router.Dispatch(ID_VIEW_NEXT_PAGE));
    }

    FakePrintHost printHost;
};

TEST_F(CQuorvelViewTest, AnEmptyLeagueEnablesOnlyZoomAndTheFileCommands) {
    doc.OnNewDocument();
    view.OnInitialUpdate();
    struct Row {
        int id;
        bool enabled;
        QString text;
    };
    const std::vector<Row> table = {
        {ID_VIEW_ZOOM, true, QStringLiteral("Zoom 150%")},
        {ID_FILE_NEW, true, QStringLiteral("New\tCtrl+N")},
        {ID_FILE_OPEN, true, QStringLiteral("Open..\tCtrl+O")},
        {ID_FILE_SAVE, true, QStringLiteral("Save\tCtrl+S")},
        {ID_FILE_SAVE_AS, true, QStringLiteral("Save As")},
        {ID_FILE_PRINT, false, QStringLiteral("Print...\tCtrl+P")},
        {ID_FILE_PRINT_PREVIEW, false, QStringLiteral("Print Preview")},
        {ID_VIEW_NEXT_PAGE, false, QStringLiteral("Next Page")},
        {ID_VIEW_PREVIOUS_PAGE, false, QStringLiteral("Previous Page")},
        {ID_VIEW_TOP_OF_PAGE, false, QStringLiteral("Top of page")},
        {ID_VIEW_BOTTOM_OF_PAGE, false, QStringLiteral("Bottom of page")},
        {ID_VIEW_BACK, false, QStringLiteral("Original Report")},
    };
    for (const Row& row : table) {
        const CmdUI ui = router.Update(row.id);
        EXPECT_TRUE(ui.owned) << row.id;
        EXPECT_EQ(ui.enabled, row.enabled) << row.id;
        EXPECT_EQ(ui.text.value_or(QString()), row.text) << row.id;
    }
    // Nothing is drawn for a league that is not ready.
    Paint();
    EXPECT_TRUE(services.layOuts.empty());
}

TEST_F(CQuorvelViewTest, PageCommandsFollowThePageShown) {
    MakeReady();
    struct Row {
        int pages;
        int page;
        bool next;
        bool previous;
    };
    const std::vector<Row> table = {
        {1, 1, false, false},                                           // one page: neither way
        {3, 1, true, false},  {3, 2, true, true}, {3, 3, false, true},  // the last page
        {0, 1, false, false},                                           // an empty display
    };
    for (const Row& row : table) {
        Show(DisplayMode::Fixtures, row.pages);
        GoToPage(row.page);
        Paint();
        EXPECT_EQ(view.m_CurrentPage, row.page);
        EXPECT_EQ(router.Update(ID_VIEW_NEXT_PAGE).enabled, row.next) << row.pages << " " << row.page;
        EXPECT_EQ(router.Update(ID_VIEW_PREVIOUS_PAGE).enabled, row.previous) << row.pages << " " << row.page;
        EXPECT_TRUE(router.Update(ID_FILE_PRINT).enabled);
        EXPECT_EQ(services.draws.back().page, row.page);
    }
}

TEST_F(CQuorvelViewTest, ALayOutThatShrinksBringsThePageBackWithinIt) {
    MakeReady();
    Show(DisplayMode::Results, 5);
    GoToPage(5);
    // A command that shrank the display (a list emptied) ends as every command ends.
    services.pages[DisplayMode::Results] = 2;
    FinishCommand(view, LeagueChange::StoredData);
    Paint();
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_EQ(services.draws.back().page, 2);
    EXPECT_EQ(services.draws.back().maxPage, 2);
    EXPECT_FALSE(router.Update(ID_VIEW_NEXT_PAGE).enabled);

    // A mode with no display shows one blank page.
    view.ShowDisplay(DisplayMode::Reserved);
    Paint();
    EXPECT_EQ(view.m_PageCount, 1);
}

TEST_F(CQuorvelViewTest, PageKeysMoveWithinTheDisplayAndAlwaysScrollToTheTop) {
    MakeReady();
    view.SetClientArea(QSize(400, 300), QPointF(96, 96));
    Show(DisplayMode::Fixtures, 1);
    view.ScrollToPosition(QPoint(0, -3000));
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_PageDown));
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));

    Show(DisplayMode::Fixtures, 2);
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_PageDown));
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_PageDown));
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_PageUp));
    EXPECT_EQ(view.m_CurrentPage, 1);

    // End goes to the page's bottom limit, as far as the window lets it: 16560 twips less 300 pixels.
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_End));
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, -(16560 - 4500)));
    ASSERT_TRUE(router.Dispatch(ID_VIEW_TOP_OF_PAGE));
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
    // A tall window shows all of it: no scrolling at all.
    view.SetClientArea(QSize(800, 1200), QPointF(96, 96));
    ASSERT_TRUE(router.Dispatch(ID_VIEW_BOTTOM_OF_PAGE));
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));

    EXPECT_FALSE(view.OnKeyDown(Qt::Key_A));
}

// The zoomed page is half as tall again, and its bottom limit with it: "Bottom of page" and End reach
// the same part of the page at either size.
TEST_F(CQuorvelViewTest, BottomOfPageIsThePagesBottomLimitAtTheZoomShown) {
    MakeReady();
    Show(DisplayMode::Fixtures, 1);
    view.SetClientArea(QSize(400, 40), QPointF(96, 96));  // 600 twips high: the limit is never clamped
    for (const auto& [zoom, bottom] : {std::pair{FALSE, -15840}, std::pair{TRUE, -23760}}) {
        doc.m_Zoom = zoom;
        view.ScrollToPosition(QPoint(0, 0));
        ASSERT_TRUE(router.Dispatch(ID_VIEW_BOTTOM_OF_PAGE));
        EXPECT_EQ(view.GetScrollPosition(), QPoint(0, bottom)) << zoom;
        view.ScrollToPosition(QPoint(0, 0));
        EXPECT_TRUE(view.OnKeyDown(Qt::Key_End));
        EXPECT_EQ(view.GetScrollPosition(), QPoint(0, bottom)) << zoom;
    }
}

TEST_F(CQuorvelViewTest, EscapeWithoutBackReturnsToTheCurrentReportAtPageOne) {
    MakeReady();
    Show(DisplayMode::Results, 3);
    GoToPage(3);
    view.ScrollToPosition(QPoint(0, -2000));
    EXPECT_TRUE(view.OnKeyDown(Qt::Key_Escape));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
    EXPECT_FALSE(view.m_BackAvailable);
    Paint();
    EXPECT_EQ(services.draws.back().mode, DisplayMode::CurrentReport);
    EXPECT_EQ(services.draws.back().page, 1);
}

TEST_F(CQuorvelViewTest, BackAfterADrillDownRestoresDisplayPageAndScrollOnce) {
    MakeReady();
    for (const bool byEscape : {false, true}) {
        Show(DisplayMode::Results, 4);
        GoToPage(3);
        view.ScrollToPosition(QPoint(300, -4000));
        // A drill-down: save, then show another display.
        view.SaveBack();
        EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
        Show(DisplayMode::ItemList, 2);
        GoToPage(2);
        EXPECT_TRUE(router.Update(ID_VIEW_BACK).enabled);

        if (byEscape)
            view.OnKeyDown(Qt::Key_Escape);
        else
            ASSERT_TRUE(router.Dispatch(ID_VIEW_BACK));
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Results);
        EXPECT_EQ(view.m_CurrentPage, 3);
        EXPECT_EQ(view.GetScrollPosition(), QPoint(300, -4000));
        EXPECT_FALSE(router.Update(ID_VIEW_BACK).enabled);
        EXPECT_FALSE(router.Dispatch(ID_VIEW_BACK));
        Paint();
        EXPECT_EQ(services.draws.back().mode, DisplayMode::Results);
        EXPECT_EQ(services.draws.back().page, 3);
    }
}

TEST_F(CQuorvelViewTest, ZoomSwitchesReturnToPageOneAndDropBack) {
    MakeReady();
    Show(DisplayMode::Results, 4);
    GoToPage(2);
    view.SaveBack();
    const int sizeChanges = window.sizeChanges;

    ASSERT_TRUE(router.Dispatch(ID_VIEW_ZOOM));
    CmdUI ui = router.Update(ID_VIEW_ZOOM);
    EXPECT_EQ(ui.text.value_or(QString()), QStringLiteral("Zoom 150%"));
    EXPECT_TRUE(ui.checked);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(doc.m_Zoom);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_EQ(view.GetTotalSize(), QSize(17280, 24840));
    EXPECT_EQ(window.sizeChanges, sizeChanges + 1);

    doc.m_ZoomPercent = 200;
    ASSERT_TRUE(router.Dispatch(ID_VIEW_ZOOM));
    ui = router.Update(ID_VIEW_ZOOM);
    EXPECT_EQ(ui.text.value_or(QString()), QStringLiteral("Zoom 200%"));
    EXPECT_FALSE(ui.checked);
    EXPECT_EQ(view.GetTotalSize(), QSize(11520, 16560));
}

TEST_F(CQuorvelViewTest, ARectangleRecordedWhileDrawingIsFoundAtItsPixelWhenZoomedAndScrolled) {
    MakeReady();
    doc.m_Zoom = TRUE;  // 150 %
    CTeam* team = doc.m_Teams[1];
    // The item draws the team from (1440, -7200), 1440 by 720 twips of the page; the screen zooms it.
    services.onDraw = [team](CQuorvelDoc&, ReportDc&, const PrintInfo&) {
        team->m_Rects.append(QRect(QPoint(1440, -7200), QPoint(2880, -7920)));
    };
    view.SetClientArea(QSize(400, 300), QPointF(96, 96));
    Show(DisplayMode::CurrentReport, 1);
    view.ScrollToPosition(QPoint(720, -6000));
    ASSERT_EQ(view.GetScrollPosition(), QPoint(720, -6000));
    Paint();
    ASSERT_EQ(team->m_Rects.size(), 1);  // cleared before the paint, recorded again by it

    // 15 twips to a pixel at 96 dpi: zoomed, the rectangle spans x 2160..4320 and y -10800..-11880 of the
    // screen's twips, so on the screen x 96..240 and y 320..392 once the scroll position is taken off.
    struct Probe {
        QPoint pixel;
        bool inside;
    };
    for (const Probe& probe : {Probe{{96, 320}, true}, Probe{{239, 391}, true}, Probe{{95, 330}, false},
                               Probe{{240, 330}, false}, Probe{{150, 319}, false}, Probe{{150, 392}, false}}) {
        EXPECT_EQ(team->HitTest(view.LogicalToDevice(), probe.pixel) != FALSE, probe.inside)
            << probe.pixel.x() << "," << probe.pixel.y();
    }
    host.ExpectContextMenu(0);
    view.OnRButtonDown(QPoint(100, 330), QPoint(1100, 1330));
    EXPECT_EQ(doc.m_pSelectedTeam, team);
}

TEST_F(CQuorvelViewTest, TheRightClickShowsTheTeamMenuThenThePlayerMenuAndLeavesNothingPending) {
    MakeReady();
    CTeam* team = doc.m_Teams[2];
    CPlayer* player = doc.m_Players[4];
    services.onDraw = [&](CQuorvelDoc&, ReportDc&, const PrintInfo&) {
        team->m_Rects.append(QRect(QPoint(0, 0), QPoint(1500, -1500)));
        player->m_Rects.append(QRect(QPoint(750, -750), QPoint(3000, -3000)));
    };
    ContextCommands commands(view);
    router.SetTarget(CommandRouter::Stop::Frame, &commands);
    Show(DisplayMode::CurrentReport, 1);

    // Where both were drawn, the team's menu and then the player's, each on its record.
    host.ExpectContextMenu(0);
    host.ExpectContextMenu(ID_PLAYER_DISPLAY);
    view.OnRButtonDown(QPoint(60, 60), QPoint(0, 0));
    ASSERT_EQ(host.MenusShown().size(), 2u);
    EXPECT_EQ(host.MenusShown()[0].size(), 5u);
    EXPECT_EQ(host.MenusShown()[1].size(), 3u);
    EXPECT_EQ(doc.m_pSelectedTeam, team);
    ASSERT_TRUE(doc.m_pSelectedTeams);
    EXPECT_EQ(*doc.m_pSelectedTeams, std::vector<CTeam*>{team});
    EXPECT_EQ(doc.m_pSelectedPlayer, player);
    ASSERT_TRUE(doc.m_pSelectedPlayers);
    EXPECT_EQ(*doc.m_pSelectedPlayers, std::vector<CPlayer*>{player});
    // The view carries Display out itself, as a context command: the clicked bowler's record sheet,
    // without asking, and the flag used up.
    EXPECT_TRUE(commands.ran.empty());
    EXPECT_FALSE(view.m_ContextCommand);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerDetails);
    ASSERT_EQ(doc.DisplayItems(DisplayMode::PlayerDetails).GetCount(), 1);
    EXPECT_EQ(static_cast<CRepItem_Player*>(doc.DisplayItems(DisplayMode::PlayerDetails)[0])->m_Player, player);
    EXPECT_TRUE(view.m_BackAvailable);

    // Only the player here.
    host.ExpectContextMenu(0);
    view.OnRButtonDown(QPoint(150, 150), QPoint(0, 0));
    EXPECT_EQ(host.MenusShown().size(), 3u);
    EXPECT_FALSE(view.m_ContextCommand);

    // Each item is enabled as the menu bar enables its command.
    host.ExpectContextMenu(0);
    view.OnRButtonDown(QPoint(10, 10), QPoint(0, 0));
    ASSERT_EQ(host.MenusShown().size(), 4u);
    for (const MenuItem& item : host.MenusShown().back())
        EXPECT_EQ(item.enabled, router.Update(item.id).enabled) << item.id;
    EXPECT_FALSE(view.m_ContextCommand);

    // Where nothing was drawn, no menu.
    view.OnRButtonDown(QPoint(390, 390), QPoint(0, 0));
    EXPECT_EQ(host.MenusShown().size(), 4u);
}

TEST_F(CQuorvelViewTest, APrintJobLaysOutForThePrinterAndEvaluatesTheLeagueAfterwards) {
    MakeReady();
    doc.m_Zoom = TRUE;
    for (const DisplayMode mode : {DisplayMode::CurrentReport, DisplayMode::LeagueDetails, DisplayMode::Results}) {
        Show(mode, 3);
        services.layOuts.clear();
        services.draws.clear();
        const int evaluations = services.evaluations;

        RecordingDc measure(true);
        EXPECT_EQ(view.OnPreparePrinting(measure), 3) << static_cast<int>(mode);
        ASSERT_EQ(services.layOuts.size(), 1u);
        EXPECT_TRUE(services.layOuts[0].docPrinting);  // so nothing is zoomed
        for (int page = 1; page <= 3; ++page) {
            RecordingDc printer(true);
            view.OnPrint(printer, page);
        }
        // A report layout is laid out again for every page; the other displays keep the job's lay-out.
        EXPECT_EQ(services.layOuts.size(), mode == DisplayMode::CurrentReport ? 4u : 1u) << static_cast<int>(mode);
        ASSERT_EQ(services.draws.size(), 3u);
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(services.draws[page - 1].page, page);
            EXPECT_EQ(services.draws[page - 1].maxPage, 3);
            EXPECT_TRUE(services.draws[page - 1].dcPrinting);
        }
        EXPECT_EQ(services.evaluations, evaluations);
        const int invalidations = window.invalidations;
        view.OnEndPrinting();
        EXPECT_EQ(services.evaluations, evaluations + 1);
        EXPECT_EQ(window.invalidations, invalidations + 1);
        EXPECT_FALSE(doc.m_Printing);
    }
}

// A report layout printed keeps the page count of its last lay-out as the view's, as a screen lay-out
// does; the other displays leave the screen's count alone. The next paint counts the screen's again.
TEST_F(CQuorvelViewTest, PrintingAReportLayoutKeepsItsPageCount) {
    MakeReady();
    for (const DisplayMode mode : {DisplayMode::CurrentReport, DisplayMode::Results}) {
        Show(mode, 5);  // the zoomed screen
        services.pages[mode] = 3;
        RecordingDc measure(true);
        ASSERT_EQ(view.OnPreparePrinting(measure), 3) << static_cast<int>(mode);
        EXPECT_EQ(view.m_PageCount, 5) << static_cast<int>(mode);
        RecordingDc printer(true);
        view.OnPrint(printer, 1);
        EXPECT_EQ(view.m_PageCount, mode == DisplayMode::CurrentReport ? 3 : 5) << static_cast<int>(mode);
        view.OnEndPrinting();
        services.pages[mode] = 5;
        Paint();
        EXPECT_EQ(view.m_PageCount, 5) << static_cast<int>(mode);
    }
}

TEST_F(CQuorvelViewTest, PrintingChoosesAReportLayoutWhenThereIsNone) {
    MakeReady();
    doc.m_PrintStateByte = 9;
    services.pages[DisplayMode::CurrentReport] = 1;
    RecordingDc measure(true);
    view.OnPreparePrinting(measure);
    ASSERT_EQ(doc.m_ReportForms.GetCount(), 1);
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetHead());
    EXPECT_EQ(doc.m_PrintStateByte, 0);

    // With a layout chosen already, the state byte stays.
    doc.m_PrintStateByte = 9;
    view.OnPreparePrinting(measure);
    EXPECT_EQ(doc.m_PrintStateByte, 9);
    EXPECT_EQ(doc.m_ReportForms.GetCount(), 1);
}

TEST_F(CQuorvelViewTest, ASuspendedViewNeitherDrawsNorPrints) {
    MakeReady();
    Show(DisplayMode::CurrentReport, 2);
    services.draws.clear();
    view.m_SuspendDraw = TRUE;
    Paint();
    RecordingDc printer(true);
    view.OnPrint(printer, 1);
    EXPECT_TRUE(services.draws.empty());
    doc.m_Loading = TRUE;
    view.m_SuspendDraw = FALSE;
    Paint();
    EXPECT_TRUE(services.draws.empty());
}

TEST_F(CQuorvelViewTest, PrintCommandsGoToThePrintHost) {
    MakeReady();
    ASSERT_TRUE(router.Dispatch(ID_FILE_PRINT));
    ASSERT_TRUE(router.Dispatch(ID_FILE_PRINT_DIRECT));
    ASSERT_TRUE(router.Dispatch(ID_FILE_PRINT_PREVIEW));
    ASSERT_TRUE(router.Dispatch(ID_FILE_PRINT_SETUP));
    EXPECT_EQ(printHost.prints, (std::vector<bool>{true, false}));
    EXPECT_EQ(printHost.previews, 1);
    EXPECT_EQ(printHost.setups, 1);

    // Without a printer side nothing can print.
    view.SetPrintHost(nullptr);
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP}) EXPECT_FALSE(router.Update(id).enabled);
}

TEST_F(CQuorvelViewTest, ANewLeagueStartsAtTheCurrentReportWithNothingPending) {
    MakeReady();
    Show(DisplayMode::Results, 3);
    GoToPage(2);
    view.ScrollToPosition(QPoint(0, -1000));
    view.SaveBack();
    view.m_ContextCommand = TRUE;
    view.OnInitialUpdate();
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_EQ(view.m_PageCount, 1);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_FALSE(view.m_ContextCommand);
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
}

}  // namespace
