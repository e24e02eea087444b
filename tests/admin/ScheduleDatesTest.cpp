/*
 * Tests the dialogs that shape a season: moving nights, adding and deleting free dates and
 * position rounds, choosing teams for a new league, picking a schedule rule and assigning venues.
 * Leagues come from the same builder the program uses, and scripts act as the user. A script for
 * the outer dialog is queued first, then the dialogs and messages it will raise in the order they
 * appear, and the modal call plays them. Row texts are compared while the dialog is open and the
 * document after it closes, so both the display and the stored schedule are covered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "admin/CDlg_Add_Position_Week.h"
#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Assign_Venues.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_GetNewTeams.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/RoundEdits.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using AD = CDlg_Adjust_Dates;

// An 8-team handicap league of `rounds` weekly rounds from Tuesday 3 September 2024 at 18:00, built
// by the schedule builder as File > New builds it.
class AdjustDatesTest : public HeadlessUiTest {
protected:
    // Eight teams give four matches a round, the factor behind the fixture counts and indexes
    // below.
    void Make(int rounds, int roundsPerDate, CTime start = CTime(2024, 9, 3, 18, 0, 0)) {
        LeagueBuilder(doc).Teams(8, 3);
        doc.m_HandicapLeague = TRUE;
        BuildSchedule(doc, ScheduleChoice{rounds, kWeekly, start, roundsPerDate});
    }
    // Runs the dialog as the date adjustment does; `act` works it as the user.
    // The dialogs it opens and the questions it asks are scripted after this.
    void Expect(std::function<void(AD&, DialogDriver&)> act) {
        // The script is moved into the closure because it runs later, inside Run, when this
        // function has returned. Whatever it captures by reference must live until then.
        host.ExpectDialog<AD>([act = std::move(act)](AD& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
    }
    int Run() {
        // The dialog works from its own copies of the two round settings, so they are filled in
        // just before it opens. A test that changes the league between Expect and Run is therefore
        // still seen.
        dlg.m_League = &doc;
        dlg.m_RoundsPerDate = doc.m_RoundsPerDate;
        dlg.m_MinutesBetweenRounds = doc.m_MinutesBetweenRounds;
        return dlg.DoModal();
    }
    QStringList Rows(AD& d) {
        QStringList rows;
        for (int r = 0; r < d.Item(AD::kIdList).GetCount(); ++r) rows << d.Item(AD::kIdList).GetRowText(r);
        return rows;
    }
    std::vector<int> RoundsOfFixtures() const {
        std::vector<int> out;
        for (const CFixture* f : doc.m_Fixtures) out.push_back(f->m_Round);
        return out;
    }

    CQuorvelDoc doc;
    AD dlg{doc};
};

TEST_F(AdjustDatesTest, AddFreeDateOnTheFirstEntryMovesTheSeasonAndInsertsNothing) {
    Make(14, 1);
    // The schedule itself keeps the hour past the change of the clocks on 27 October.
    EXPECT_EQ(doc.m_RoundDates.GetTail()->m_Date, CTime(2024, 12, 3, 18, 0, 0));
    Expect([&](AD& d, DialogDriver& user) {
        // Row 0 is round 1. Nothing comes before it to be separated from, so the whole season
        // moves on a week, no reason is asked for and the row count stays 14.
        user.Select(AD::kIdList, 0);
        user.Click(AD::kIdAddFree);
        EXPECT_EQ(Rows(d).size(), 14);
        EXPECT_EQ(Rows(d).front(), QStringLiteral("Rnd  1   Tue 10 Sep 2024 06:00 PM"));
        // Past the change of the clocks the night keeps its hour.
        EXPECT_EQ(Rows(d).back(), QStringLiteral("Rnd 14   Tue 10 Dec 2024 06:00 PM"));
        user.Click(IDOK);
    });
    Run();
}

TEST_F(AdjustDatesTest, AFreeDateInsertedAndDeletedMovesTheLaterRoundsAndBack) {
    Make(14, 1);
    Expect([&](AD& d, DialogDriver& user) {
        // Delete is enabled by a selected free date, and the list has none yet.
        EXPECT_FALSE(d.IsItemEnabled(AD::kIdDelFree));
        // Row 4 is round 5 on 1 October. With "insert after" ticked in the reason dialog, the free
        // date takes 8 October at row 5 and round 6 moves from there to 15 October. Deleting it
        // brings the later rounds back by the same week.
        user.Select(AD::kIdList, 4);
        user.Click(AD::kIdAddFree);
        EXPECT_EQ(Rows(d)[4], QStringLiteral("Rnd  5   Tue 01 Oct 2024 06:00 PM"));
        EXPECT_EQ(Rows(d)[5], QStringLiteral("Free Date - Tue 08 Oct 2024"));
        EXPECT_EQ(Rows(d)[6], QStringLiteral("Rnd  6   Tue 15 Oct 2024 06:00 PM"));
        user.Select(AD::kIdList, 5);
        EXPECT_TRUE(d.IsItemEnabled(AD::kIdDelFree));
        user.Click(AD::kIdDelFree);
        EXPECT_EQ(Rows(d).size(), 14);
        EXPECT_EQ(Rows(d)[5], QStringLiteral("Rnd  6   Tue 08 Oct 2024 06:00 PM"));
        user.Click(IDOK);
    });
    // Queued after the outer script, because it opens while that script is clicking Add Free Date.
    host.ExpectDialog<CDlg_Free_Week_Reason>([](CDlg_Free_Week_Reason& r) {
        EXPECT_EQ(r.FocusedId(), CDlg_Free_Week_Reason::kIdReason);
        DialogDriver user(r);
        user.Type(CDlg_Free_Week_Reason::kIdReason, QStringLiteral("Fair"));
        user.Check(CDlg_Free_Week_Reason::kIdInsertAfter);
        user.PressEnter();
    });
    Run();
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 14);
}

// Change Date asks for the night through the score sheet's date dialog, without its second team; a night
// not after the one before it is refused. Reset All Match Times takes the first night's time for every
// night and leaves the days alone.
TEST_F(AdjustDatesTest, ChangeDateKeepsTheNightsInOrderAndResetTimesMovesEveryNight) {
    using CD = CDlg_Change_Date_Played;
    Make(14, 1);
    Expect([&](AD& d, DialogDriver& user) {
        // Row 5 is round 6, due on 8 October. The first answer is refused and leaves the row
        // alone; the second moves this one night to Thursday, and round 14 stays on 3 December.
        user.Select(AD::kIdList, 5);
        user.Click(AD::kIdChangeDate);
        EXPECT_EQ(Rows(d)[5], QStringLiteral("Rnd  6   Tue 08 Oct 2024 06:00 PM"));
        user.Click(AD::kIdChangeDate);
        EXPECT_EQ(Rows(d)[5], QStringLiteral("Rnd  6   Thu 10 Oct 2024 07:30 PM"));
        // The date dialog now opens on the first night, and the time chosen there goes to the
        // others too. Round 6 changes from 07:30 to 07:45 but remains on its Thursday.
        user.Click(AD::kIdResetTimes);
        EXPECT_EQ(Rows(d)[0], QStringLiteral("Rnd  1   Tue 03 Sep 2024 07:45 PM"));
        EXPECT_EQ(Rows(d)[5], QStringLiteral("Rnd  6   Thu 10 Oct 2024 07:45 PM"));
        EXPECT_EQ(Rows(d)[13], QStringLiteral("Rnd 14   Tue 03 Dec 2024 07:45 PM"));
        user.Click(IDOK);
    });
    // Builds a script that first checks which date the dialog offers and then picks another. Both
    // dates are captured by value, since the script runs long after this call.
    const auto answer = [](CTime shown, CTime chosen) {
        return [shown, chosen](CD& c) {
            EXPECT_FALSE(c.Item(CD::kIdBothTeams).IsVisible());
            EXPECT_EQ(c.Item(CD::kIdPicker).GetTime(), shown);
            DialogDriver user(c);
            user.PickDate(CD::kIdPicker, chosen);
            user.Click(IDOK);
        };
    };
    // The night before round 6 is Tuesday 1 October at six: the same night again is out of order.
    host.ExpectDialog<CD>(answer(CTime(2024, 10, 8, 18, 0, 0), CTime(2024, 10, 1, 18, 0, 0)));
    host.ExpectMessage(QStringLiteral("Date Out Of Sequence"));
    host.ExpectDialog<CD>(answer(CTime(2024, 10, 8, 18, 0, 0), CTime(2024, 10, 10, 19, 30, 0)));
    // The third script belongs to Reset All Match Times, which borrows the same date dialog.
    host.ExpectDialog<CD>(answer(CTime(2024, 9, 3, 18, 0, 0), CTime(2024, 9, 3, 19, 45, 0)));
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(doc.m_RoundDates.GetAt(5)->m_Date, CTime(2024, 10, 10, 19, 45, 0));
    EXPECT_EQ(doc.m_RoundDates.GetTail()->m_Date, CTime(2024, 12, 3, 19, 45, 0));
}

// The nights stay in the years a league keeps its dates in, whichever way a button moves them. Reset From
// Start at four weeks from a season ending in December 9999 would pass the last: refused, every night where
// it was.
TEST_F(AdjustDatesTest, NightsResetPastTheLastDayALeagueKeepsAreRefusedAndStayWhereTheyWere) {
    // Ten weekly rounds from 5 October end on 7 December, still inside the year 9999.
    Make(10, 1, CTime(9999, 10, 5, 18, 0, 0));
    Expect([&](AD& d, DialogDriver& user) {
        const QStringList before = Rows(d);
        EXPECT_EQ(before.back(), QStringLiteral("Rnd 10   Tue 07 Dec 9999 06:00 PM"));
        // At four weeks the nights would fall on 5 October, 2 November, 30 November and 28
        // December, and round 5 on 25 January 10000. That first date past the limit is the one the
        // message names.
        user.Select(AD::kIdInterval, kEveryFourWeeks);
        user.Click(AD::kIdResetFromStart);
        // The refusal has to come before a row is changed: the first four nights would have been
        // valid, yet they must not have moved either.
        EXPECT_EQ(Rows(d), before);
        user.Click(IDOK);
    });
    host.ExpectMessage(
        QStringLiteral("A round would be dated Tue 25 Jan 10000, after 31 December 9999, the last date a league can "
                       "keep.  Nothing was changed."));
    Run();
}

// A free date added at one week and deleted at four in a season of January 1900 would move the nights after
// it back into 1899, and repeated, as far back as it was done: refused, every night where it was. A season an
// earlier build dated in January 1760 takes the free date (it was refused as a date before 1900), and refuses
// the nights moved back before its own first night, further out of the years a league keeps than the league
// is. Each season on a league of its own.
class FreeDateBackTest : public AdjustDatesTest, public testing::WithParamInterface<int> {};

TEST_P(FreeDateBackTest, NightsMovedBeforeTheFirstDayALeagueKeepsAreRefusedAndStayWhereTheyWere) {
    // The parameter is the year of the season and selects the dates and the message to expect.
    const bool old = GetParam() == 1760;
    Make(10, 1, old ? CTime(1760, 1, 1, 18, 0, 0) : CTime(1900, 1, 2, 18, 0, 0));
    Expect([&](AD& d, DialogDriver& user) {
        // Row 1 is round 2. Without "insert after" the free date takes that round's own night, 9
        // January 1900 or 8 January 1760, and round 2 goes a week later.
        user.Select(AD::kIdList, 1);
        user.Click(AD::kIdAddFree);
        const QStringList added = Rows(d);
        EXPECT_EQ(added[1],
                  old ? QStringLiteral("Free Date - Tue 08 Jan 1760") : QStringLiteral("Free Date - Tue 09 Jan 1900"));
        // The deletion moves nights back by the interval chosen now, not by the one used for the
        // addition. Round 2 on 16 January 1900 would go back 28 days to 19 December 1899, and on
        // 15 January 1760 to 18 December 1759.
        user.Select(AD::kIdInterval, kEveryFourWeeks);
        user.Select(AD::kIdList, 1);
        user.Click(AD::kIdDelFree);
        EXPECT_EQ(Rows(d), added);
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Free_Week_Reason>([](CDlg_Free_Week_Reason& r) {
        DialogDriver user(r);
        user.Type(CDlg_Free_Week_Reason::kIdReason, QStringLiteral("Fair"));
        user.PressEnter();
    });
    host.ExpectMessage(
        old ? QStringLiteral("A round would be dated Tue 18 Dec 1759, before Tue 01 Jan 1760, the league's first date: "
                             "a league dated before 1 January 1900 keeps no round earlier than its first.  Nothing was "
                             "changed.")
            : QStringLiteral("A round would be dated Tue 19 Dec 1899, before 1 January 1900, the first date a league "
                             "can keep.  Nothing was changed."));
    EXPECT_EQ(Run(), IDOK);
    // The free date kept, the nights after it a week on.
    EXPECT_EQ(doc.m_RoundDates.GetAt(2)->m_Date, old ? CTime(1760, 1, 15, 18, 0, 0) : CTime(1900, 1, 16, 18, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Seasons, FreeDateBackTest, testing::Values(1900, 1760));

TEST_F(AdjustDatesTest, APositionRoundAtTenMovesTheLaterRoundsOn) {
    Make(22, 1);
    Expect([&](AD& d, DialogDriver& user) {
        // No position round exists yet, so there is nothing for this button to delete. The
        // insertion enables it.
        EXPECT_FALSE(d.IsItemEnabled(AD::kIdDelPosition));
        user.Click(AD::kIdAddPosition);
        EXPECT_TRUE(d.IsItemEnabled(AD::kIdDelPosition));
        // Row 9 is the tenth night; the H marks a handicap position round.
        EXPECT_TRUE(Rows(d)[9].startsWith(QStringLiteral("Rnd 10 H "))) << Rows(d)[9].toStdString();
        EXPECT_EQ(Rows(d).size(), 23);
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Add_Position_Week>([](CDlg_Add_Position_Week& p) {
        // Handicap only: the scratch box is closed and the handicap one ticked.
        EXPECT_FALSE(p.IsItemEnabled(CDlg_Add_Position_Week::kIdScratch));
        EXPECT_EQ(p.GetCheck(CDlg_Add_Position_Week::kIdHandicap), 1);
        EXPECT_EQ(p.FocusedId(), CDlg_Add_Position_Week::kIdRound);
        DialogDriver user(p);
        user.Type(CDlg_Add_Position_Week::kIdRound, QStringLiteral("10"));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Add Position Round 10.  Click Yes To Confirm."), IDYES);
    Run();
    EXPECT_EQ(doc.m_NumRounds, 23);
    ASSERT_EQ(doc.m_Fixtures.GetCount(), 23 * 4);
    for (int i = 0; i < 4; ++i) {
        // Fixtures lie in round order, four to a round, so round 10 fills indexes 36 to 39 and the
        // old round 10 begins at 40.
        const CFixture* f = doc.m_Fixtures.GetAt(9 * 4 + i);
        EXPECT_EQ(f->m_Round, 10);
        EXPECT_EQ(f->m_MatchNumber, i + 1);
        EXPECT_TRUE(f->m_PositionRound);
        EXPECT_FALSE(f->m_PositionRoundScratch);
        // The new matches carry no team number yet, and their match numbers run from 1 to 4.
        EXPECT_EQ(f->m_TeamA, 0);
    }
    // Round 10 of the table is now round 11, and so on to 23.
    EXPECT_EQ(doc.m_Fixtures.GetAt(10 * 4)->m_Round, 11);
    EXPECT_FALSE(doc.m_Fixtures.GetAt(10 * 4)->m_PositionRound);
    EXPECT_EQ(doc.m_Fixtures.GetTail()->m_Round, 23);
}

TEST_F(AdjustDatesTest, APositionRoundCannotRenumberMatchesAlreadyBowled) {
    Make(22, 1);
    // A result in round 12 makes 13 the lowest round that can be inserted without renumbering it.
    // The upper bound of 23 is one past the 22 existing rounds, which appends.
    LeagueBuilder(doc).Played(12, 1);
    Expect([&](AD&, DialogDriver& user) {
        user.Click(AD::kIdAddPosition);
        user.Click(IDOK);
    });
    host.ExpectDialog<CDlg_Add_Position_Week>([](CDlg_Add_Position_Week& p) {
        DialogDriver user(p);
        user.Type(CDlg_Add_Position_Week::kIdRound, QStringLiteral("10"));
        user.PressEnter();
        // The refused 10 leaves the dialog open, so the value just beyond the other end of the
        // range can be tried in the same run.
        user.Type(CDlg_Add_Position_Week::kIdRound, QStringLiteral("24"));
        user.PressEnter();
        user.PressEscape();
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 13 and 23."));
    host.ExpectMessage(QStringLiteral("Enter an integer between 13 and 23."));
    Run();
    EXPECT_EQ(doc.m_NumRounds, 22);
}

TEST_F(AdjustDatesTest, DeleteFinalRoundTakesTheWholeRoundAndAsksBeforeLosingResults) {
    Make(14, 1);
    // One bowled match in the last round is enough to bring up the second question.
    LeagueBuilder(doc).Played(14, 2);
    Expect([&](AD& d, DialogDriver& user) {
        // Deletion asks twice: first about the round, then about its results. The first click is
        // answered Yes and No and changes nothing; the second is answered Yes both times.
        user.Click(AD::kIdDeleteFinal);
        EXPECT_EQ(Rows(d).size(), 14) << "No keeps the round";
        user.Click(AD::kIdDeleteFinal);
        EXPECT_EQ(Rows(d).size(), 13);
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Delete Final Round 14.  Click Yes To Confirm"), IDYES);
    host.ExpectMessage(QStringLiteral("1 matches already played will be removed!  Continue?"), IDNO);
    host.ExpectMessage(QStringLiteral("Delete Final Round 14.  Click Yes To Confirm"), IDYES);
    host.ExpectMessage(QStringLiteral("1 matches already played will be removed!  Continue?"), IDYES);
    Run();
    EXPECT_EQ(doc.m_NumRounds, 13);
    // The three matches of round 14 that were not bowled go together with the one that was.
    EXPECT_EQ(doc.m_Fixtures.GetCount(), 13 * 4);
}

TEST_F(AdjustDatesTest, DelPositionRoundAsksRoundByRoundAndRemovesTheFirstConfirmed) {
    Make(14, 1);
    Expect([&](AD& d, DialogDriver& user) {
        EXPECT_TRUE(d.IsItemEnabled(AD::kIdDelPosition));
        EXPECT_TRUE(Rows(d)[8].startsWith(QStringLiteral("Rnd  9 S "))) << Rows(d)[8].toStdString();
        user.Click(AD::kIdDelPosition);
        user.Click(IDOK);
    });
    // This runs after the script is queued but before the dialog opens, so the dialog sees both
    // rounds. The second insertion counts in the numbering left by the first, in which round 5 is
    // already a position round.
    InsertPositionRound(doc, 5, Competition::Handicap);
    InsertPositionRound(doc, 9, Competition::Scratch);
    // The round count and the two extra nights are set by hand, so that 14 rounds plus 2 match 16
    // nights, with rounds 15 and 16 on a night each.
    doc.m_NumRounds = 16;
    doc.m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{})->m_FirstRound = 15;
    doc.m_RoundDates.GetTail()->m_LastRound = 15;
    doc.m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{})->m_FirstRound = 16;
    doc.m_RoundDates.GetTail()->m_LastRound = 16;
    // No moves the question on to the next position round; Yes removes that round and ends the
    // questions.
    host.ExpectMessage(QStringLiteral("Del Position Round 5?"), IDNO);
    host.ExpectMessage(QStringLiteral("Del Position Round 9?"), IDYES);
    Run();
    EXPECT_EQ(doc.m_NumRounds, 15);
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 15);
    int positions = 0;
    for (const CFixture* f : doc.m_Fixtures) positions += f->m_PositionRound ? 1 : 0;
    // The four matches left are those of round 5, which was kept.
    EXPECT_EQ(positions, 4);
    EXPECT_EQ(doc.m_Fixtures.GetTail()->m_Round, 15);
}

TEST_F(AdjustDatesTest, ThreeRoundsADateFillTheLastNightBeforeANewOneAndEmptyItAgain) {
    Make(6, 3);
    Expect([&](AD& d, DialogDriver& user) {
        EXPECT_TRUE(d.IsItemEnabled(AD::kIdMinutes));
        EXPECT_EQ(d.ItemText(AD::kIdMinutes), QStringLiteral("35"));
        EXPECT_EQ(Rows(d),
                  QStringList({"Rnds  1- 3   Tue 03 Sep 2024 06:00 PM", "Rnds  4- 6   Tue 10 Sep 2024 06:00 PM"}));
        // Round 7 opens a new night because rounds 4 to 6 fill the second one; round 8 then joins
        // round 7. Going back, deleting round 8 shortens that night, deleting round 7 removes it,
        // and deleting round 6 leaves rounds 4 and 5 on the second night.
        user.Click(AD::kIdAddPosition);
        EXPECT_EQ(Rows(d).back(), QStringLiteral("Rnd  7 H Tue 17 Sep 2024 06:00 PM"));
        user.Click(AD::kIdAddPosition);
        EXPECT_EQ(Rows(d).back(), QStringLiteral("Rnds  7- 8 H Tue 17 Sep 2024 06:00 PM"));
        user.Click(AD::kIdDeleteFinal);
        EXPECT_EQ(Rows(d).back(), QStringLiteral("Rnd  7 H Tue 17 Sep 2024 06:00 PM"));
        user.Click(AD::kIdDeleteFinal);
        user.Click(AD::kIdDeleteFinal);
        EXPECT_EQ(Rows(d).back(), QStringLiteral("Rnds  4- 5   Tue 10 Sep 2024 06:00 PM"));
        // The choices start at 10 minutes and go up in fives, so row 12 is 10 + 12 * 5 = 70.
        // Leaving with Escape keeps it.
        user.Select(AD::kIdMinutes, 12);
        user.PressEscape();
    });
    // Two position rounds appended at the end of the season.
    for (int round : {7, 8}) {
        host.ExpectDialog<CDlg_Add_Position_Week>([round](CDlg_Add_Position_Week& p) {
            DialogDriver user(p);
            user.Type(CDlg_Add_Position_Week::kIdRound, QString::number(round));
            user.PressEnter();
        });
        host.ExpectMessage(QStringLiteral("Add Position Round %1.  Click Yes To Confirm.").arg(round), IDYES);
    }
    host.ExpectMessage(QStringLiteral("Delete Final Round 8.  Click Yes To Confirm"), IDYES);
    host.ExpectMessage(QStringLiteral("Delete Final Round 7.  Click Yes To Confirm"), IDYES);
    host.ExpectMessage(QStringLiteral("Delete Final Round 6.  Click Yes To Confirm"), IDYES);
    Run();
    EXPECT_EQ(dlg.m_MinutesBetweenRounds, 70) << "Escape finishes";
}

TEST_F(AdjustDatesTest, TheMinutesComboShowsEveryStoredValueItOffers) {
    struct Case {
        int stored;
        const char* shown;
    };
    // The combo offers multiples of five from 10 to 90. A stored 0, 95 or 7 matches no row and is
    // shown as 10.
    for (const Case& c : std::vector<Case>{{10, "10"}, {65, "65"}, {90, "90"}, {0, "10"}, {95, "10"}, {7, "10"}}) {
        CQuorvelDoc league;
        LeagueBuilder(league).Teams(4, 1);
        BuildSchedule(league, ScheduleChoice{3, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 1});
        // A dialog made for this league is used, because the fixture's own is bound to `doc`.
        AD d(league);
        d.m_League = &league;
        d.m_MinutesBetweenRounds = c.stored;
        host.ExpectDialog<AD>([&](AD& shown) {
            EXPECT_EQ(shown.ItemText(AD::kIdMinutes), QString::fromLatin1(c.shown)) << c.stored;
            EXPECT_FALSE(shown.IsItemEnabled(AD::kIdMinutes)) << "one round a date";
            DialogDriver(shown).PressEnter();
        });
        EXPECT_EQ(d.DoModal(), IDOK);
        // What was shown is what comes back, even though the combo was disabled: a stored 7
        // returns as 10.
        EXPECT_EQ(d.m_MinutesBetweenRounds, QString::fromLatin1(c.shown).toInt());
    }
}

// ---- Teams for new league ----

class GetNewTeamsTest : public HeadlessUiTest {
protected:
    GetNewTeamsTest() { LeagueBuilder(doc).Teams(10, 1); }
    CQuorvelDoc doc;
};

TEST_F(GetNewTeamsTest, MovesTeamsUntilEnoughAndRefusesTooFew) {
    CDlg_GetNewTeams dlg;
    dlg.m_League = &doc;
    dlg.m_TeamCount = 3;
    dlg.m_AvailableCount = 12;  // two numbers without a team are not offered
    host.ExpectDialog<CDlg_GetNewTeams>([](CDlg_GetNewTeams& d) {
        using G = CDlg_GetNewTeams;
        DialogDriver user(d);
        EXPECT_EQ(d.Item(G::kIdAvailable).GetCount(), 10);
        EXPECT_FALSE(d.IsItemEnabled(G::kIdMove)) << "nothing selected";
        // The first attempt moves two teams, one by the button and one by a double click, so that
        // Enter is refused with three wanted. The dialog stays open, and Reset returns both teams
        // to the available list.
        user.Select(G::kIdAvailable, 4);
        user.Click(G::kIdMove);
        user.DoubleClick(G::kIdAvailable, 0);
        user.PressEnter();  // two of three: "Not enough teams yet!"
        user.Click(G::kIdReset);
        EXPECT_EQ(d.Item(G::kIdAvailable).GetCount(), 10);
        EXPECT_EQ(d.Item(G::kIdNewOrder).GetCount(), 0);
        // A moved team leaves the available list. Taking the rows from the bottom up keeps the
        // lower row numbers valid, so 9, 2 and 0 pick teams 10, 3 and 1.
        for (int row : {9, 2, 0}) {
            user.Select(G::kIdAvailable, row);
            user.Click(G::kIdMove);
        }
        // A row is selected here, so the disabled button can be due just to the three places being
        // taken.
        user.Select(G::kIdAvailable, 0);
        EXPECT_FALSE(d.IsItemEnabled(G::kIdMove)) << "the new order is full";
        EXPECT_EQ(d.Item(G::kIdNewOrder).GetRowText(0), QStringLiteral("Team 10"));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Not enough teams yet!"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The result holds team numbers in the order they were moved, not list rows.
    EXPECT_EQ(dlg.m_NewOrder[0], 10);
    EXPECT_EQ(dlg.m_NewOrder[1], 3);
    EXPECT_EQ(dlg.m_NewOrder[2], 1);
}

// ---- New Schedule Rule ----

TEST(NewScheduleRuleTest, ExactlyOneRuleIsTickedWhicheverIsClicked) {
    // This test has no fixture, so it takes the shared host directly.
    HeadlessHost& host = DefaultTestHost();
    CDlg_New_Schedule_Rule dlg;
    host.ExpectDialog<CDlg_New_Schedule_Rule>([](CDlg_New_Schedule_Rule& d) {
        using R = CDlg_New_Schedule_Rule;
        DialogDriver user(d);
        EXPECT_EQ(d.GetCheck(R::kIdRestart), 1);
        EXPECT_EQ(d.GetCheck(R::kIdSync), 0);
        // Clicking the ticked box hands the tick to the other one; it cannot leave both empty. The
        // later click on Sync shows the same in the other direction.
        user.Click(R::kIdRestart);
        EXPECT_EQ(d.GetCheck(R::kIdRestart), 0);
        EXPECT_EQ(d.GetCheck(R::kIdSync), 1);
        user.Click(R::kIdSync);
        EXPECT_EQ(d.GetCheck(R::kIdRestart), 1);
        EXPECT_EQ(d.GetCheck(R::kIdSync), 0);
        // Ends on the opposite of the opening state, so the results after closing cannot be
        // mistaken for the defaults.
        user.Click(R::kIdRestart);
        user.PressEnter();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_Sync);
    EXPECT_FALSE(dlg.m_Restart);
}

}  // namespace

namespace {

// ---- Assign Venue to Rounds ----

class AssignVenuesTest : public HeadlessUiTest {
protected:
    AssignVenuesTest() {
        LeagueBuilder(doc).Teams(4, 1);
        BuildSchedule(doc, ScheduleChoice{6, kWeekly, CTime(2024, 9, 3, 18, 0, 0), 2});
        // Ids 4 and 7 differ from the list rows 0 and 1, so storing a row in place of an id would
        // show up in the fixtures.
        for (BYTE id : {BYTE{4}, BYTE{7}}) {
            auto* venue = doc.m_Venues.Emplace<CVenue>();
            venue->m_Id = id;
            venue->m_Texts[0] = QStringLiteral("Venue %1").arg(id);
        }
    }
    // Gives the venue ids in fixture order, four to a night in this league: two rounds of two
    // matches.
    std::vector<int> Venues() const {
        std::vector<int> out;
        for (const CFixture* f : doc.m_Fixtures) out.push_back(f->m_VenueId);
        return out;
    }
    CQuorvelDoc doc;
};

TEST_F(AssignVenuesTest, TheChosenNightsGetTheVenueAndClearAllEmptiesEveryMatch) {
    // Three nights of two rounds, two matches a round.
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 3);
    CDlg_Assign_Venues dlg;
    dlg.m_League = &doc;
    std::vector<int> afterAssign;
    host.ExpectDialog<CDlg_Assign_Venues>([&](CDlg_Assign_Venues& d) {
        using V = CDlg_Assign_Venues;
        DialogDriver user(d);
        EXPECT_EQ(d.Item(V::kIdList).GetRowText(1), QStringLiteral("Rnds  3- 4   Tue 10 Sep 2024 06:00 PM"));
        // The first venue is already chosen when the dialog opens, as its id and not its row.
        EXPECT_EQ(d.m_VenueId, 4);
        user.Select(V::kIdVenue, 1);
        user.Select(V::kIdList, 0);
        // Adds the third night to the selection and leaves the second out, to show that the nights
        // between two chosen ones are not swept in.
        user.SelectAlso(V::kIdList, 2);
        user.Click(V::kIdAssign);
        // A copy is taken here because Clear All, two lines on, wipes the assignment that is to be
        // checked.
        afterAssign = Venues();
        user.Click(V::kIdClearAll);
        user.PressEscape();
    });
    dlg.DoModal();
    // Nights 1 and 3 are fixtures 0 to 3 and 8 to 11; the middle four keep venue 0, which means
    // none assigned.
    EXPECT_EQ(afterAssign, std::vector<int>({7, 7, 7, 7, 0, 0, 0, 0, 7, 7, 7, 7}));
    // The assignments were written while the dialog was open, and leaving by Escape does not bring
    // the cleared venues back.
    EXPECT_EQ(Venues(), std::vector<int>(12, 0));
}

}  // namespace
