/*
 * Checks the closing step that a command hands its change to: FinishCommand marks the league
 * modified, has its figures evaluated and repaints the window, in that order and as the change's
 * flags ask. A fake services object and a fake window write into one shared log, so comparing a
 * single list of strings proves the order as well as the steps. Two tests call FinishCommand
 * directly; the last goes through the router to show that real commands end the same way.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "admin/CDlg_Scratch_Setup.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/ViewWindow.h"
#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "shown/DisplayMode.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Writes each step of the closing step into one log as it happens, with what the step could see of the
// steps before it: the mark when the league is evaluated, the evaluations when the screen is asked for.
struct StepLog {
    std::vector<QString> steps;
};

// Puts the mark into the evaluation's entry: "evaluate marked" appears only if the league was
// marked before its figures were evaluated, so the text itself proves that order.
class LoggingServices : public FakeDisplayServices {
public:
    explicit LoggingServices(StepLog& log) : m_Log(log) {}
    void Evaluate(CQuorvelDoc& doc) override {
        FakeDisplayServices::Evaluate(doc);
        m_Log.steps.push_back(doc.IsModified() ? QStringLiteral("evaluate marked") : QStringLiteral("evaluate"));
    }

private:
    StepLog& m_Log;
};

class LoggingWindow : public ViewWindow {
public:
    LoggingWindow(StepLog& log, const FakeDisplayServices& services) : m_Log(log), m_Services(services) {}
    void Invalidate() override {
        // The count is read at the moment of the repaint, so a repaint that came before its
        // evaluation would log 0 instead of 1.
        m_Log.steps.push_back(QStringLiteral("repaint after %1").arg(m_Services.evaluations));
    }
    void ScrollSizesChanged() override {}
    void ScrollPositionChanged() override {}
    void PagesChanged() override {}

private:
    StepLog& m_Log;
    const FakeDisplayServices& m_Services;
};

class CommandEnd : public HeadlessUiTest {
protected:
    CommandEnd() : view(doc, router), services(log), window(log, services) {
        view.SetServices(&services);
        view.SetWindow(&window);
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        // Tests start from an unmarked league, so a mark found later comes from the command.
        doc.SetModifiedFlag(FALSE);
    }

    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    StepLog log;
    LoggingServices services;
    LoggingWindow window;
};

TEST_F(CommandEnd, EachChangeGivesItsStepsInOneOrder) {
    using C = LeagueChange;
    const QString evaluate = QStringLiteral("evaluate");
    const QString evaluateMarked = QStringLiteral("evaluate marked");
    const QString repaint0 = QStringLiteral("repaint after 0");
    const QString repaint1 = QStringLiteral("repaint after 1");
    struct Case {
        const char* what;
        LeagueChange change;
        bool modified;
        std::vector<QString> steps;
    };
    // AlreadyMarked with Figures logs plain "evaluate" and ends unmarked, because that flag leaves
    // the marking to the caller and this test marks nothing. Without Figures the repaint logs 0,
    // and KeepScreen drops the repaint too, leaving an empty list.
    const std::vector<Case> cases{
        {"stored data and figures", C::StoredData | C::Figures, true, {evaluateMarked, repaint1}},
        {"flags given in any order", C::Figures | C::StoredData, true, {evaluateMarked, repaint1}},
        {"marked by its sheet: not marked again", C::AlreadyMarked | C::Figures, false, {evaluate, repaint1}},
        {"stored data only", C::StoredData, true, {repaint0}},
        {"stored data, screen kept", C::StoredData | C::KeepScreen, true, {}},
        {"nothing changed", C::Nothing, false, {repaint0}},
        {"figures, first page", C::Figures | C::FirstPage, false, {evaluate, repaint1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.SetModifiedFlag(FALSE);
        log.steps.clear();
        // The count is part of the repaint text, so a total carried over from an earlier row would
        // turn "repaint after 1" into "repaint after 2".
        services.evaluations = 0;
        FinishCommand(view, c.change);
        EXPECT_EQ(doc.IsModified() != FALSE, c.modified);
        EXPECT_EQ(log.steps, c.steps);
    }
}

TEST_F(CommandEnd, FirstPageStartsTheCurrentDisplayAgainAndKeepsItsMode) {
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    services.pages[doc.m_DisplayMode] = 3;
    // Starts away from page 1, so that the return to it shows.
    view.m_CurrentPage = 3;
    FinishCommand(view, LeagueChange::StoredData | LeagueChange::Figures | LeagueChange::FirstPage);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(log.steps, (std::vector<QString>{QStringLiteral("evaluate marked"), QStringLiteral("repaint after 1")}));
}

// Through the router: a command that changes stored data and figures closes in the same order, and one
// whose sheet marks the league leaves the mark to it (the sheet here is left at once, unchanged).
TEST_F(CommandEnd, CommandsCloseThroughTheOneStep) {
    router.SetTarget(CommandRouter::Stop::View, &view);
    ASSERT_TRUE(router.Dispatch(ID_TEAM_SUBS_AS_TEAM));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(log.steps, (std::vector<QString>{QStringLiteral("evaluate marked"), QStringLiteral("repaint after 1")}));

    doc.SetModifiedFlag(FALSE);
    // The evaluation count is not reset with the log, so the sheet command's evaluation is the
    // second and its repaint logs 2.
    log.steps.clear();
    host.ExpectDialog<CDlg_Scratch_Setup>([](CDlg_Scratch_Setup& dlg) { DialogDriver(dlg).PressEnter(); });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_SCRATCH_SETUP));
    EXPECT_FALSE(doc.IsModified()) << "the sheet changed nothing, and the command does not mark for it";
    EXPECT_EQ(log.steps, (std::vector<QString>{QStringLiteral("evaluate"), QStringLiteral("repaint after 2")}));
}

}  // namespace
