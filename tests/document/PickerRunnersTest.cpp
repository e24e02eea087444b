/*
 * Checks how the document runs its picker dialogs and what it hands back. A scripted user answers
 * each dialog, and the test compares the returned pointer or count with the league's own teams,
 * players and fixtures. Accepting gives the chosen object, while cancelling gives null, or 0 for
 * the team selection. The last test needs no dialog: it covers the direct search for a round's
 * first fixture still to be entered.
 */
#include <gtest/gtest.h>

#include "document/CDlg_Select_Fixture.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Four teams of two over two rounds; round 1 match 2 fully bowled, round 2 match 1 bowled by side A only.
class PickerRunners : public HeadlessUiTest {
protected:
    PickerRunners() {
        LeagueBuilder(doc).Teams(4, 2).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}}).Played(1, 2);
        doc.FindFixture(2, 1)->m_PlayedA = 1;
    }

    CQuorvelDoc doc;
};

TEST_F(PickerRunners, SelectTeamsReplacesTheSelectionAndDropsItEvenOnCancel) {
    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& dlg) {
        DialogDriver user(dlg);
        user.Select(CDlg_Select_Teams::kIdList, 2);
        // A second Select adds to the first in this list, so both rows are chosen when OK is
        // clicked.
        user.Select(CDlg_Select_Teams::kIdList, 3);
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.SelectTeams(), 2);
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(doc.m_pSelectedTeams, nullptr);
    EXPECT_EQ(*doc.m_pSelectedTeams, (std::vector<CTeam*>{doc.m_Teams[2], doc.m_Teams[3]}));
    EXPECT_EQ(doc.m_pSelectedTeam, doc.m_Teams[2]);

    host.ExpectDialog<CDlg_Select_Teams>([](CDlg_Select_Teams& dlg) {
        // A row is picked before cancelling, so taking it by mistake would return 1 instead of 0.
        DialogDriver(dlg).Select(CDlg_Select_Teams::kIdList, 0);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(doc.SelectTeams(), 0);
    EXPECT_EQ(doc.m_pSelectedTeams, nullptr);
}

TEST_F(PickerRunners, SelectTeamAndSelectPlayerReturnTheChoiceOrNull) {
    host.ExpectDialog<CDlg_Select_Team>([](CDlg_Select_Team& dlg) {
        DialogDriver user(dlg);
        user.Select(CDlg_Select_Team::kIdList, 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.SelectTeam(), doc.m_Teams[1]);
    host.ExpectDialog<CDlg_Select_Team>([](CDlg_Select_Team& dlg) { DialogDriver(dlg).PressEscape(); });
    EXPECT_EQ(doc.SelectTeam(), nullptr);

    host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) {
        DialogDriver user(dlg);
        user.Select(CDlg_Select_Player::kIdList, 4);
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.SelectPlayer(), doc.m_Players[4]);
    host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    EXPECT_EQ(doc.SelectPlayer(), nullptr);
}

TEST_F(PickerRunners, SelectFixtureListsTheRoundByPlayedState) {
    struct Case {
        int round;
        BOOL playedOnly;
        int count;
        CFixture* chosen;  // the first listed, taken with OK
    };
    // Round 0 stands for all rounds: one unplayed fixture in round 1 and two in round 2 make 3.
    // FALSE lists only the fixtures not fully entered, not every fixture.
    const Case cases[] = {
        {1, FALSE, 1, doc.FindFixture(1, 1)}, {1, TRUE, 1, doc.FindFixture(1, 2)},
        {2, FALSE, 2, doc.FindFixture(2, 1)},  // one side bowled is not fully entered
        {0, FALSE, 3, doc.FindFixture(1, 1)}, {2, TRUE, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a dialog that was not shown differs from one with an empty list,
        // which counts 0.
        int count = -1;
        host.ExpectDialog<CDlg_Select_Fixture>([&](CDlg_Select_Fixture& dlg) {
            count = dlg.Item(CDlg_Select_Fixture::kIdList).GetCount();
            // No row is picked by the user, so the result depends on the first row being selected
            // already; with an empty list OK returns null.
            DialogDriver(dlg).Click(IDOK);
        });
        EXPECT_EQ(doc.SelectFixture(c.round, c.playedOnly), c.chosen) << c.round << c.playedOnly;
        EXPECT_EQ(count, c.count) << c.round << c.playedOnly;
    }
    host.ExpectDialog<CDlg_Select_Fixture>([](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    EXPECT_EQ(doc.SelectFixture(2, FALSE), nullptr);
}

TEST_F(PickerRunners, FindUnplayedFixtureInRound) {
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(1), doc.FindFixture(1, 1));
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(2), doc.FindFixture(2, 1));
    // Only the two side flags are set, which is enough for the fixture to count as entered. Match
    // 2 was played from the start, so round 1 has nothing left.
    doc.FindFixture(1, 1)->m_PlayedA = doc.FindFixture(1, 1)->m_PlayedB = 1;
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(1), nullptr);
    // Unlike in SelectFixture, 0 does not mean all rounds here: round 2 still has unplayed
    // fixtures, yet the answer is null, as it is for rounds past the last.
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(0), nullptr);
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(3), nullptr);
    EXPECT_EQ(doc.FindUnplayedFixtureInRound(300), nullptr);
}

}  // namespace
