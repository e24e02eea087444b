/*
 * Tests the text and the stored form of a schedule entry, which is either a free date or a block
 * of rounds. Block builds entries for the text tests, while Stored writes the expected record by
 * hand for the file tests. Both use the same Tuesday evening, so expected texts and bytes agree on
 * one date. The scratch and handicap marks appear in the text but are not stored.
 */
#include <gtest/gtest.h>

#include "league/CFreeWeek.h"
#include "league/RecordBytes.h"

namespace {

// 5 March 2024 is a Tuesday in winter time, so local time is UTC under the tests' pinned zone. Made when
// a test asks, not before main: a constant would be read in whatever zone the machine has.
CTime TuesdayEvening() {
    return CTime(2024, 3, 5, 19, 30, 0);
}

// Uses the schedule constructor, so the from-schedule mark is 1. PositionRoundMarksAreNotStored
// relies on this when it compares with Stored, which writes a 1 in that place.
CFreeWeek Block(BYTE first, BYTE last, BOOL scratch = FALSE, BOOL handicap = FALSE) {
    CFreeWeek w(CFreeWeek::FromScheduleTag{});
    w.m_FirstRound = first;
    w.m_LastRound = last;
    w.m_Scratch = scratch;
    w.m_Handicap = handicap;
    w.m_Date = TuesdayEvening();
    return w;
}

QString Describe(const CFreeWeek& w) {
    // Starts with text in the string, so a description that appended or left it unchanged would
    // fail.
    QString text = QStringLiteral("stale");
    w.GetDescription(text);
    return text;
}

TEST(CFreeWeekTest, DescribesFreeDatesAndBlocks) {
    CFreeWeek freeDate;
    freeDate.m_FreeDate = TRUE;
    freeDate.m_Date = TuesdayEvening();
    freeDate.m_Reason = QStringLiteral("Centre closed");
    CFreeWeek markedFreeDate = freeDate;
    // A free date ignores the marks and rounds set here, so both entries must give the same text.
    markedFreeDate.m_Scratch = TRUE;
    markedFreeDate.m_FirstRound = markedFreeDate.m_LastRound = 4;

    struct Case {
        CFreeWeek week;
        const char* expected;
    };
    // Round numbers are padded to two characters, so 3 to 4 reads " 3- 4". The mark between rounds
    // and date is S for scratch, H for handicap, * for both and a blank for neither. The hour is
    // on the 12-hour clock: 19:30 becomes 07:30 PM.
    const Case cases[] = {
        {freeDate, "Free Date - Tue 05 Mar 2024"},
        {markedFreeDate, "Free Date - Tue 05 Mar 2024"},
        {Block(3, 3), "Rnd  3   Tue 05 Mar 2024 07:30 PM"},
        {Block(3, 4), "Rnds  3- 4   Tue 05 Mar 2024 07:30 PM"},
        {Block(12, 14), "Rnds 12-14   Tue 05 Mar 2024 07:30 PM"},
        {Block(3, 3, TRUE), "Rnd  3 S Tue 05 Mar 2024 07:30 PM"},
        {Block(3, 3, FALSE, TRUE), "Rnd  3 H Tue 05 Mar 2024 07:30 PM"},
        {Block(3, 4, TRUE, TRUE), "Rnds  3- 4 * Tue 05 Mar 2024 07:30 PM"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.week), QString::fromLatin1(c.expected));
}

TEST(CFreeWeekTest, MorningTimesReadAm) {
    CFreeWeek morning = Block(1, 1);
    morning.m_Date = CTime(2024, 12, 1, 9, 5, 0);
    EXPECT_EQ(Describe(morning), QStringLiteral("Rnd  1   Sun 01 Dec 2024 09:05 AM"));
}

TEST(CFreeWeekTest, ConstructorsDifferOnlyInTheScheduleMark) {
    const CFreeWeek plain;
    const CFreeWeek scheduled(CFreeWeek::FromScheduleTag{});
    EXPECT_EQ(plain.m_FromSchedule, 0);
    EXPECT_EQ(scheduled.m_FromSchedule, 1);
    for (const CFreeWeek* w : {&plain, &scheduled}) {
        EXPECT_EQ(w->m_ReservedA, 0);
        EXPECT_EQ(w->m_FirstRound, 0);
        EXPECT_EQ(w->m_LastRound, 0);
        EXPECT_EQ(w->m_ReservedB, 0);
        EXPECT_EQ(w->m_FreeDate, FALSE);
        EXPECT_EQ(w->m_Scratch, FALSE);
        EXPECT_EQ(w->m_Handicap, FALSE);
        EXPECT_EQ(w->m_Date.GetTime(), 0);
        EXPECT_TRUE(w->m_Reason.isEmpty());
    }
}

RecordBytes Stored(BYTE flags, const QString& reason) {
    RecordBytes b;
    // The order is flags, reserved A, first round, last round, reserved B, from-schedule mark,
    // time and reason. The two reserved bytes differ, so swapping them would show.
    b.Byte(flags).Byte(0xA1).Byte(7).Byte(9).Byte(0xB2).Byte(1).Time(TuesdayEvening().GetTime()).String(reason);
    return b;
}

TEST(CFreeWeekTest, StoredFormKeepsTheReservedBytes) {
    // The record has no version gate of its own; the league file holds it from version 20.
    struct Case {
        BYTE flags;
        BOOL freeDate;
        BYTE written;
    };
    // Only bit 0 of the flags byte counts: 0xFE reads as not free and is written back as 0x00,
    // while 0xFF comes back as 0x01.
    const Case cases[] = {{0x00, FALSE, 0x00}, {0x01, TRUE, 0x01}, {0xFE, FALSE, 0x00}, {0xFF, TRUE, 0x01}};
    for (BYTE version : {BYTE{20}, BYTE{82}}) {
        for (const Case& c : cases) {
            // The plain constructor leaves the from-schedule mark at 0, so the 1 expected below
            // must come from the record.
            CFreeWeek w;
            LoadRecord(Stored(c.flags, QStringLiteral("Xmas")), version, w);
            EXPECT_EQ(w.m_FreeDate, c.freeDate) << "flags " << int(c.flags);
            EXPECT_EQ(w.m_ReservedA, 0xA1);
            EXPECT_EQ(w.m_FirstRound, 7);
            EXPECT_EQ(w.m_LastRound, 9);
            EXPECT_EQ(w.m_ReservedB, 0xB2);
            EXPECT_EQ(w.m_FromSchedule, 1);
            EXPECT_EQ(w.m_Date, TuesdayEvening());
            EXPECT_EQ(w.m_Reason, QStringLiteral("Xmas"));
            EXPECT_EQ(StoreRecord(w), Stored(c.written, QStringLiteral("Xmas")).Bytes()) << "flags " << int(c.flags);
        }
    }
}

TEST(CFreeWeekTest, PositionRoundMarksAreNotStored) {
    CFreeWeek marked = Block(7, 9, TRUE, TRUE);
    marked.m_ReservedA = 0xA1;
    marked.m_ReservedB = 0xB2;
    const QByteArray bytes = StoreRecord(marked);
    // Flags of 0 are expected although both marks are set, so the marks do not slip into the spare
    // bits of that byte.
    EXPECT_EQ(bytes, Stored(0, QString()).Bytes());

    CFreeWeek read;
    LoadRecord(bytes, 82, read);
    EXPECT_EQ(read.m_Scratch, FALSE);
    EXPECT_EQ(read.m_Handicap, FALSE);
}

}  // namespace
