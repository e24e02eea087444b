/*
 * Plays the lane override and the lane print dialogs on a league of two teams, and checks the
 * limits they put on lanes and rounds. Answers are read from the dialog's members after DoModal,
 * except for a picked font, which goes straight into the league.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Lane_Override.h"
#include "admin/CDlg_Lane_Print_Dets.h"
#include "league/FontSlot.h"
#include "league/League.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

class LaneDialogs : public HeadlessUiTest {
protected:
    // One fixture, Team 1 against Team 2 in round 4; the override tests look it up by round and
    // team.
    LaneDialogs() { LeagueBuilder(league).Teams(2, 1).Fixture(4, 1, 2); }
    League league;
};

// The limit is on the first lane alone, and the second is shown as one more. From 253, one step
// gives 255 / 256 and the next changes nothing; at the other end, 1 / 2 cannot go lower.
TEST_F(LaneDialogs, OverrideStepsByTwoWithinOneTo255) {
    using D = CDlg_Lane_Override;
    D dlg(&league, league.FindFixture(4, 1));
    dlg.m_FirstLane = 253;
    host.ExpectDialog<D>([](D& d) {
        DialogDriver user(d);
        EXPECT_EQ(d.Caption(), QStringLiteral("Change Lanes"));
        EXPECT_EQ(d.ItemText(D::kIdRound), QStringLiteral("Round 4"));
        EXPECT_EQ(d.ItemText(D::kIdTeamA), QStringLiteral("Team 1"));
        EXPECT_EQ(d.ItemText(D::kIdTeamB), QStringLiteral("Team 2"));
        EXPECT_EQ(d.ItemText(D::kIdLanes), QStringLiteral("253 / 254"));
        user.Click(D::kIdUp);
        EXPECT_EQ(d.ItemText(D::kIdLanes), QStringLiteral("255 / 256"));
        user.Click(D::kIdUp);
        EXPECT_EQ(d.ItemText(D::kIdLanes), QStringLiteral("255 / 256"));
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_FirstLane, 255);
    EXPECT_FALSE(dlg.m_Cancelled);

    D low(&league, league.FindFixture(4, 1));
    low.m_FirstLane = 1;
    host.ExpectDialog<D>([](D& d) {
        DialogDriver user(d);
        user.Click(D::kIdDown);
        EXPECT_EQ(d.ItemText(D::kIdLanes), QStringLiteral("1 / 2"));
        user.Click(D::kIdCancelled);
        user.Click(IDOK);
    });
    low.DoModal();
    EXPECT_EQ(low.m_FirstLane, 1);
    EXPECT_TRUE(low.m_Cancelled);
}

TEST_F(LaneDialogs, PrintDetailsTakesRoundsWithinTheSeasonAndShowsTheFontsOfItsList) {
    using D = CDlg_Lane_Print_Dets;
    league.m_NumRounds = 18;
    D dlg(&league);
    dlg.m_ByTeam = TRUE;
    dlg.m_FirstRound = 4;
    dlg.m_LastRound = 18;
    host.ExpectDialog<D>([](D& d) {
        DialogDriver user(d);
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Rounds"));
        EXPECT_TRUE(d.ItemText(D::kIdHeaderFontText).startsWith(QStringLiteral("Hddr Font : ")));
        EXPECT_TRUE(d.ItemText(D::kIdTitleFontText).startsWith(QStringLiteral("Title Font : ")));
        user.Type(D::kIdLastRound, QStringLiteral("30"));
        // 30 is past the season's 18 rounds, so Enter brings up the message and the dialog stays
        // open for 12.
        user.PressEnter();  // refused: the focus stays in the edit
        user.Type(D::kIdLastRound, QStringLiteral("12"));
        user.Click(D::kIdOmitTime);
        user.PressEnter();
    });
    // Queued after the script that causes it, but before DoModal runs that script.
    host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 18."));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_LastRound, 12u);
    EXPECT_TRUE(dlg.m_OmitTime);
    EXPECT_FALSE(dlg.m_OmitLanes);
    EXPECT_FALSE(dlg.m_FontsChanged);
}

TEST_F(LaneDialogs, PrintDetailsFontButtonChangesTheLeaguesDefaultFont) {
    using D = CDlg_Lane_Print_Dets;
    league.m_NumRounds = 18;
    // Gives the slot a font to start from; the test reads the result from this same slot.
    league.m_pFontSlots[FontSlot::FixturesByWeekHddr] = std::make_unique<CFontData>();
    D dlg(&league);
    FontChoice bold;
    bold.weight = 700;
    host.ExpectDialog<D>([](D& d) {
        DialogDriver user(d);
        user.Click(D::kIdHeaderFont);
        user.Click(IDOK);
    });
    // Weight 700 arrives in the league's slot as m_Bold 1, and m_FontsChanged tells the caller
    // that a font was changed.
    host.ExpectFont(bold);
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_FontsChanged);
    EXPECT_EQ(league.m_pFontSlots[FontSlot::FixturesByWeekHddr]->m_Bold, 1);
}

}  // namespace
