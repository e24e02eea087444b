/*
 * Checks the points breakdown by two routes. Open shows the dialog directly on a match whose point
 * cells the test wrote by hand, which isolates layout and formatting; the other tests press the
 * points button of the score sheet, so points worked out from real scores have to reach the cells.
 * Points are stored as whole numbers of half points and shown as points, except under Petersen
 * points, where the unit is a hundredth. A cell is found by side, row and column, and the flat
 * arrays in the match use position times five plus column.
 */
#include <gtest/gtest.h>

#include "entry/CDlg_Display_Points.h"
#include "entry/ScoreEntryLeague.h"
#include "league/CBonusPts.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {

using Points = CDlg_Display_Points;
// The series column, after the four game columns 0 to 3. The same number serves as the offset of
// the series within a stored row of five.
constexpr int kSer = 4;
// The one-half sign, built from its character code so that the expected texts do not depend on the
// encoding of the source file.
const QString kHalf = QString(QChar(0xBD));
const QString kBothMustHavePlayed = QStringLiteral("Both teams must have played!");

class DisplayPoints : public ScoreEntryLeague {
protected:
    // Opens the breakdown of the match on its own; `look` sees it open and closes it.
    void Open(const std::function<void(Points&, DialogDriver&)>& look) {
        host.ExpectDialog<Points>([&](Points& dlg) {
            DialogDriver person(dlg);
            look(dlg, person);
            // look may have ended the dialog already, and then it must not get another click.
            // Otherwise OK is pressed here so that DoModal returns.
            if (!dlg.IsEnded()) person.Click(IDOK);
        });
        Points dlg;
        dlg.m_pFixture = f;
        dlg.m_Shown = doc;
        dlg.DoModal();
    }
    static QString Cell(Points& dlg, int side, int row, int column) {
        return dlg.ItemText(Points::kIdCell[side][row][column]);
    }
    // Reads the whole row, columns out of use included, so an expected list needs five texts even
    // in a three-game league. There the unused game reads as an empty string, while a zero in a
    // game played reads as a single blank.
    static QStringList Row(Points& dlg, int side, int row) {
        QStringList texts;
        for (int c = 0; c < Points::kColumns; ++c) texts << Cell(dlg, side, row, c);
        return texts;
    }
};

TEST_F(DisplayPoints, TheButtonWantsBothSidesPlayed) {
    Build(2);
    f->m_PlayedA = 1;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        // The message comes up while the click is being handled, so it has to be expected before
        // the click is made.
        host.ExpectMessage(kBothMustHavePlayed);
        user.Click(ScoreSheet::kIdPoints);
        user.PressEscape();
    });
}

// The competition shown and whether the user may change it.
TEST_F(DisplayPoints, OpensOnTheCompetitionTheMatchCountsIn) {
    struct Case {
        const char* what;
        BOOL handicapLeague, scratchLeague, positionRound, fromScratch;
        bool handicapShown, choosable;
    };
    // The last two rows run both competitions, yet the boxes are locked: in a position round the
    // match counts in one competition only, and fromScratch decides which. In the first three rows
    // fromScratch plays no part because positionRound is off.
    const Case cases[] = {
        {"both competitions", TRUE, TRUE, FALSE, FALSE, true, true},
        {"scratch only", FALSE, TRUE, FALSE, FALSE, false, false},
        {"handicap only", TRUE, FALSE, FALSE, FALSE, true, false},
        {"position round from the handicap standings", TRUE, TRUE, TRUE, FALSE, true, false},
        {"position round from the scratch standings", TRUE, TRUE, TRUE, TRUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildPlayed(2);
        doc->m_HandicapLeague = c.handicapLeague;
        doc->m_ScratchLeague = c.scratchLeague;
        f->m_PositionRound = c.positionRound;
        f->m_PositionRoundScratch = c.fromScratch;
        // The two totals differ on purpose: 6 half points show as "3 " and 2 as "1 ", so the match
        // field tells which competition the dialog really reads, apart from what the check boxes
        // say.
        f->m_HandicapPointsA = 6;
        f->m_ScratchPointsA = 2;
        Open([&](Points& dlg, DialogDriver&) {
            EXPECT_EQ(dlg.Caption(), "Points Breakdown");
            EXPECT_EQ(dlg.GetCheck(Points::kIdHandicap), c.handicapShown ? 1 : 0);
            EXPECT_EQ(dlg.GetCheck(Points::kIdScratch), c.handicapShown ? 0 : 1);
            EXPECT_EQ(dlg.IsItemEnabled(Points::kIdHandicap), c.choosable);
            EXPECT_EQ(dlg.IsItemEnabled(Points::kIdScratch), c.choosable);
            EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kA]), c.handicapShown ? "3 " : "1 ");
        });
    }
}

