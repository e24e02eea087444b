#include <gtest/gtest.h>

#include "entry/ScoreEntryLeague.h"
#include "evaluation/Evaluate.h"
#include "league/CBlindScore.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "support/Showing.h"

namespace {

class ScoreSheetTotals : public ScoreEntryLeague {
protected:
    void Scores(int side, std::initializer_list<std::initializer_list<int>> byPosition) {
        LeagueBuilder(*doc).Scores(1, 1, side, byPosition);
    }
    // Runs the sheet and cancels it after `look`.
    void Look(const std::function<void(CDlg_Get_Score&)>& look) {
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            look(sheet);
            user.PressEscape();
        });
    }
};

TEST_F(ScoreSheetTotals, TeamRowsByHand) {
    BuildPlayed(3);
    Scores(kA, {{150, 160, 170}, {140, 150, 160}, {130, 140, 150}});
    Player(1).m_Handicap = 20;
    Player(2).m_Handicap = 10;
    Player(3).m_Handicap = 0;
    Look([&](CDlg_Get_Score& sheet) {
        const ScoreSheet::SideIds& a = Ids(kA);
        EXPECT_EQ(TeamRow(sheet, a.totalsScr, a.totalsScrSeries), QStringList({"420", "450", "480", "0", "1350"}));
        EXPECT_EQ(TeamRow(sheet, a.handicapRow, a.handicapRowSeries), QStringList({"30", "30", "30", "0", "90"}));
        EXPECT_EQ(TeamRow(sheet, a.totalsHcp, a.totalsHcpSeries), QStringList({"450", "480", "510", "0", "1440"}));
        EXPECT_EQ(sheet.ItemText(a.series[0]), "480");
        EXPECT_EQ(sheet.ItemText(a.handicapSeries[0]), "540");
        EXPECT_EQ(sheet.ItemText(a.handicap[0]), "20");
        EXPECT_EQ(sheet.ItemText(a.handicap[2]), "0");
    });
}

// A position the match does not use may hold a leftover handicap; the Handicap row leaves it out.
TEST_F(ScoreSheetTotals, TheHandicapRowSumsThePositionsInUseOnly) {
    BuildPlayed(2);
    Player(1).m_Handicap = 7;
    Player(2).m_Handicap = 5;
    for (int g = 0; g < 4; ++g) f->m_Handicap[g][kA][2] = 99;
    Look([&](CDlg_Get_Score& sheet) {
        const ScoreSheet::SideIds& a = Ids(kA);
        EXPECT_EQ(TeamRow(sheet, a.handicapRow, a.handicapRowSeries), QStringList({"12", "12", "12", "0", "36"}));
    });
}

// The not-counted vacancy row stays out of all three team rows but shows its own series.
TEST_F(ScoreSheetTotals, ANotCountedVacancyRowKeepsItsSeriesOnly) {
    BuildPlayed(3);
    Scores(kA, {{150, 160, 170}, {140, 150, 160}});
    CRobot& rule = *doc->GetRobot(1);
    rule.m_Mode = 0;
    rule.m_Average = 130;
    rule.m_FlatGross = 135;  // a handicap of 5
    rule.m_NotCounted = 1;
    Player(3).m_RobotNumber = 1;
    f->SetPlayerA(2, &Player(3));
    Look([&](CDlg_Get_Score& sheet) {
        const ScoreSheet::SideIds& a = Ids(kA);
        EXPECT_EQ(sheet.ItemText(Cell(kA, 2, 0)), "130");
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 2, 0)));
        EXPECT_EQ(sheet.ItemText(a.series[2]), "390");
        EXPECT_EQ(sheet.ItemText(a.handicap[2]), "5");
        EXPECT_EQ(TeamRow(sheet, a.totalsScr, a.totalsScrSeries), QStringList({"290", "310", "330", "0", "930"}));
        EXPECT_EQ(TeamRow(sheet, a.handicapRow, a.handicapRowSeries), QStringList({"0", "0", "0", "0", "0"}));
    });
}

struct PointsTextCase {
    int adjust;
    BOOL petersen;
    const char* shown;
};

