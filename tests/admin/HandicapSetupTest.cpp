/*
 * Works the handicap and scratch setup sheets page by page and checks which element of the
 * document each control writes. A valid change reaches the document at once, so the tests read it
 * while the sheet is open, and closing with Escape undoes nothing. A refused number leaves the
 * stored value alone. Two drivers are in play: the one passed in works the sheet, its tabs and
 * closing keys, and one built on a page works that page's controls. Both sheets edit the same
 * document, so several tests open one after the other to see what they share.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "admin/SetupSheetTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/HcpCategory.h"
#include "shown/DisplayMode.h"

namespace {

using H = CDlg_Handicap_Setup;
using S = CDlg_Scratch_Setup;
using PP1 = CDlg_Handicap_Setup_PP1;
using Points = CompetitionPointsPage;
using Petersen = CompetitionPetersenPage;
using Standings = CompetitionStandingsPage;

// Tabs of the handicap sheet.
constexpr int kTeamTab = 1;
// Tab order is not member order: this tab shows m_Page4 and the next one m_Page3. The first tab,
// 0, is on show when the sheet opens and needs no constant.
constexpr int kPetersenTab = 2;
constexpr int kMiscTab = 3;
constexpr int kRollingTab = 4;
constexpr int kStandingsTab = 5;
constexpr int kPointsTab = 6;

class HandicapSetupTest : public SetupSheetTest {};

TEST_F(HandicapSetupTest, OpensWithItsCaptionAndSevenTabsInOrder) {
    Run<H>([](H& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Handicap League Setup"));
        const QStringList expected{"Handicap",        "Team Handicap", "Petersen Points", "Miscellaneous",
                                   "Rolling Average", "Standings",     "Points"};
        ASSERT_EQ(dlg.m_Sheet.GetPageCount(), 7);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg.m_Sheet.TabText(i), expected[i]);
        EXPECT_EQ(&dlg.m_Sheet.GetPage(kPetersenTab), &dlg.m_Page4);
        EXPECT_EQ(&dlg.m_Sheet.GetPage(kMiscTab), &dlg.m_Page3);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, EachCellOfTheRowsWritesTheElementItsRowNames) {
    // The individual rows can be edited only while Combined is off.
    doc.m_HcpCombined = FALSE;
    struct Case {
        int row;
        int cell;
        const char* typed;  // nullptr: a click of the check box
        // Reads the one element the cell should have written, straight from the document.
        std::function<int(const CQuorvelDoc&)> setting;
        int expected;
    };
    // The arrays don't share one index order, which is why each case names its element. Male is 3
    // in the percentages, 1 in the bases and check boxes, and 2 in the maximum and minimum values.
    // Within a row the check box has to come before its number, because the edit is disabled until
    // the box is ticked. The typed numbers all differ, so a value landing in a wrong element shows
    // up.
    const std::vector<Case> cases{
        {HcpCategory::Male, PP1::kPercent, "81", [](auto& d) { return d.m_HcpPercent[3]; }, 81},
        {HcpCategory::Female, PP1::kPercent, "82", [](auto& d) { return d.m_HcpPercent[1]; }, 82},
        {HcpCategory::Junior, PP1::kPercent, "83", [](auto& d) { return d.m_HcpPercent[2]; }, 83},
        {HcpCategory::Male, PP1::kBasis, "210", [](auto& d) { return d.m_HcpBasis[1]; }, 210},
        {HcpCategory::Female, PP1::kBasis, "211", [](auto& d) { return d.m_HcpBasis[2]; }, 211},
        {HcpCategory::Junior, PP1::kBasis, "212", [](auto& d) { return d.m_HcpBasis[3]; }, 212},
        {HcpCategory::Male, PP1::kMaxOn, nullptr, [](auto& d) { return d.m_HcpMaxEnabled[1]; }, 1},
        {HcpCategory::Male, PP1::kMax, "91", [](auto& d) { return d.m_HcpMax[2]; }, 91},
        {HcpCategory::Female, PP1::kMaxOn, nullptr, [](auto& d) { return d.m_HcpMaxEnabled[2]; }, 1},
        {HcpCategory::Female, PP1::kMax, "92", [](auto& d) { return d.m_HcpMax[1]; }, 92},
        {HcpCategory::Junior, PP1::kMinOn, nullptr, [](auto& d) { return d.m_HcpMinEnabled[3]; }, 1},
        {HcpCategory::Junior, PP1::kMin, "7", [](auto& d) { return d.m_HcpMin[3]; }, 7},
        {HcpCategory::Male, PP1::kMinOn, nullptr, [](auto& d) { return d.m_HcpMinEnabled[1]; }, 1},
        {HcpCategory::Male, PP1::kMin, "8", [](auto& d) { return d.m_HcpMin[2]; }, 8},
        {HcpCategory::Female, PP1::kInUse, nullptr, [](auto& d) { return d.m_HcpCategory[1]; }, 1},
        {HcpCategory::Junior, PP1::kInUse, nullptr, [](auto& d) { return d.m_HcpCategory[2]; }, 1},
    };
    Run<H>([&](H& dlg, DialogDriver& user) {
        DialogDriver page(dlg.m_Page1);
        for (const Case& c : cases) {
            if (c.typed) {
                EXPECT_TRUE(page.Type(PP1::Id(c.row, c.cell), QString::fromLatin1(c.typed))) << c.row << "/" << c.cell;
            } else {
                EXPECT_TRUE(page.Click(PP1::Id(c.row, c.cell))) << c.row << "/" << c.cell;
            }
            EXPECT_EQ(c.setting(doc), c.expected) << c.row << "/" << c.cell;
        }
        user.PressEscape();
    });
    EXPECT_TRUE(doc.IsModified());
    // Nothing leaked into the elements of the other rows.
    EXPECT_EQ(doc.m_HcpMaxEnabled[0], FALSE);
    // Index 3 is the Junior row, whose maximum was not touched, and index 0 the Combined row. Both
    // still hold their starting values.
    EXPECT_EQ(doc.m_HcpMaxEnabled[3], FALSE);
    EXPECT_EQ(doc.m_HcpMax[0], 100);
    EXPECT_EQ(doc.m_HcpMax[3], 100);
}

TEST_F(HandicapSetupTest, CombinedSwitchesBetweenItsRowAndTheThreeIndividualRows) {
    doc.m_HcpCombined = TRUE;
    // By index: Combined on, Male off, Female on, Junior off. Male and Female thus start with
    // different boxes, and the check below can tell them apart.
    doc.m_HcpMaxEnabled = {TRUE, FALSE, TRUE, FALSE};
    Run<H>([&](H& dlg, DialogDriver& user) {
        PP1& p = dlg.m_Page1;
        // Lists the enabled state of a row's seven cells from kInUse to kMinOn, which relies on
        // the cell numbers being consecutive.
        const auto rowEnabled = [&](int row) {
            QList<bool> cells;
            for (int cell = PP1::kInUse; cell <= PP1::kMinOn; ++cell) cells << p.IsItemEnabled(PP1::Id(row, cell));
            return cells;
        };
        // inUse, percent, basis, max, max check, min, min check
        EXPECT_EQ(rowEnabled(HcpCategory::Combined), (QList<bool>{true, true, true, true, true, false, true}));
        for (int row : {HcpCategory::Male, HcpCategory::Female, HcpCategory::Junior}) {
            EXPECT_EQ(rowEnabled(row), (QList<bool>(7, false))) << row;
        }
        DialogDriver page(p);
        page.Click(PP1::Id(HcpCategory::Combined, PP1::kInUse));
        EXPECT_EQ(doc.m_HcpCombined, FALSE);
        // The row's own check box stays enabled, as it is the way back to Combined.
        EXPECT_EQ(rowEnabled(HcpCategory::Combined), (QList<bool>{true, false, false, false, false, false, false}));
        // Enabled although none of Male, Female, Junior is ticked; each maximum follows its own box.
        EXPECT_EQ(rowEnabled(HcpCategory::Male), (QList<bool>{true, true, true, false, true, false, true}));
        EXPECT_EQ(rowEnabled(HcpCategory::Female), (QList<bool>{true, true, true, true, true, false, true}));
        page.Click(PP1::Id(HcpCategory::Junior, PP1::kMinOn));
        EXPECT_TRUE(p.IsItemEnabled(PP1::Id(HcpCategory::Junior, PP1::kMin)));
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, ARefusedNumberShowsItsMessageAndIsNeverWritten) {
    doc.m_HcpCombined = TRUE;
    doc.m_HcpPercent[0] = 75;
    doc.m_RecalcFrequency = 1;
    Run<H>([&](H& dlg, DialogDriver& user) {
        // Queued in the order the edits below cause them: 70000, x, 0, 100 and -3.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 65535."));
        host.ExpectMessage(QStringLiteral("Enter an integer."));
        host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 99."));
        host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 99."));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        DialogDriver page(dlg.m_Page1);
        // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, a number that looks valid. It
        // must be refused instead.
        page.Type(PP1::Id(HcpCategory::Combined, PP1::kPercent), QStringLiteral("70000"));
        EXPECT_EQ(doc.m_HcpPercent[0], 75) << "not its low 16 bits";
        page.Type(PP1::Id(HcpCategory::Combined, PP1::kPercent), QStringLiteral("x"));
        EXPECT_EQ(doc.m_HcpPercent[0], 75);
        page.Type(PP1::Id(HcpCategory::Combined, PP1::kPercent), QStringLiteral("80"));
        EXPECT_EQ(doc.m_HcpPercent[0], 80);

        user.SelectTab(kMiscTab);
        DialogDriver misc(dlg.m_Page3);
        // The two numbers just outside 1 to 99. Each is refused when typed, and the stored 1
        // stays.
        for (const char* typed : {"0", "100"}) {
            misc.Type(CDlg_Handicap_Setup_PP3::kIdRecalcFrequency, QString::fromLatin1(typed));
            EXPECT_EQ(doc.m_RecalcFrequency, 1) << typed;
        }
        misc.Type(CDlg_Handicap_Setup_PP3::kIdRecalcFrequency, QStringLiteral("4"));
        EXPECT_EQ(doc.m_RecalcFrequency, 4);
        // A negative number is refused as well, not wrapped into the byte.
        misc.Type(CDlg_Handicap_Setup_PP3::kIdCutoffRound, QStringLiteral("-3"));
        EXPECT_EQ(doc.m_EnteringAverageCutoffRound, 0);
        misc.Type(CDlg_Handicap_Setup_PP3::kIdCutoffRound, QStringLiteral("12"));
        misc.Type(CDlg_Handicap_Setup_PP3::kIdSeriesToEstablish, QStringLiteral("3"));
        EXPECT_EQ(doc.m_EnteringAverageCutoffRound, 12);
        EXPECT_EQ(doc.m_SeriesToEstablishAverage, 3);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, AnEarlierRefusedEditStillLetsTheChangedControlBeWritten) {
    // Every change reads the whole page; a control read before the refused one is taken and written.
    Run<H>([&](H& dlg, DialogDriver& user) {
        // The message comes twice for one bad number: once when 300 is typed, and again when the
        // next edit makes the page read all its controls, with 300 still standing in the first.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        user.SelectTab(kMiscTab);
        DialogDriver misc(dlg.m_Page3);
        misc.Type(CDlg_Handicap_Setup_PP3::kIdScratchGames, QStringLiteral("300"));
        misc.Type(CDlg_Handicap_Setup_PP3::kIdGamesWithEnteringAverage, QStringLiteral("9"));
        EXPECT_EQ(doc.m_GamesWithEnteringAverage, 9);
        EXPECT_EQ(doc.m_ScratchGamesBeforeHandicap, 0);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, TeamHandicapAndRollingAverageEnableTheirOptions) {
    Run<H>([&](H& dlg, DialogDriver& user) {
        using T = CDlg_Handicap_Setup_PP2;
        user.SelectTab(kTeamTab);
        T& team = dlg.m_Page2;
        // The option can't be reached until the team handicap is switched on.
        EXPECT_FALSE(team.IsItemEnabled(T::kIdZeroBased));
        DialogDriver teamUser(team);
        teamUser.Click(T::kIdEnable);
        EXPECT_TRUE(team.IsItemEnabled(T::kIdZeroBased));
        EXPECT_EQ(team.ItemText(T::kIdRuleText), QStringLiteral("Use 'Combined' handicap rules."));
        // Besides setting its flag, this box changes the rule text from the full Combined rules to
        // a percentage of the Combined handicap.
        teamUser.Click(T::kIdZeroBased);
        EXPECT_EQ(team.ItemText(T::kIdRuleText), QStringLiteral("Use percentage of 'Combined' handicap."));
        EXPECT_EQ(doc.m_TeamHandicap, TRUE);
        EXPECT_EQ(doc.m_ZeroBasedTeamHcp, TRUE);

        using R = CDlg_Handicap_Setup_PP5;
        user.SelectTab(kRollingTab);
        R& rolling = dlg.m_Page5;
        // The same pattern on this page: the number of games opens up only with its check box.
        EXPECT_FALSE(rolling.IsItemEnabled(R::kIdGames));
        DialogDriver rollingUser(rolling);
        rollingUser.Click(R::kIdEnable);
        rollingUser.Type(R::kIdGames, QStringLiteral("12"));
        EXPECT_EQ(doc.m_RollingAverage, TRUE);
        EXPECT_EQ(doc.m_RollingAverageGames, 12);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, StandingsShowTheDefaultsOfAnUnsetWordAndWriteOneField) {
    // Zero means that no rule was chosen yet. The page then shows default rules without storing
    // them.
    doc.m_StandingsRules = 0;
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kStandingsTab);
        Standings& page = dlg.m_Page6;
        EXPECT_EQ(Rows(page, Standings::kIdRule1), QStringList({"Points Scored", "Percentage Wins", "Scratch Pinfall",
                                                                "Team Average", "Games Played", "Handicap Pinfall"}));
        EXPECT_EQ(page.ItemText(Standings::kIdRule1), QStringLiteral("Points Scored"));
        EXPECT_EQ(page.ItemText(Standings::kIdRule2), QStringLiteral("Percentage Wins"));
        EXPECT_EQ(page.ItemText(Standings::kIdRule3), QStringLiteral("Handicap Pinfall"));
        DialogDriver(page).Select(Standings::kIdRule2, 3);
        // A rule is stored as its row plus one, four bits each. Row 3 gives code 4 in bits 16 to
        // 19, the place of handicap rule 2. The other places stay zero although defaults are on
        // show for them.
        EXPECT_EQ(doc.m_StandingsRules, 0x00040000u);
        user.PressEscape();
    });
    Run<S>([&](S& dlg, DialogDriver& user) {
        Standings& page = dlg.m_Page1;
        // The scratch sheet has another default for the third rule: scratch instead of handicap
        // pinfall.
        EXPECT_EQ(page.ItemText(Standings::kIdRule3), QStringLiteral("Scratch Pinfall"));
        DialogDriver(page).Select(Standings::kIdRule3, 4);
        // Row 4 gives code 5 in the lowest four bits, the place of scratch rule 3. Both sheets
        // share one word, so the handicap code 4 written before must survive.
        EXPECT_EQ(doc.m_StandingsRules, 0x00040005u);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, AStoredRuleCodeOfNoEntryShowsNothingAndStaysUntilChosen) {
    // The list has six entries with codes 1 to 6, so 7 matches none and nothing is selected.
    doc.m_StandingsRules = 0x00700000;  // handicap rule 1 holds 7
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kStandingsTab);
        Standings& page = dlg.m_Page6;
        EXPECT_EQ(page.Item(Standings::kIdRule1).GetCurSel(), -1);
        DialogDriver(page).Select(Standings::kIdRule3, 2);
        // Choosing rule 3 puts code 3 in bits 12 to 15 and carries the unknown 7 along unchanged.
        EXPECT_EQ(doc.m_StandingsRules, 0x00703000u);
        DialogDriver(page).Select(Standings::kIdRule1, 0);
        // Only a choice in rule 1 itself replaces the 7, here with code 1 for row 0.
        EXPECT_EQ(doc.m_StandingsRules, 0x00103000u);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, PointsTotalsFollowTheGamesAndPlayersOfTheLeague) {
    // Three games a match, four bowlers a team.
    doc.m_HcpIndividualPoints = FALSE;
    doc.m_HcpTeamPoints = FALSE;
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kPointsTab);
        Points& page = dlg.m_Page7;
        DialogDriver points(page);
        // Games the league doesn't bowl are disabled, headings included. With three games a match
        // that is index 3, the fourth.
        EXPECT_FALSE(page.IsItemEnabled(Points::kIdHeadings[3]));
        points.Click(Points::kIdIndividual);
        for (int g = 0; g < 3; ++g) points.Type(Points::kIdIndividualPoints[g], QStringLiteral("1"));
        points.Type(Points::kIdIndividualPoints[Points::kSeries], QStringLiteral("2"));
        // Each bowler can win 1 + 1 + 1 for the games and 2 for the series, 5 in all, and four
        // bowlers make 20.
        EXPECT_EQ(page.ItemText(Points::kIdIndividualTotal), QStringLiteral("20"));
        EXPECT_FALSE(page.IsItemEnabled(Points::kIdIndividualPoints[3])) << "no fourth game";
        EXPECT_TRUE(page.IsItemEnabled(Points::kIdIndividualPoints[2]));
        // Points are kept doubled: 1 point for a game is stored as 2, and 2 points for the series
        // as 4.
        EXPECT_EQ(doc.m_GamePoints[12], 2);
        EXPECT_EQ(doc.m_HcpIndividualSeriesPoints, 4);

        // Switches individual points off again. Their total must drop to 0, so that only team
        // points count towards the maximum.
        points.Click(Points::kIdIndividual);
        points.Click(Points::kIdTeam);
        for (int g = 0; g < 3; ++g) points.Type(Points::kIdTeamPoints[g], QStringLiteral("2"));
        points.Type(Points::kIdTeamPoints[Points::kSeries], QStringLiteral("4"));
        EXPECT_EQ(page.ItemText(Points::kIdIndividualTotal), QStringLiteral("0"));
        // Team points are won once per match and not per bowler: 3 * 2 for the games plus 4 for
        // the series is 10.
        EXPECT_EQ(page.ItemText(Points::kIdTeamTotal), QStringLiteral("10"));
        EXPECT_EQ(page.ItemText(Points::kIdMaxPoints), QStringLiteral("10")) << "20 half points";
        EXPECT_EQ(page.ItemText(Points::kIdBonus), QStringLiteral("0"));
        EXPECT_EQ(doc.m_GamePoints[8], 4);
        EXPECT_EQ(doc.m_HcpTeamSeriesPoints, 8);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, PointsAreTypedWholeAndKeptInHalfPoints) {
    // An odd number of half points can be stored but not shown: the edit drops the half and
    // displays 2.
    doc.m_GamePoints[9] = 5;  // two and a half points
    Run<H>([&](H& dlg, DialogDriver& user) {
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 127."));
        user.SelectTab(kPointsTab);
        Points& page = dlg.m_Page7;
        EXPECT_EQ(page.ItemText(Points::kIdTeamPoints[1]), QStringLiteral("2"));
        DialogDriver points(page);
        points.Type(Points::kIdTeamPoints[0], QStringLiteral("3"));
        EXPECT_EQ(doc.m_GamePoints[8], 6);
        // Doubled, 200 is 400, and a byte would keep 400 - 256 = 144, which reads back as 72
        // points. The limit is 127 because 127 * 2 = 254 still fits.
        points.Type(Points::kIdTeamPoints[0], QStringLiteral("200"));
        EXPECT_EQ(doc.m_GamePoints[8], 6) << "200 points would be stored as 72";
        // Reading the whole page must not write the displayed 2 back as 4 half points, or the
        // stored half point would be lost.
        EXPECT_EQ(doc.m_GamePoints[9], 5) << "a value shown but never changed stays as stored";
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, PointsPagesShareCycleOpponentsOnly) {
    Run<S>([&](S& dlg, DialogDriver& user) {
        user.SelectTab(1);
        DialogDriver points(dlg.m_Page2);
        points.Click(Points::kIdCycleOpponents);
        points.Click(Points::kIdBlindsCannotWin);
        points.Click(Points::kIdMostWins);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_CycleOpponents, TRUE);
    // On the scratch sheet the blinds box sets this flag, while the handicap sheet has a flag of
    // its own, which must stay off.
    EXPECT_EQ(doc.m_OptionFlagBit19, TRUE);
    EXPECT_EQ(doc.m_BlindScoresCannotWinPoints, FALSE);
    EXPECT_EQ(doc.m_MostWinsCountsPointsScratch, TRUE);
    EXPECT_EQ(doc.m_MostWinsCountsPoints, FALSE);
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kPointsTab);
        // Cycle Opponents appears ticked here although it was clicked on the other sheet. The
        // blinds box does not, which shows that just the first is shared.
        EXPECT_EQ(dlg.m_Page7.GetCheck(Points::kIdCycleOpponents), 1);
        EXPECT_EQ(dlg.m_Page7.GetCheck(Points::kIdBlindsCannotWin), 0);
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, PetersenCannotBeSwitchedOnWithoutPinsPerPoint) {
    // Element 4 of this table holds the handicap pins per point, which the league divides by.
    doc.m_PetersenPoints.m_TableD[4] = 0;
    Run<H>([&](H& dlg, DialogDriver& user) {
        host.ExpectMessage(QStringLiteral("No Points Set"));
        user.SelectTab(kPetersenTab);
        Petersen& page = dlg.m_Page4;
        DialogDriver petersen(page);
        petersen.Click(Petersen::kIdEnable);
        // The click is taken back after the message: the box is clear again, the setting stays
        // off, and the edit that depends on it stays disabled.
        EXPECT_EQ(page.GetCheck(Petersen::kIdEnable), 0);
        EXPECT_EQ(doc.m_PetersenPoints.m_HandicapOn, FALSE);
        EXPECT_FALSE(page.IsItemEnabled(Petersen::kIdPinsPerPoint));
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, PinsPerPointPutsBackWhatTheLeagueCannotDivideBy) {
    doc.m_PetersenPoints.m_TableD[4] = 40;
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kPetersenTab);
        Petersen& page = dlg.m_Page4;
        DialogDriver petersen(page);
        petersen.Click(Petersen::kIdEnable);
        EXPECT_EQ(doc.m_PetersenPoints.m_HandicapOn, TRUE);
        // Empty, zero, and numbers too large for a byte. No message is queued, since this edit
        // refuses quietly by showing the stored 40 again.
        for (const char* typed : {"", "0", "256", "1000"}) {
            petersen.Type(Petersen::kIdPinsPerPoint, QString::fromLatin1(typed));
            EXPECT_EQ(doc.m_PetersenPoints.m_TableD[4], 40) << typed;
            EXPECT_EQ(page.ItemText(Petersen::kIdPinsPerPoint), QStringLiteral("40")) << typed;
        }
        petersen.Type(Petersen::kIdPinsPerPoint, QStringLiteral("25"));
        EXPECT_EQ(doc.m_PetersenPoints.m_TableD[4], 25);
        // The scratch sheet's pins are in a separate table, so a change on the handicap page must
        // not reach them.
        EXPECT_EQ(doc.m_PetersenPoints.m_TableC[4], 50) << "the scratch pins stay";
        user.PressEscape();
    });
}

TEST_F(HandicapSetupTest, TheRemainderRuleIsOneSwitchShownAsAPairOnBothSheets) {
    // One flag stands behind two boxes: FALSE ticks the hundredth box and TRUE the percent box.
    doc.m_PetersenPoints.m_FractionalRemainder = FALSE;
    doc.m_PetersenPoints.m_ScratchOn = TRUE;
    Run<S>([&](S& dlg, DialogDriver& user) {
        user.SelectTab(2);
        Petersen& page = dlg.m_Page3;
        EXPECT_FALSE(page.HasItem(Petersen::kIdDropEnable)) << "no drop rule on the scratch page";
        EXPECT_EQ(page.GetCheck(Petersen::kIdHundredthRemainder), 1);
        // The clicked box is the one already ticked. Clicking it flips the pair, so one of the two
        // is still ticked afterwards.
        DialogDriver(page).Click(Petersen::kIdHundredthRemainder);
        EXPECT_EQ(doc.m_PetersenPoints.m_FractionalRemainder, TRUE);
        EXPECT_EQ(page.GetCheck(Petersen::kIdPercentRemainder), 1);
        EXPECT_EQ(page.GetCheck(Petersen::kIdHundredthRemainder), 0);
        user.PressEscape();
    });
    Run<H>([&](H& dlg, DialogDriver& user) {
        user.SelectTab(kPetersenTab);
        Petersen& page = dlg.m_Page4;
        // The handicap sheet shows the state set on the scratch sheet, because both read the same
        // flag.
        EXPECT_EQ(page.GetCheck(Petersen::kIdPercentRemainder), 1);
        EXPECT_EQ(page.GetCheck(Petersen::kIdHundredthRemainder), 0);
        DialogDriver petersen(page);
        petersen.Click(Petersen::kIdDropEnable);
        petersen.Type(Petersen::kIdDropGames, QStringLiteral("9"));
        petersen.Type(Petersen::kIdDropMaxPins, QStringLiteral("15"));
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_DropEnabled, TRUE);
    EXPECT_EQ(doc.m_DropGamesToEstablish, 9);
    EXPECT_EQ(doc.m_DropMaxPinsBelowAverage, 15);
}

TEST_F(HandicapSetupTest, OkOfAChangedLeagueShowsTheCurrentReportEvaluatedAndUpdatesTheViews) {
    int updates = 0;
    // The comparison adds 1 for an Update event and 0 for any other, so other notifications don't
    // disturb the count.
    doc.AddObserver([&](DocumentEvent event, int) { updates += event == DocumentEvent::Update; });
    doc.m_DisplayMode = DisplayMode::LeagueDetails;
    // OK without a change must leave the chosen view in place and send no update.
    EXPECT_EQ(Run<H>([](H&, DialogDriver& user) { user.PressEnter(); }), IDOK);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::LeagueDetails) << "nothing changed, nothing done";
    EXPECT_EQ(updates, 0);

    EXPECT_EQ(Run<H>([](H& dlg, DialogDriver& user) {
                  // The text is typed and Enter pressed with no focus move between them, so the
                  // sheet has to take over the pending edit before it closes.
                  DialogDriver(dlg.m_Page1).Type(PP1::Id(HcpCategory::Combined, PP1::kBasis), QStringLiteral("220"));
                  user.PressEnter();
              }),
              IDOK);
    EXPECT_EQ(doc.m_HcpBasis[0], 220) << "the focus left the edit before OK";
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    // One update for the whole sheet, sent on OK.
    EXPECT_EQ(updates, 1);
}

TEST_F(HandicapSetupTest, AValueSetOnEachPageSurvivesASaveAndReload) {
    // Lets the Female row on the first page accept a percentage.
    doc.m_HcpCombined = FALSE;
    Run<H>([&](H& dlg, DialogDriver& user) {
        DialogDriver(dlg.m_Page1).Type(PP1::Id(HcpCategory::Female, PP1::kPercent), QStringLiteral("66"));
        user.SelectTab(kTeamTab);
        DialogDriver(dlg.m_Page2).Click(CDlg_Handicap_Setup_PP2::kIdEnable);
        user.SelectTab(kPetersenTab);
        // The check box comes first, because the pins edit is disabled while the points are off.
        DialogDriver(dlg.m_Page4).Click(Petersen::kIdEnable);
        DialogDriver(dlg.m_Page4).Type(Petersen::kIdPinsPerPoint, QStringLiteral("33"));
        user.SelectTab(kMiscTab);
        DialogDriver(dlg.m_Page3).Type(CDlg_Handicap_Setup_PP3::kIdRecalcFrequency, QStringLiteral("3"));
        user.SelectTab(kRollingTab);
        DialogDriver(dlg.m_Page5).Click(CDlg_Handicap_Setup_PP5::kIdEnable);
        DialogDriver(dlg.m_Page5).Type(CDlg_Handicap_Setup_PP5::kIdGames, QStringLiteral("9"));
        user.SelectTab(kStandingsTab);
        DialogDriver(dlg.m_Page6).Select(Standings::kIdRule1, 2);
        user.SelectTab(kPointsTab);
        DialogDriver(dlg.m_Page7).Type(Points::kIdTeamPoints[Points::kSeries], QStringLiteral("5"));
        // Escape is enough here: every value has already been written to the document by its own
        // page.
        user.PressEscape();
    });
    Run<S>([&](S& dlg, DialogDriver& user) {
        DialogDriver(dlg.m_Page1).Select(Standings::kIdRule2, 3);
        user.SelectTab(1);
        DialogDriver(dlg.m_Page2).Click(Points::kIdIndividual);
        DialogDriver(dlg.m_Page2).Type(Points::kIdIndividualPoints[0], QStringLiteral("3"));
        user.SelectTab(2);
        DialogDriver(dlg.m_Page3).Click(Petersen::kIdEnable);
        DialogDriver(dlg.m_Page3).Type(Petersen::kIdPinsPerPoint, QStringLiteral("44"));
        user.PressEscape();
    });
    // Reading into a second, fresh document makes sure the values come from what was saved and not
    // from memory.
    CQuorvelDoc reread;
    SaveAndReload(reread);
    EXPECT_EQ(reread.m_HcpPercent[1], 66);
    EXPECT_EQ(reread.m_TeamHandicap, TRUE);
    EXPECT_EQ(reread.m_PetersenPoints.m_TableD[4], 33);
    EXPECT_EQ(reread.m_RecalcFrequency, 3);
    EXPECT_EQ(reread.m_RollingAverage, TRUE);
    EXPECT_EQ(reread.m_RollingAverageGames, 9);
    // Handicap rule 1 at row 2 gives code 3 in bits 20 to 23, and scratch rule 2 at row 3 gives
    // code 4 in bits 4 to 7. Neither sheet has overwritten the other's part.
    EXPECT_EQ(reread.m_StandingsRules, 0x00300040u);
    // Half points again: 5 for the team series is 10, and 3 for the first scratch individual game
    // is 6.
    EXPECT_EQ(reread.m_HcpTeamSeriesPoints, 10);
    EXPECT_EQ(reread.m_GamePoints[4], 6);
    EXPECT_EQ(reread.m_PetersenPoints.m_TableC[4], 44);
    EXPECT_EQ(reread.m_PetersenPoints.m_HandicapOn, TRUE);
    EXPECT_EQ(reread.m_ScrIndividualPoints, TRUE);
}

}  // namespace