// Half points: a 0 cell blank, one half point the sign alone, five two and a half; a match field of 0
// the digit. Unticking "Handicap" ticks "Scratch"; "Bonus Points" swaps the position and team rows only.
TEST_F(DisplayPoints, FormatsHalfPointsAndSwitchesViews) {
    BuildPlayed(2, 4);
    // A rule with nothing filled in is enough to enable the "Bonus Points" box; the league without
    // rules further down expects it disabled.
    doc->m_BonusRules.Emplace<CBonusPts>();
    Team(1).m_Name = QStringLiteral("Hawks");
    f->m_HandicapPointCells[kA][0 * 5 + 0] = 1;     // P1 G1
    f->m_HandicapPointCells[kA][1 * 5 + kSer] = 5;  // P2 Ser
    // Five positions of five cells fill indexes 0 to 24, so the team row starts at 25 and its game
    // 3 is index 27.
    f->m_HandicapPointCells[kA][25 + 2] = 2;        // Team G3
    // The total row is read from this array and not added up from the cells. Game 1 shows it: the
    // one cell set there holds 1 half point, but the total expected is 3, shown as one and a half.
    f->m_HandicapGamePointsA = {3, 0, 2, 0, 4};     // Total
    f->m_ScratchPointCells[kA][0 * 5 + 0] = 4;
    f->m_ScratchGamePointsA = {4, 0, 0, 0, 0};
    f->m_ScratchPointsA = 4;
    f->m_SoloBonusCopy[kA][0 * 5 + 1] = 3;         // P1 G2 bonus
    // The first five entries are the team bonus by column and the next five the running totals.
    // Index 4 holds 2, shown as "1 " in the team row; index 6 holds 3 and index 9 holds 5, shown
    // as one and a half under game 2 and two and a half under the series.
    f->m_BonusA = {0, 0, 0, 0, 2, 0, 3, 0, 0, 5};  // team bonus Ser, running totals G2 and Ser
    Open([&](Points& dlg, DialogDriver& person) {
        EXPECT_EQ(dlg.ItemText(Points::kIdTeamName[kA]), "Hawks");
        EXPECT_EQ(dlg.ItemText(Points::kIdRowLabel[0]), "Player #1");
        EXPECT_EQ(dlg.ItemText(Points::kIdRowLabel[Points::kRowTeam]), "Team");
        EXPECT_EQ(dlg.ItemText(Points::kIdHeading[kA][kSer]), "Ser");
        EXPECT_TRUE(dlg.IsItemEnabled(Points::kIdBonusPoints));
        EXPECT_EQ(Row(dlg, kA, 0), QStringList({kHalf, " ", " ", " ", " "}));
        EXPECT_EQ(Cell(dlg, kA, 1, kSer), "2" + kHalf);
        EXPECT_EQ(Cell(dlg, kA, Points::kRowTeam, 2), "1 ");
        EXPECT_EQ(Row(dlg, kA, Points::kRowTotal), QStringList({"1" + kHalf, " ", "1 ", " ", "2 "}));
        EXPECT_EQ(Row(dlg, kA, Points::kRowBonus), QStringList({" ", "1" + kHalf, " ", " ", "2" + kHalf}));
        // No handicap match points were stored, so the field shows 0 although cells above it hold
        // points: it is not a sum of what is on screen.
        EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kA]), "0 ");
        EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kB]), "0 ");

        // Scratch has its own cells: 4 half points in game 1 of the first player give "2 ", and
        // the series cell of the second player, set for handicap alone, goes blank.
        person.Click(Points::kIdHandicap);
        EXPECT_EQ(dlg.GetCheck(Points::kIdScratch), 1);
        EXPECT_EQ(Cell(dlg, kA, 0, 0), "2 ");
        EXPECT_EQ(Cell(dlg, kA, 1, kSer), " ");
        EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kA]), "2 ");
        person.Click(Points::kIdHandicap);
        EXPECT_EQ(dlg.GetCheck(Points::kIdScratch), 0);
        // The first click on "Handicap" left it for scratch and the second came back, so this
        // click ends on scratch. The bonus checks below therefore run in the scratch view, and
        // their total row comes from m_ScratchGamePointsA.
        person.Click(Points::kIdScratch);
        EXPECT_EQ(dlg.GetCheck(Points::kIdHandicap), 0) << "exactly one competition ticked";

        person.Click(Points::kIdBonusPoints);
        EXPECT_EQ(Row(dlg, kA, 0), QStringList({" ", "1" + kHalf, " ", " ", " "}));
        EXPECT_EQ(Row(dlg, kA, Points::kRowTeam), QStringList({" ", " ", " ", " ", "1 "}));
        EXPECT_EQ(Row(dlg, kA, Points::kRowTotal), QStringList({"2 ", " ", " ", " ", " "})) << "Total stays";
        // The same texts as in the handicap view: the running bonus depends neither on the
        // competition shown nor on the "Bonus Points" box.
        EXPECT_EQ(Row(dlg, kA, Points::kRowBonus), QStringList({" ", "1" + kHalf, " ", " ", "2" + kHalf}));
    });
}

