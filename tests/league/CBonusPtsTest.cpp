/*
 * Checks a bonus rule from three sides: its byte layout when read from and written to an Archive,
 * the text that describes it, and the points it pays to a single bowler or to one side of a
 * fixture. Points are held in halves, so a stored 2 is one point, and files below version 77 are
 * doubled on reading. The payout tests share a small league that the rule points to, and each test
 * sets the rule bits and the margin itself. Paying a side also writes into that side's bonus
 * array, so tests clear it before they check a fresh set of slots.
 */
#include <gtest/gtest.h>

#include "HandBytes.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/League.h"
#include "platform/Archive.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr BYTE kCurrentVersion = 82;

// Builds the record by hand in file order, so the expected bytes do not depend on Serialize. The
// same helper makes both the input and the expected output, which differ in the points byte when
// the file is old.
QByteArray RuleBytes(BYTE rules, WORD from, WORD to, BYTE points, DWORD reserved1, DWORD reserved2) {
    return HandBytes().U8(rules).U16(from).U16(to).U8(points).U32(reserved1).U32(reserved2).Bytes();
}

TEST(CBonusPtsFile, OldFilesHoldWholePoints) {
    struct Case {
        BYTE version;
        BYTE stored;
        BYTE halfPoints;
    };
    // Versions 76 and 77 stand on either side of the change of unit: at 76 a stored 5 loads as 10
    // halves, while at 77 a stored 4 stays 4.
    const Case cases[] = {{76, 1, 2}, {76, 5, 10}, {0, 3, 6}, {77, 1, 1}, {77, 4, 4}, {82, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int(c.version) << " stored " << int(c.stored));
        Archive in(RuleBytes(0x0B, 120, 20, c.stored, 0x11223344, 0xCAFEF00D));
        in.SetVersion(c.version);
        CBonusPts rule;
        rule.Serialize(in);
        // Reading must consume the whole record, the two reserved values included, or whatever
        // follows the rule in a file would be read from the wrong place.
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(rule.m_Rules, 0x0B);
        EXPECT_EQ(rule.m_From, 120);
        EXPECT_EQ(rule.m_To, 20);
        EXPECT_EQ(rule.m_Points, c.halfPoints);

        // The rule is written back at the current version, so an old record that held 1 comes out
        // holding 2. The reserved values must come back unchanged.
        Archive out;
        out.SetVersion(kCurrentVersion);
        rule.Serialize(out);
        EXPECT_EQ(out.Bytes(), RuleBytes(0x0B, 120, 20, c.halfPoints, 0x11223344, 0xCAFEF00D));
    }
}

TEST(CBonusPts, NewRuleIsWorthOnePoint) {
    const CBonusPts rule;
    EXPECT_EQ(rule.m_Rules, 0);
    EXPECT_EQ(rule.m_Points, 2);
    EXPECT_EQ(rule.m_From, 0);
    EXPECT_EQ(rule.m_To, 0);
}

TEST(CBonusPts, Description) {
    struct Case {
        BYTE rules;
        WORD from;
        WORD to;
        BYTE points;
        const char16_t* text;
    };
    // m_To is the margin in the over-average texts and the upper end in the range text. When both
    // average bits are set, the equality wording is used. Points are printed halved: 10 reads as 5
    // Pts. and 1 as a half.
    const Case cases[] = {
        {BonusRule::OverAverageBy, 0, 20, 2, u"Over Av by 20 = 1 Pt.   (Solo Game Scr)"},
        {BonusRule::OverAverageBy | BonusRule::Team | BonusRule::Series | BonusRule::Handicap, 0, 35, 1,
         u"Over Av by 35 = \u00BD Pt.   (Team Series Hcap)"},
        {BonusRule::EqualsAverage | BonusRule::OverAverageBy, 0, 0, 4, u"Equals Av = 2 Pts.   (Solo Game Scr)"},
        {BonusRule::WinningAllPoints | BonusRule::Team, 0, 0, 3, u"Team winning all points = 1 Pts."},
        {BonusRule::Series, 600, 649, 10, u"Range 600 to 649 = 5 Pts.   (Solo Series Scr)"},
    };
    for (const Case& c : cases) {
        CBonusPts rule;
        rule.m_Rules = c.rules;
        rule.m_From = c.from;
        rule.m_To = c.to;
        rule.m_Points = c.points;
        QString text;
        rule.GetDescription(text);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
    }
}

