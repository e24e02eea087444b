/*
 * Exercises the score sheet's controls that act on a side or on the whole match: defaulted games,
 * the played boxes, the dates played, adding a player, and random scores. Tests build a league,
 * open the sheet through Run and compare the fixture with what the sheet shows after a click.
 * Questions the sheet is to ask are handed to Run with their answers, while dialogs are scripted
 * on host before the click that opens them. The date of a side is more than display, since it
 * decides which handicaps its bowlers get.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "admin/CDlg_Player_Edit.h"
#include "document/CDlg_Select_From_Database.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "entry/ScoreEntryLeague.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace {

using namespace FixtureSlotFlags;
using DateDialog = CDlg_Change_Date_Played;

// Stands for the question the sheet asks, so its wording has to stay the same as the sheet's.
const QString kZeroScore = "One or more games has a zero score. Select YES if that really is the case.";

// Holds the steps several tests share. Build or BuildPlayed has to run first, since these steps
// work on a league and a match that already exist.
class ScoreSheetMatchControls : public ScoreEntryLeague {
protected:
    // Every position of the side bowled these scores.
    void AllScores(int side, std::initializer_list<WORD> scores) {
        for (int p = 0; p < doc->m_PlayersPerTeam; ++p) LeagueBuilder(*doc).Scores(1, 1, side, p, scores);
    }
    // Picks the date (and "Set for both teams.") in the date dialog the next click opens.
    void ExpectDate(const CTime& date, bool both, CTime* shown = nullptr) {
        // Captures by value because the handler runs at a later click, when the parameters are
        // gone. Of shown only the pointer is copied, so the caller's variable has to live until
        // that click.
        host.ExpectDialog<DateDialog>([=](DateDialog& dlg) {
            DialogDriver person(dlg);
            // Read before a date is picked, so that it reports the date the dialog opened on.
            if (shown) *shown = dlg.Item(DateDialog::kIdPicker).GetTime();
            EXPECT_TRUE(dlg.IsItemVisible(DateDialog::kIdBothTeams));
            person.PickDate(DateDialog::kIdPicker, date);
            if (both) person.Click(DateDialog::kIdBothTeams);
            person.Click(IDOK);
        });
    }
};

// ---- Defaulted games ----

TEST_F(ScoreSheetMatchControls, DefaultedWithoutRobotsZeroesTheGameAndUntickingKeepsTheZeros) {
    BuildPlayed(2);
    AllScores(kA, {170, 180, 190});
    // A handicap of 12 makes its zeroing visible next to that of the score.
    for (int p = 0; p < 2; ++p) f->m_Handicap[1][kA][p] = 12;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        user.Click(Ids(kA).defaulted[1]);
        EXPECT_EQ(f->m_DefaultedA, DefaultedGames::Game2);
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(f->m_Score[1][kA][p], 0);
            EXPECT_EQ(f->m_Handicap[1][kA][p], 0);
            EXPECT_EQ(sheet.m_ScoreA[p][1], 0u);
            EXPECT_EQ(f->m_Score[0][kA][p], 170) << "other games stay";
            EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, p, 1)));
        }
        EXPECT_EQ(sheet.ItemText(Cell(kA, 0, 1)), "0");
        // The tick is taken back but the scores are not: the cells of game 2 open again with 0 in
        // them. It takes Escape to bring back the 180.
        user.Click(Ids(kA).defaulted[1]);
        EXPECT_EQ(f->m_DefaultedA, 0);
        EXPECT_EQ(f->m_Score[1][kA][0], 0);
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 0, 1)));
        user.PressEscape();
    });
    EXPECT_EQ(f->m_Score[1][kA][0], 180) << "Cancel restores the match";
}

TEST_F(ScoreSheetMatchControls, RobotsForADefaultTakenOffAgainLeaveNoScoresBehind) {
    BuildPlayed(2);
    // With this setting a defaulted game is filled by robots: its bowlers are marked blind and get
    // a score, instead of the zeros of the test before.
    doc->m_PlayRobotIfOpponentsDefault = TRUE;
    AllScores(kB, {170, 180, 190});
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        user.Click(Ids(kB).defaulted[0]);
        for (int p = 0; p < 2; ++p) {
            EXPECT_TRUE(f->SlotFlags(kB, p) & ForGame(Blind, 0));
            EXPECT_EQ(f->m_Score[0][kB][p], sheet.m_ScoreB[p][0]) << "the robot's score, shown and kept";
            EXPECT_FALSE(sheet.IsItemEnabled(Cell(kB, p, 0)));
        }
        user.Click(Ids(kB).defaulted[0]);
        for (int p = 0; p < 2; ++p) {
            // Unticking removes what the tick put in. The blind bits go, and score and handicap of
            // game 1 become 0, not the 170 from before. Game 2 keeps its 180.
            EXPECT_EQ(f->SlotFlags(kB, p) & AllGames(Blind), 0u);
            EXPECT_EQ(f->m_Score[0][kB][p], 0);
            EXPECT_EQ(f->m_Handicap[0][kB][p], 0);
            EXPECT_EQ(sheet.m_ScoreB[p][0], 0u);
            EXPECT_EQ(f->m_Score[1][kB][p], 180);
        }
        user.PressEscape();
    });
}

// ---- Played ----

TEST_F(ScoreSheetMatchControls, PlayedAsksAboutZeroScoresAndNoLeavesTheSideNotPlayed) {
    Build(2);
    // No scores have been entered, so both clicks ask. No leaves the box and the field at 0, and
    // Yes at the second click sets both.
    Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            ASSERT_FALSE(f->m_PlayedA);
            user.Click(Ids(kA).played);
            EXPECT_EQ(f->m_PlayedA, 0);
            EXPECT_EQ(sheet.GetCheck(Ids(kA).played), 0);
            user.Click(Ids(kA).played);
            EXPECT_EQ(f->m_PlayedA, 1);
            EXPECT_EQ(sheet.GetCheck(Ids(kA).played), 1);
            // A blank date line holds a space, so the text is trimmed before it is compared.
            EXPECT_NE(sheet.ItemText(Ids(kA).dateLine).trimmed(), "");
            user.PressEscape();
        },
        {{kZeroScore, IDNO}, {kZeroScore, IDYES}});
}

TEST_F(ScoreSheetMatchControls, ClearingPlayedBlanksTheDateLineAndACompleteSideIsTickedAgain) {
    Build(1);
    // One question is expected, for side B ticked while its scores are still zero. The later
    // clicks must ask nothing.
    Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            // Side B ticked by hand before its scores were in.
            user.Click(Ids(kB).played);
            // The scores come after the tick by hand, so the totals have not ticked this side
            // themselves. Their one tick is still to come when the box is cleared below.
            TypeRow(user, kB, 0, {150, 160, 170});
            user.Click(Ids(kB).played);
            EXPECT_EQ(f->m_PlayedB, 1) << "complete, and not yet ticked by the totals: ticked again";
            // Side A's scores are complete; the totals tick it once, and a clear by hand then stands.
            TypeRow(user, kA, 0, {150, 160, 170});
            user.Focus(Cell(kA, 0, 0));
            ASSERT_EQ(f->m_PlayedA, 1);
            user.Click(Ids(kA).played);
            EXPECT_EQ(f->m_PlayedA, 0);
            EXPECT_EQ(sheet.ItemText(Ids(kA).dateLine), " ");
            EXPECT_EQ(f->m_DatePlayedA, Due()) << "the date itself stays";
            user.PressEscape();
        },
        {{kZeroScore, IDYES}});
}

// ---- Dates played ----

TEST_F(ScoreSheetMatchControls, ChangeDatePlayedSetsOneOrBothSidesAndCancelNeither) {
    BuildPlayed(2);
    // Two days and one hour on, so the time of day is covered as well as the date. The other date
    // differs from it, so the last visit cannot pass on the result of the one before.
    const CTime later = Due() + CTimeSpan(2, 1, 0, 0);
    const CTime latest = Due() + CTimeSpan(3, 0, 0, 0);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        host.ExpectDialog<DateDialog>([](DateDialog& dlg) {
            EXPECT_EQ(dlg.Caption(), "Change Date/Time.");
            EXPECT_EQ(dlg.Item(DateDialog::kIdPicker).GetFormat(), "ddd dd-MMM-yyyy  hh:mm tt");
            // A date is really picked before Cancel, so an unchanged match shows that the choice
            // was dropped.
            DialogDriver(dlg).PickDate(DateDialog::kIdPicker, Due() + CTimeSpan(9, 0, 0, 0));
            DialogDriver(dlg).Click(IDCANCEL);
        });
        user.Click(Ids(kB).changeDate);
        EXPECT_EQ(f->m_DatePlayedB, Due());

        CTime shown;
        ExpectDate(later, false, &shown);
        user.Click(Ids(kB).changeDate);
        EXPECT_EQ(shown, Due());
        EXPECT_EQ(f->m_DatePlayedB, later);
        EXPECT_EQ(f->m_DatePlayedA, Due());
        // The match the sheet calculates with has to follow the new date too, not only the stored
        // field and the line on display.
        EXPECT_EQ(sheet.Match().AsOfDate(kB), later);
        EXPECT_EQ(sheet.ItemText(Ids(kB).dateLine), later.Format("%d %b %y %I:%M%p"));

        ExpectDate(latest, true);
        // Opened from side A this time, and side B must change along with it.
        user.Click(Ids(kA).changeDate);
        EXPECT_EQ(f->m_DatePlayedA, latest);
        EXPECT_EQ(f->m_DatePlayedB, latest);
        EXPECT_EQ(sheet.Match().AsOfDate(kA), latest);
        EXPECT_EQ(sheet.Match().AsOfDate(kB), latest);
        user.PressEscape();
    });
    EXPECT_EQ(f->m_DatePlayedA, Due());
}

TEST_F(ScoreSheetMatchControls, AnUndatedSideOpensOnTheDueDateOrElseOnTheClock) {
    Build(1);
    // Holds the clock still for the whole test, so the fallback can be compared to the minute.
    const ScopedFixedClock now(CTime(2024, 1, 9, 18, 45, 0).GetTime());
    f->m_DatePlayedA = CTime();
    CTime shownDue;
    CTime shownNow;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        ExpectDate(Due(), false, &shownDue);
        user.Click(Ids(kA).changeDate);
        // The first visit stored a date, so it is cleared again. With the due date cleared as
        // well, the clock is the source left.
        f->m_DatePlayedA = CTime();
        f->m_DateDue = CTime();
        ExpectDate(Due(), false, &shownNow);
        user.Click(Ids(kA).changeDate);
        user.PressEscape();
    });
    EXPECT_EQ(shownDue, Due());
    EXPECT_EQ(shownNow, CTime(2024, 1, 9, 18, 45, 0));
}

// A match of round 2, due a week after round 1, which changed team 2's handicap. When side B bowled
// before round 1 its bowlers count with their entering handicap (15); side A keeps today's figures.
TEST_F(ScoreSheetMatchControls, ASideMovedToAnotherDateTakesTheHandicapsOfThatDateInEverySize) {
    for (int players = 1; players <= 5; ++players) {
        SCOPED_TRACE(players);
        Build(players);
        LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
        for (int p = 0; p < players; ++p) {
            // Round 1 has to move side B's handicap away from 15. The ASSERT below stops the test
            // if it does not, because both dates would then show the same figure.
            LeagueBuilder(*doc).Scores(1, 1, kA, p, {200, 200, 200}).Scores(1, 1, kB, p, {140, 140, 140});
        }
        LeagueBuilder(*doc).Fixture(2, 1, 2);
        CFixture* second = doc->FindFixture(2, 1);
        const CTime week2 = Due() + CTimeSpan(7, 0, 0, 0);
        // Due date and played dates all move to round 2, so both sides start from that day before
        // one of them is changed.
        second->m_DateDue = second->m_DatePlayed = second->m_DatePlayedA = second->m_DatePlayedB = week2;
        doc->m_CurrentRound = 2;
        Evaluate(*doc);
        const WORD bowlerB = Team(2).m_Members[0];
        const int currentB = Player(bowlerB).m_Handicap;
        const int currentA = Player(Team(1).m_Members[0]).m_Handicap;
        ASSERT_NE(currentB, 15) << "round 1 changed team 2's handicap";
        // Run opens the match behind f, so the fixture of round 2 takes its place.
        f = second;
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.ItemText(Ids(kB).handicap[0]), QString::number(currentB));
            ExpectDate(Due() - CTimeSpan(1, 0, 0, 0), false);
            user.Click(Ids(kB).changeDate);
            EXPECT_EQ(sheet.ItemText(Ids(kB).handicap[0]), "15");
            EXPECT_EQ(f->m_Handicap[0][kB][0], 15);
            EXPECT_EQ(sheet.ItemText(Ids(kA).handicap[0]), QString::number(currentA));
            // Both sides on that day: worked out once, as of it, not as of the start of time.
            ExpectDate(Due() - CTimeSpan(1, 0, 0, 0), true);
            // With both sides set, side A follows to the same day and shows 10, while side B stays
            // at 15.
            user.Click(Ids(kB).changeDate);
            EXPECT_EQ(sheet.ItemText(Ids(kB).handicap[0]), "15");
            EXPECT_EQ(sheet.ItemText(Ids(kA).handicap[0]), "10");
            user.PressEscape();
        });
    }
}

// ---- New Player and Random ----

TEST_F(ScoreSheetMatchControls, NewPlayerCancelledAtOnceStillRecountsEvaluatesAndReopens) {
    BuildPlayed(2);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        // Two wrong values are planted. The recount must turn the 99 into 0, and running the
        // opening again must replace the stale name, although no player was added.
        doc->m_NumFloatingSubs = 99;
        sheet.m_NameA[0] = "stale";
        // The database picker opens first; cancelled at once, nobody is added.
        host.ExpectDialog<CDlg_Select_From_Database>(
            [](CDlg_Select_From_Database& picker) { DialogDriver(picker).Click(IDCANCEL); });
        const int players = doc->m_Players.GetCount();
        user.Click(ScoreSheet::kIdNewPlayer);
        EXPECT_EQ(doc->m_Players.GetCount(), players);
        EXPECT_EQ(doc->m_NumFloatingSubs, 0);
        EXPECT_EQ(sheet.m_NameA[0], Player(Team(1).m_Members[0]).m_FullName) << "the opening ran again";
        user.PressEscape();
    });
}

TEST_F(ScoreSheetMatchControls, NewPlayerAddsABowlerToSideAsTeamWhoAppearsInItsCombos) {
    Build(3);
    QTemporaryDir folder;
    // Gives the player database a folder that is removed when the test ends.
    doc->m_DatabasePath = folder.path();
    doc->m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    // The database keeps the record and the pointer only serves to fill it in. This has to happen
    // before the click, so that the picker has someone to list.
    CPlayerDatabaseRecord* record = doc->m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
    record->m_Id = 0x5151;
    record->m_Surname = QStringLiteral("Smith");
    record->m_Forename = QStringLiteral("John");
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        // One click leads through three dialogs, so they are announced in the order they open:
        // picker, editor, picker again.
        host.ExpectDialog<CDlg_Select_From_Database>([](CDlg_Select_From_Database& picker) {
            DialogDriver person(picker);
            person.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("Sm"));
            person.DoubleClick(CDlg_Select_From_Database::kIdList, 0);
        });
        host.ExpectDialog<CDlg_Player_Edit>([](CDlg_Player_Edit& editor) {
            using P1 = CDlg_Player_Edit_PP1;
            DialogDriver page(editor.m_Page1);
            // The team chosen here decides the lists checked below: side A bowls Team 1 and must
            // offer him in each row, side B must not.
            page.Select(P1::kIdTeam, editor.m_Page1.Item(P1::kIdTeam).FindStringExact(QStringLiteral("Team 1")));
            DialogDriver(editor).PressEnter();
        });
        // Repeat is on: the picker opens again, and closing it ends the adding.
        host.ExpectDialog<CDlg_Select_From_Database>(
            [](CDlg_Select_From_Database& picker) { DialogDriver(picker).Click(IDCANCEL); });
        user.Click(ScoreSheet::kIdNewPlayer);

        const CPlayer* added = doc->m_Players.GetTail();
        ASSERT_EQ(added->m_FullName, QStringLiteral("John Smith"));
        EXPECT_EQ(Team(1).m_Members.back(), added->m_Number);
        for (int row = 0; row < 3; ++row) {
            DlgItem combo = sheet.Item(Ids(kA).combo[row]);
            EXPECT_GE(combo.FindStringExact(added->m_FullName), 0) << "side A, row " << row;
            EXPECT_LT(sheet.Item(Ids(kB).combo[row]).FindStringExact(added->m_FullName), 0) << "side B, row " << row;
        }
        user.PressEscape();
    });
}

class ScoreSheetRandom : public ScoreSheetMatchControls {
protected:
    void SetUp() override {
        ScoreSheetMatchControls::SetUp();
        // The setting has to stand before a test opens the sheet, which then shows the Random
        // button.
        RegWriteDword(kRegistryKey, kRegRandomScoreGenerator, 1);
    }
    void TearDown() override {
        // The setting is stored outside the document, so it is switched off again before the rest
        // is taken down and does not carry over to later tests.
        RegWriteDword(kRegistryKey, kRegRandomScoreGenerator, 0);
        ScoreSheetMatchControls::TearDown();
    }
};

// Each draw is taken modulo 80 and spread around the game-1 bowler's average: the lowest and highest
// draws show the whole range.
TEST_F(ScoreSheetRandom, ScoresSpreadAroundTheAverageWithinTheLeaguesGamesAndTheMaximum) {
    Build(3, 3);
    LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
    // A marker in the fourth game, which this league does not play. The button must leave it
    // alone.
    f->m_Score[3][kA][0] = 77;
    // Modulo 80 these draws come to 0 and 79: 80 * 409 + 79 is 32799, and the 409 whole rounds
    // drop out.
    for (int draw : {0, 80 * 409 + 79}) {
        SCOPED_TRACE(draw);
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_TRUE(sheet.IsItemVisible(ScoreSheet::kIdRandom));
            // Established bowlers, so the sheet's own working out of new bowlers leaves them be.
            const auto average = [&](WORD number, int pins) {
                CPlayer& p = Player(number);
                p.m_Average = static_cast<WORD>(pins);
                p.m_GamesH = p.m_GamesS = 9;
                // Pins and games have to agree with the average: 180 gives 1620 pins over 9 games.
                p.m_PinsH = p.m_PinsS = 9 * pins;
            };
            average(Team(1).m_Members[0], 180);
            average(Team(1).m_Members[1], 0);
            average(Team(1).m_Members[2], 270);
            for (int p = 0; p < 3; ++p) average(Team(2).m_Members[p], 150);
            // Replaces the source of numbers with a constant, which has to be done before the
            // click.
            sheet.m_Random = [draw] { return draw; };
            user.Click(ScoreSheet::kIdRandom);
            const int x = draw % 80;
            for (int g = 0; g < 3; ++g) {
                // Scores run from 40 below the average to 39 above it: 180 gives 140 to 219. An
                // average of 0 gives 130 to 209, as if it were 170. For 270 the top would be 309
                // and is cut to 300.
                EXPECT_EQ(f->m_Score[g][kA][0], 140 + x);
                EXPECT_EQ(f->m_Score[g][kA][1], 130 + x);
                EXPECT_EQ(f->m_Score[g][kA][2], std::min(230 + x, 300));
                EXPECT_EQ(f->m_Score[g][kB][2], 110 + x);
                EXPECT_EQ(sheet.m_ScoreA[0][g], 140u + x);
            }
            EXPECT_EQ(f->m_Score[3][kA][0], 77) << "game 4 is not the league's";
            EXPECT_EQ(f->m_Score[0][kB][3], 0) << "no fourth position";
            // The sheet's own checks take every score it made.
            user.Click(IDOK);
        });
    }
}

TEST_F(ScoreSheetRandom, AGeneratorSeededAlikeGivesTheSameScoresAndThePositionWithoutABowlerIsSkipped) {
    Build(2, 3);
    // The 0 leaves position 2 of side B without a bowler.
    LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1).Lineup(1, 1, kB, {Team(2).m_Members[0], 0});
    std::vector<WORD> first;
    for (int pass = 0; pass < 2; ++pass) {
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            // Made anew in each pass from the same seed, so the second pass repeats the sequence
            // from its start.
            std::minstd_rand seeded(2023);
            // The remainder keeps the draw between 0 and 32767.
            sheet.m_Random = [&seeded] { return static_cast<int>(seeded() % 32768); };
            user.Click(ScoreSheet::kIdRandom);
            std::vector<WORD> scores;
            for (int g = 0; g < 3; ++g) scores.push_back(f->m_Score[g][kA][0]);
            if (pass == 0) first = scores;
            // Holds by itself in the first pass, which has just stored these scores. The second
            // pass makes the real comparison.
            EXPECT_EQ(scores, first);
            for (int g = 0; g < 3; ++g) EXPECT_EQ(f->m_Score[g][kB][1], 0);
            // Escape drops the scores, so the second pass starts from the same match as the first.
            user.PressEscape();
        });
    }
}

}  // namespace
