/*
 * Checks an award's stored form on both sides of version 45, then the two orders in which awards
 * are listed. The stored-form tests share one run of identity fields and append the rule and score
 * where the version has them. The ordering tests use a fixture that owns a league: an award
 * carries only a player number and a league pointer, and the name it sorts by is found through
 * these. Sorting real lists with RanksBelow or RanksAbove then gives the ids in ranked order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "league/CAwardData.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "league/RecordBytes.h"

namespace {

TEST(CAwardDataTest, ConstructionGivesTheIdAndZeroElsewhere) {
    const CAwardData a(42);
    EXPECT_EQ(a.m_Id, 42);
    EXPECT_EQ(a.m_League, nullptr);
    for (int v : {a.m_Round, a.m_MatchNumber, a.m_AwardId, a.m_PlayerNumber, a.m_Average, a.m_Game, a.m_Score})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(a.m_RuleType, 0);
}

// Six different values, so two fields read in the wrong order would show up in ExpectIdentity. The
// builder is returned rather than its bytes, which lets a test append the rule and score.
RecordBytes IdentityFields() {
    RecordBytes b;
    b.Word(0x0101).Word(0x0202).Word(0x0303).Word(0x0404).Word(0x0505).Word(0x0606);
    return b;
}

void ExpectIdentity(const CAwardData& a) {
    EXPECT_EQ(a.m_Id, 0x0101);
    EXPECT_EQ(a.m_Round, 0x0202);
    EXPECT_EQ(a.m_MatchNumber, 0x0303);
    EXPECT_EQ(a.m_AwardId, 0x0404);
    EXPECT_EQ(a.m_PlayerNumber, 0x0505);
    EXPECT_EQ(a.m_Game, 0x0606);
}

// Version 44 is the last without the two fields. Twelve bytes go in and fifteen come out: storing
// adds a zero rule byte and a zero score word.
TEST(CAwardDataTest, BeforeVersion45AnAwardIsManualWithoutScore) {
    for (BYTE version : {BYTE{0}, BYTE{44}}) {
        CAwardData a;
        LoadRecord(IdentityFields(), version, a);
        ExpectIdentity(a);
        EXPECT_EQ(a.m_RuleType, 0);
        EXPECT_EQ(a.m_Score, 0);
        EXPECT_EQ(StoreRecord(a), IdentityFields().Byte(0).Word(0).Bytes()) << "version " << int(version);
    }
}

TEST(CAwardDataTest, FromVersion45RuleAndScoreAreStored) {
    for (BYTE version : {BYTE{45}, BYTE{82}}) {
        const QByteArray bytes = IdentityFields().Byte(3).Word(0x0708);
        CAwardData a;
        LoadRecord(bytes, version, a);
        ExpectIdentity(a);
        EXPECT_EQ(a.m_RuleType, 3);
        EXPECT_EQ(a.m_Score, 0x0708);
        EXPECT_EQ(StoreRecord(a), bytes) << "version " << int(version);
    }
}

// The league pointer and the average have no place in the stored bytes, so they are set by hand
// and compared one by one. Comparing the stored forms covers the remaining fields.
TEST(CAwardDataTest, CopyTakesEveryFieldWithTheDocument) {
    League league;
    CAwardData source;
    LoadRecord(IdentityFields().Byte(2).Word(290), 82, source);
    source.m_League = &league;
    source.m_Average = 180;
    CAwardData copy;
    copy.Copy(source);
    EXPECT_EQ(copy.m_League, &league);
    EXPECT_EQ(copy.m_Average, 180);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));
}

// A league whose players carry chosen names, and awards of it.
class AwardOrderTest : public ::testing::Test {
protected:
    // Numbers run from 1 in the order of adding, because the count is taken before the player goes
    // in. This holds only while no test removes a player.
    WORD AddPlayer(const QString& surname, const QString& forename) {
        const auto number = static_cast<WORD>(m_League.m_Players.GetCount() + 1);
        auto* p = m_League.m_Players.Emplace<CPlayer>(forename + QLatin1Char(' ') + surname, number);
        p->m_League = &m_League;
        p->m_Surname = surname;
        p->m_Forename = forename;
        return number;
    }

    // Ids count up from 1 with each call, and a braced list is evaluated from left to right, so an
    // award's id is its position in the test's list.
    CAwardData Award(WORD awardId, WORD round, WORD player, WORD score = 0) {
        CAwardData a(static_cast<WORD>(++m_LastId));
        a.m_League = &m_League;
        a.m_AwardId = awardId;
        a.m_Round = round;
        a.m_PlayerNumber = player;
        a.m_Score = score;
        return a;
    }

    // The award ids in the order that the given ranking puts them.
    static std::vector<WORD> Order(std::vector<CAwardData> awards, BOOL (CAwardData::*ranks)(const CAwardData&) const) {
        // The ranking serves as the sort's "comes before", so the award that ranks against the
        // others comes first. Awards that tie keep the order they were given in.
        std::stable_sort(awards.begin(), awards.end(),
                         [ranks](const CAwardData& a, const CAwardData& b) { return (a.*ranks)(b) != FALSE; });
        std::vector<WORD> ids;
        for (const CAwardData& a : awards) ids.push_back(a.m_Id);
        return ids;
    }

    // Awards and players point at this league, so they must not outlive the fixture. Each test
    // gets a fresh fixture, and with it an empty league and ids starting over.
    League m_League;
    int m_LastId = 0;
};

TEST_F(AwardOrderTest, AwardListOrdersByDefinitionRoundThenSurnameAndForename) {
    const WORD ashAnn = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Ann"));
    const WORD asheAl = AddPlayer(QStringLiteral("Ashe"), QStringLiteral("Al"));
    const WORD ashBea = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Bea"));
    const WORD lowerAsh = AddPlayer(QStringLiteral("ash"), QStringLiteral("Al"));

    const std::vector<CAwardData> awards = {
        Award(2, 1, ashAnn),    // 1
        Award(1, 3, ashAnn),    // 2
        Award(1, 2, lowerAsh),  // 3: lower case sorts after every capital
        Award(1, 2, asheAl),    // 4
        Award(1, 2, ashBea),    // 5
        Award(1, 2, ashAnn),    // 6
    };
    // Definition 2 puts award 1 last, and round 3 puts award 2 just before it. The other four
    // share definition and round and go by name: Ash Ann, Ash Bea, Ashe Al, ash Al. In a key such
    // as "Ash=Ann" the '=' (0x3D) sorts before the 'e' of Ashe (0x65).
    EXPECT_EQ(Order(awards, &CAwardData::RanksBelow), (std::vector<WORD>{6, 5, 4, 3, 2, 1}));
}

TEST_F(AwardOrderTest, NamesCompareByUtf16CodeUnits) {
    // U+1D400 is stored as the surrogates D835 DC00, which come before U+FF21 as code units although
    // the character itself is the greater one.
    const WORD fullwidth = AddPlayer(QString(QChar(0xFF21)), QStringLiteral("X"));
    const WORD astral = AddPlayer(QString::fromUcs4(U"\U0001D400"), QStringLiteral("X"));
    const WORD accented = AddPlayer(QString(QChar(0x00C9)), QStringLiteral("X"));  // É after every ASCII letter

    const std::vector<CAwardData> awards = {Award(1, 1, fullwidth), Award(1, 1, astral), Award(1, 1, accented)};
    // The first code units are 00C9, D835 and FF21, hence 3, 2, 1. Comparing whole characters
    // would give 3, 1, 2.
    EXPECT_EQ(Order(awards, &CAwardData::RanksBelow), (std::vector<WORD>{3, 2, 1}));
}

TEST_F(AwardOrderTest, WorkListPutsTheHigherScoreFirstWhateverItsRound) {
    const WORD ashAnn = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Ann"));
    const WORD ashBea = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Bea"));

    const std::vector<CAwardData> awards = {
        Award(1, 9, ashAnn, 280),  // 1
        Award(1, 2, ashAnn, 290),  // 2
        Award(1, 4, ashAnn, 280),  // 3: a later round ranks above at equal score
        Award(1, 4, ashBea, 280),  // 4: then the greater name
        Award(2, 1, ashAnn, 250),  // 5: the larger definition id ranks above any score
    };
    // Award 5 leads by definition in spite of the lowest score, then 290 beats the 280s although
    // its round is the earliest of definition 1. Among the 280s round 9 precedes round 4, where
    // Bea comes before Ann.
    EXPECT_EQ(Order(awards, &CAwardData::RanksAbove), (std::vector<WORD>{5, 2, 1, 4, 3}));
}

// Two ways to have no name: number 99 belongs to nobody in the league, and the unattached award
// has no league to look in. Both give an empty key, which sorts below any real name, and neither
// ranks below the other.
TEST_F(AwardOrderTest, AWinnerNoLongerInTheLeagueSortsWithAnEmptyName) {
    const WORD ashAnn = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Ann"));
    CAwardData gone = Award(1, 1, 99);
    CAwardData kept = Award(1, 1, ashAnn);
    CAwardData unattached = Award(1, 1, ashAnn);
    unattached.m_League = nullptr;

    EXPECT_TRUE(gone.GetNameKey().isEmpty());
    EXPECT_EQ(kept.GetNameKey(), QStringLiteral("Ash=Ann"));
    EXPECT_TRUE(unattached.GetNameKey().isEmpty());
    EXPECT_TRUE(gone.RanksBelow(kept));
    EXPECT_FALSE(kept.RanksBelow(gone));
    EXPECT_TRUE(kept.RanksAbove(gone));
    EXPECT_FALSE(gone.RanksAbove(gone));
    EXPECT_FALSE(gone.RanksBelow(unattached));
}

// A sort needs a strict order, in which equals rank neither way. The two awards differ in id, so
// the id must not serve as a tie-break.
TEST_F(AwardOrderTest, AnAwardNeverRanksAgainstItsEqual) {
    const WORD ashAnn = AddPlayer(QStringLiteral("Ash"), QStringLiteral("Ann"));
    const CAwardData a = Award(1, 1, ashAnn, 270);
    const CAwardData b = Award(1, 1, ashAnn, 270);
    EXPECT_FALSE(a.RanksBelow(b));
    EXPECT_FALSE(b.RanksBelow(a));
    EXPECT_FALSE(a.RanksAbove(b));
    EXPECT_FALSE(b.RanksAbove(a));
}

}  // namespace
