/*
 * Tests the three commands for points adjustments: changing one match, clearing all matches and
 * listing the adjusted ones. Each test queues its dialog or message answers on the host before
 * dispatching the command through the router. It then checks the four adjustment values of the
 * matches, the modified flag and the display. Counters in the fake services and the window show
 * how often the league was evaluated and the window repainted, so they must stand at zero when a
 * test begins.
 */
#include <gtest/gtest.h>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Fixture.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Fiddle_Points.h"
#include "evaluation/MatchPoints.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "reports/lists/CRepItem_Fiddles.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

const QString kConfirmClearAll =
    QStringLiteral("Please click YES to confirm you wish to remove all points adjustments");
const QString kNoneAdjusted = QStringLiteral("No 'adjusted' points.");
using Adjust = std::array<int, 4>;

// Four teams of three (Hawks, Owls, Team 3, Team 4) over six rounds a week apart from 7 March 2023, two
// matches a round; rounds 1 to 3 fully bowled. Round 2 is current and the view shows page 2 of the
// fixture list, with Back offered. The league plays scratch only.
class PointsAdjust : public ViewCommandTest {
protected:
    // Builds its own league in place of the base's. The page and Back are set after ShowDisplay,
    // so that call can't overwrite them, and the repaint count and modified flag are cleared last
    // because the set-up itself may change them.
    PointsAdjust() : ViewCommandTest(NoLeague{}) {
        LeagueBuilder league(doc);
        league.Teams(4, 3);
        for (BYTE round = 1; round <= 6; ++round) league.Round(round, {{1, 2}, {3, 4}});
        for (BYTE round = 1; round <= 3; ++round) league.Played(round, 1).Played(round, 2);
        doc.m_Teams[0]->m_Name = QStringLiteral("Hawks");
        doc.m_Teams[1]->m_Name = QStringLiteral("Owls");
        doc.m_ScratchLeague = TRUE;
        for (CFixture* f : doc.m_Fixtures)
            f->m_DateDue = CTime(2023, 3, 7, 19, 30, 0) + CTimeSpan(7 * (f->m_Round - 1), 0, 0, 0);
        doc.m_CurrentRound = 2;
        view.ShowDisplay(DisplayMode::Fixtures);
        view.m_CurrentPage = 2;
        view.m_BackAvailable = TRUE;
        window.invalidations = 0;
        doc.SetModifiedFlag(FALSE);
    }

    // Round 3 is picked (it must be the round preselected), then its second match.
    void ExpectMatchPicked() {
        // Round 3 is expected to be selected already, so OK is enough to take it. The selection is
        // tested before its data is read because a list with nothing selected gives -1, which is
        // no row.
        host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& dlg) {
            DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
            EXPECT_EQ(list.GetCount(), 3) << "the rounds with a fully entered match";
            ASSERT_GE(list.GetCurSel(), 0);
            EXPECT_EQ(int(list.GetItemData(list.GetCurSel())), 3) << "the round after the current one";
            DialogDriver(dlg).Click(IDOK);
        });
        // Rows count from 0, so row 1 is match 2 of the round.
        host.ExpectDialog<CDlg_Select_Fixture>(
            [](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).DoubleClick(CDlg_Select_Fixture::kIdList, 1); });
    }
};

// Asks about each command with an empty document and then with the built league. The view must own
// the commands in both cases; only their being enabled differs.
TEST_F(PointsAdjust, TheCommandsAreOnceTheLeagueIsReady) {
    for (bool ready : {false, true}) {
        CQuorvelDoc other;
        CQuorvelView shown(ready ? doc : other, router);
        // A router of its own, so pointing it at the temporary view leaves the fixture's router as
        // it was.
        CommandRouter own;
        own.SetTarget(CommandRouter::Stop::View, &shown);
        for (int id : {ID_POINTS_ADJUSTMENT, ID_POINTS_CLEAR_ALL, ID_POINTS_REPORT}) {
            const CmdUI ui = own.Update(id);
            EXPECT_TRUE(ui.owned) << id;
            EXPECT_EQ(ui.enabled, ready) << id;
        }
    }
}

TEST_F(PointsAdjust, AdjustmentWritesTheFourValuesAndEvaluates) {
    CFixture* f = doc.FindFixture(3, 2);
    // The 2 in the last place is there to be kept: the edit below changes only the value before
    // it.
    f->m_PointsAdjust = {0, 0, 0, 2};
    ExpectMatchPicked();
    host.ExpectDialog<CDlg_Fiddle_Points>([&](CDlg_Fiddle_Points& dlg) {
        EXPECT_EQ(dlg.m_pFixture, f);
        // Round 3 falls 7 * (3 - 1) = 14 days after 7 March, which gives 21 March at the same time
        // of day.
        EXPECT_EQ(dlg.ItemText(CDlg_Fiddle_Points::kIdHeading), "Round 3 Due Tue Mar 21 2023 07:30 PM");
        EXPECT_FALSE(dlg.IsItemEnabled(CDlg_Fiddle_Points::kIdCompetition)) << "scratch only";
        DialogDriver user(dlg);
        user.Select(CDlg_Fiddle_Points::kIdSideA, 0);
        user.PressEnter();
    });
    ASSERT_TRUE(router.Dispatch(ID_POINTS_ADJUSTMENT));
    // Row 0 of the side's list stands for the most points a match can give, so the expected value
    // is worked out from the league and not written as a number.
    const int most = MaxMatchPoints(doc, Competition::Scratch);
    EXPECT_EQ(f->m_PointsAdjust, (Adjust{0, 0, most, 2}));
    EXPECT_TRUE(doc.IsModified());
    // Picking round 3 for the adjustment must not make it the current round.
    EXPECT_EQ(doc.m_CurrentRound, 2);
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures) << "the display stays";
}

