/*
 * Lays out the stored bytes of three kinds of accounting record by hand, loads them, checks the
 * fields and compares the bytes written back. Loading and storing go through LoadRecord and
 * StoreRecord; the truncated record alone drives an Archive directly. Income is the one value that
 * may come back different from what was read: the stored form can carry more than a yes or no,
 * while the written form is reduced to 0 or 1.
 */
#include <gtest/gtest.h>

#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CPaymentItem.h"
#include "league/RecordBytes.h"

// The three account records: item types, postings and subscriptions. None of them has a version gate.
namespace {

// The loops load the same bytes under each of these, so a field read only from some version on
// would shift what follows it and fail the comparison.
constexpr BYTE kVersions[] = {0, 26, 82};

TEST(CAccountItemTest, ConstructorsGiveZeroAndEmpty) {
    const CAccountItem posting;
    EXPECT_EQ(posting.m_ItemType, 0);
    EXPECT_EQ(posting.m_Round, 0);
    EXPECT_EQ(posting.m_Income, FALSE);
    EXPECT_EQ(posting.m_Amount, 0);
    EXPECT_TRUE(posting.m_Comment.isEmpty());

    const CAccountItem fee(4, TRUE);
    EXPECT_EQ(fee.m_ItemType, 4);
    EXPECT_EQ(fee.m_Income, TRUE);
    EXPECT_EQ(fee.m_Round, 0);
    EXPECT_EQ(fee.m_Amount, 0);
    EXPECT_TRUE(fee.m_Comment.isEmpty());

    const CAccountItemType type;
    EXPECT_EQ(type.m_Id, 0);
    EXPECT_EQ(type.m_Income, FALSE);
    EXPECT_EQ(type.m_DefaultAmount, 0);
    EXPECT_TRUE(type.m_Description.isEmpty());

    const CPaymentItem subs;
    EXPECT_EQ(subs.m_Flags, 0);
    EXPECT_EQ(subs.m_StartRound, 0);
    EXPECT_EQ(subs.m_EndRound, 0);
    EXPECT_EQ(subs.m_Amount, 0);
    EXPECT_TRUE(subs.m_Description.isEmpty());
}

// Only the lowest bit decides: 3 reads as TRUE and 0xFFFE, with every other bit set, as FALSE. The
// whole word stays in m_Flags after loading, yet the other bits are dropped on storing, so 3 goes
// back as 1 and 0xFFFE as 0.
TEST(CAccountItemTest, ItemTypeIncomeIsBitZeroOfItsFlagsWord) {
    struct Case {
        WORD storedFlags;
        BOOL income;
        WORD writtenFlags;
    };
    const Case cases[] = {{0, FALSE, 0}, {1, TRUE, 1}, {3, TRUE, 1}, {2, FALSE, 0}, {0xFFFE, FALSE, 0}};
    for (BYTE version : kVersions) {
        for (const Case& c : cases) {
            // Makes both the input and the expected output, so the flags word is the only thing
            // that can differ between them.
            const auto stored = [&](WORD flags) {
                return RecordBytes().Word(6).Word(flags).Int32(-1250).String(QStringLiteral("Lane fees")).Bytes();
            };
            CAccountItemType type;
            LoadRecord(stored(c.storedFlags), version, type);
            EXPECT_EQ(type.m_Id, 6);
            EXPECT_EQ(type.m_Income, c.income) << "flags " << c.storedFlags;
            EXPECT_EQ(type.m_Flags, c.storedFlags);
            EXPECT_EQ(type.m_DefaultAmount, -1250);
            EXPECT_EQ(type.m_Description, QStringLiteral("Lane fees"));
            EXPECT_EQ(StoreRecord(type), stored(c.writtenFlags)) << "flags " << c.storedFlags;
        }
    }
}

// The record is loaded with flags 3 and income is then cleared. Storing must give 0, which shows
// that the written word follows m_Income and not the flags kept from loading.
TEST(CAccountItemTest, ItemTypeStoresTheIncomeItHoldsNow) {
    CAccountItemType type;
    LoadRecord(RecordBytes().Word(1).Word(3).Dword(500).String(QString()), 82, type);
    type.m_Income = FALSE;
    EXPECT_EQ(StoreRecord(type), RecordBytes().Word(1).Word(0).Dword(500).String(QString()).Bytes());
}

// Unlike the item type, a posting gives income a byte of its own. The comparison is with TRUE
// itself, so 5 and 0xFF must be reduced to 1 on reading and not merely be non-zero.
TEST(CAccountItemTest, PostingIncomeIsAnyByteOtherThanZero) {
    struct Case {
        BYTE stored;
        BOOL income;
        BYTE written;
    };
    const Case cases[] = {{0, FALSE, 0}, {1, TRUE, 1}, {5, TRUE, 1}, {0xFF, TRUE, 1}};
    for (BYTE version : kVersions) {
        for (const Case& c : cases) {
            const auto stored = [&](BYTE income) {
                return RecordBytes().Word(2).Word(14).Byte(income).Int32(-300).String(QStringLiteral("Refund")).Bytes();
            };
            CAccountItem posting;
            LoadRecord(stored(c.stored), version, posting);
            EXPECT_EQ(posting.m_ItemType, 2);
            EXPECT_EQ(posting.m_Round, 14);
            EXPECT_EQ(posting.m_Income, c.income) << "byte " << int(c.stored);
            EXPECT_EQ(posting.m_Amount, -300);
            EXPECT_EQ(posting.m_Comment, QStringLiteral("Refund"));
            EXPECT_EQ(StoreRecord(posting), stored(c.written)) << "byte " << int(c.stored);
        }
    }
}

TEST(CAccountItemTest, PaymentItemStoresEveryFieldAsItIs) {
    // The amount 0x80000000 is the bit pattern of INT32_MIN, so the signed extreme has to survive
    // both directions.
    const QByteArray bytes =
        RecordBytes().Byte(0x02).Byte(3).Byte(30).Dword(0x80000000u).String(QStringLiteral("Subs"));
    for (BYTE version : kVersions) {
        CPaymentItem subs;
        LoadRecord(bytes, version, subs);
        EXPECT_EQ(subs.m_Flags, CPaymentItem::kEnabled);
        EXPECT_EQ(subs.m_StartRound, 3);
        EXPECT_EQ(subs.m_EndRound, 30);
        EXPECT_EQ(subs.m_Amount, INT32_MIN);
        EXPECT_EQ(subs.m_Description, QStringLiteral("Subs"));
        EXPECT_EQ(StoreRecord(subs), bytes);
    }
}

TEST(CAccountItemTest, AShortRecordIsRefused) {
    CAccountItem posting;
    // The record breaks off inside the amount: the last word supplies two of its four bytes, and
    // no comment follows.
    Archive ar(RecordBytes().Word(2).Word(14).Byte(1).Word(0));
    ar.SetVersion(82);
    EXPECT_THROW(posting.Serialize(ar), ArchiveError);
}

}  // namespace
