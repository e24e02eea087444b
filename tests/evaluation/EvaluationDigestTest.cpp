#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <array>
#include <functional>

#include "BenchLeagueBuilder.h"
#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "platform/Archive.h"
#include "platform/Clock.h"
#include "support/LeagueFigures.h"
#include "support/Showing.h"

// The evaluation of the benchmark league, under the settings that steer it most, summed up in one
// digest each: every byte the league saves and every figure of its bowlers and teams, stored or not.
// Reworking the evaluation must leave every one of them as it is; a digest that changes on purpose is
// updated here with the reason in the commit.
namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
using FixtureSlotFlags::ForGame;

QByteArray Digest(CQuorvelDoc& doc) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Archive ar;
    doc.Serialize(ar);
    hash.addData(ar.Bytes());
    hash.addData(LeagueFigures(doc).toUtf8());
    return hash.result().toHex();
}

CTimeSpan Days(int days) {
    return CTimeSpan(days, 0, 0, 0);
}

// Substitutes, blind and non-qualifying games, defaulted games, sides bowled a week or a month after
// their round, and one side never bowled, spread over the season.
void AddIrregularCells(CQuorvelDoc& doc) {
    int index = 0;
    for (CFixture* f : doc.m_Fixtures) {
        ++index;
        if (index % 37 == 0) f->m_DatePlayedB = f->m_DatePlayedB + Days(7);
        if (index % 53 == 0) f->m_DatePlayedA = f->m_DatePlayedA + Days(30);
        if (index % 41 == 0) f->m_DefaultedB = DefaultedGames::Game2;
        if (index % 97 == 0) f->m_DefaultedA = DefaultedGames::All;
        if (index % 29 == 0) f->SlotFlags(kA, 1) |= ForGame(FixtureSlotFlags::NonQualifying, 0);
        if (index % 43 == 0) f->SlotFlags(kB, 3) |= ForGame(FixtureSlotFlags::ExcludeFromHighs, 2);
        if (index % 31 == 0) {
            // A bowler of another team stands in at side B's third position in game 2.
            CPlayer* stand = doc.m_Players[(index * 7) % doc.m_Players.GetCount()];
            f->SlotFlags(kB, 2) |= ForGame(FixtureSlotFlags::Substitute, 1);
            f->m_pSubstitute[kB][1][2] = stand;
            f->SubstituteId(1, kB, 2) = stand->m_Number;
            f->m_SubstituteScore[1][kB][2] = static_cast<WORD>(150 + index % 90);
            f->m_SubstituteAverage[1][kB][2] = static_cast<WORD>(160 + index % 20);
            f->m_SubstituteHandicap[1][kB][2] = 20;
        }
    }
    CFixture* unbowled = doc.m_Fixtures[doc.m_Fixtures.GetCount() - 3];
    unbowled->m_PlayedB = 0;
    for (auto& game : unbowled->m_Score)
        for (WORD& score : game[kB]) score = 0;
}

// Some bowlers are robots, one of them left out of the team games; blind pinfall counts, defaulted
// games stay out of it, and the league's robot bowls for a side that defaults.
void AddRobotsAndPinfallRules(CQuorvelDoc& doc) {
    doc.m_IncludeBlindPinfall = TRUE;
    doc.m_OptionFlag2Bit0 = TRUE;
    doc.m_PlayRobotIfOpponentsDefault = TRUE;
    doc.m_DefaultRobotMode = 0;
    doc.GetRobot(2)->m_NotCounted = 1;
    doc.GetRobot(3)->m_Mode = 1;
    for (CPlayer* p : doc.m_Players)
        if (p->m_Number % 23 == 0) p->m_RobotNumber = static_cast<BYTE>(p->m_Number % 46 == 0 ? 2 : 3);
    for (CFixture* f : doc.m_Fixtures)
        for (int side : {kA, kB})
            for (int i = 0; i < f->m_PlayersPerTeam; ++i)
                if (CPlayer* bowler = f->m_pPlayer[side][0][i]; bowler && bowler->m_RobotNumber != 0)
                    side == kA ? f->SetPlayerA(i, bowler) : f->SetPlayerB(i, bowler);
    AddIrregularCells(doc);
}

struct Variant {
    const char* name;
    std::function<void(CQuorvelDoc&)> settings;
    const char* digest;
};