TEST_F(PointsAdjust, CancellingAnyStepChangesNothing) {
    CFixture* f = doc.FindFixture(3, 2);
    f->m_PointsAdjust = {0, 0, 1, 0};
    // Cancel in the round picker, in the match picker, and in the adjustment after picking a value.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        host.ExpectDialog<CDlg_SelectRound>(
            [step](CDlg_SelectRound& dlg) { DialogDriver(dlg).Click(step == 0 ? IDCANCEL : IDOK); });
        // Only the dialogs that this pass reaches are queued: one when the round is cancelled, two
        // when the match is, three when the adjustment is.
        if (step >= 1) {
            host.ExpectDialog<CDlg_Select_Fixture>(
                [step](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).Click(step == 1 ? IDCANCEL : IDOK); });
        }
        if (step == 2) {
            host.ExpectDialog<CDlg_Fiddle_Points>([](CDlg_Fiddle_Points& dlg) {
                DialogDriver user(dlg);
                // A value is picked before Cancel, so an editor that wrote to the match at once
                // would be caught.
                user.Select(CDlg_Fiddle_Points::kIdSideB, 0);
                user.Click(IDCANCEL);
            });
        }
        ASSERT_TRUE(router.Dispatch(ID_POINTS_ADJUSTMENT));
        EXPECT_EQ(f->m_PointsAdjust, (Adjust{0, 0, 1, 0}));
        EXPECT_FALSE(doc.IsModified());
        // The counters aren't reset between passes, so zero here covers the earlier passes as
        // well.
        EXPECT_EQ(services.evaluations, 0);
        EXPECT_EQ(window.invalidations, 0);
    }
}

TEST_F(PointsAdjust, ClearAllAsksThenZeroesEveryMatch) {
    // One match is in a bowled round and the other, with a negative value, in a round not yet
    // bowled; both must be cleared.
    doc.FindFixture(1, 1)->m_PointsAdjust = {1, 0, 0, 0};
    doc.FindFixture(5, 2)->m_PointsAdjust = {0, -2, 0, 3};
    host.ExpectMessage(kConfirmClearAll, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_POINTS_CLEAR_ALL));
    EXPECT_EQ(doc.FindFixture(5, 2)->m_PointsAdjust, (Adjust{0, -2, 0, 3}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_EQ(services.evaluations, 0);

    host.ExpectMessage(kConfirmClearAll, IDYES);
    ASSERT_TRUE(router.Dispatch(ID_POINTS_CLEAR_ALL));
    // Adjust{} is four zeros.
    for (const CFixture* f : doc.m_Fixtures) EXPECT_EQ(f->m_PointsAdjust, Adjust{});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(services.evaluations, 1);
    // Unlike a single adjustment, clearing all leaves the fixture list for the current report, at
    // page 1 and without Back.
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_GE(window.invalidations, 1);
}

TEST_F(PointsAdjust, ReportListsTheAdjustedMatchesInOrder) {
    doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem>();  // left by an earlier display
    // The adjustments are set out of round order, and one is negative. The report must list them
    // as rounds 2, 4 and 6 and count the negative one too.
    doc.FindFixture(4, 1)->m_PointsAdjust = {0, 0, 3, 0};
    doc.FindFixture(2, 2)->m_PointsAdjust = {-1, 0, 0, 0};
    doc.FindFixture(6, 1)->m_PointsAdjust = {0, 0, 0, 1};
    ASSERT_TRUE(router.Dispatch(ID_POINTS_REPORT));
    EXPECT_EQ(doc.m_ReportTitle, "3 matches with points 'adjusted'.");
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::GeneralItems);
    EXPECT_EQ(view.m_CurrentPage, 1);
    // Three and not four: the item left from before must be gone.
    ASSERT_EQ(doc.DisplayItems(DisplayMode::GeneralItems).GetCount(), 3);
    std::vector<const CFixture*> listed;
    // The cast to a reference throws if an item is of another type, so a wrong item fails the test
    // instead of being passed over.
    for (CRepItem* item : doc.DisplayItems(DisplayMode::GeneralItems))
        listed.push_back(dynamic_cast<CRepItem_Fiddles&>(*item).m_pFixture);
    EXPECT_EQ(listed,
              (std::vector<const CFixture*>{doc.FindFixture(2, 2), doc.FindFixture(4, 1), doc.FindFixture(6, 1)}));
    EXPECT_FALSE(doc.IsModified()) << "a report changes nothing";
}

TEST_F(PointsAdjust, ReportWithNothingAdjustedReturnsToTheCurrentReport) {
    // A leftover item must be cleared even when there is nothing to report, or it would stay in
    // the list.
    doc.DisplayItems(DisplayMode::GeneralItems).Emplace<CRepItem>();
    host.ExpectMessage(kNoneAdjusted);
    ASSERT_TRUE(router.Dispatch(ID_POINTS_REPORT));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_TRUE(doc.DisplayItems(DisplayMode::GeneralItems).IsEmpty());
    EXPECT_EQ(window.invalidations, 1);
}

}  // namespace
