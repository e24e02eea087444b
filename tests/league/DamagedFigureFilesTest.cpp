// League files that the reader's fuzz target turned up: each is a sample league with a few stored
// figures damaged so that the evaluation's sums overflowed. They read without error, the damaged
// figures are held to what a league can hold, and the sums they feed are those of the held figures.
// (Under the sanitizer build an overflow left anywhere on the way fails these tests outright.)
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/LeagueTestDoc.h"
#include "platform/Archive.h"

namespace {

constexpr int kMaxPointsAdjust = 100000;
constexpr DWORD kMaxRulePins = 0xFFFF;

// The findings' figures are their point. A date a finding holds beyond any calendar (the reader refuses it
// as damage now) becomes 1 January 1970, so that the file still reaches the figures.
QByteArray Finding(const char* name) {
    QFile file(QStringLiteral(QUORVEL_TEST_DATA_DIR "/fuzz-findings/%1.tpb").arg(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QByteArray bytes = file.readAll();
    const QByteArray timeMarker("\x0A\x00\x00\x80", 4);
    constexpr qint64 kLatestTime = 253402300799;  // 31 December 9999
    for (qsizetype at = bytes.indexOf(timeMarker); at >= 0 && at + 12 <= bytes.size();
         at = bytes.indexOf(timeMarker, at + 1)) {
        const qint64 seconds = qFromLittleEndian<qint64>(bytes.constData() + at + 4);
        if (seconds > kLatestTime) bytes.replace(at + 4, 8, QByteArray(8, '\0'));
    }
    return bytes;
}

// Once saved and read back, the league saves as the same bytes again.
void ExpectSavedFormSettles(CQuorvelDoc& doc) {
    CQuorvelDoc again;
    ReadLeagueBytes(again, LeagueBytesOf(doc));
    const QByteArray written = LeagueBytesOf(again);
    ReadLeagueBytes(again, written);
    EXPECT_TRUE(LeagueBytesOf(again) == written);
}

class DamagedFigureFiles : public ::testing::Test {
protected:
    CQuorvelDoc doc;
};

// Two files hold a points adjustment of a match near the lowest int: one overflowed the points lost
// (the match maximum less the side's total), the other the team's points won.
TEST_F(DamagedFigureFiles, APointsAdjustmentBeyondAnyMatchIsHeldAndAddsUpAsHeld) {
    for (const char* name : {"match-points-overflow", "competition-points-overflow"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(ReadLeagueBytes(doc, Finding(name)));

        CFixture* damaged = nullptr;
        int entry = 0;
        for (CFixture* f : doc.m_Fixtures)
            for (int k = 0; k < 4; ++k)
                if (std::abs(f->m_PointsAdjust[k]) == kMaxPointsAdjust) {
                    damaged = f;
                    entry = k;
                }
        ASSERT_NE(damaged, nullptr) << "the adjustment is read as the largest one held";
        const int held = damaged->m_PointsAdjust[entry];
        EXPECT_EQ(held, -kMaxPointsAdjust);
        // Entries: handicap side A, side B, scratch side A, side B.
        CTeam* team = entry % 2 == 0 ? damaged->m_pTeamA : damaged->m_pTeamB;
        ASSERT_NE(team, nullptr);
        int CTeam::*const wonOf = entry < 2 ? &CTeam::m_WonH : &CTeam::m_WonS;
        int CTeam::*const lostOf = entry < 2 ? &CTeam::m_LostH : &CTeam::m_LostS;
        const int won = team->*wonOf;
        const int lost = team->*lostOf;

        // The same league without the adjustment: the team's points differ by exactly the adjustment.
        damaged->m_PointsAdjust[entry] = 0;
        Evaluate(doc);
        EXPECT_EQ(std::int64_t(won), std::int64_t(team->*wonOf) + held);
        EXPECT_EQ(std::int64_t(lost), std::int64_t(team->*lostOf) - held);

        damaged->m_PointsAdjust[entry] = held;
        ExpectSavedFormSettles(doc);
    }
}

// A vacancy rule with a flat score and gross of over a thousand million pins overflowed both the
// team's averages and the game totals with handicaps of the side the robot bowled for.
TEST_F(DamagedFigureFiles, AVacancyRuleBeyondAnyScoreIsHeldToAScoreCell) {
    ASSERT_NO_THROW(ReadLeagueBytes(doc, Finding("side-and-fixture-totals-overflow")));
    const CRobot* robot = doc.GetRobot(1);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->m_FlatGross, kMaxRulePins);
    EXPECT_EQ(robot->m_Average, kMaxRulePins);
    EXPECT_EQ(robot->m_Pins, kMaxRulePins);
    // The untouched rules keep their figures.
    EXPECT_EQ(doc.GetRobot(3)->m_Average, 120u);

    // Every cell the evaluation wrote is one a score cell can hold, and the totals are their sums.
    for (const CFixture* f : doc.m_Fixtures) {
        for (int side : {CFixture::kSideA, CFixture::kSideB}) {
            const CFixture::SideTotals totals = f->Totals(side);
            constexpr int kCellsOfASide = CFixture::kMaxGames * CFixture::kMaxPlayersPerTeam;
            EXPECT_LE(std::abs(totals.pinsHcp), 2 * kCellsOfASide * int(kMaxRulePins)) << "round " << int(f->m_Round);
            for (int g = 0; g < CFixture::kMaxGames; ++g)
                for (int p = 0; p < CFixture::kMaxPlayersPerTeam; ++p) {
                    EXPECT_LE(std::abs(f->m_Handicap[g][side][p]), int(kMaxRulePins));
                    EXPECT_LE(std::abs(f->m_Average[g][side][p]), int(kMaxRulePins));
                }
        }
    }
    ExpectSavedFormSettles(doc);
}

// Figures at the bounds and within them, the negative ones included, read as they were stored.
TEST_F(DamagedFigureFiles, FiguresWithinTheBoundsReadAsStored) {
    CFixture fixture;
    Archive out;
    out.SetVersion(82);
    fixture.m_PlayersPerTeam = 1;
    fixture.m_PointsAdjust = {kMaxPointsAdjust, -kMaxPointsAdjust, -3, 250};
    fixture.Serialize(out);
    CRobot rule;
    rule.m_FlatGross = kMaxRulePins;
    rule.m_Average = 300;
    rule.m_Pins = 0;
    rule.Serialize(out);

    Archive in(out.Bytes());
    in.SetVersion(82);
    CFixture read;
    read.Serialize(in);
    CRobot readRule;
    readRule.Serialize(in);
    EXPECT_EQ(read.m_PointsAdjust, fixture.m_PointsAdjust);
    EXPECT_EQ(readRule.m_FlatGross, kMaxRulePins);
    EXPECT_EQ(readRule.m_Average, 300u);
    EXPECT_EQ(readRule.m_Pins, 0u);
}

}  // namespace
