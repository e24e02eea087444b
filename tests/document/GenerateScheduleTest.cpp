/*
 * Runs schedule generation from dialog to finished fixtures, with a scripted user at the duration
 * dialog. Each test queues a handler, calls GenerateSchedule on a league of eight teams and then
 * reads the round dates, fixtures and settings left in the document. The handler has to be queued
 * first, because the dialog opens inside that call. Accepting fills the document; cancelling must
 * leave it as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "admin/CDlg_Duration.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// In seconds, the unit CTimeSpan takes.
constexpr std::int64_t kWeek = 7 * 86400;

class GenerateSchedule : public HeadlessUiTest {
protected:
    void SetUp() override {
        doc.m_GamesPerMatch = 3;
        LeagueBuilder(doc).Teams(8, 2);
    }
    CQuorvelDoc doc;
};

TEST_F(GenerateSchedule, EightTeamsWeeklyFromATuesdayEvening) {
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) {
        EXPECT_EQ(dlg.m_Teams, 8);
        DialogDriver user(dlg);
        user.Select(CDlg_Duration::kIdMatches, 1);  // 14
        user.Type(CDlg_Duration::kIdDay, "5");      // November, a season clear of the clock changes
        // The month list counts from 0, so row 10 is November, month 11 in the CTime below.
        user.Select(CDlg_Duration::kIdMonth, 10);
        user.Type(CDlg_Duration::kIdYear, "2024");
        user.Click(IDOK);
    });
    ASSERT_TRUE(doc.GenerateSchedule());

    const CTime start(2024, 11, 5, 18, 0, 0);
    // CTime counts Sunday as 1, so 3 is Tuesday.
    ASSERT_EQ(start.GetDayOfWeek(), 3);
    EXPECT_EQ(doc.m_NumRounds, 14);
    EXPECT_EQ(doc.m_RoundsPerDate, 1);
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 25);
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 14);
    for (int r = 1; r <= 14; ++r) {
        const CFreeWeek* entry = doc.m_RoundDates[r - 1];
        EXPECT_EQ(entry->m_FirstRound, r);
        EXPECT_EQ(entry->m_LastRound, r);
        EXPECT_EQ(entry->m_Date, start + CTimeSpan((r - 1) * kWeek)) << r;
        EXPECT_EQ(entry->m_FromSchedule, 1);
        EXPECT_FALSE(entry->m_FreeDate);
    }
    // Eight teams make 4 matches a round, and 4 x 14 rounds = 56.
    ASSERT_EQ(doc.m_Fixtures.GetCount(), 56);
    EXPECT_EQ(RoundPairs(doc, 1), (Pairs{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    for (const CFixture* f : doc.m_Fixtures) {
        const CTime due = start + CTimeSpan((f->m_Round - 1) * kWeek);
        EXPECT_EQ(f->m_DateDue, due);
        EXPECT_EQ(f->m_DatePlayed, due);
        EXPECT_EQ(f->m_DatePlayedA, due);
        EXPECT_EQ(f->m_DatePlayedB, due);
        EXPECT_EQ(f->m_League, &doc);
        EXPECT_EQ(f->m_pTeamA, doc.FindTeam(f->m_TeamA));
        EXPECT_EQ(f->m_pTeamB, doc.FindTeam(f->m_TeamB));
        // The lookups above would also agree if both sides were null; this rules that out for team
        // A.
        ASSERT_NE(f->m_pTeamA, nullptr);
        EXPECT_EQ(f->m_GamesPerMatch, 3);
        EXPECT_EQ(f->m_PlayersPerTeam, 2);
        EXPECT_FALSE(f->m_PositionRound);
        EXPECT_FALSE(f->m_Played || f->m_PlayedA || f->m_PlayedB);
    }
    // Weeks 1 to 7 and 8 to 14 are each a whole round robin.
    for (int half = 0; half < 2; ++half) {
        // Sized 9 so that team numbers 1 to 8 index it directly. The smaller number goes first, so
        // 3 v 1 and 1 v 3 count as one pairing.
        std::vector<std::vector<int>> met(9, std::vector<int>(9));
        for (int r = 1 + 7 * half; r <= 7 + 7 * half; ++r)
            for (const auto& [a, b] : RoundPairs(doc, r)) ++met[std::min(a, b)][std::max(a, b)];
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 1; b <= 8; ++b) EXPECT_EQ(met[a][b], 1) << a << " v " << b << " half " << half;
    }
}

TEST_F(GenerateSchedule, CancelChangesNothing) {
    // Both values differ from the 1 and 25 an accepted dialog leaves in the first test, so a
    // cancel that wrote them back would show.
    doc.m_RoundsPerDate = 3;
    doc.m_MinutesBetweenRounds = 40;
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) {
        DialogDriver user(dlg);
        user.Type(CDlg_Duration::kIdRoundsPerDate, "2");
        user.Click(IDCANCEL);
    });
    EXPECT_FALSE(doc.GenerateSchedule());
    EXPECT_TRUE(doc.m_RoundDates.IsEmpty());
    EXPECT_TRUE(doc.m_Fixtures.IsEmpty());
    EXPECT_EQ(doc.m_NumRounds, 0);
    EXPECT_EQ(doc.m_RoundsPerDate, 3);
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 40);
}

TEST_F(GenerateSchedule, TheDialogIsGivenTheLeaguesRoundsPerDateAndItsAnswerKept) {
    doc.m_RoundsPerDate = 2;
    host.ExpectDialog<CDlg_Duration>([](CDlg_Duration& dlg) {
        EXPECT_EQ(dlg.ItemText(CDlg_Duration::kIdRoundsPerDate), QStringLiteral("2"));
        DialogDriver user(dlg);
        user.Type(CDlg_Duration::kIdRoundsPerDate, "3");
        user.Click(IDOK);
    });
    ASSERT_TRUE(doc.GenerateSchedule());
    EXPECT_EQ(doc.m_RoundsPerDate, 3);
    // The match list is left alone here: 7 rounds let each of eight teams meet the other seven
    // once.
    EXPECT_EQ(doc.m_NumRounds, 7);
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 3);  // 1-3, 4-6, 7
}

}  // namespace