TEST_F(ScoreSheetTotals, PointsTexts) {
    const PointsTextCase cases[] = {
        {7, FALSE, "3\u00BD"}, {1, FALSE, "\u00BD"}, {0, FALSE, "0 "}, {6, FALSE, "3 "}, {1250, TRUE, "12.50"},
    };
    for (const PointsTextCase& c : cases) {
        SCOPED_TRACE(c.adjust);
        BuildPlayed(2);
        // No points for anything: the manual adjustment is the whole of side A's scratch points.
        doc->m_GamePoints = {};
        doc->m_ScrTeamSeriesPoints = doc->m_HcpTeamSeriesPoints = 0;
        doc->m_PetersenPoints.m_ScratchOn = c.petersen;
        f->m_PointsAdjust[2] = c.adjust;
        Look([&](CDlg_Get_Score& sheet) { EXPECT_EQ(sheet.ItemText(Ids(kA).scrPoints), QString::fromUtf8(c.shown)); });
    }
}

TEST_F(ScoreSheetTotals, TheLastMissingScoreTicksPlayedAndShowsTheDate) {
    BuildPlayed(2);
    f->m_PlayedA = 0;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        EXPECT_EQ(sheet.ItemText(Ids(kA).dateLine), " ");
        EXPECT_EQ(sheet.ItemText(Ids(kA).scrPoints), " ");
        TypeRow(user, kA, 0, {150, 160, 170});
        TypeRow(user, kA, 1, {150, 160, 170});
        EXPECT_EQ(sheet.GetCheck(Ids(kA).played), 0) << "the last score is not in until its cell is left";
        user.Focus(Cell(kB, 0, 0));
        EXPECT_EQ(sheet.GetCheck(Ids(kA).played), 1);
        EXPECT_EQ(f->m_PlayedA, 1);
        EXPECT_EQ(sheet.ItemText(Ids(kA).dateLine), "07 Mar 23 07:30PM");
        EXPECT_NE(sheet.ItemText(Ids(kA).scrPoints), " ") << "both sides have bowled: the points show";
        user.PressEscape();
    });
}

// The sheet works out the points of both competitions as the user types, each in its own competition;
// the competition shown when it opened is the one shown after it, however it closes.
TEST_F(ScoreSheetTotals, TheSheetLeavesTheCompetitionShownAsItWas) {
    for (BOOL shown : {TRUE, FALSE}) {
        for (bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shown " << shown << (ok ? ", OK" : ", Escape"));
            BuildPlayed(2);
            Show(*doc, shown);
            Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
                EXPECT_NE(sheet.ItemText(Ids(kA).hcpPoints), " ") << "the handicap points are worked out";
                EXPECT_NE(sheet.ItemText(Ids(kA).scrPoints), " ") << "and the scratch points";
                TypeRow(user, kA, 0, {190, 160, 170});
                user.Focus(Cell(kB, 0, 0));
                ok ? user.PressEnter() : user.PressEscape();
                EXPECT_TRUE(sheet.IsEnded());
            });
            EXPECT_EQ(doc->m_HandicapCompetition, shown);
        }
    }
}

// ---- Cell recalculation ----

class ScoreSheetRecalc : public ScoreSheetTotals {
protected:
    void EveryBlindRule(BYTE method, WORD pins, WORD flat) {
        for (auto& rule : doc->m_pBlindScore) {
            rule->m_Method = method;
            rule->m_Pins = pins;
            rule->m_FlatScore = flat;
        }
    }
    void Blind(int side, int position, int game) {
        f->SlotFlags(side, position) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, game);
    }
    void TeamBlindGames(int team, WORD count) { Team(team).m_BlindGamesH = Team(team).m_BlindGamesS = count; }
    // The scores side A's cells of game 1 show, rows 1 and 2.
    std::pair<unsigned, unsigned> FirstGame() {
        std::pair<unsigned, unsigned> shown;
        Look([&](CDlg_Get_Score& sheet) { shown = {sheet.m_ScoreA[0][0], sheet.m_ScoreA[1][0]}; });
        return shown;
    }
};