class BonusCalc : public ::testing::Test {
protected:
    // Two teams of two bowlers have played one match. The rule needs m_League set before a payout
    // is asked for: CalcSoloBonus takes no league argument, yet its result changes with the
    // league's settings.
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        LeagueBuilder(league).Teams(2, 2).Fixture(1, 1, 2).Played(1, 1);
        rule.m_League = &league;
        rule.m_Points = 2;
    }
    League league;
    CBonusPts rule;
};

TEST_F(BonusCalc, SoloBonusPaysAboveTheAverageByTheMargin) {
    CPlayer* bowler = league.FindPlayer(1);
    // The average of 150 plus the margin of 20 gives 170, which has to be beaten: 171 pays and 170
    // does not. Once the league's equalling switch is on, 170 pays too and 169 is the first score
    // to miss.
    rule.m_Rules = BonusRule::OverAverageBy;
    rule.m_To = 20;
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 171, 150, Competition::Scratch), 2);
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 170, 150, Competition::Scratch), 0);
    league.m_EqualAverageGainsOverPoints = TRUE;
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 170, 150, Competition::Scratch), 2);
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 169, 150, Competition::Scratch), 0);

    // With the Series bit the average is multiplied by the league's three games before the margin
    // is added: 3 x 150 + 20 = 470. The equalling switch is still on, so 470 itself pays.
    rule.m_Rules = BonusRule::OverAverageBy | BonusRule::Series;
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 470, 150, Competition::Scratch), 2) << "three games of 150 plus 19";
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 469, 150, Competition::Scratch), 0);

    // This rule wants an exact hit on average plus margin, 150 + 5 = 155, so one pin more already
    // pays nothing.
    rule.m_Rules = BonusRule::EqualsAverage;
    rule.m_To = 5;
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 155, 150, Competition::Scratch), 2) << "equality ignores the equalling switch";
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 156, 150, Competition::Scratch), 0);

    rule.m_Rules = BonusRule::Series;  // a range rule pays nothing here
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 600, 150, Competition::Scratch), 0);

    // 250 is far above 150 + 5, so the two zeros below come from the robot number and from the
    // missing bowler, not from the score.
    rule.m_Rules = BonusRule::OverAverageBy;
    bowler->m_RobotNumber = 1;
    EXPECT_EQ(rule.CalcSoloBonus(bowler, 250, 150, Competition::Scratch), 0);
    EXPECT_EQ(rule.CalcSoloBonus(nullptr, 250, 150, Competition::Scratch), 0);
}

TEST_F(BonusCalc, FixtureBonusPaysEachGameOverTheTeamAverage) {
    CFixture* f = league.FindFixture(1, 1);
    f->m_TeamAverageA = {300, 300, 300, 0, 0};
    // Side A's team games: 311, 310, 330.
    const WORD scores[3][2] = {{150, 161}, {150, 160}, {165, 165}};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 2; ++i) f->m_Score[g][CFixture::kSideA][i] = scores[g][i];
    // Slots 0 to 2 take the bonus of each game, and slots 5 to 7 a running total five places
    // further on. The 4 put here beforehand shows that the total is added to and not replaced: 4 +
    // 2 = 6.
    f->m_BonusA[5] = 4;
    rule.m_Rules = BonusRule::OverAverageBy | BonusRule::Team;
    // The average of 300 plus 10 has to be beaten, so the games of 311 and 330 pay 2 each and the
    // 310 pays nothing.
    rule.m_To = 10;
    EXPECT_EQ(rule.CalcFixtureBonus(FALSE, f, Competition::Scratch), 4);
    EXPECT_EQ(f->m_BonusA[0], 2);
    EXPECT_EQ(f->m_BonusA[1], 0);
    EXPECT_EQ(f->m_BonusA[2], 2);
    EXPECT_EQ(f->m_BonusA[5], 6) << "running total of game 1";
    EXPECT_EQ(f->m_BonusA[7], 2);

    // Game 1 would still pay on its 311, but it is now defaulted. Games 2 and 3 give 2 + 2 = 4.
    f->m_BonusA = {};
    f->m_DefaultedA = DefaultedGames::Game1;
    league.m_EqualAverageGainsOverPoints = TRUE;
    EXPECT_EQ(rule.CalcFixtureBonus(FALSE, f, Competition::Scratch), 4)
        << "game 1 defaulted, game 2 pays on equal + margin";
    EXPECT_EQ(f->m_BonusA[0], 0);
    EXPECT_EQ(f->m_BonusA[1], 2);
    EXPECT_EQ(rule.CalcFixtureBonus(TRUE, f, Competition::Scratch), 0) << "side B scored nothing";
}

