#include <gtest/gtest.h>

#include "league/CAwardRestrictions.h"
#include "league/RecordBytes.h"

namespace {

TEST(CAwardRestrictionsTest, StoredFormKeepsTheReservedFields) {
    // The layout is the same in every version that holds it.
    const QByteArray bytes =
        RecordBytes().Word(0xBEEF).Byte(1).Byte(0x5A).Byte(3).Byte(1).Byte(0).Byte(2).Byte(0).Byte(1);
    for (BYTE version : {BYTE{58}, BYTE{82}}) {
        CAwardRestrictions r;
        LoadRecord(bytes, version, r);
        EXPECT_EQ(r.m_Value, 0xBEEF);
        EXPECT_EQ(r.m_RulesOn, 1);
        EXPECT_EQ(r.m_ReservedFlag, 0x5A);
        EXPECT_EQ(r.m_Options, (std::array<BYTE, 6>{3, 1, 0, 2, 0, 1}));
        EXPECT_EQ(StoreRecord(r), bytes);
    }
}

TEST(CAwardRestrictionsTest, OptionsBeyondTheirEntriesAreBounded) {
    // Rules run to "Only 1" (3); each priority is one of two orders.
    CAwardRestrictions r;
    LoadRecord(RecordBytes().Word(0).Byte(1).Byte(0).Byte(4).Byte(2).Byte(255).Byte(200).Byte(9).Byte(1), 82, r);
    EXPECT_EQ(r.m_Options, (std::array<BYTE, 6>{3, 1, 1, 3, 1, 1}));
}

TEST(CAwardRestrictionsTest, EveryFieldStartsAtZero) {
    CAwardRestrictions r;
    EXPECT_EQ(StoreRecord(r), QByteArray(10, '\0'));
}

}  // namespace