TEST_F(ScoreSheetRecalc, IncrementalBlindsByTeamDeductByTheCountBeforeEachCell) {
    BuildPlayed(2);
    EveryBlindRule(2, 0, 120);  // the bowler's average less the incremental deduction
    Blind(kA, 0, 0);
    const unsigned full = FirstGame().first;
    ASSERT_GT(full, 30u);
    doc->m_IncrementalBlindMode = 2;
    const std::pair<WORD, unsigned> deductions[] = {{17, 0}, {18, 5}, {21, 10}, {33, 30}, {60, 30}};
    for (const auto& [count, deducted] : deductions) {
        SCOPED_TRACE(count);
        TeamBlindGames(1, count);
        EXPECT_EQ(FirstGame().first, full - deducted);
    }

    // A second blind cell of the same pass counts the first: 20 deducts 5, 21 deducts 10. Passing again
    // counts from the same base.
    Blind(kA, 1, 0);
    TeamBlindGames(1, 20);
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(sheet.m_ScoreA[0][0], full - 5);
        EXPECT_EQ(sheet.m_ScoreA[1][0], full - 10);
        EXPECT_EQ(Team(1).m_BlindGamesS, 22);
        sheet.RecalcCells();
        sheet.RecalcCells();
        EXPECT_EQ(sheet.m_ScoreA[1][0], full - 10);
        EXPECT_EQ(Team(1).m_BlindGamesH, 22);
        EXPECT_EQ(Team(2).m_BlindGamesH, 0);
    });
}

// A match only one side has bowled opens with that side's blind cell worked out: it shows the blind
// score and takes no typing, and the side's series counts it from the start.
TEST_F(ScoreSheetRecalc, AHalfBowledMatchOpensWithItsBlindCellsWorkedOut) {
    BuildPlayed(2);
    Scores(kA, {{0, 160, 170}, {140, 150, 160}});  // the blind game not worked out yet
    EveryBlindRule(0, 0, 165);
    Blind(kA, 0, 0);
    f->m_Played = FALSE;
    f->m_PlayedB = 0;
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 2; ++r) f->m_Score[g][kB][r] = 0;
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(sheet.ItemText(Cell(kA, 0, 0)), "165");
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 0, 0)));
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 0, 1)));
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 1, 0)));
        EXPECT_EQ(sheet.ItemText(Ids(kA).series[0]), QString::number(165 + 160 + 170));
        EXPECT_FALSE(f->m_PlayedB);
    });
}

TEST_F(ScoreSheetRecalc, TheBlindScoreCapLowersBlindsButNotVacancies) {
    BuildPlayed(2);
    doc->m_MaxBlindScore = 200;
    EveryBlindRule(0, 0, 215);
    Blind(kA, 0, 0);
    CRobot& rule = *doc->GetRobot(1);
    rule.m_Mode = 0;
    rule.m_Average = 215;
    Player(2).m_RobotNumber = 1;
    f->SetPlayerA(1, &Player(2));
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(sheet.ItemText(Cell(kA, 0, 0)), "200");
        EXPECT_EQ(sheet.ItemText(Cell(kA, 1, 0)), "215");
        EXPECT_EQ(f->m_Score[0][kA][0], 200) << "the derived score goes into the match";
    });
}

// A vacancy whose stored scores are stale: the points follow the cells derived again, in every size.
TEST_F(ScoreSheetRecalc, PointsFollowTheRecalculatedVacancyInEverySize) {
    for (int n : {2, 4, 5}) {
        SCOPED_TRACE(n);
        BuildPlayed(n);
        for (int r = 0; r < n; ++r) {
            for (int g = 0; g < 3; ++g) f->m_Score[g][kA][r] = f->m_Score[g][kB][r] = 180;
        }
        CRobot& rule = *doc->GetRobot(1);
        rule.m_Mode = 0;
        rule.m_Average = 200;
        rule.m_FlatGross = 200;  // no handicap
        CPlayer& vacancy = Player(2 * n);
        vacancy.m_RobotNumber = 1;
        f->SetPlayerB(n - 1, &vacancy);
        for (int g = 0; g < 3; ++g) f->m_Score[g][kB][n - 1] = 0;
        Look([&](CDlg_Get_Score& sheet) {
            EXPECT_EQ(sheet.ItemText(Cell(kB, n - 1, 2)), "200");
            EXPECT_FALSE(sheet.IsItemEnabled(Cell(kB, n - 1, 2)));
            for (int side : {kA, kB}) {
                const char* won = side == kB ? "5 " : "0 ";
                EXPECT_EQ(sheet.ItemText(Ids(side).scrPoints), won);
                EXPECT_EQ(sheet.ItemText(Ids(side).hcpPoints), won);
            }
        });
    }
}

