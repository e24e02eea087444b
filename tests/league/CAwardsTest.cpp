#include <gtest/gtest.h>

#include "league/CAwards.h"
#include "league/RecordBytes.h"

namespace {

CAwards Rule(BYTE rule, BYTE series, WORD low, WORD high, WORD limit = 0) {
    CAwards a;
    a.m_RuleType = rule;
    a.m_Series = series;
    a.m_Low = low;
    a.m_High = high;
    a.m_Extra2 = limit;
    return a;
}

// "?\?\?-?\?\?" is "???-???", escaped so that the compiler reads no trigraph in it.
TEST(CAwardsTest, DescriptionsFollowTheRule) {
    struct Case {
        CAwards award;
        const char* expected;
    };
    const Case cases[] = {
        {Rule(AwardRule::AbsoluteRange, 0, 275, 300), "Game 275-300"},
        {Rule(AwardRule::AbsoluteRange, 0, 300, 300), "Game ?\?\?-?\?\?"},
        {Rule(AwardRule::AbsoluteRange, 1, 301, 300), "Series ?\?\?-?\?\?"},
        {Rule(AwardRule::AbsoluteRange, 0, 50, 100), "Game  50-100"},
        {Rule(AwardRule::AbsoluteRange, 0, 5, 100), "Game   5-100"},
        {Rule(AwardRule::AbsoluteRange, 1, 1000, 1100), "Series 1000-1100"},
        {Rule(AwardRule::OverAverage, 1, 100, 150), "Series 100-150 > Avg."},
        {Rule(AwardRule::OverAverage, 0, 150, 100), "Game ?\?\?-?\?\? > Avg."},
        {Rule(AwardRule::PercentOverAverage, 0, 20, 0), "Game 20% > Avg"},
        {Rule(AwardRule::PercentOverAverage, 1, 20, 10), "Series 20% > Avg"},
        {Rule(AwardRule::OverOffAverageBelow, 0, 200, 0, 150), "200 Game Avg < 150 "},
        {Rule(AwardRule::OverOffAverageBelow, 1, 75, 0, 0), "75 Series Avg < 0 "},
        {Rule(AwardRule::Manual, 0, 275, 300), "Game 275-300"},
    };
    for (const Case& c : cases) {
        CAwards award = c.award;
        award.m_Description = QStringLiteral("old");
        award.MakeDescription();
        EXPECT_EQ(award.m_Description, QString::fromLatin1(c.expected))
            << "rule " << int(c.award.m_RuleType) << " low " << c.award.m_Low << " high " << c.award.m_High;
    }
}

TEST(CAwardsTest, DefaultsAreAGameRangeOf275To300) {
    const CAwards a;
    EXPECT_EQ(a.m_Id, 0);
    EXPECT_TRUE(a.m_Description.isEmpty());
    EXPECT_EQ(a.m_RuleType, AwardRule::AbsoluteRange);
    EXPECT_EQ(a.m_Series, 0);
    EXPECT_EQ(a.m_Low, 275);
    EXPECT_EQ(a.m_High, 300);
    EXPECT_EQ(a.m_Extra1, 0);
    EXPECT_EQ(a.m_Extra2, 0);
}

// The current layout of a definition, built by hand.
RecordBytes CurrentLayout(WORD id, const QString& text, BYTE series, WORD high, WORD low, BYTE rule, BYTE deleted,
                          WORD limit) {
    RecordBytes b;
    b.Word(id).String(text).Byte(series).Word(high).Word(low).Byte(rule).Byte(deleted).Word(limit);
    return b;
}

TEST(CAwardsTest, OlderFilesHoldOnlyIdAndDescription) {
    // Before version 45 the rule fields are absent: a definition reads as a game range of 275 to 300.
    struct Case {
        BYTE version;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, RecordBytes().Word(7).NarrowString("Perfect")},
        {44, RecordBytes().Word(7).String(QStringLiteral("Perfect"))},
    };
    for (const Case& c : cases) {
        CAwards a;
        LoadRecord(c.bytes, c.version, a);
        EXPECT_EQ(a.m_Id, 7);
        EXPECT_EQ(a.m_Description, QStringLiteral("Perfect"));
        EXPECT_EQ(StoreRecord(a),
                  CurrentLayout(7, QStringLiteral("Perfect"), 0, 300, 275, AwardRule::AbsoluteRange, 0, 0).Bytes())
            << "version " << int(c.version);
    }
}

TEST(CAwardsTest, FromVersion45EveryFieldIsStored) {
    for (BYTE version : {BYTE{45}, BYTE{82}}) {
        const QByteArray bytes = CurrentLayout(0x0102, QStringLiteral("200 Game Avg < 150 "), 1, 0x0304, 0x0506,
                                               AwardRule::OverOffAverageBelow, 1, 0x0708);
        CAwards a;
        LoadRecord(bytes, version, a);
        EXPECT_EQ(a.m_Id, 0x0102);
        EXPECT_EQ(a.m_Series, 1);
        EXPECT_EQ(a.m_High, 0x0304);
        EXPECT_EQ(a.m_Low, 0x0506);
        EXPECT_EQ(a.m_RuleType, AwardRule::OverOffAverageBelow);
        EXPECT_EQ(a.m_Extra1, 1);
        EXPECT_EQ(a.m_Extra2, 0x0708);
        EXPECT_EQ(StoreRecord(a), bytes) << "version " << int(version);
    }
}

TEST(CAwardsTest, AnUnknownRuleReadsAsTheLastRule) {
    CAwards a;
    LoadRecord(CurrentLayout(1, QString(), 0, 300, 275, 200, 0, 0), 82, a);
    EXPECT_EQ(a.m_RuleType, AwardRule::Last);
}

TEST(CAwardsTest, CopyTakesEveryStoredField) {
    CAwards source;
    LoadRecord(CurrentLayout(9, QStringLiteral("Series 20% > Avg"), 1, 11, 20, AwardRule::PercentOverAverage, 1, 180),
               82, source);
    CAwards copy;
    copy.Copy(source);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));
}

}  // namespace