TEST_F(BonusCalc, FixtureSeriesBonus) {
    CFixture* f = league.FindFixture(1, 1);
    // The fourth average has to stay out of the series: the league plays three games, so the side
    // is measured against 900 and not 1200.
    f->m_TeamAverageB = {300, 300, 300, 300, 0};
    for (int g = 0; g < 3; ++g) f->m_Score[g][CFixture::kSideB][0] = 304;  // 912 against 900
    rule.m_Rules = BonusRule::OverAverageBy | BonusRule::Team | BonusRule::Series;
    // 900 + 12 equals the 912 bowled, which does not pay while the equalling switch is off. A
    // margin of 11 asks for more than 911 and pays. The series bonus goes to slot 4 and its
    // running total to slot 9, and the slots of single games stay empty.
    rule.m_To = 12;
    EXPECT_EQ(rule.CalcFixtureBonus(TRUE, f, Competition::Scratch), 0);
    rule.m_To = 11;
    EXPECT_EQ(rule.CalcFixtureBonus(TRUE, f, Competition::Scratch), 2);
    EXPECT_EQ(f->m_BonusB[4], 2);
    EXPECT_EQ(f->m_BonusB[9], 2);
    EXPECT_EQ(f->m_BonusB[0], 0);

    // A side that defaulted every game is judged game by game.
    f->m_BonusB = {};
    f->m_DefaultedB = DefaultedGames::All;
    EXPECT_EQ(rule.CalcFixtureBonus(TRUE, f, Competition::Scratch), 0);
    EXPECT_EQ(f->m_BonusB[4], 0);
}

// Petersen points switched on for one competition only: a rule pays hundredths in that competition and half
// points in the other, unless the league runs both, when either switch turns every rule into hundredths.
TEST_F(BonusCalc, PointsAreInTheUnitOfTheCompetitionPaid) {
    CPlayer* bowler = league.FindPlayer(1);
    CFixture* f = league.FindFixture(1, 1);
    f->m_TeamAverageA = {300, 300, 300, 0, 0};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 2; ++i) f->m_Score[g][CFixture::kSideA][i] = 160;  // 320 against 300 and 10
    rule.m_Rules = BonusRule::OverAverageBy;
    rule.m_To = 10;
    constexpr Competition kS = Competition::Scratch;
    constexpr Competition kH = Competition::Handicap;
    struct Case {
        BOOL scratchOn;
        BOOL handicapOn;
        BOOL runsBoth;
        Competition competition;
        int points;
    };
    // In the fifth row only the handicap switch is on, yet scratch pays 100 because the league
    // runs both. The last row shows that running both without a switch leaves half points.
    const Case cases[] = {
        {TRUE, FALSE, FALSE, kS, 100}, {TRUE, FALSE, FALSE, kH, 2},  {FALSE, TRUE, FALSE, kS, 2},
        {FALSE, TRUE, FALSE, kH, 100}, {FALSE, TRUE, TRUE, kS, 100}, {FALSE, FALSE, TRUE, kH, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scratch on " << c.scratchOn << " handicap on " << c.handicapOn << " both "
                                        << c.runsBoth << " handicap " << IsHandicap(c.competition));
        league.m_PetersenPoints.m_ScratchOn = c.scratchOn;
        league.m_PetersenPoints.m_HandicapOn = c.handicapOn;
        league.m_HandicapLeague = TRUE;
        league.m_ScratchLeague = c.runsBoth;
        EXPECT_EQ(rule.AwardedPoints(league, c.competition), c.points);
        EXPECT_EQ(rule.CalcSoloBonus(bowler, 171, 150, c.competition), c.points);
        // The fixture call needs the Team bit. It is taken off again at the end of the loop, so
        // that the next case starts with the solo rule.
        rule.m_Rules = BonusRule::OverAverageBy | BonusRule::Team;
        f->m_BonusA = {};
        // Each of the three games is 320 against 300 + 10, so every one pays and the side earns
        // three times the award.
        EXPECT_EQ(rule.CalcFixtureBonus(FALSE, f, c.competition), 3 * c.points);
        EXPECT_EQ(f->m_BonusA[0], c.points);
        rule.m_Rules = BonusRule::OverAverageBy;
    }
}

}  // namespace