const Variant kVariants[] = {
    {"benchmark league", [](CQuorvelDoc&) {}, "a772c567a5d45365166fb6b881e8abbe80506ca8c0fe9a83ee033b8efb6e3116"},
    {"rolling averages",
     [](CQuorvelDoc& doc) {
         doc.m_RollingAverage = TRUE;
         doc.m_RollingAverageGames = 12;
     },
     "22beeafdf0f0b4f515d0820b5ce79b56d57e6c666f8fee70bd0029d2933c6b2c"},
    {"handicaps every third round, team handicap",
     [](CQuorvelDoc& doc) {
         doc.m_RecalcFrequency = 3;
         doc.m_TeamHandicap = TRUE;
     },
     "c4ffdd8af195990398d202ccde4942cb458eda45aec3e46a32056acf57f871c1"},
    {"drop rule",
     [](CQuorvelDoc& doc) {
         doc.m_DropEnabled = TRUE;
         doc.m_DropGamesToEstablish = 9;
         doc.m_DropMaxPinsBelowAverage = 8;
     },
     "837d56c0c682f7cfa6abfce0765a86b005931658e87d833441ed8d8cb4e17aa8"},
    {"splits with pyramid points",
     [](CQuorvelDoc& doc) {
         doc.m_SplitsEnabled = TRUE;
         doc.m_SplitStartRounds = {1, 34, 67};
         doc.m_ResetHighStatsEachSplit = TRUE;
         doc.m_ResetPlayerStatsEachSplit = TRUE;
         doc.m_PyramidScoring = TRUE;
         doc.m_PyramidScoreGame = {TRUE, TRUE, TRUE, TRUE, TRUE};
         doc.m_PyramidPoints = QStringLiteral("9753211");
         doc.UpdateSplitSeasonState();
     },
     "e5b81b1cf5f30167fa7a2b240bf9b386b13ae01be4a494561ff3b60e7ab5807f"},
    {"individual and high team game points, irregular cells",
     [](CQuorvelDoc& doc) {
         doc.m_ScrIndividualPoints = doc.m_HcpIndividualPoints = TRUE;
         doc.m_HiTeamGamePointsOn = {TRUE, TRUE};
         doc.m_HiTeamGamePoints = {2, 3};
         doc.m_DefaultPenalty = 2;
         AddIrregularCells(doc);
     },
     "21829e9b23f59e1dea907ab500a22a46189bc0c052e5626acaa1b46ada32cb59"},
    {"robots, blind pinfall, robot for defaulters", AddRobotsAndPinfallRules,
     "5cb4a23796d9e2dd2fdee428288701be88b25d554671ca362764f7aeef162843"},
    {"handicap only", [](CQuorvelDoc& doc) { doc.m_ScratchLeague = FALSE; },
     "a34d9f29bf3eb4998632d22130e25fda8be02c93eccd49254cc65eace11a834d"},
    {"scratch only", [](CQuorvelDoc& doc) { doc.m_HandicapLeague = FALSE; },
     "04f826401019b34e73f48a578da61d08f953b9de816e74e606596d061c025143"},
};

TEST(EvaluationDigest, EveryFigureOfTheBenchmarkLeagueStaysAsItIs) {
    const ScopedFixedClock clock(1700000000);
    for (const Variant& variant : kVariants) {
        CQuorvelDoc doc;
        BuildBenchLeague(doc, kLargestLeague);
        GiveOpenedLeagueReports(doc);
        variant.settings(doc);
        // Saving fills in what a league file always holds (the pyramid points of every position among
        // them): the league is evaluated as it would be once read back.
        Digest(doc);
        Evaluate(doc);
        const QByteArray first = Digest(doc);
        EXPECT_EQ(first.toStdString(), variant.digest) << variant.name;
        // Nothing of the last evaluation lingers in the next.
        Evaluate(doc);
        EXPECT_EQ(Digest(doc), first) << variant.name << ": evaluated twice";
    }
}

// The figures depend on the league alone: evaluated while either competition is shown, the league saves the
// same bytes and its bowlers and teams hold the same figures. A minimum of games for the prizes makes the
// prize lists count games, of which a competition the league does not run has none.
TEST(EvaluationDigest, TheCompetitionShownChangesNoFigure) {
    const ScopedFixedClock clock(1700000000);
    // Every game of the season: a bowler short of one game of a list's competition is short of it.
    const auto everyGameForPrizes = [](CQuorvelDoc& doc) {
        doc.m_AwardMinFraction[1] = 1.0;
        doc.m_AwardMinFraction[2] = 1.0;
    };
    const Variant variants[] = {
        {"benchmark league", [](CQuorvelDoc&) {}, nullptr},
        {"handicap only, prize minimum",
         [&](CQuorvelDoc& doc) {
             doc.m_ScratchLeague = FALSE;
             everyGameForPrizes(doc);
         },
         nullptr},
        {"both competitions, prize minimum", everyGameForPrizes, nullptr},
        {"scratch only, prize minimum",
         [&](CQuorvelDoc& doc) {
             doc.m_HandicapLeague = FALSE;
             everyGameForPrizes(doc);
         },
         nullptr},
    };
    for (const Variant& variant : variants) {
        std::array<std::string, 2> digests;
        for (BOOL shown : {FALSE, TRUE}) {
            CQuorvelDoc doc;
            BuildBenchLeague(doc, kLargestLeague);
            GiveOpenedLeagueReports(doc);
            variant.settings(doc);
            Digest(doc);
            Show(doc, shown);
            Evaluate(doc);
            EXPECT_EQ(doc.m_HandicapCompetition, shown) << variant.name << ": the competition shown stays";
            // The competition shown is saved with the league: both are compared under the league's own.
            Show(doc, doc.m_HandicapLeague);
            digests[static_cast<std::size_t>(shown)] = Digest(doc).toStdString();
        }
        EXPECT_EQ(digests[0], digests[1]) << variant.name;
    }
}

}  // namespace