TEST_F(ScoreSheetRecalc, ADefaultedGameLocksItsCellsWithoutHandicap) {
    BuildPlayed(2);
    Player(1).m_Handicap = 12;
    f->m_DefaultedA = DefaultedGames::Game2;
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 0, 0)));
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 0, 1)));
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 1, 1)));
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kB, 0, 1)));
        EXPECT_EQ(sheet.m_DefaultedA[1], TRUE);
    });
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        EXPECT_EQ(sheet.m_pFixture->m_Handicap[0][kA][0], 12);
        EXPECT_EQ(sheet.m_pFixture->m_Handicap[1][kA][0], 0);
        user.PressEscape();
    });
}

// The scratch points come from cells derived in the scratch competition, the handicap points from cells
// derived in the handicap competition: a blind bowler averaging 200 with handicap and 150 without.
TEST_F(ScoreSheetRecalc, EachCompetitionsPointsComeFromItsOwnBlindScores) {
    BuildPlayed(1);
    EveryBlindRule(1, 0, 120);
    for (auto& rule : doc->m_pBlindScore) rule->m_Percentage = 100;
    Player(1).m_PinsH = 9 * 200;
    Player(1).m_PinsS = 9 * 150;
    Blind(kA, 0, 0);
    Scores(kA, {{0, 185, 185}});
    Scores(kB, {{170, 170, 170}});
    Look([&](CDlg_Get_Score& sheet) {
        // Scratch: 150 loses game 1, 185 takes games 2 and 3 and the series (520 to 510).
        EXPECT_EQ(sheet.ItemText(Ids(kA).scrPoints), "4 ");
        EXPECT_EQ(sheet.ItemText(Ids(kB).scrPoints), "1 ");
        // Handicap: 200 takes game 1 too.
        EXPECT_EQ(sheet.ItemText(Ids(kA).hcpPoints), "5 ");
        EXPECT_EQ(sheet.ItemText(Ids(kB).hcpPoints), "0 ");
        EXPECT_EQ(sheet.ItemText(Cell(kA, 0, 0)), "150") << "the sheet ends in the scratch competition";
    });
}

// Sides bowled on different dates: each side's cells take the handicaps in force on its own date.
TEST_F(ScoreSheetRecalc, SidesBowledOnDifferentDatesTakeTheHandicapsOfTheirOwnDate) {
    Build(1);
    LeagueBuilder(*doc)
        .Played(1, 1)
        .RosterLineup(1, 1)
        .Scores(1, 1, kA, {{200, 200, 200}})
        .Scores(1, 1, kB, {{140, 140, 140}});
    LeagueBuilder(*doc).Fixture(2, 1, 2);
    CFixture* second = doc->FindFixture(2, 1);
    const CTime week2 = Due() + CTimeSpan(7, 0, 0, 0);
    second->m_DateDue = second->m_DatePlayed = second->m_DatePlayedA = second->m_DatePlayedB = week2;
    doc->m_CurrentRound = 2;
    Evaluate(*doc);
    const int current = Player(2).m_Handicap;
    ASSERT_NE(current, 15) << "round 1 has changed team 2's handicap from its entering 170";
    f = second;

    Look([&](CDlg_Get_Score& sheet) { EXPECT_EQ(sheet.ItemText(Ids(kB).handicap[0]), QString::number(current)); });
    // Side B bowled the day before round 1: as of then, its bowler still has his entering handicap.
    second->m_DatePlayedB = Due() - CTimeSpan(1, 0, 0, 0);
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(sheet.ItemText(Ids(kB).handicap[0]), "15");
        EXPECT_EQ(sheet.Match().AsOfDate(kB), Due() - CTimeSpan(1, 0, 0, 0));
    });
}

}  // namespace
