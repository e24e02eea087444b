/*
 * Checks which games and series win an award, how the awards are recorded and how they are
 * ordered. Most tests build a one-match league, add award definitions, write scores into the match
 * and run the evaluation, which fills a result list and a separate work list in the league.
 * Evaluated awards are replaced on each run while manual ones stay, so a test can change one
 * figure and simply evaluate again. The remaining tests compare merging a batch with inserting
 * awards one by one, and run a full-size season through the evaluation.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "evaluation/AwardMerge.h"
#include "evaluation/Awards.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"
#include "platform/HeadlessHost.h"
#include "support/LeagueBuilder.h"

namespace {

using namespace FixtureSlotFlags;

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;

// The two bounds are pins, pins over average or a percentage, depending on the rule. The last
// argument is the highest average that may still win; with 0, rule 1 sets no such limit. The
// returned reference lets a test set further fields, such as m_Extra1.
CAwards& Define(League& league, WORD id, BYTE rule, BYTE series, WORD low, WORD high, WORD extra2 = 0) {
    auto* definition = league.m_AwardDefinitions.Emplace<CAwards>();
    definition->m_Id = id;
    definition->m_RuleType = rule;
    definition->m_Series = series;
    definition->m_Low = low;
    definition->m_High = high;
    definition->m_Extra2 = extra2;
    return *definition;
}

// Round 1 of a three-game league: team 1 (players 1, 2) against team 2 (players 3, 4), both sides
// bowled; every score and average 0 until a test sets them. Player 1 has bowled 30 games.
class AwardEvaluation : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_GamesPerMatch = 3;
        LeagueBuilder(league).Teams(2, 2).Fixture(1, 1, 2).Played(1, 1);
        LeagueBuilder(league).Lineup(1, 1, kA, {1, 2}).Lineup(1, 1, kB, {3, 4});
        f = league.FindFixture(1, 1);
        // Exactly the minimum that the test of average rules asks for, so one game fewer is enough
        // to fail it.
        Player(1).m_GamesH = 30;
    }
    // The number must belong to one of the four players, because the lookup result is dereferenced
    // unchecked.
    CPlayer& Player(int number) { return *league.FindPlayer(static_cast<WORD>(number)); }
    // Player 1's games and the average the match records for him.
    void Bowl(std::initializer_list<WORD> scores, int average) {
        // Pass three scores, so that nothing of an earlier call remains. The average goes into the
        // match and not into the player, because the rules read it from there for a regular
        // bowler.
        LeagueBuilder(league).Scores(1, 1, kA, 0, scores);
        for (int g = 0; g < 3; ++g) f->m_Average[g][kA][0] = average;
    }
    // Puts a substitute into player 2's position for one game, counted from 0. The flag is added,
    // so substitutes set for other games stay. Mind the index order: the pointer array goes by
    // side and then game, the scores and averages by game and then side.
    void Substitute(int game, int number, WORD score, WORD recordedAverage) {
        f->SlotFlags(kA, 1) |= ForGame(FixtureSlotFlags::Substitute, game);
        f->m_pSubstitute[kA][game][1] = &Player(number);
        f->SubstituteId(game, kA, 1) = static_cast<WORD>(number);
        f->m_SubstituteScore[game][kA][1] = score;
        f->m_SubstituteAverage[game][kA][1] = recordedAverage;
    }
    // Returns the length of the whole result list, so manual awards would count too. Calling it
    // repeatedly is fine because evaluated awards do not pile up.
    int Awards() {
        EvaluateAwards(league, 1);
        return league.m_AwardResults.GetCount();
    }

    League league;
    CFixture* f = nullptr;
};

TEST_F(AwardEvaluation, RulesQualifyAsTheirBoundsSay) {
    // Bounds differ by rule. Rule 1 includes both ends, so 200 and 250 win and 199 does not. Rule
    // 2 does too: 180 and 210 are 30 and 60 over 150 and win, while 220 is 70 over. Rule 4
    // includes its lower bound for a game but not for a series, where 200 fails and 201 wins.
    struct Case {
        const char* what;
        BYTE rule;
        BYTE series;
        WORD low, high, extra2;
        std::initializer_list<WORD> scores;
        int average;
        int awards;
    };
    // Rule 3 must be exceeded: for the series, 3 x 150 plus 20 % is 540 and 542 wins. In the wide
    // case 65535 x (100 + 65000) is about 4.27 billion, more than a signed 32-bit integer holds;
    // wrapped to a negative limit, it would wrongly give an award.
    const Case cases[] = {
        {"rule 4: a 200 game by a 150 bowler", AwardRule::OverOffAverageBelow, 0, 200, 300, 150, {200, 0, 0}, 150, 1},
        {"rule 4: average above the limit", AwardRule::OverOffAverageBelow, 0, 200, 300, 150, {200, 0, 0}, 151, 0},
        {"rule 4: a series of 200", AwardRule::OverOffAverageBelow, 1, 200, 300, 150, {70, 70, 60}, 150, 0},
        {"rule 4: a 201 series", AwardRule::OverOffAverageBelow, 1, 200, 300, 150, {70, 70, 61}, 150, 1},
        {"rule 3: 180 is not above 120% of 150", AwardRule::PercentOverAverage, 0, 20, 0, 0, {180, 0, 0}, 150, 0},
        {"rule 3: 181 is", AwardRule::PercentOverAverage, 0, 20, 0, 0, {181, 0, 0}, 150, 1},
        {"rule 3: series over 3 x 150", AwardRule::PercentOverAverage, 1, 20, 0, 0, {181, 181, 180}, 150, 1},
        {"rule 2: series 50 over 3 x 150", AwardRule::OverAverage, 1, 30, 60, 0, {200, 150, 150}, 150, 1},
        {"rule 2: series 70 over", AwardRule::OverAverage, 1, 30, 60, 0, {220, 150, 150}, 150, 0},
        {"rule 2: two games of the three over", AwardRule::OverAverage, 0, 30, 60, 0, {180, 210, 220}, 150, 2},
        {"rule 1: range", AwardRule::AbsoluteRange, 0, 200, 250, 0, {199, 200, 250}, 150, 2},
        {"rule 1: average limit", AwardRule::AbsoluteRange, 0, 200, 300, 149, {250, 0, 0}, 150, 0},
        {"rule 3: wide values do not overflow", AwardRule::PercentOverAverage, 0, 65000, 0, 0, {65535, 0, 0}, 65535, 0},
        {"rule 1: an average above a perfect game", AwardRule::AbsoluteRange, 0, 200, 300, 0, {250, 0, 0}, 301, 1},
        {"rule 2: an average above a perfect game", AwardRule::OverAverage, 0, 30, 60, 0, {440, 0, 0}, 400, 1},
        {"rule 2: a negative average", AwardRule::OverAverage, 0, 30, 60, 0, {20, 0, 0}, -20, 1},
    };
    for (const Case& c : cases) {
        // Without this the definitions of earlier cases would go on finding awards and spoil the
        // count.
        league.m_AwardDefinitions.RemoveAll();
        Define(league, 1, c.rule, c.series, c.low, c.high, c.extra2);
        Bowl(c.scores, c.average);
        EXPECT_EQ(Awards(), c.awards) << c.what;
    }
}

TEST_F(AwardEvaluation, AwardCarriesTheMatchAndTheScore) {
    Define(league, 7, AwardRule::OverAverage, 0, 50, 300);
    // Only the second game wins: 230 is 60 over 170, while the others are below the average. The
    // award stores that game as 2, counted from 1.
    Bowl({160, 230, 150}, 170);
    ASSERT_EQ(Awards(), 1);
    const CAwardData& award = *league.m_AwardResults.GetHead();
    EXPECT_EQ(award.m_AwardId, 7);
    EXPECT_EQ(award.m_RuleType, AwardRule::OverAverage);
    EXPECT_EQ(award.m_Round, 1);
    EXPECT_EQ(award.m_MatchNumber, 1);
    EXPECT_EQ(award.m_PlayerNumber, 1);
    EXPECT_EQ(award.m_Score, 230);
    EXPECT_EQ(award.m_Average, 170);
    EXPECT_EQ(award.m_Game, 2);
    EXPECT_EQ(award.m_League, &league);
    ASSERT_EQ(league.m_AwardResultsWork.GetCount(), 1);
    EXPECT_NE(league.m_AwardResultsWork.GetHead(), &award) << "the work list holds a copy";
}

TEST_F(AwardEvaluation, MinimumGamesForAverageRules) {
    // This element holds the fewest games a bowler needs before the rules that compare with his
    // average apply to him.
    league.m_TailInts[6] = 30;
    Define(league, 1, AwardRule::OverAverage, 0, 50, 300);
    Define(league, 2, AwardRule::AbsoluteRange, 0, 200, 300);
    // 230 is both 60 over the average and inside the range, so one game meets both definitions.
    Bowl({230, 0, 0}, 170);
    EXPECT_EQ(Awards(), 2);

    Player(1).m_GamesH = 29;
    EXPECT_EQ(Awards(), 1) << "too few games for the average rule, not for the range";
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_AwardId, 2);

    Player(1).m_GamesH = 0;
    Player(1).m_GamesS = 30;
    EXPECT_EQ(Awards(), 2) << "the scratch games count when there are no handicap games";
}

TEST_F(AwardEvaluation, BlindAndNonQualifyingGamesWinNothing) {
    Define(league, 1, AwardRule::AbsoluteRange, 0, 200, 300);
    Define(league, 2, AwardRule::AbsoluteRange, 1, 600, 900);
    // Three games inside the range and a series of 720 make four awards.
    Bowl({250, 240, 230}, 150);
    EXPECT_EQ(Awards(), 4);

    // One flagged game costs two awards, its own and the series, since a series needs all its
    // games.
    f->SlotFlags(kA, 0) = ForGame(Blind, 1);
    EXPECT_EQ(Awards(), 2) << "games 1 and 3; no series";
    f->SlotFlags(kA, 0) = ForGame(NonQualifying, 2);
    EXPECT_EQ(Awards(), 2) << "games 1 and 2; no series";
    // The flags are cleared first, so that only the side's played mark can explain the 0.
    f->SlotFlags(kA, 0) = 0;
    f->m_PlayedA = 0;
    EXPECT_EQ(Awards(), 0) << "a side that has not bowled";
}

TEST_F(AwardEvaluation, SubstitutesWinWithTheirOwnFigures) {
    Define(league, 1, AwardRule::AbsoluteRange, 0, 200, 300, 150);
    // The player's own average and the one recorded in the match lie on opposite sides of the
    // limit of 150, so the outcome shows which of them the rule used.
    Player(3).m_Average = 140;
    Substitute(1, 3, 210, 160);
    ASSERT_EQ(Awards(), 1) << "his own average 140 is under the limit";
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_PlayerNumber, 3);
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_Game, 2);
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_Average, 140);
    Player(3).m_Average = 155;
    EXPECT_EQ(Awards(), 0);

    // Rule 4 takes the average the match recorded for him.
    league.m_AwardDefinitions.RemoveAll();
    // The roles are now reversed: his own average stands at 155, over the limit, so the award for
    // a recorded 145 proves that rule 4 ignores it.
    Define(league, 2, AwardRule::OverOffAverageBelow, 0, 200, 300, 150);
    EXPECT_EQ(Awards(), 0) << "recorded 160";
    Substitute(1, 3, 210, 145);
    EXPECT_EQ(Awards(), 1);

    // A series needs the same substitute in every game.
    league.m_AwardDefinitions.RemoveAll();
    Define(league, 3, AwardRule::OverOffAverageBelow, 1, 600, 900, 150);
    // Together with the earlier call he now bowls games 1 and 2. The third game is then filled by
    // a different player and at last by him, for 200 + 210 + 200 = 610.
    Substitute(0, 3, 200, 145);
    EXPECT_EQ(Awards(), 0) << "not in game 3";
    Substitute(2, 4, 200, 145);
    EXPECT_EQ(Awards(), 0) << "another substitute in game 3";
    Substitute(2, 3, 200, 145);
    ASSERT_EQ(Awards(), 1);
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_Score, 610);
    EXPECT_EQ(league.m_AwardResults.GetHead()->m_Average, 145);
}

// Definitions of every rule and kind evaluated together each find what they find alone, in the same
// order, over random scores, averages, blind games and substitutes; evaluating again over the records
// of an earlier evaluation (and of a file) finds the same again.
TEST_F(AwardEvaluation, DefinitionsTogetherFindWhatEachFindsAlone) {
    struct Rule {
        BYTE rule;
        BYTE series;
        WORD low, high, extra2;
    };
    const Rule rules[] = {
        {AwardRule::AbsoluteRange, 0, 200, 240, 0},
        {AwardRule::AbsoluteRange, 1, 600, 700, 175},
        {AwardRule::OverAverage, 0, 20, 60, 0},
        {AwardRule::OverAverage, 1, 40, 200, 0},
        {AwardRule::PercentOverAverage, 0, 10, 0, 0},
        {AwardRule::PercentOverAverage, 1, 5, 0, 180},
        {AwardRule::OverOffAverageBelow, 0, 220, 300, 165},
        {AwardRule::OverOffAverageBelow, 1, 600, 900, 170},
    };
    // Keeps the list's order, so comparing two results also compares the sequence of the awards
    // and not just their contents.
    const auto figures = [](const ObjectList<CAwardData>& list, int id) {
        std::vector<std::vector<int>> out;
        for (const CAwardData* a : list)
            if (a->m_AwardId == id)
                out.push_back({a->m_Id, a->m_RuleType, a->m_PlayerNumber, a->m_Game, a->m_Score, a->m_Average,
                               a->m_Round, a->m_MatchNumber});
        return out;
    };
    // A fixed seed makes a failing trial repeatable. The standard fixes the engine's sequence but
    // not the distribution's, so another library may see different trials.
    std::mt19937 random(11);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    league.m_TailInts[6] = 10;
    std::vector<int> found(std::size(rules));
    for (int trial = 0; trial < 100; ++trial) {
        for (int side : {kA, kB})
            for (int p = 0; p < 2; ++p) {
                // Only the flags are reset. Substitutes written in earlier trials stay in their
                // cells, so the evaluation has to go by the flags.
                f->SlotFlags(side, p) = 0;
                // No substitute, one in a single game, or the same one in every game.
                const int subs = pick(0, 3);
                const int single = pick(0, 2);
                // The number may be that of a player who is in the lineup himself, so one person
                // can win in two positions.
                const int number = pick(1, 4);
                for (int g = 0; g < 3; ++g) {
                    f->m_Score[g][side][p] = static_cast<WORD>(pick(150, 260));
                    f->m_Average[g][side][p] = pick(140, 200);
                    if (pick(0, 9) == 0) f->SlotFlags(side, p) |= ForGame(Blind, g);
                    if (subs == 3 || (subs == 2 && g == single)) {
                        f->SlotFlags(side, p) |= ForGame(FixtureSlotFlags::Substitute, g);
                        f->m_pSubstitute[side][g][p] = &Player(number);
                        f->SubstituteId(g, side, p) = static_cast<WORD>(number);
                        f->m_SubstituteScore[g][side][p] = static_cast<WORD>(pick(150, 260));
                        f->m_SubstituteAverage[g][side][p] = static_cast<WORD>(pick(140, 200));
                    }
                }
            }
        for (int n = 1; n <= 4; ++n) {
            Player(n).m_Average = static_cast<WORD>(pick(140, 200));
            // Either 0 or 30 games, on both sides of the minimum of 10, so average rules are
            // sometimes barred.
            Player(n).m_GamesH = static_cast<WORD>(pick(0, 1) * 30);
        }

        std::vector<std::vector<std::vector<int>>> alone;
        std::vector<std::vector<std::vector<int>>> aloneWork;
        // Ids run from 1 in the order of the rules. The same numbering is repeated for the joint
        // run, which lets result d be compared with alone[d - 1].
        WORD id = 0;
        for (const Rule& r : rules) {
            league.m_AwardDefinitions.RemoveAll();
            Define(league, ++id, r.rule, r.series, r.low, r.high, r.extra2);
            EvaluateAwards(league, 1);
            alone.push_back(figures(league.m_AwardResults, id));
            aloneWork.push_back(figures(league.m_AwardResultsWork, id));
            found[id - 1u] += static_cast<int>(alone.back().size());
        }

        league.m_AwardDefinitions.RemoveAll();
        id = 0;
        for (const Rule& r : rules) Define(league, ++id, r.rule, r.series, r.low, r.high, r.extra2);
        // An evaluated award as a file may hold one, with figures of its own.
        for (ObjectList<CAwardData>* list : {&league.m_AwardResults, &league.m_AwardResultsWork}) {
            auto stored = std::make_unique<CAwardData>(static_cast<WORD>(77));
            stored->m_RuleType = AwardRule::AbsoluteRange;
            stored->m_AwardId = 1;
            // No average picked above reaches 999, so this record would stand out in the
            // comparison if the evaluation failed to drop it.
            stored->m_Average = 999;
            list->AddTail(std::move(stored));
        }
        // The first run starts from the leftovers of the last single definition plus the stored
        // record, the second from its own results.
        for (int run = 0; run < 2; ++run) {
            EvaluateAwards(league, 1);
            for (int d = 1; d <= id; ++d) {
                ASSERT_EQ(figures(league.m_AwardResults, d), alone[static_cast<std::size_t>(d - 1)])
                    << "trial " << trial << ", run " << run << ", definition " << d;
                ASSERT_EQ(figures(league.m_AwardResultsWork, d), aloneWork[static_cast<std::size_t>(d - 1)])
                    << "trial " << trial << ", run " << run << ", definition " << d;
            }
        }
    }
    // Guards against an empty success: two lists without awards would also be equal.
    for (std::size_t d = 0; d < found.size(); ++d) EXPECT_GT(found[d], 20) << "definition " << d + 1;
}

TEST_F(AwardEvaluation, ManualAwardsStayAndEvaluatedOnesAreRebuilt) {
    Define(league, 1, AwardRule::AbsoluteRange, 0, 200, 300);
    auto& retired = Define(league, 2, AwardRule::AbsoluteRange, 0, 200, 300);
    // This mark takes the definition out of use. Its range equals that of the first, so it would
    // otherwise double the awards found.
    retired.m_Extra1 = 1;
    // The range would admit all three games, including the 0, so it is the rule type that keeps
    // this definition from finding anything.
    Define(league, 3, AwardRule::Manual, 0, 0, 300);
    Bowl({250, 240, 0}, 150);
    auto manual = std::make_unique<CAwardData>();
    manual->m_AwardId = 3;
    manual->m_Round = 1;
    manual->m_PlayerNumber = 2;
    CAwardData* kept = InsertAwardData(league, std::move(manual));

    // Two games and the manual award make 3, while the work list has only the two evaluated ones.
    // The second run shows that they are replaced, not added, and that the manual award remains
    // the same object.
    for (int run = 0; run < 2; ++run) {
        EvaluateAwards(league, 1);
        EXPECT_EQ(league.m_AwardResults.GetCount(), 3) << run;
        EXPECT_EQ(league.m_AwardResultsWork.GetCount(), 2) << run;
        EXPECT_TRUE(league.m_AwardResults.Contains(kept));
    }
    // The second argument is the last round to evaluate. With 0 the evaluated awards are removed
    // and none are found, which leaves the manual one.
    EvaluateAwards(league, 0);
    EXPECT_EQ(league.m_AwardResults.GetCount(), 1) << "no round included";
}

TEST_F(AwardEvaluation, ListsKeepTheirOrdersWithTheNewestOfEqualsFirst) {
    Define(league, 1, AwardRule::AbsoluteRange, 0, 200, 300);
    // Games 1 and 3 tie at 250, so the work list can show both of its criteria: 260 leads, and of
    // the equals the later found comes first.
    Bowl({250, 260, 250}, 150);
    // A manual award equal to the evaluated ones in the award list's order.
    auto manual = std::make_unique<CAwardData>();
    manual->m_AwardId = 1;
    manual->m_Round = 1;
    manual->m_PlayerNumber = 1;
    InsertAwardData(league, std::move(manual));

    EvaluateAwards(league, 1);
    std::vector<int> games;
    for (const CAwardData* a : league.m_AwardResults) games.push_back(a->m_Game);
    EXPECT_EQ(games, (std::vector<int>{3, 2, 1, 0})) << "found game 1, 2, 3; the manual one last";
    games.clear();
    for (const CAwardData* a : league.m_AwardResultsWork) games.push_back(a->m_Game);
    EXPECT_EQ(games, (std::vector<int>{2, 3, 1})) << "score first, then the newest";
}

TEST_F(AwardEvaluation, ShowsTheWaitCursorWhileItRuns) {
    struct CountingHost : HeadlessHost {
        void BeginWaitCursor() override {
            ++begun;
            // The base class keeps the nesting depth that is checked at the end, so the override
            // has to pass the call on.
            HeadlessHost::BeginWaitCursor();
        }
        int begun = 0;
    } host;
    // Declared after the host, so it is destroyed first and the host is still alive when the
    // installation ends.
    ScopedUiHost install(host);
    EvaluateAwards(league, 1);
    EXPECT_EQ(host.begun, 1);
    EXPECT_EQ(host.WaitCursorDepth(), 0);
    EXPECT_TRUE(host.Unexpected().isEmpty());
}

// Batches of awards go where inserting them one at a time would put them, whatever the list held.
TEST(AwardMerge, MatchesOneAtATimeInsertion) {
    League batch;
    League single;
    for (League* league : {&batch, &single}) {
        LeagueBuilder(*league).Teams(2, 3);
        // The names put sorting to the test: a letter outside ASCII, and two players with equal
        // names who differ only in number.
        league->FindPlayer(2)->m_Surname = QStringLiteral("\u00d6ster");  // above every ASCII letter
        league->FindPlayer(4)->m_Surname = QStringLiteral("Surname1");    // the same name as player 1
        league->FindPlayer(4)->m_Forename = QStringLiteral("Forename1");
    }
    std::mt19937 random(20240601);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto make = [&](League& league) {
        auto award = std::make_unique<CAwardData>();
        award->m_League = &league;
        // The ranges are narrow on purpose, so that awards often tie and the order among equals
        // gets tested.
        award->m_AwardId = static_cast<WORD>(pick(1, 3));
        award->m_Round = static_cast<WORD>(pick(1, 3));
        award->m_Score = static_cast<WORD>(pick(200, 203));
        award->m_PlayerNumber = static_cast<WORD>(pick(1, 7));  // 7: no such player
        award->m_Game = static_cast<WORD>(pick(0, 3));
        return award;
    };

    for (int trial = 0; trial < 200; ++trial) {
        for (League* league : {&batch, &single}) {
            league->m_AwardResults.RemoveAll();
            league->m_AwardResultsWork.RemoveAll();
        }
        // What a file may hold: an earlier list, in any order.
        const int listed = pick(0, 6);
        // Appending skips the ordered insertion, so both leagues start with the same possibly
        // unsorted lists. Four objects are needed per award, because each list owns its own.
        for (int i = 0; i < listed; ++i) {
            auto award = make(batch);
            auto copy = std::make_unique<CAwardData>();
            copy->Copy(*award);
            copy->m_League = &single;
            auto work = std::make_unique<CAwardData>();
            work->Copy(*copy);
            auto workCopy = std::make_unique<CAwardData>();
            workCopy->Copy(*award);
            // The moves come last: once moved from, the pointer is null and could no longer be
            // copied.
            batch.m_AwardResults.AddTail(std::move(award));
            batch.m_AwardResultsWork.AddTail(std::move(workCopy));
            single.m_AwardResults.AddTail(std::move(copy));
            single.m_AwardResultsWork.AddTail(std::move(work));
        }
        std::vector<std::unique_ptr<CAwardData>> added;
        std::vector<std::unique_ptr<CAwardData>> addedWork;
        const int found = pick(0, 40);
        for (int i = 0; i < found; ++i) {
            auto award = make(batch);
            award->m_Id = static_cast<WORD>(i + 1);  // tells equal awards apart
            auto copy = std::make_unique<CAwardData>();
            copy->Copy(*award);
            copy->m_League = &single;
            auto copyWork = std::make_unique<CAwardData>();
            // The work copy must be taken before the insertion below gives its source away.
            copyWork->Copy(*copy);
            auto work = std::make_unique<CAwardData>();
            work->Copy(*award);
            InsertAwardData(single, std::move(copy));
            InsertAwardDataWork(single, std::move(copyWork));
            added.push_back(std::move(award));
            addedWork.push_back(std::move(work));
        }
        // The batch goes in with one call, in the order in which the other league received its
        // awards singly. It may be empty.
        MergeAwardResults(batch, std::move(added));
        MergeAwardResultsWork(batch, std::move(addedWork));

        const auto ids = [](const ObjectList<CAwardData>& list) {
            std::vector<std::vector<int>> out;
            for (const CAwardData* a : list)
                out.push_back({a->m_Id, a->m_AwardId, a->m_Round, a->m_Score, a->m_PlayerNumber, a->m_Game});
            return out;
        };
        ASSERT_EQ(ids(batch.m_AwardResults), ids(single.m_AwardResults)) << "trial " << trial;
        ASSERT_EQ(ids(batch.m_AwardResultsWork), ids(single.m_AwardResultsWork)) << "trial " << trial;
    }
}

// The largest league: 50 teams of five, four games, 98 rounds, and a definition every game meets.
TEST(AwardEvaluationScale, LargestLeagueAwardsEveryGameAndSeriesInOrder) {
    League league;
    league.m_GamesPerMatch = 4;
    LeagueBuilder(league).Teams(50, 5);
#ifdef NDEBUG
    constexpr int kRounds = 98;
#else
    // Sanitized debug builds check the same merge on a shorter season.
    constexpr int kRounds = 20;
#endif
    std::mt19937 random(7);
    for (int round = 1; round <= kRounds; ++round)
        for (int match = 0; match < 25; ++match) {
            // The sides are 25 teams apart, so every team plays once a round. In round 1 the first
            // match is team 2 against 27 and the last is 26 against 1.
            const auto a = static_cast<BYTE>((match + round) % 50 + 1);
            const auto b = static_cast<BYTE>((match + round + 25) % 50 + 1);
            auto* f = league.m_Fixtures.Emplace<CFixture>(static_cast<BYTE>(round), a, b, 5);
            f->m_League = &league;
            f->m_MatchNumber = static_cast<BYTE>(match + 1);
            f->m_GamesPerMatch = 4;
            f->m_PlayedA = f->m_PlayedB = 1;
            for (int side : {kA, kB})
                for (int p = 0; p < 5; ++p)
                    for (int g = 0; g < 4; ++g) {
                        const BYTE team = side == kA ? a : b;
                        // Relies on players being numbered team by team: the first bowler of team
                        // 2 is (2 - 1) x 5 + 0 + 1 = 6.
                        f->m_pPlayer[side][g][p] = league.FindPlayer(static_cast<WORD>((team - 1) * 5 + p + 1));
                        f->PlayerId(g, side, p) = f->m_pPlayer[side][g][p]->m_Number;
                        f->m_Score[g][side][p] =
                            static_cast<WORD>(std::uniform_int_distribution<int>(100, 299)(random));
                    }
        }
    // Scores from 100 to 299 fit the first range, and four of them add up to 1196 at most, which
    // fits the second.
    Define(league, 1, AwardRule::AbsoluteRange, 0, 0, 300);
    Define(league, 2, AwardRule::AbsoluteRange, 1, 0, 1200);

    // How long this takes is measured by `make bench` (EvaluateAwards/largest), never asserted here.
    EvaluateAwards(league, kRounds);
    // Ten bowlers a match each win four games and one series: 98 x 25 x 10 x 5 = 122500 awards in
    // the long season, 25000 in the short one.
    EXPECT_EQ(league.m_AwardResults.GetCount(), kRounds * 25 * 2 * 5 * (4 + 1));
    // Only every 97th pair of neighbours is compared, a sample spread over the whole list. Equal
    // neighbours pass.
    for (int i = 1; i < league.m_AwardResults.GetCount(); i += 97)
        ASSERT_FALSE(league.m_AwardResults[i]->RanksBelow(*league.m_AwardResults[i - 1])) << i;
}

}  // namespace
