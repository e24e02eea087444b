/*
 * Plays the lane allocation dialog and the two it opens, custom lanes and squad delay times, and
 * checks when each entry reaches the league. The start and last lanes are written together as soon
 * as the last lane's edit is left, while the lane options wait for OK. The two inner dialogs store
 * on their own OK, so their values outlast a cancel of the dialog that opened them. As in the
 * other dialog tests, a script or message is queued before the action that needs it.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Custom_Lanes.h"
#include "admin/CDlg_Lane_Allocation.h"
#include "admin/CDlg_Squad_Delay_Times.h"
#include "document/CQuorvelDoc.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using L = CDlg_Lane_Allocation;
using S = CDlg_Squad_Delay_Times;
using C = CDlg_Custom_Lanes;

// A league of 16 teams with a schedule that starts on Tuesday 7 January 2025 at 19:00, the time
// squad starts are counted from.
class LaneAllocation : public HeadlessUiTest {
protected:
    LaneAllocation() {
        LeagueBuilder(doc).Teams(16, 1);
        BuildSchedule(doc, {3, kWeekly, CTime(2025, 1, 7, 19, 0, 0), 1});
        // Building the league may leave it marked as modified; cleared here, a later TRUE can only
        // come from what the test does.
        doc.SetModifiedFlag(FALSE);
    }
    int Run(std::function<void(L&, DialogDriver&)> act) {
        host.ExpectDialog<L>([&](L& dlg) {
            DialogDriver user(dlg);
            act(dlg, user);
        });
        dlg.m_League = &doc;
        // Set on the dialog, not read from the league: each run opens at lane 1 unless the script
        // types another.
        dlg.m_StartLane = 1;
        return dlg.DoModal();
    }
    // Declared before the dialog, so it is destroyed after it; the dialog holds a pointer to it.
    CQuorvelDoc doc;
    L dlg;
};

// Lanes go in pairs that begin on an odd lane, so 4 becomes 5 and 6 becomes 7. Split sessions,
// split lanes and custom lanes clear one another when clicked, and the squad times button is
// enabled only while split sessions is checked.
TEST_F(LaneAllocation, EvenLanesBecomeOddAndTheOptionsExcludeEachOther) {
    Run([](L& d, DialogDriver& user) {
        user.Type(L::kIdStartLane, QStringLiteral("4"));
        user.Type(L::kIdSplitStart, QStringLiteral("6"));
        user.Type(L::kIdLastLane, QStringLiteral("12"));
        EXPECT_EQ(d.ItemText(L::kIdStartLane), QStringLiteral("5"));
        EXPECT_EQ(d.ItemText(L::kIdSplitStart), QStringLiteral("7"));
        EXPECT_FALSE(d.IsItemEnabled(L::kIdSquadTimes));
        user.Click(L::kIdSplitSessions);
        EXPECT_TRUE(d.IsItemEnabled(L::kIdSquadTimes));
        user.Click(L::kIdSplitLanes);
        EXPECT_EQ(d.GetCheck(L::kIdSplitSessions), 0);
        EXPECT_FALSE(d.IsItemEnabled(L::kIdSquadTimes));
        user.Click(L::kIdUseCustomLanes);
        EXPECT_EQ(d.GetCheck(L::kIdSplitLanes), 0);
        user.Click(L::kIdSplitSessions);
        EXPECT_EQ(d.GetCheck(L::kIdUseCustomLanes), 0);
        EXPECT_EQ(d.GetCheck(L::kIdSplitSessions), 1);
        // The last lane no longer above the start lane: split sessions go.
        user.Type(L::kIdLastLane, QStringLiteral("0"));
        // Moving the focus makes the dialog look at the 0 just typed. As 0 is not above start lane
        // 5, split sessions is cleared.
        user.Focus(L::kIdStartLane);
        EXPECT_EQ(d.GetCheck(L::kIdSplitSessions), 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.m_StartLane, 5u);
    EXPECT_EQ(dlg.m_SplitStart, 7u);
    EXPECT_EQ(dlg.m_LastLane, 0u);
    EXPECT_FALSE(dlg.m_SplitSessions);
    // The last lane 12 reached the league when its edit lost the focus; the 0 typed over it did not.
    EXPECT_EQ(doc.m_StartLane, 5);
    EXPECT_EQ(doc.m_LastLane, 12);
    EXPECT_EQ(doc.m_SplitLanes[0], 0) << "the other settings wait for OK";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LaneAllocation, LeavingTheLastLaneWritesBothLanesAtOnceAndCancelKeepsThem) {
    // Known values that differ from those typed below, so a write that comes too early or not at
    // all shows up.
    doc.m_StartLane = 1;
    doc.m_LastLane = 0;
    Run([this](L&, DialogDriver& user) {
        user.Type(L::kIdStartLane, QStringLiteral("7"));
        user.Type(L::kIdLastLane, QStringLiteral("20"));
        EXPECT_EQ(doc.m_LastLane, 0) << "nothing until the edit loses the focus";
        EXPECT_FALSE(doc.IsModified());
        // Typing into another edit takes the focus from the last lane, and that writes both: 7 and
        // 20.
        user.Type(L::kIdSplitStart, QStringLiteral("9"));
        EXPECT_EQ(doc.m_StartLane, 7);
        EXPECT_EQ(doc.m_LastLane, 20);
        EXPECT_TRUE(doc.IsModified());
        // A last lane that is not a number, or none, leaves the league as it is.
        for (const char* typed : {"x", "0", ""}) {
            // The start lane is typed anew in each pass but has no write of its own: with the last
            // lane refused, the league keeps 7 and not 3.
            user.Type(L::kIdStartLane, QStringLiteral("3"));
            user.Type(L::kIdLastLane, QString::fromLatin1(typed));
            user.Focus(L::kIdSplitStart);
            EXPECT_EQ(doc.m_StartLane, 7) << typed;
            EXPECT_EQ(doc.m_LastLane, 20) << typed;
        }
        user.PressEscape();
    });
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(doc.m_StartLane, 7);
    EXPECT_EQ(doc.m_LastLane, 20);
    EXPECT_EQ(doc.m_SplitLanes[0], 0);
}

TEST_F(LaneAllocation, SplitSessionsNeedOneRoundANight) {
    doc.m_RoundsPerDate = 3;
    Run([](L& d, DialogDriver& user) {
        // Last lane 8 is above start lane 1, so the lanes allow split sessions and only the three
        // rounds a night can be what clears the check.
        user.Type(L::kIdLastLane, QStringLiteral("8"));
        user.Click(L::kIdSplitSessions);
        EXPECT_EQ(d.GetCheck(L::kIdSplitSessions), 0);
        EXPECT_FALSE(d.IsItemEnabled(L::kIdSquadTimes));
        user.PressEscape();
    });
}

// Match m, counted from 0, owns entries 2m and 2m + 1. Match 22 is m = 21, so its first lane is
// entry 42; typing 11 stores 11 there and 12 in entry 43. Edits past the last match of the round
// are disabled.
TEST_F(LaneAllocation, CustomLanesAreStoredInPairsAndSurviveCancel) {
    doc.m_NumTeams = 44;  // 22 matches a round
    doc.m_CustomLanes[42] = 3;
    Run([this](L&, DialogDriver& user) {
        host.ExpectDialog<C>([this](C& c) {
            DialogDriver lanes(c);
            EXPECT_EQ(c.ItemText(C::kLabelIds[21]), QStringLiteral("1st Lane for match # 22"));
            EXPECT_EQ(c.ItemText(C::kEditIds[21]), QStringLiteral("3"));
            EXPECT_TRUE(c.IsItemEnabled(C::kEditIds[21]));
            EXPECT_FALSE(c.IsItemEnabled(C::kEditIds[22]));
            for (int m = 0; m < 22; ++m) lanes.Type(C::kEditIds[m], QString::number(2 * m + 1));
            // The second lane is one more than the first, so a first lane of 254 already takes
            // 255, and 255 is refused. The dialog stays open for the next entry.
            lanes.Type(C::kEditIds[21], QStringLiteral("255"));
            host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 254."));
            lanes.Click(IDOK);
            lanes.Type(C::kEditIds[21], QStringLiteral("11"));
            lanes.Click(IDOK);
        });
        user.Click(L::kIdCustomLanes);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_CustomLanes[42], 11);
    EXPECT_EQ(doc.m_CustomLanes[43], 12);
    EXPECT_EQ(doc.m_CustomLanes[0], 1);
    EXPECT_EQ(doc.m_CustomLanes[1], 2);
    EXPECT_TRUE(doc.IsModified());
}

// Lanes 1 to 8 hold 8 of the 16 teams, which makes two squads. The first squad starts at the
// league's own time and has no line, so row 0 is Squad #2 and its delay goes to index 1. One hour
// 30 is stored as 90 minutes and moves the start from 19:00 to 20:30.
TEST_F(LaneAllocation, SquadTimesCountSquadsAndStoreDelaysInOrder) {
    // A marker that must survive: storing the delays may write only the squads the dialog shows.
    doc.m_SquadDelayMinutes[45] = 777;  // past what the dialog edits
    Run([this](L&, DialogDriver& user) {
        user.Type(L::kIdLastLane, QStringLiteral("8"));
        user.Click(L::kIdSplitSessions);
        host.ExpectDialog<S>([](S& s) {
            DialogDriver squad(s);
            EXPECT_EQ(s.ItemText(S::kIdSize), QStringLiteral("16 Teams on 8 Lanes = 2 Squads."));
            ASSERT_EQ(s.Item(S::kIdSquads).GetCount(), 1);
            EXPECT_EQ(s.Item(S::kIdSquads).GetRowText(0), QStringLiteral("Squad #2 "));
            EXPECT_EQ(s.ItemText(S::kIdFirstStart), QStringLiteral("Tuesday 07 Jan 2025 07:00 PM"));
            squad.Type(S::kIdHours, QStringLiteral("1"));
            squad.Type(S::kIdMinutes, QStringLiteral("30"));
            // The start shown is worked out again when the edit is left, so the focus has to move
            // before it is read.
            squad.Focus(S::kIdDays);
            EXPECT_EQ(s.ItemText(S::kIdSquadStart), QStringLiteral("Tuesday 07 Jan 2025 08:30 PM"));
            squad.Click(IDOK);
        });
        user.Click(L::kIdSquadTimes);
        user.PressEscape();
    });
    EXPECT_EQ(doc.m_SquadDelayMinutes[1], 90);
    EXPECT_EQ(doc.m_SquadDelayMinutes[45], 777);
    EXPECT_TRUE(doc.IsModified());
}

// Runs without the fixture, so the host is made and installed by hand and the test itself checks
// that its whole script was used.
TEST(SquadDelayTimes, LaterSquadsMustStartLater) {
    HeadlessHost host;
    ScopedUiHost install(host);
    struct Case {
        int squad3Minutes;
        bool accepted;
    };
    // Squad #2 is put at 120 minutes. Squad #3 at 90 is earlier and at 120 is equal, and both are
    // refused; 240 is later and passes.
    for (const Case& c : {Case{90, false}, Case{120, false}, Case{240, true}}) {
        S dlg;
        dlg.m_Teams = 24;
        dlg.m_Lanes = 8;
        dlg.m_Squads = 3;
        host.ExpectDialog<S>([&](S& s) {
            DialogDriver squad(s);
            squad.Type(S::kIdHours, QStringLiteral("2"));
            // Row 1 is Squad #3. The hours and minutes edits are shared by the squads, so what is
            // typed from here on belongs to this one.
            squad.Select(S::kIdSquads, 1);
            // Minutes are split for the two edits: 90 is typed as 1 and 30, 240 as 4 and 0.
            squad.Type(S::kIdHours, QString::number(c.squad3Minutes / 60));
            squad.Type(S::kIdMinutes, QString::number(c.squad3Minutes % 60));
            if (!c.accepted) host.ExpectMessage(QStringLiteral("Squad delays MUST be in ascending date/time order"));
            squad.Click(IDOK);
            if (c.accepted) return;
            // Squad #3 shown, its delay's days selected: what is typed next replaces them.
            EXPECT_EQ(s.Item(S::kIdSquads).GetCurSel(), 1);
            EXPECT_EQ(s.FocusedId(), S::kIdDays);
            EXPECT_EQ(s.Item(S::kIdDays).GetEditSel(), std::make_pair(0, 1));
            // A refusal leaves the dialog open; Escape ends it, which is why these cases expect
            // IDCANCEL.
            squad.PressEscape();
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.squad3Minutes;
        if (c.accepted) {
            EXPECT_EQ(dlg.m_Delays[1], 120);
            EXPECT_EQ(dlg.m_Delays[2], 240);
        }
    }
    ExpectHostScriptDone(host);

    // A part of the delay that is no number is refused where it stands, its text selected.
    S dlg;
    dlg.m_Squads = 2;
    host.ExpectDialog<S>([&](S& s) {
        DialogDriver squad(s);
        squad.Type(S::kIdHours, QStringLiteral("2"));
        squad.Type(S::kIdMinutes, QStringLiteral("x5"));
        host.ExpectMessage(QStringLiteral("Enter an integer."));
        squad.Click(IDOK);
        EXPECT_EQ(s.FocusedId(), S::kIdMinutes);
        // From 0 to 2 covers both characters of "x5", so the 5 typed next replaces them. The hours
        // are kept: 2 * 60 + 5 = 125.
        EXPECT_EQ(s.Item(S::kIdMinutes).GetEditSel(), std::make_pair(0, 2));
        squad.Type(S::kIdMinutes, QStringLiteral("5"));
        squad.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_Delays[1], 125);
    ExpectHostScriptDone(host);
}

}  // namespace
