/*
 * Drives the miscellaneous setup sheet with simulated clicks, typing and tab changes, then checks
 * what its pages show and what they leave in the league document. A test puts any league values it
 * needs into doc, then calls Run with a callback that receives the dialog and a driver for the
 * sheet; controls on a page go through a second DialogDriver built on that page. Each callback
 * ends by closing the sheet, and checks after Run see the document as closing left it. A message
 * is announced to host before the action that raises it. The last test saves the document and
 * rereads it into a second one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "admin/CDlg_Misc_Setup.h"
#include "admin/SetupSheetTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/CRobot.h"
#include "league/CTeam.h"

namespace {

using M = CDlg_Misc_Setup;
using General = CDlg_Misc_Setup_PP0;
using Officers = CDlg_Misc_Setup_PP1;
using Awards = CDlg_Misc_Setup_PP2;
using Pyramid = CDlg_Misc_Setup_PP3;
using Robots = CDlg_Misc_Setup_PP4;
using Splits = CDlg_Misc_Setup_PP5;
using Bonus = CDlg_Handicap_Setup_PP8;
using Defaulted = CDlg_Misc_Setup_PP6;
using Association = CDlg_Misc_Setup_PP7;
using Buster = CDlg_Misc_Setup_PP8;

// These are tab positions for SelectTab and GetActiveIndex, so their order must match the tab
// titles checked in the first test. They part from the m_PageN numbers after kSplits: the bonus
// page takes position 6, so kDefaulted is 7 but its page is m_Page6, and kBuster is 9 but its page
// is m_Page8.
enum Tab { kGeneral, kOfficers, kAwards, kPyramid, kRobots, kSplits, kBonus, kDefaulted, kAssociation, kBuster };

class MiscSetupTest : public SetupSheetTest {
protected:
    // Gives a test one competition to start with. Closing the sheet with neither competition turns
    // the scratch one on, which would otherwise change the document behind a test about something
    // else.
    MiscSetupTest() { doc.m_ScratchLeague = TRUE; }

    // Reads the start table up to its first 0, so a table of 1, 16, 0, 0 gives {1, 16}. Nothing is
    // sorted or checked on the way, which lets a test see an out-of-order table just as it is
    // stored.
    std::vector<int> SplitStarts() const {
        std::vector<int> starts;
        for (BYTE start : doc.m_SplitStartRounds) {
            if (start == 0) break;
            starts.push_back(start);
        }
        return starts;
    }
};

TEST_F(MiscSetupTest, OpensOnGeneralDetailsWithTenTabsHavingRunTheSplitSeasonPage) {
    Run<M>([](M& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Miscellaneous Setup"));
        const QStringList tabs{"General Details",     "League Officers", "Individual Award Rules", "Pyramid Points",
                               "Robot/Vacancy Rules", "Split Season",    "Bonus Points",           "Defaulted Matches",
                               "Association",         "Average Buster"};
        // Asserted, because the loop below asks for ten tabs by index.
        ASSERT_EQ(dlg.m_Sheet.GetPageCount(), 10);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(dlg.m_Sheet.TabText(i), tabs[i]);
        EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), kGeneral);
        // The split page exists although General is the active tab, while the robot page, equally
        // unvisited, does not: opening the sheet creates the split page early.
        EXPECT_TRUE(dlg.m_Page5.IsCreated());
        EXPECT_FALSE(dlg.m_Page4.IsCreated());
        user.PressEnter();
    });
}

TEST_F(MiscSetupTest, GeneralDetailsWriteAtOnceAndPositionGamesNeedBothCompetitions) {
    // With the scratch competition set by the fixture, this leaves one competition, so the
    // position games box must start disabled and come on when handicap is clicked.
    doc.m_HandicapLeague = FALSE;
    Run<M>([&](M& dlg, DialogDriver& user) {
        General& page = dlg.m_Page0;
        DialogDriver general(page);
        EXPECT_FALSE(page.IsItemEnabled(General::kIdPositionGamesBoth));
        general.Click(General::kIdHandicapLeague);
        EXPECT_TRUE(page.IsItemEnabled(General::kIdPositionGamesBoth));
        general.Type(General::kIdLeagueName, QStringLiteral("Tuesday Trios"));
        // Checked while the sheet is still open: a typed value goes straight to the document
        // without waiting for the sheet to close.
        EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Tuesday Trios"));
        general.Type(General::kIdMaxRegistered, QStringLiteral("6"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        general.Type(General::kIdMaxRegistered, QStringLiteral("300"));
        // While the refused text stays, every change of the page reads it again and stops there.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        general.Click(General::kIdPrivacy);
        EXPECT_EQ(doc.m_Privacy, TRUE) << "a click while another value is refused still counts";
        EXPECT_EQ(doc.m_MaxRegisteredPlayers, 6) << "the refused 300 never reached the league";
        // Retyping a value in range ends the refusal, so the two clicks after it expect no
        // message. They turn privacy from TRUE to FALSE and back, which is why it is still TRUE
        // after closing.
        general.Type(General::kIdMaxRegistered, QStringLiteral("6"));
        general.Click(General::kIdPrivacy);
        general.Click(General::kIdPrivacy);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_HandicapLeague, TRUE);
    EXPECT_EQ(doc.m_MaxRegisteredPlayers, 6);
    EXPECT_EQ(doc.m_Privacy, TRUE);
}

TEST_F(MiscSetupTest, ClosingWithNoCompetitionPlaysTheScratchOne) {
    doc.m_HandicapLeague = FALSE;
    Run<M>([&](M& dlg, DialogDriver& user) {
        DialogDriver(dlg.m_Page0).Click(General::kIdScratchLeague);
        // Both competitions are off at this point and stay so while the sheet is open. The scratch
        // one comes back only with closing, as the checks after Run show.
        EXPECT_EQ(doc.m_ScratchLeague, FALSE);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_ScratchLeague, TRUE);
    EXPECT_EQ(doc.m_HandicapLeague, FALSE);
}

TEST_F(MiscSetupTest, OfficersTeamsArePlayingTeamsInNumberOrderStoredByNumber) {
    LeagueBuilder(doc).ByeTeam();
    doc.m_Teams[1]->m_OptionFlag3 = TRUE;  // team 2 dropped by a contraction
    // Entry 0 is the secretary's team and entry 1 the treasurer's, held as team numbers and not as
    // list rows. Team 2 is deliberately one that the list leaves out.
    doc.m_OfficerTeams = {3, 2};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kOfficers);
        Officers& page = dlg.m_Page1;
        EXPECT_EQ(Rows(page, Officers::kIdSecretaryTeam), QStringList({"No Team", "Team 1", "Team 3", "Team 4"}));
        EXPECT_EQ(page.ItemText(Officers::kIdSecretaryTeam), QStringLiteral("Team 3"));
        // A stored team missing from the list shows as no selection and not as "No Team", so the
        // person can tell an outdated choice from an empty one.
        EXPECT_EQ(page.Item(Officers::kIdTreasurerTeam).GetCurSel(), -1) << "team 2 is no longer listed";
        DialogDriver officers(page);
        // Row and team number differ once a team is left out: the rows are No Team, 1, 3, 4, so
        // row 3 must store 4. Storing the row itself would give 3.
        officers.Select(Officers::kIdSecretaryTeam, 3);
        EXPECT_EQ(doc.m_OfficerTeams[0], 4);
        EXPECT_EQ(doc.m_OfficerTeams[1], 2) << "kept until a team is chosen";
        // Row 0 stores 0, the number for no team, and replaces the outdated 2.
        officers.Select(Officers::kIdTreasurerTeam, 0);
        EXPECT_EQ(doc.m_OfficerTeams[1], 0);
        // The name and phone fields have an order of their own: index 2 is the secretary here,
        // while the secretary's team is entry 0 of m_OfficerTeams.
        officers.Type(Officers::kIdName[2], QStringLiteral("Sam Secretary"));
        officers.Type(Officers::kIdPhone[2], QStringLiteral("555 0101"));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_SecretaryName, QStringLiteral("Sam Secretary"));
    EXPECT_EQ(doc.m_SecretaryPhone, QStringLiteral("555 0101"));
}

TEST_F(MiscSetupTest, AwardRulesEnableThePrioritiesTheirRuleUses) {
    doc.m_pAwardRestrictions->m_RulesOn = 1;
    doc.m_pAwardRestrictions->m_Options = {0, 0, 0, 0, 0, 0};
    // A known starting value, so that the end of the test can show the refused 101 left it alone.
    doc.m_AwardMinPct[0] = 40;
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kAwards);
        Awards& page = dlg.m_Page2;
        DialogDriver awards(page);
        // Collects the enabled state of the six option lists in order. Lists 0 and 3 choose a rule
        // and stay enabled while the rules are on; the state of the others follows from those
        // choices, so it is read afresh after each change.
        const auto enabled = [&] {
            QList<bool> list;
            for (int id : Awards::kIdOptions) list << page.IsItemEnabled(id);
            return list;
        };
        EXPECT_EQ(enabled(), (QList<bool>{true, false, false, true, false, false}));
        EXPECT_EQ(Rows(page, Awards::kIdOptions[1]), QStringList({"Scratch, Handicap", "Handicap, Scratch"}));
        // The chosen row is stored as the rule's value, here 2. It brings on list 2 and leaves
        // list 1 disabled.
        awards.Select(Awards::kIdOptions[0], PrizeRule::HcpAndScratch);
        EXPECT_EQ(enabled(), (QList<bool>{true, false, true, true, false, false}));
        // Stored as 1, this choice brings on list 4 and leaves 5 disabled. The first group keeps
        // its state, since the two rules work independently.
        awards.Select(Awards::kIdOptions[3], PrizeRule::GameAndSeries);
        EXPECT_EQ(enabled(), (QList<bool>{true, false, true, true, true, false}));
        awards.Select(Awards::kIdOptions[5], 1);  // disabled: nothing happens
        awards.Select(Awards::kIdOptions[4], 1);
        awards.Click(Awards::kIdRulesDisabled);
        // Turning the rules off disables all six lists but clears none of the stored options,
        // which are still {2, 0, 0, 1, 1, 0} after closing.
        EXPECT_EQ(enabled(), QList<bool>(6, false));
        EXPECT_EQ(doc.m_pAwardRestrictions->m_RulesOn, 0);
        // The minimum is kept twice, as the percentage 60 and as the fraction 0.6, and both are
        // checked after closing. The percentage fields still accept typing with the rules off.
        awards.Type(Awards::kIdMinPct[3], QStringLiteral("60"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 100."));
        awards.Type(Awards::kIdMinPct[0], QStringLiteral("101"));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_pAwardRestrictions->m_Options, (std::array<BYTE, 6>{2, 0, 0, 1, 1, 0}));
    EXPECT_EQ(doc.m_AwardMinPct[3], 60);
    EXPECT_DOUBLE_EQ(doc.m_AwardMinFraction[3], 0.6);
    EXPECT_EQ(doc.m_AwardMinPct[0], 40);
}

TEST_F(MiscSetupTest, PyramidPointsListOneLinePerPosition) {
    // Each character's code is the points for one position, so this string means 4, 3, 2 and 255.
    // The list shows the stored 255 as 0 points.
    doc.m_PyramidPoints = QString(QChar(u'\x04')) + QChar(u'\x03') + QChar(u'\x02') + QChar(char16_t(255));
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kPyramid);
        Pyramid& page = dlg.m_Page3;
        EXPECT_EQ(Rows(page, Pyramid::kIdPositions),
                  QStringList({"Pos  1 = 4 Pts", "Pos  2 = 3 Pts", "Pos  3 = 2 Pts", "Pos  4 = 0 Pt"}));
        EXPECT_EQ(page.Item(Pyramid::kIdPositions).GetCurSel(), 0);
        EXPECT_EQ(page.FocusedId(), Pyramid::kIdPositions);
        EXPECT_EQ(page.ItemText(Pyramid::kIdPositionLabel), QStringLiteral("Pos 1"));
        EXPECT_EQ(page.ItemText(Pyramid::kIdPointsLabel), QStringLiteral("Points"));
        EXPECT_EQ(page.ItemText(Pyramid::kIdScoreGame[1]), QStringLiteral("Score Game 2"));
        EXPECT_EQ(page.ItemText(Pyramid::kIdScoreGame[4]), QStringLiteral("Score Series"));
        DialogDriver pyramid(page);
        pyramid.Select(Pyramid::kIdPositions, 2);
        pyramid.Type(Pyramid::kIdPoints, QStringLiteral("200"));
        // Typing rewrites the selected row at once and must keep it selected, or the next digits
        // would go to another position. Both 0 and 1 take the singular "Pt", 200 the plural.
        EXPECT_EQ(page.Item(Pyramid::kIdPositions).GetRowText(2), QStringLiteral("Pos  3 = 200 Pts"));
        EXPECT_EQ(page.Item(Pyramid::kIdPositions).GetCurSel(), 2);
        pyramid.Select(Pyramid::kIdPositions, 0);
        // The label beside the field is set when a position is selected, not when its points are
        // typed. Position 2 held 3 points when selected, so after 0 is typed the label still reads
        // "Points"; selecting the row again makes it "Point".
        pyramid.Type(Pyramid::kIdPoints, QStringLiteral("1"));
        pyramid.Select(Pyramid::kIdPositions, 1);
        pyramid.Type(Pyramid::kIdPoints, QStringLiteral("0"));
        EXPECT_EQ(page.ItemText(Pyramid::kIdPointsLabel), QStringLiteral("Points")) << "until selected again";
        pyramid.Select(Pyramid::kIdPositions, 1);
        EXPECT_EQ(page.ItemText(Pyramid::kIdPointsLabel), QStringLiteral("Point"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        // 256 is one past what a byte holds. The 0 typed next is accepted without a message, and
        // the list then shows the accepted value.
        pyramid.Type(Pyramid::kIdPoints, QStringLiteral("256"));
        pyramid.Type(Pyramid::kIdPoints, QStringLiteral("0"));
        EXPECT_EQ(Rows(page, Pyramid::kIdPositions),
                  QStringList({"Pos  1 = 1 Pt", "Pos  2 = 0 Pt", "Pos  3 = 200 Pts", "Pos  4 = 0 Pt"}));
        // Index 4 is the series, following the games at 0 to 3.
        pyramid.Click(Pyramid::kIdScoreGame[4]);
        pyramid.Type(Pyramid::kIdMaxAdjust, QStringLiteral("12"));
        user.PressEscape();
    });
    // Asserted before the characters are indexed. The length must still be 4 with a 0 stored in
    // the middle, so the string can't be handled as zero-terminated text.
    ASSERT_EQ(doc.m_PyramidPoints.size(), 4);
    EXPECT_EQ(doc.m_PyramidPoints[1].unicode(), 0) << "a character 0 is a value, not the end";
    EXPECT_EQ(doc.m_PyramidPoints[2].unicode(), 200);
    EXPECT_EQ(doc.m_PyramidScoreGame[4], TRUE);
    EXPECT_EQ(doc.m_PyramidMaxAdjust, 12);
}

TEST_F(MiscSetupTest, AFlatRobotChangedBelowItsScratchScoreKeepsTheTabUntilMended) {
    // New robot rules: flat score 120, gross handicap value 30, below the scratch score in every rule.
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kRobots);
        Robots& page = dlg.m_Page4;
        EXPECT_EQ(page.ItemText(Robots::kIdLabel[0]), QStringLiteral("Robot #1"));
        EXPECT_EQ(page.ItemText(Robots::kIdFirstHeading[0]), QStringLiteral("Scr"));
        EXPECT_EQ(page.ItemText(Robots::kIdSecondHeading[0]), QStringLiteral("Hcp"));
        DialogDriver robots(page);
        // Looking, and ticking what is not a value, leaves the rules as they came.
        robots.Click(Robots::kIdNotCounted[2]);
        robots.Click(Robots::kIdCannotGainPoints);
        // SelectTab returns whether the sheet left the page. The untouched rules hold 30 against
        // 120 and would fail the flat score check, so this passes only because the check looks at
        // rules whose values were changed during the visit.
        EXPECT_TRUE(user.SelectTab(kGeneral)) << "nothing typed";

        user.SelectTab(kRobots);
        robots.Type(Robots::kIdSecond[0], QStringLiteral("100"));
        // The 100 is already in the document although it is below the scratch score of 120. Typing
        // isn't held back by the comparison; leaving the tab is.
        EXPECT_EQ(doc.m_pRobot[0]->m_FlatGross, 100u);
        host.ExpectMessage(Robots::kFlatScoreMessage);
        EXPECT_FALSE(user.SelectTab(kGeneral));
        // Back in the gross value refused, its text selected: what is typed next replaces it.
        EXPECT_EQ(page.FocusedId(), Robots::kIdSecond[0]);
        // The range 0 to 3 covers the whole of "100".
        EXPECT_EQ(page.Item(Robots::kIdSecond[0]).GetEditSel(), std::make_pair(0, 3));
        robots.Type(Robots::kIdSecond[0], QStringLiteral("150"));
        // Rule #2 made another kind and back again is a rule changed here, still below its scratch.
        robots.Select(Robots::kIdKind[1], CRobot::OpposingAvgPercent);
        EXPECT_EQ(page.ItemText(Robots::kIdSecondHeading[1]), QStringLiteral("Pct"));
        EXPECT_FALSE(page.IsItemVisible(Robots::kIdFirst[1]));
        EXPECT_EQ(page.ItemText(Robots::kIdSecond[1]), QStringLiteral("90"));
        // Each kind of robot keeps its value in a field of its own. The 85 goes to m_Percentage
        // and the flat gross stays 30, ready to return when the rule is made flat again.
        robots.Type(Robots::kIdSecond[1], QStringLiteral("85"));
        EXPECT_EQ(doc.m_pRobot[1]->m_Percentage, 85u);
        EXPECT_EQ(doc.m_pRobot[1]->m_FlatGross, 30u);
        robots.Select(Robots::kIdKind[1], CRobot::FlatScore);
        host.ExpectMessage(Robots::kFlatScoreMessage);
        EXPECT_FALSE(user.SelectTab(kGeneral)) << "rule #2";
        // A percentage rule has no flat scores to compare, so changing the kind is enough to let
        // the tab go, even with 30 still stored.
        robots.Select(Robots::kIdKind[1], CRobot::OpposingAvgPercent);
        robots.Select(Robots::kIdKind[3], CRobot::OpposingScore);
        // This kind needs no value of its own, so the second field is hidden too.
        EXPECT_FALSE(page.IsItemVisible(Robots::kIdSecond[3]));
        // Rule #3 keeps 120 and 30, untouched on this visit.
        EXPECT_TRUE(user.SelectTab(kGeneral));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_pRobot[0]->m_FlatGross, 150u);
    EXPECT_EQ(doc.m_pRobot[1]->m_Mode, CRobot::OpposingAvgPercent);
    EXPECT_EQ(doc.m_pRobot[2]->m_NotCounted, 1);
    EXPECT_EQ(doc.m_pRobot[2]->m_FlatGross, 30u);
    EXPECT_EQ(doc.m_RobotsCannotGainPoints, TRUE);
}

TEST_F(MiscSetupTest, AValueTypedWhileAnotherIsRefusedReachesTheLeague) {
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kRobots);
        DialogDriver robots(dlg.m_Page4);
        // The page reads its fields in order and stops at the first one it refuses. This test
        // leaves the first field bad and checks that what is entered elsewhere is still stored.
        host.ExpectMessage(kMsgEnterPositiveInteger);
        robots.Type(Robots::kIdFirst[0], QStringLiteral("abc"));
        // Every change reads the refused scratch score again and stops there with its message; the
        // handicap value typed after it, and the click, are taken all the same.
        host.ExpectMessage(kMsgEnterPositiveInteger);
        robots.Type(Robots::kIdSecond[0], QStringLiteral("150"));
        EXPECT_EQ(doc.m_pRobot[0]->m_FlatGross, 150u);
        // The refused text leaves the earlier scratch score of 120 in place.
        EXPECT_EQ(doc.m_pRobot[0]->m_Average, 120u);
        host.ExpectMessage(kMsgEnterPositiveInteger);
        robots.Click(Robots::kIdNotCounted[3]);
        EXPECT_EQ(doc.m_pRobot[3]->m_NotCounted, 1);
        // A value refused in its own right is not taken: the first refusal's message, then its own.
        host.ExpectMessage(kMsgEnterPositiveInteger);
        host.ExpectMessage(kMsgEnterPositiveInteger);
        robots.Type(Robots::kIdSecond[0], QStringLiteral("-5"));
        EXPECT_EQ(doc.m_pRobot[0]->m_FlatGross, 150u);
        // The scratch score mended, the handicap value now stops the reading before nothing else.
        host.ExpectMessage(kMsgEnterPositiveInteger);
        // The second field still shows -5, so the expected message now comes from there. The 140
        // is stored all the same, as the next check shows.
        robots.Type(Robots::kIdFirst[0], QStringLiteral("140"));
        EXPECT_EQ(doc.m_pRobot[0]->m_Average, 140u);
        // Besides ending the refusal, 160 is above the new scratch score of 140. The earlier 150
        // would have done as well, but anything below 140 would keep the tab from being left.
        robots.Type(Robots::kIdSecond[0], QStringLiteral("160"));
        EXPECT_EQ(doc.m_pRobot[0]->m_FlatGross, 160u);
        EXPECT_TRUE(user.SelectTab(kGeneral));
        user.PressEscape();
    });
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MiscSetupTest, ClosingFromTheRobotTabKeepsItsValuesAndTeamHandicapReadsAvg) {
    doc.m_TeamHandicap = TRUE;
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kRobots);
        EXPECT_EQ(dlg.m_Page4.ItemText(Robots::kIdSecondHeading[0]), QStringLiteral("Avg"));
        // The value is typed and the sheet closed with no tab change between, so closing itself
        // must not lose it. No message is expected, although 130 is above the 30 a new rule holds.
        DialogDriver(dlg.m_Page4).Type(Robots::kIdFirst[0], QStringLiteral("130"));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_pRobot[0]->m_Average, 130u);
}

TEST_F(MiscSetupTest, SplitsOfAThirtyRoundSeasonAreSplitAndJoined) {
    doc.m_NumRounds = 30;
    doc.m_SplitsEnabled = TRUE;
    // Only the starts are stored. A split ends one round before the next start and the last one
    // ends with the season, so 1, 11, 21 over 30 rounds gives three splits of 10.
    doc.m_SplitStartRounds = {1, 11, 21};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kSplits);
        Splits& page = dlg.m_Page5;
        EXPECT_EQ(Rows(page, Splits::kIdSplits), QStringList({"Split 1 from Round 1 to Round 10 (10 Rnds)",
                                                              "Split 2 from Round 11 to Round 20 (10 Rnds)",
                                                              "Split 3 from Round 21 to Round 30 (10 Rnds)"}));
        // With no row selected there is nothing to split.
        EXPECT_FALSE(page.IsItemEnabled(Splits::kIdSplit));
        DialogDriver splits(page);
        splits.Select(Splits::kIdSplits, 1);
        // The length offered is half the selected split: 10 rounds give 5.
        EXPECT_EQ(page.ItemText(Splits::kIdLength), QStringLiteral("5"));
        EXPECT_EQ(page.ItemText(Splits::kIdSelectedText),
                  QStringLiteral("Split 2 from Round 11 to Round 20 (10 Rnds)"));
        // The length counts the rounds of the first part, so the new start is 11 + 5 = 16.
        splits.Click(Splits::kIdSplit);
        EXPECT_EQ(SplitStarts(), (std::vector<int>{1, 11, 16, 21}));
        EXPECT_FALSE(page.IsItemEnabled(Splits::kIdSplit));
        splits.Select(Splits::kIdSplits, 0);
        // Deleting joins a split with a neighbour, so no round is left without one. The first
        // split can only join the one after it: the start at 11 goes and rounds 1 to 15 become one
        // split.
        splits.Click(Splits::kIdDelete);
        EXPECT_EQ(SplitStarts(), (std::vector<int>{1, 16, 21}));
        splits.Select(Splits::kIdSplits, 2);
        // The last split has nothing after it and joins the one before. Its start at 21 goes, and
        // the split from 16 now runs to round 30.
        splits.Click(Splits::kIdDelete);
        EXPECT_EQ(SplitStarts(), (std::vector<int>{1, 16}));
        EXPECT_EQ(Rows(page, Splits::kIdSplits), QStringList({"Split 1 from Round 1 to Round 15 (15 Rnds)",
                                                              "Split 2 from Round 16 to Round 30 (15 Rnds)"}));
        user.PressEscape();
    });
    EXPECT_TRUE(doc.IsModified());
    // The stored count must follow the table through each split and join.
    EXPECT_EQ(doc.m_NumSplits, 2);
}

TEST_F(MiscSetupTest, ASplitLengthMustLeaveBothPartsARound) {
    doc.m_NumRounds = 30;
    doc.m_SplitsEnabled = TRUE;
    doc.m_SplitStartRounds = {1, 11, 21, 24};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kSplits);
        Splits& page = dlg.m_Page5;
        DialogDriver splits(page);
        splits.Select(Splits::kIdSplits, 2);  // rounds 21 to 23: too short to split
        EXPECT_FALSE(page.IsItemEnabled(Splits::kIdSplit));
        EXPECT_EQ(page.ItemText(Splits::kIdSelectedText), QString());
        splits.Select(Splits::kIdSplits, 0);
        // In a split of 10 rounds, a length of 0 would leave the first part empty and 10 the
        // second, hence the range 1 to 9. The length is checked when Split is clicked, so the
        // message is expected after the typing.
        for (const char* length : {"0", "10"}) {
            splits.Type(Splits::kIdLength, QString::fromLatin1(length));
            host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 9."));
            splits.Click(Splits::kIdSplit);
        }
        EXPECT_EQ(SplitStarts(), (std::vector<int>{1, 11, 21, 24}));
        // The largest length allowed: 1 + 9 = 10, leaving round 10 as a split of a single round.
        splits.Type(Splits::kIdLength, QStringLiteral("9"));
        splits.Click(Splits::kIdSplit);
        EXPECT_EQ(SplitStarts(), (std::vector<int>{1, 10, 11, 21, 24}));
        user.PressEscape();
    });
}

TEST_F(MiscSetupTest, TwelveSplitsTakeNoMore) {
    doc.m_NumRounds = 60;
    doc.m_SplitsEnabled = TRUE;
    // The last split runs from 45 to 60, long enough to divide, so it is the count of twelve that
    // disables the button. The table itself has room for 18 starts, so its size doesn't set this
    // limit.
    doc.m_SplitStartRounds = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kSplits);
        DialogDriver(dlg.m_Page5).Select(Splits::kIdSplits, 11);  // 16 rounds
        EXPECT_FALSE(dlg.m_Page5.IsItemEnabled(Splits::kIdSplit));
        user.PressEscape();
    });
}

TEST_F(MiscSetupTest, OpeningSwitchesOffASingleSplitAndConvertsTheOldForm) {
    // The first five fields are the state before the sheet opens, the last two what is expected
    // after it closes. legacyCount and legacyLength matter only where legacy is TRUE.
    struct Case {
        BOOL enabled;
        std::array<BYTE, 18> table;
        BOOL legacy;
        BYTE legacyCount;
        BYTE legacyLength;
        std::vector<int> starts;
        BOOL enabledAfter;
    };
    // An old form of count and length becomes starts one length apart from round 1. Three splits
    // of 10 give 1, 11, 21; a fourth would start at 31, past round 30. With length 14 the starts
    // are 1, 15, 29 and the next would be 43.
    const std::vector<Case> cases{
        {TRUE, {1}, FALSE, 0, 0, {1}, FALSE},
        {TRUE, {}, FALSE, 0, 0, {}, FALSE},
        {FALSE, {}, TRUE, 3, 10, {1, 11, 21}, TRUE},
        // A start past the season ends the conversion.
        {FALSE, {}, TRUE, 4, 10, {1, 11, 21}, TRUE},
        {FALSE, {}, TRUE, 5, 14, {1, 15, 29}, TRUE},
        // A table out of order or past the season is listed up to its first bad entry.
        {TRUE, {1, 11, 8, 21}, FALSE, 0, 0, {1, 11, 8, 21}, TRUE},
    };
    for (const Case& c : cases) {
        // All cases share one document, so each pass sets every field it depends on; anything left
        // over from the pass before would alter the result.
        doc.m_NumRounds = 30;
        doc.m_SplitsEnabled = c.enabled;
        doc.m_SplitStartRounds = c.table;
        doc.m_LegacySplits = c.legacy;
        doc.m_LegacySplitCount = c.legacyCount;
        doc.m_LegacySplitLength = c.legacyLength;
        int lines = 0;
        Run<M>([&](M& dlg, DialogDriver& user) {
            user.SelectTab(kSplits);
            lines = dlg.m_Page5.Item(Splits::kIdSplits).GetCount();
            // Splits can be switched on only when the list shows more than one, so a single split
            // or an empty table leaves the box disabled.
            EXPECT_EQ(dlg.m_Page5.IsItemEnabled(Splits::kIdEnable), lines > 1);
            user.PressEscape();
        });
        EXPECT_EQ(SplitStarts(), c.starts);
        EXPECT_EQ(doc.m_SplitsEnabled, c.enabledAfter);
        EXPECT_EQ(doc.m_LegacySplits, FALSE);
        // Picks out the case with the table 1, 11, 8, 21. The 8 comes after 11, so only two splits
        // are listed, while the stored table keeps all four entries.
        if (c.table[2] == 8) {
            EXPECT_EQ(lines, 2);
        }
    }
}

TEST_F(MiscSetupTest, EnableSplitsRecountsTheSplits) {
    doc.m_NumRounds = 30;
    doc.m_SplitStartRounds = {1, 16};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kSplits);
        DialogDriver splits(dlg.m_Page5);
        splits.Click(Splits::kIdEnable);
        EXPECT_EQ(doc.m_SplitsEnabled, TRUE);
        // The count is worked out from the table when the box is ticked: starts 1 and 16 make two
        // splits.
        EXPECT_EQ(doc.m_NumSplits, 2);
        splits.Click(Splits::kIdResetHighStats);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_ResetHighStatsEachSplit, TRUE);
}

TEST_F(MiscSetupTest, DefaultedMatchesShowTheDefaultRobotsRule) {
    doc.m_PlayRobotIfOpponentsDefault = FALSE;
    // A number that differs from the 120 and 30 of a new rule, so the page can't show it by
    // accident.
    doc.m_pRobot[2]->m_Pins = 17;
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kDefaulted);
        Defaulted& page = dlg.m_Page6;
        EXPECT_FALSE(page.IsItemEnabled(Defaulted::kIdRobot));
        // The values stay blank until playing a robot is ticked; the click below then fills in the
        // default rule's numbers.
        EXPECT_EQ(page.ItemText(Defaulted::kIdFirstValue), QString());
        EXPECT_EQ(page.ItemText(Defaulted::kIdRobotName), QString());
        DialogDriver defaulted(page);
        defaulted.Click(Defaulted::kIdPlayRobot);
        EXPECT_TRUE(page.IsItemEnabled(Defaulted::kIdDefaultingGains));
        EXPECT_EQ(page.ItemText(Defaulted::kIdFirstHeading), QStringLiteral("Scr"));
        EXPECT_EQ(page.ItemText(Defaulted::kIdFirstValue), QStringLiteral("120"));
        EXPECT_EQ(page.ItemText(Defaulted::kIdSecondValue), QStringLiteral("30"));
        // Row 2 is stored as 2, and the page shows the pins set in m_pRobot[2] above. This kind
        // has one value, so the first field must be emptied of the 120 shown before.
        defaulted.Select(Defaulted::kIdRobot, 2);
        EXPECT_EQ(doc.m_DefaultRobotMode, 2);
        EXPECT_EQ(page.ItemText(Defaulted::kIdRobotName), QStringLiteral("Opposing Avg less pins"));
        EXPECT_EQ(page.ItemText(Defaulted::kIdSecondHeading), QStringLiteral("Pins"));
        EXPECT_EQ(page.ItemText(Defaulted::kIdSecondValue), QStringLiteral("17"));
        EXPECT_EQ(page.ItemText(Defaulted::kIdFirstValue), QString());
        defaulted.Type(Defaulted::kIdPenalty, QStringLiteral("4"));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_PlayRobotIfOpponentsDefault, TRUE);
    EXPECT_EQ(doc.m_DefaultPenalty, 4);
}

TEST_F(MiscSetupTest, MembershipTypesAreRenamedOrAddedNeverMoved) {
    doc.m_MembershipTypes = {QStringLiteral("Adult"), QStringLiteral("Youth")};
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kAssociation);
        Association& page = dlg.m_Page7;
        EXPECT_EQ(page.ItemText(Association::kIdSelectedName), QStringLiteral("Adult"));
        DialogDriver association(page);
        association.Select(Association::kIdTypes, 1);
        association.Type(Association::kIdSelectedName, QStringLiteral("Junior"));
        // Renames the selected type in place: "Youth" at index 1 becomes "Junior" at index 1. A
        // new name goes to the end, so existing types keep their positions.
        association.Click(Association::kIdUpdate);
        association.Click(Association::kIdAddNew);  // empty: nothing
        association.Type(Association::kIdNewName, QStringLiteral("Senior"));
        association.Click(Association::kIdAddNew);
        EXPECT_EQ(page.ItemText(Association::kIdTypes), QStringLiteral("Senior"));
        EXPECT_EQ(page.ItemText(Association::kIdNewName), QStringLiteral("Senior"));
        // Selected in its field, so the next name typed replaces it.
        EXPECT_EQ(page.FocusedId(), Association::kIdNewName);
        EXPECT_EQ(page.Item(Association::kIdNewName).GetEditSel(), std::make_pair(0, 6));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_MembershipTypes, QStringList({"Adult", "Junior", "Senior"}));
}

TEST_F(MiscSetupTest, AverageBusterValuesKeepToTheirRanges) {
    Run<M>([&](M& dlg, DialogDriver& user) {
        user.SelectTab(kBuster);
        DialogDriver buster(dlg.m_Page8);
        buster.Type(Buster::kIdUnits, QStringLiteral("10"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 100."));
        buster.Type(Buster::kIdPointsOver, QStringLiteral("101"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 100."));
        // The message here is about the 101 still standing in the other field, which is read
        // first, and not about the 200. Once that field holds 3, the 200 is accepted without a
        // message, so the two fields have different upper limits.
        buster.Type(Buster::kIdPointsUnder, QStringLiteral("200"));
        buster.Type(Buster::kIdPointsOver, QStringLiteral("3"));
        buster.Type(Buster::kIdPointsUnder, QStringLiteral("200"));
        buster.Click(Buster::kIdScoredPerGame);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_AvgBusterUnits, 10);
    // The third entry comes from the points over and the fourth from the points under.
    EXPECT_EQ(doc.m_AvgBusterPoints, (std::array<BYTE, 4>{1, 0, 3, 200}));
}

TEST_F(MiscSetupTest, AValueSetOnEachPageSurvivesASaveAndReload) {
    doc.m_NumRounds = 20;
    doc.m_PyramidPoints = QString(4, QChar(u'\x01'));
    doc.m_MembershipTypes = {QStringLiteral("Adult")};
    Run<M>([&](M& dlg, DialogDriver& user) {
        DialogDriver(dlg.m_Page0).Type(General::kIdAssociation, QStringLiteral("County TBA"));
        user.SelectTab(kOfficers);
        DialogDriver(dlg.m_Page1).Select(Officers::kIdTreasurerTeam, 2);
        user.SelectTab(kAwards);
        DialogDriver(dlg.m_Page2).Type(Awards::kIdMinPct[1], QStringLiteral("75"));
        user.SelectTab(kPyramid);
        // The page opens with position 1 selected, so the 9 goes to the first character without a
        // row being chosen.
        DialogDriver(dlg.m_Page3).Type(Pyramid::kIdPoints, QStringLiteral("9"));
        user.SelectTab(kSplits);
        DialogDriver(dlg.m_Page5).Select(Splits::kIdSplits, 0);
        // The 20 rounds start as one split; the length offered is 10, which puts the second start
        // at 11. Splitting has to come before the click on Enable, since that box is disabled
        // while there is only one split.
        DialogDriver(dlg.m_Page5).Click(Splits::kIdSplit);
        DialogDriver(dlg.m_Page5).Click(Splits::kIdEnable);
        user.SelectTab(kBonus);
        DialogDriver(dlg.m_BonusPage).Click(Bonus::kIdAdd);
        DialogDriver(dlg.m_BonusPage).Type(Bonus::kIdTo, QStringLiteral("220"));
        // A bonus rule takes its typed limit through Update, unlike the fields on other pages that
        // store as they are typed.
        DialogDriver(dlg.m_BonusPage).Click(Bonus::kIdUpdate);
        user.SelectTab(kDefaulted);
        DialogDriver(dlg.m_Page6).Type(Defaulted::kIdPenalty, QStringLiteral("3"));
        user.SelectTab(kAssociation);
        DialogDriver(dlg.m_Page7).Type(Association::kIdNewName, QStringLiteral("Youth"));
        DialogDriver(dlg.m_Page7).Click(Association::kIdAddNew);
        user.SelectTab(kBuster);
        DialogDriver(dlg.m_Page8).Type(Buster::kIdUnits, QStringLiteral("15"));
        user.SelectTab(kRobots);
        // The kind is chosen before the number, because the second field stores into whichever
        // value the current kind uses, here the pins.
        DialogDriver(dlg.m_Page4).Select(Robots::kIdKind[0], CRobot::OpposingAvgLessPins);
        DialogDriver(dlg.m_Page4).Type(Robots::kIdSecond[0], QStringLiteral("12"));
        user.PressEscape();
    });
    // A separate document, so the checks below see what was saved and not what the sheet left in
    // memory.
    CQuorvelDoc reread;
    SaveAndReload(reread);
    EXPECT_EQ(reread.m_BowlingAssociation, QStringLiteral("County TBA"));
    EXPECT_EQ(reread.m_OfficerTeams[1], 2);
    EXPECT_EQ(reread.m_AwardMinPct[1], 75);
    EXPECT_EQ(reread.m_PyramidPoints[0].unicode(), 9);
    EXPECT_EQ(reread.m_SplitsEnabled, TRUE);
    EXPECT_EQ(reread.m_SplitStartRounds[1], 11);
    // Asserted, since the next line reads the first rule.
    ASSERT_EQ(reread.m_BonusRules.GetCount(), 1);
    EXPECT_EQ(reread.m_BonusRules[0]->m_To, 220);
    EXPECT_EQ(reread.m_DefaultPenalty, 3);
    EXPECT_EQ(reread.m_MembershipTypes, QStringList({"Adult", "Youth"}));
    EXPECT_EQ(reread.m_AvgBusterUnits, 15);
    EXPECT_EQ(reread.m_pRobot[0]->m_Mode, CRobot::OpposingAvgLessPins);
    EXPECT_EQ(reread.m_pRobot[0]->m_Pins, 12u);
}

}  // namespace