TEST_F(DisplayPoints, HidesTheGamesAndPositionsTheLeagueDoesNotPlay) {
    // Four bowlers and three games put row 4 and column 3 out of use. The series column comes
    // after the gap and must stay visible, so the columns in use are not simply the first few.
    BuildPlayed(4, 3);
    f->m_HandicapPointCells[kA][4 * 5 + 0] = 2;  // a stray cell of position 5
    Open([&](Points& dlg, DialogDriver&) {
        EXPECT_FALSE(dlg.IsItemEnabled(Points::kIdBonusPoints)) << "no bonus rules";
        for (int side : {kA, kB}) {
            EXPECT_FALSE(dlg.IsItemVisible(Points::kIdHeading[side][3]));
            EXPECT_TRUE(dlg.IsItemVisible(Points::kIdHeading[side][2]));
            EXPECT_TRUE(dlg.IsItemVisible(Points::kIdHeading[side][kSer]));
            for (int r = 0; r < Points::kRows; ++r) {
                for (int c = 0; c < Points::kColumns; ++c) {
                    EXPECT_EQ(dlg.IsItemVisible(Points::kIdCell[side][r][c]), r != 4 && c != 3) << r << c;
                }
            }
        }
        EXPECT_FALSE(dlg.IsItemVisible(Points::kIdRowLabel[4]));
        EXPECT_TRUE(dlg.IsItemVisible(Points::kIdRowLabel[Points::kRowTeam]));
        EXPECT_EQ(Cell(dlg, kA, 4, 0), "") << "a position out of use is not read";
    });
}

