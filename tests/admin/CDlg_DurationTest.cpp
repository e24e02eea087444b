/*
 * Opens the duration dialog without a screen, works it as a user would, and checks the season
 * length, frequency and start time it hands back. The fixture's helper sets the team count,
 * registers the code that plays the user and the messages expected, and only then starts the modal
 * loop, which calls that code. What is on show is checked inside the callback, while the dialog is
 * open; the outputs are checked after the loop returns. Tests that loop over cases build a dialog
 * for each case, so no state carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "admin/CDlg_Duration.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"

namespace {

using D = CDlg_Duration;

// Collects the row texts in list order, so a whole list can be compared at once. An empty list
// gives an empty result, on which front() and back() must not be called.
QStringList Rows(D& dlg, int id) {
    QStringList rows;
    DlgItem item = dlg.Item(id);
    for (int r = 0; r < item.GetCount(); ++r) rows << item.GetRowText(r);
    return rows;
}

class DurationDialog : public HeadlessUiTest {
protected:
    // Runs the dialog for a league of `teams` teams; `act` works it as the user, who is shown the
    // messages in that order.
    int Run(int teams, const std::function<void(D&, DialogDriver&)>& act, const QStringList& messages = {}) {
        // The team count goes in before DoModal, because the match list the callback sees is
        // already filled from it.
        dlg.m_Teams = teams;
        // The callback holds act by reference. That works because DoModal runs before this method
        // returns, while the caller's function is still alive.
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        // Messages are queued before the dialog starts, since they come up while DoModal is
        // running.
        for (const QString& message : messages) host.ExpectMessage(message);
        return dlg.DoModal();
    }
    // Types a start date as day, month row (0 = "Jan") and year.
    static void TypeDate(DialogDriver& user, int day, int monthRow, int year) {
        user.Type(D::kIdDay, QString::number(day));
        user.Select(D::kIdMonth, monthRow);
        user.Type(D::kIdYear, QString::number(year));
        // Takes the focus off the year edit, so callers look at the weekday and start time after
        // the whole date has been entered.
        user.Focus(D::kIdRoundsPerDate);
    }

    D dlg;
};

TEST_F(DurationDialog, OpensOnWholeRoundRobinsAndTodayAtSixInTheEvening) {
    // The clock stands at 10:15, so an hour of 18 and a minute of 00 can't have come from it. The
    // guard has to outlive Run, during which the dialog reads the day.
    const ScopedFixedClock today(CTime(2023, 3, 7, 10, 15, 0).GetTime());
    QStringList matches;
    int hour = -1;
    const int result = Run(8, [&](D& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Set Fixture List"));
        matches = Rows(d, D::kIdMatches);
        EXPECT_EQ(d.Item(D::kIdMatches).GetCurSel(), 0);
        // Each row carries its match count as item data: row 1 is two round robins of 7, so 14.
        EXPECT_EQ(d.Item(D::kIdMatches).GetItemData(1), 14u);
        EXPECT_EQ(Rows(d, D::kIdHour).size(), 24);
        EXPECT_EQ(Rows(d, D::kIdHour).front(), QStringLiteral("00"));
        // With 24 rows starting at "00", the row number is the hour itself.
        hour = d.Item(D::kIdHour).GetCurSel();
        EXPECT_EQ(Rows(d, D::kIdMinute),
                  QStringList({"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"}));
        EXPECT_EQ(d.ItemText(D::kIdMinute), QStringLiteral("00"));
        EXPECT_EQ(Rows(d, D::kIdFrequency), QStringList({"Weekly", "Fortnightly", "Every 4 weeks"}));
        EXPECT_EQ(d.ItemText(D::kIdFrequency), QStringLiteral("Weekly"));
        EXPECT_EQ(Rows(d, D::kIdMonth),
                  QStringList({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"}));
        EXPECT_EQ(d.ItemText(D::kIdRoundsPerDate), QStringLiteral("1"));
        // The first match falls on the clock's day.
        EXPECT_EQ(d.ItemText(D::kIdWeekday), QStringLiteral("Tuesday"));
        EXPECT_EQ(d.ItemText(D::kIdDay), QStringLiteral("7"));
        EXPECT_EQ(d.ItemText(D::kIdYear), QStringLiteral("2023"));
        // Month rows count from zero, so March is row 2.
        EXPECT_EQ(d.Item(D::kIdMonth).GetCurSel(), 2);
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Eight teams meet once each in 7 rounds, so the rows are multiples of 7. The last is 11 * 7 =
    // 77, as 84 is already outside the limit. One-digit counts are padded with a space.
    EXPECT_EQ(matches, QStringList({" 7 Matches", "14 Matches", "21 Matches", "28 Matches", "35 Matches", "42 Matches",
                                    "49 Matches", "56 Matches", "63 Matches", "70 Matches", "77 Matches"}));
    EXPECT_EQ(hour, 18);
    EXPECT_EQ(dlg.m_Rounds, 7);
    EXPECT_EQ(dlg.m_Frequency, 0);
    EXPECT_EQ(dlg.m_RoundsPerDate, 1u);
    EXPECT_EQ(dlg.m_StartTime, CTime(2023, 3, 7, 18, 0, 0));
}

// The step is one less than the team count, for odd counts too: 7 teams give 6, 12 and so on to
// 78, which is 13 rows. 4 teams give 81 / 3 = 27 rows. 50 teams give 49 alone, since 98 is too
// many, and 43 teams give 42 alone, since 84 itself is left out.
TEST_F(DurationDialog, OffersMultiplesOfTheRoundRobinBelow84) {
    struct Case {
        int teams;
        int entries;
        QString first;
        QString last;
    };
    for (const Case& c : {Case{50, 1, "49 Matches", "49 Matches"}, Case{4, 27, " 3 Matches", "81 Matches"},
                          Case{7, 13, " 6 Matches", "78 Matches"}, Case{43, 1, "42 Matches", "42 Matches"}}) {
        D d;
        d.m_Teams = c.teams;
        host.ExpectDialog<D>([&](D& shown) {
            const QStringList rows = Rows(shown, D::kIdMatches);
            EXPECT_EQ(rows.size(), c.entries) << c.teams;
            EXPECT_EQ(rows.front(), c.first) << c.teams;
            EXPECT_EQ(rows.back(), c.last) << c.teams;
            // Ends the dialog directly, because only the filled list matters here.
            shown.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

TEST_F(DurationDialog, ALeagueTooSmallForARoundRobinStillOpens) {
    QStringList rows;
    Run(1, [&](D& d, DialogDriver& user) {
        rows = Rows(d, D::kIdMatches);
        user.Click(IDCANCEL);
    });
    // One team would make the step zero. The 83 rows are as many as a step of one gives below 84.
    EXPECT_EQ(rows.size(), 83);
}

TEST_F(DurationDialog, TheChosenSeasonComesBack) {
    QString weekday;
    const int result = Run(8, [&](D& d, DialogDriver& user) {
        user.Select(D::kIdMatches, 1);
        user.Select(D::kIdFrequency, 2);
        // Month row 8 is September, so this is 3 September 2024, a Tuesday.
        TypeDate(user, 3, 8, 2024);
        user.Select(D::kIdHour, 19);
        user.Select(D::kIdMinute, 6);
        weekday = d.ItemText(D::kIdWeekday);
        user.Type(D::kIdRoundsPerDate, "2");
        user.PressEnter();
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(weekday, QStringLiteral("Tuesday"));
    EXPECT_EQ(dlg.m_Rounds, 14);
    EXPECT_EQ(dlg.m_Frequency, 2);
    EXPECT_EQ(dlg.m_StartTime, CTime(2024, 9, 3, 19, 30, 0));
    EXPECT_EQ(dlg.m_Hour, 19);
    // The minute comes back as a value, not as a row: row 6 of the five-minute list is 30.
    EXPECT_EQ(dlg.m_Minute, 30);
    EXPECT_EQ(dlg.m_RoundsPerDate, 2u);
}

TEST_F(DurationDialog, ADayPastTheMonthsEndRollsOver) {
    struct Case {
        int year;
        CTime expected;
        const char* weekday;
    };
    for (const Case& c :
         {Case{2023, CTime(2023, 3, 3, 18, 0, 0), "Friday"}, Case{2024, CTime(2024, 3, 2, 18, 0, 0), "Saturday"}}) {
        // February is month row 1. Day 31 runs 31 - 28 = 3 days into March in 2023, and 31 - 29 =
        // 2 days in the leap year 2024.
        D d;
        d.m_Teams = 8;
        QString weekday;
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            TypeDate(user, 31, 1, c.year);
            weekday = shown.ItemText(D::kIdWeekday);
            user.Click(IDOK);
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.m_StartTime, c.expected) << c.year;
        EXPECT_EQ(weekday, QString::fromLatin1(c.weekday));
    }
}

TEST_F(DurationDialog, ADayOutsideOneTo31ChangesNothingAndIsRefusedAtOk) {
    for (const char* day : {"0", "32"}) {
        D d;
        d.m_Teams = 8;
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            TypeDate(user, 10, 0, 2025);  // a Friday
            // The start time follows the controls while the dialog is open, so the last good value
            // can be taken here and compared after the bad day.
            const CTime good = shown.m_StartTime;
            user.Type(D::kIdDay, QString::fromLatin1(day));
            user.Focus(D::kIdRoundsPerDate);
            EXPECT_EQ(shown.m_StartTime, good) << day;
            EXPECT_EQ(shown.ItemText(D::kIdWeekday), QString()) << "no day beside no date";
            // Picking an hour recomputes nothing while the day is bad. The choice is still kept in
            // the list, and the final start time has 20:00 once day 11 is entered.
            user.Select(D::kIdHour, 20);
            EXPECT_EQ(shown.m_StartTime, good) << "the date shown is still no date";
            user.Click(IDOK);
            EXPECT_FALSE(shown.IsEnded());
            EXPECT_EQ(shown.FocusedId(), D::kIdDay);
            user.Type(D::kIdDay, "11");
            user.Click(IDOK);
        });
        // One message for each session: the bad day is also left once before OK, and that shows
        // nothing.
        host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 31."));
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.m_StartTime, CTime(2025, 1, 11, 20, 0, 0));
    }
}

TEST_F(DurationDialog, AYearTheCalendarCannotHoldKeepsTheLastGoodStart) {
    const int result = Run(8,
                           [&](D& d, DialogDriver& user) {
                               TypeDate(user, 5, 5, 2025);
                               const CTime good = d.m_StartTime;
                               ASSERT_EQ(d.ItemText(D::kIdWeekday), QStringLiteral("Thursday"));
                               // The years just outside 1970 to 3000 on either side, and an empty
                               // edit.
                               for (const char* year : {"1969", "3001", ""}) {
                                   user.Type(D::kIdYear, QString::fromLatin1(year));
                                   user.Focus(D::kIdRoundsPerDate);
                                   EXPECT_EQ(d.ItemText(D::kIdWeekday), QString()) << "no day beside " << year;
                                   // The month moves to July while the year is bad. The start time
                                   // stays at 5 June 2025, but the row remains chosen and counts
                                   // as soon as 2026 is typed.
                                   user.Select(D::kIdMonth, 6);
                                   EXPECT_EQ(d.m_StartTime, good) << year;
                                   EXPECT_EQ(d.ItemText(D::kIdWeekday), QString()) << year;
                               }
                               user.Type(D::kIdYear, "2026");
                               user.Focus(D::kIdRoundsPerDate);
                               EXPECT_EQ(d.ItemText(D::kIdWeekday), QStringLiteral("Sunday"));  // 5 July 2026
                               user.Type(D::kIdYear, "1960");
                               user.Click(IDOK);
                               EXPECT_FALSE(d.IsEnded());
                               user.Click(IDCANCEL);
                           },
                           {QStringLiteral("Enter an integer between 1970 and 3000.")});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DurationDialog, RoundsPerDateMustFitTheLeaguesByte) {
    // The field is an input as well as an output: a value set before opening is shown in the edit.
    dlg.m_RoundsPerDate = 3;
    const int result = Run(8,
                           [&](D& d, DialogDriver& user) {
                               EXPECT_EQ(d.ItemText(D::kIdRoundsPerDate), QStringLiteral("3"));
                               // 256 is the first number a byte can't hold and 255 the last it
                               // can, so just the first of the two OK clicks brings a message.
                               user.Type(D::kIdRoundsPerDate, "256");
                               user.Click(IDOK);
                               user.Type(D::kIdRoundsPerDate, "255");
                               user.Click(IDOK);
                           },
                           {QStringLiteral("Enter an integer between 0 and 255.")});
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_RoundsPerDate, 255u);
}

TEST_F(DurationDialog, CancelLeavesTheOutputsAlone) {
    // No row yields zero for eight teams, so a zero afterwards shows that the choice of row 3, 28
    // matches, was not written.
    dlg.m_Rounds = 0;
    const int result = Run(8, [&](D&, DialogDriver& user) {
        user.Select(D::kIdMatches, 3);
        user.Type(D::kIdRoundsPerDate, "4");
        user.PressEscape();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_Rounds, 0);
    EXPECT_EQ(dlg.m_RoundsPerDate, 1u);
}

}  // namespace