// Two bowlers a side with equal handicaps: side A wins game 1, side B game 2, game 3 and the series
// are tied. A team game is worth one point, the series two, shared when tied.
TEST_F(DisplayPoints, TheSheetsPointsAreThoseWorkedByHand) {
    // By pins, game 1 is 400 to 380, game 2 is 300 to 320, game 3 is 360 each and the series 1060
    // each. Side A gets 1 for game 1, a half for game 3 and 1 for its share of the series, two and
    // a half in all; side B reaches the same sum through game 2.
    BuildPlayed(2, 3);
    for (int p = 0; p < 2; ++p) {
        LeagueBuilder(*doc).Scores(1, 1, kA, p, {200, 150, 180});
        LeagueBuilder(*doc).Scores(1, 1, kB, p, {190, 160, 180});
    }
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Points>([&](Points& dlg) {
            // The dialog opens on handicap, and the click at the end of the first pass brings up
            // scratch for the second. Equal handicaps are what let both passes expect the same
            // texts.
            for (int click : {0, 1}) {
                SCOPED_TRACE(click ? "scratch" : "handicap");
                EXPECT_EQ(Row(dlg, kA, Points::kRowTeam), QStringList({"1 ", " ", kHalf, "", "1 "}));
                EXPECT_EQ(Row(dlg, kB, Points::kRowTeam), QStringList({" ", "1 ", kHalf, "", "1 "}));
                EXPECT_EQ(Row(dlg, kA, Points::kRowTotal), QStringList({"1 ", " ", kHalf, "", "1 "}));
                EXPECT_EQ(Row(dlg, kA, 0), QStringList({" ", " ", " ", "", " "})) << "no individual points";
                EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kA]), "2" + kHalf);
                EXPECT_EQ(dlg.ItemText(Points::kIdMatchPoints[kB]), "2" + kHalf);
                DialogDriver(dlg).Click(Points::kIdScratch);
            }
            DialogDriver(dlg).Click(IDOK);
        });
        user.Click(ScoreSheet::kIdPoints);
        user.PressEscape();
    });
}

// Under Petersen points a bonus is held in hundredths like every other point: one point over average
// shows as 1.00 in its cell and in the running total, not as two hundredths.
TEST_F(DisplayPoints, PetersenBonusPointsShowInHundredths) {
    BuildPlayed(2, 3);
    // With handicap off the dialog opens on scratch, the competition for which Petersen points are
    // switched on below.
    doc->m_HandicapLeague = FALSE;
    doc->m_ScrTeamPoints = TRUE;
    doc->m_PetersenPoints.m_ScratchOn = TRUE;
    auto* rule = doc->m_BonusRules.Emplace<CBonusPts>();
    rule->m_Rules = BonusRule::OverAverageBy;  // solo game, over an average of 175 by 20
    rule->m_To = 20;
    // Given in half points, so 2 is one point and must become 100 hundredths, shown as "1.00". The
    // 200 of side A's first bowler is 25 over the average and earns it; the games of 150 are all
    // below the average.
    rule->m_Points = 2;
    for (CPlayer* p : doc->m_Players) p->m_Average = 175;
    for (int p = 0; p < 2; ++p) {
        LeagueBuilder(*doc).Scores(1, 1, kA, p, {static_cast<WORD>(p == 0 ? 200 : 150), 150, 150});
        LeagueBuilder(*doc).Scores(1, 1, kB, p, {150, 150, 150});
    }
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Points>([&](Points& dlg) {
            // In hundredths a zero is written out as "0.00" and not left blank as with half
            // points. The unplayed game 4 is still an empty string.
            EXPECT_EQ(Row(dlg, kA, Points::kRowBonus), QStringList({"1.00", "0.00", "0.00", "", "0.00"}));
            DialogDriver(dlg).Click(Points::kIdBonusPoints);
            EXPECT_EQ(Row(dlg, kA, 0), QStringList({"1.00", "0.00", "0.00", "", "0.00"}));
            DialogDriver(dlg).Click(IDOK);
        });
        user.Click(ScoreSheet::kIdPoints);
        user.PressEscape();
    });
}

}  // namespace
