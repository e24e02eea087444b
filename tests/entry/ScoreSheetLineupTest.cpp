/*
 * Exercises the line-up side of the score sheet: choosing a bowler in a row, naming substitutes
 * and pacers for single games, and marking blind games. A test builds a small league, prepares the
 * fixture behind f, and hands Run a body that drives the open sheet as a user would. Dialogs are
 * scripted ahead: a handler has to be registered on host before the click that opens its dialog,
 * an inner one from within the handler of the outer. Checks compare the sheet's own buffers with
 * the fixture it edits. The bodies leave the sheet by Escape, so checks after Run see the match as
 * it was before.
 */
#include <gtest/gtest.h>

#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "entry/CDlg_Get_Score5_Blinds.h"
#include "entry/CDlg_Get_Score_Subs.h"
#include "entry/CDlg_Substitutes.h"
#include "entry/ScoreEntryLeague.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"

namespace {

using namespace FixtureSlotFlags;
using Subs = CDlg_Substitutes;
using Blinds = CDlg_Get_Score5_Blinds;

// A match already entered: both sides bowled by their teams in member order, every bowler with an
// established average of 175.
class ScoreSheetLineup : public ScoreEntryLeague {
protected:
    // A league player without a team.
    CPlayer& AddPlayer(WORD number, const char* name, int handicap = 0) {
        // The list owns the player. The pointer it returns serves for the settings below and for
        // the reference handed back, which tests go on using after the call.
        CPlayer* p = doc->m_Players.AddTail(std::make_unique<CPlayer>(QString::fromLatin1(name), number));
        p->m_League = doc;
        p->m_Handicap = handicap;
        // No average yet, unlike the built bowlers with their 175.
        p->m_Average = 0;
        return *p;
    }
    static int Combo(int side, int row) { return Ids(side).combo[row]; }
    // Compares the whole text and returns the first row that has it, or -1. Tests that need the
    // row therefore assert on the selection, and others use the -1 to show that an entry is gone.
    static int RowOf(CDlg_Get_Score& sheet, int id, const QString& name) {
        DlgItem combo = sheet.Item(id);
        for (int i = 0; i < combo.GetCount(); ++i) {
            if (combo.GetRowText(i) == name) return i;
        }
        return -1;
    }
    // The word of one position packs the flags of all its games. ForGame picks one flag in one
    // game and AllGames the same flag in every game, so masking with AllGames isolates one kind of
    // flag.
    DWORD Flags(int side, int position) const { return f->SlotFlags(side, position); }
};

// ---- Line-up ----

TEST_F(ScoreSheetLineup, AVacancyPlayerChosenInARowBowlsBlindEveryGameAndLocksHisCells) {
    BuildPlayed(3);
    CPlayer& vacancy = AddPlayer(50, "Vacant");
    vacancy.m_RobotNumber = 1;
    // He has to be in the team before the sheet opens for the row's list to offer him. As the
    // fourth member of a team of three he bowls in no position yet.
    Team(1).m_Members.append(50);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ASSERT_TRUE(user.Select(Combo(kA, 1), RowOf(sheet, Combo(kA, 1), "Vacant")));
        EXPECT_EQ(f->PlayerId(0, kA, 1), 50);
        // Equality over the masked word also shows that the fourth game, which this league does
        // not play, gets no blind bit.
        EXPECT_EQ(Flags(kA, 1) & AllGames(Blind), ForGame(Blind, 0) | ForGame(Blind, 1) | ForGame(Blind, 2));
        for (int g = 0; g < 3; ++g) EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 1, g))) << g;
        // The neighbouring row stays open, so the lock follows the bowler and not the side.
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 0, 0)));
        EXPECT_EQ(sheet.m_NameA[1], "Vacant");
        user.PressEscape();
    });
    EXPECT_EQ(f->PlayerId(0, kA, 1), Team(1).m_Members[1]) << "Cancel restores the line-up";
}

TEST_F(ScoreSheetLineup, AHumanChosenOverSubstitutesClearsPacersAndBlindsButKeepsNonQualifying) {
    BuildPlayed(3);
    // He already bowls in position 3, as the line-up follows the member order. Choosing him for
    // position 1 as well must still take.
    const WORD third = Team(1).m_Members[2];
    // Game 2 gets a pacer and is non-qualifying, game 3 gets a pacer and is blind. Of these four
    // bits only the non-qualifying one may be left after the choice.
    f->SlotFlags(kA, 0) |=
        ForGame(Substitute, 1) | ForGame(Substitute, 2) | ForGame(Blind, 2) | ForGame(NonQualifying, 1);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ASSERT_TRUE(user.Select(Combo(kA, 0), RowOf(sheet, Combo(kA, 0), Player(third).m_FullName)));
        EXPECT_EQ(Flags(kA, 0), ForGame(NonQualifying, 1));
        // Four stored games are checked, so the choice must also reach the one past the three that
        // are played.
        for (int g = 0; g < 4; ++g) EXPECT_EQ(f->PlayerId(g, kA, 0), third);
        user.PressEscape();
    });
}

// ---- Substitutes ----

class ScoreSheetSubstitutes : public ScoreSheetLineup {
protected:
    // Opens side A's chooser on the sheet and runs `act` on the substitutes of the position (from 1).
    void ThroughChooser(CDlg_Get_Score&, DialogDriver& user, int position,
                        const std::function<void(Subs&, DialogDriver&)>& act) {
        // Both handlers are registered ahead of the click that needs them: the chooser's before
        // the sheet's substitutes button, the bowler's sheet inside it before the position button.
        // The clicks run the dialogs to their end, so the references captured here are used only
        // before this function returns.
        host.ExpectDialog<CDlg_Get_Score_Subs>([&](CDlg_Get_Score_Subs& chooser) {
            DialogDriver picker(chooser);
            host.ExpectDialog<Subs>([&](Subs& subs) {
                DialogDriver person(subs);
                act(subs, person);
            });
            // Callers count positions from 1 and the ids from 0: position 2 presses
            // kIdPosition[1].
            picker.Click(CDlg_Get_Score_Subs::kIdPosition[position - 1]);
            // The bowler's sheet is closed by act itself, with OK or Cancel. This click only ends
            // the chooser.
            picker.Click(IDOK);
        });
        user.Click(Ids(kA).subs);
    }
    // The same search as RowOf, in the list of one game counted from 0, so game 2 is index 1. A
    // change of source changes the list, so the row has to be asked for after the source is
    // ticked. Where a name is listed twice, the earlier row is returned.
    static int RowFor(Subs& subs, int game, const QString& name) {
        DlgItem combo = subs.Item(Subs::kIdPlayer[game]);
        for (int i = 0; i < combo.GetCount(); ++i) {
            if (combo.GetRowText(i) == name) return i;
        }
        return -1;
    }
};

TEST_F(ScoreSheetSubstitutes, TheChooserOffersOneButtonPerPositionAndOkOnly) {
    // A team of four shows the limit from both sides: kIdPosition[3] exists and kIdPosition[4]
    // does not.
    BuildPlayed(4);
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<CDlg_Get_Score_Subs>([&](CDlg_Get_Score_Subs& chooser) {
            EXPECT_EQ(chooser.Caption(), "Substitutes");
            EXPECT_EQ(chooser.ItemText(CDlg_Get_Score_Subs::kIdTeam), Team(1).m_Name);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(chooser.ItemText(CDlg_Get_Score_Subs::kIdPosition[k]), QString("Player #%1").arg(k + 1));
            }
            EXPECT_FALSE(chooser.HasItem(CDlg_Get_Score_Subs::kIdPosition[4]));
            // With no Cancel here, undoing is left to the bowler's own sheet or to Escape on the
            // score sheet.
            EXPECT_FALSE(chooser.HasItem(IDCANCEL));
            EXPECT_EQ(chooser.TemplateId(4), 235);
            DialogDriver(chooser).Click(IDOK);
        });
        user.Click(Ids(kA).subs);
        user.PressEscape();
    });
}

// After a position's substitutes the focus is on OK, not on the "Player #" button: Return closes the
// chooser and opens no second sheet (the strict host fails on a dialog it was not told of).
TEST_F(ScoreSheetSubstitutes, ReturnAfterAPositionsSheetClosesTheChooser) {
    BuildPlayed(3);
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<CDlg_Get_Score_Subs>([&](CDlg_Get_Score_Subs& chooser) {
            DialogDriver picker(chooser);
            host.ExpectDialog<Subs>([](Subs& subs) { DialogDriver(subs).Click(IDOK); });
            picker.Click(CDlg_Get_Score_Subs::kIdPosition[1]);
            // Return acts on the focused button, so this check comes before the key press and
            // explains a failure that would follow from it.
            EXPECT_EQ(chooser.FocusedId(), IDOK);
            picker.PressEnter();
            EXPECT_TRUE(chooser.IsEnded());
        });
        user.Click(Ids(kA).subs);
        user.PressEscape();
    });
}

// The chooser opens with the focus on OK, not on "Player #1": Return on opening closes it and opens no
// bowler's sheet (the strict host fails on a dialog it was not told of).
TEST_F(ScoreSheetSubstitutes, ReturnOnOpeningTheChooserClosesIt) {
    BuildPlayed(3);
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<CDlg_Get_Score_Subs>([&](CDlg_Get_Score_Subs& chooser) {
            EXPECT_EQ(chooser.FocusedId(), IDOK);
            DialogDriver(chooser).PressEnter();
            EXPECT_TRUE(chooser.IsEnded());
        });
        user.Click(Ids(kA).subs);
        user.PressEscape();
    });
}

TEST_F(ScoreSheetSubstitutes, ConfirmingAtOnceTakesThePlayersCurrentHandicaps) {
    BuildPlayed(2);
    const WORD second = Team(1).m_Members[1];
    // Match and player disagree: 5 is stored for each game, 21 is the bowler's handicap now.
    // Confirming without touching a field must turn the 5 into 21 in the three games, which shows
    // that the figure comes from the player and not from the match.
    Player(second).m_Handicap = 21;
    for (int g = 0; g < 3; ++g) f->m_Handicap[g][kA][1] = 5;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 2, [](Subs& subs, DialogDriver& person) {
            EXPECT_EQ(subs.Caption(), "Substitutes, Pacers, Incomplete games");
            // Both boxes open ticked: the team is the first source, and the three games hold the
            // same bowler.
            EXPECT_EQ(subs.GetCheck(Subs::kIdFromTeam), 1);
            EXPECT_EQ(subs.GetCheck(Subs::kIdSamePlayer), 1);
            EXPECT_FALSE(subs.IsItemEnabled(Subs::kIdFromFloatingSubs)) << "the league has no floating subs";
            // Three games: the fourth row takes nothing, its pacer box included.
            EXPECT_FALSE(subs.IsItemEnabled(Subs::kIdPacer[3]));
            EXPECT_FALSE(subs.IsItemEnabled(Subs::kIdPlayer[3]));
            EXPECT_TRUE(subs.IsItemEnabled(Subs::kIdPacer[2]));
            person.Click(IDOK);
        });
        for (int g = 0; g < 3; ++g) EXPECT_EQ(f->m_Handicap[g][kA][1], 21) << g;
        user.PressEscape();
    });
    // The 5 was written before Run, so it belongs to the state the sheet returns to.
    EXPECT_EQ(f->m_Handicap[0][kA][1], 5) << "Cancel restores the match";
}

// The runner presets each game's handicap from its bowler, but only where the league has handicaps
// to enter; a negative handicap comes in as 0.
TEST_F(ScoreSheetSubstitutes, TheRunnerPresetsCurrentHandicapsOnlyWhereHandicapsAreEntered) {
    // One combination of league settings and player handicap, with the figure expected in game 1.
    struct Case {
        BOOL handicapLeague;
        BOOL teamHandicap;
        int handicap;
        int expected;
    };
    // With individual handicaps 21 comes through unchanged and -4 becomes 0. In a league without
    // handicaps, or with team handicaps, the same 21 is not used and the line gets 0.
    for (const Case& c :
         {Case{TRUE, FALSE, 21, 21}, Case{TRUE, FALSE, -4, 0}, Case{FALSE, FALSE, 21, 0}, Case{TRUE, TRUE, 21, 0}}) {
        SCOPED_TRACE(c.handicap);
        BuildPlayed(1);
        doc->m_HandicapLeague = c.handicapLeague;
        doc->m_TeamHandicap = c.teamHandicap;
        Player(Team(1).m_Members[0]).m_Handicap = c.handicap;
        // The line is read after the league settings are changed. The runner then works on this
        // line alone, without a score sheet around it.
        SubstituteLine line = SubstituteLine::FromFixture(*f, kA, 0);
        // The 9 gives each expected value, 0 included, something to overwrite. Without it a runner
        // that left the line alone could pass where 0 is expected.
        line.m_Handicap.fill(9);
        host.ExpectDialog<Subs>([](Subs& subs) { DialogDriver(subs).Click(IDOK); });
        ASSERT_TRUE(RunSubstitutesDialog(*doc, &line));
        EXPECT_EQ(line.m_Handicap[0], c.expected);
        EXPECT_EQ(line.m_Handicap[3], 0) << "past the league's games";
    }
}

// Makes the same choice twice. With the box ticked, Stand In chosen for game 2 takes games 1 and 3
// as well; unticked, he gets game 2 alone and the regular keeps the others. Numbers, player
// pointer and row name must agree on the outcome.
TEST_F(ScoreSheetSubstitutes, SamePlayerForAllGamesPropagatesAndUntickedOnlyOneGameChanges) {
    for (bool same : {true, false}) {
        SCOPED_TRACE(same);
        BuildPlayed(2);
        CPlayer& sub = AddPlayer(40, "Stand In", 7);
        const WORD regular = Team(1).m_Members[0];
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
                // The box opens ticked because one bowler has all the games, so this click unticks
                // it.
                if (!same) person.Click(Subs::kIdSamePlayer);
                // Stand In belongs to no team, so the team's list cannot offer him. Ticking the
                // league releases the team box.
                person.Click(Subs::kIdFromLeague);
                EXPECT_EQ(subs.GetCheck(Subs::kIdFromTeam), 0);
                // The choice is made in the middle game, so with the box ticked it has to spread
                // back to game 1 as well as on to game 3.
                ASSERT_TRUE(person.Select(Subs::kIdPlayer[1], RowFor(subs, 1, "Stand In")));
                EXPECT_EQ(subs.ItemText(Subs::kIdHandicap[1]), "7");
                EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[2]), same ? "Stand In" : Player(regular).m_FullName);
                person.Click(IDOK);
            });
            EXPECT_EQ(f->PlayerId(0, kA, 0), same ? sub.m_Number : regular);
            EXPECT_EQ(f->PlayerId(1, kA, 0), sub.m_Number);
            EXPECT_EQ(f->PlayerId(2, kA, 0), same ? sub.m_Number : regular);
            // Mind the index order: m_pPlayer goes by side, game, position, while PlayerId and the
            // score arrays go by game, side, position. Number and pointer must name the same
            // bowler.
            EXPECT_EQ(f->m_pPlayer[kA][1][0], &sub);
            EXPECT_EQ(sheet.m_NameA[0], same ? "Stand In" : Player(regular).m_FullName + ", G2 Stand In");
            // The row's list shows the game-1 bowler, and choosing that entry works as any other.
            EXPECT_EQ(sheet.ItemText(Combo(kA, 0)), sheet.m_NameA[0]);
            const int shown = sheet.Item(Combo(kA, 0)).GetCurSel();
            EXPECT_EQ(RowOf(sheet, Combo(kA, 0), sheet.m_NameA[0]), shown) << "listed once";
            // Picks the entry that is already shown. The strict host would fail if this raised a
            // dialog or a question.
            user.Select(Combo(kA, 0), shown);
            user.PressEscape();
        });
    }
}

// The row names whoever bowled one of its games, pacers marked, as the results name them; the
// substitutes then open on what the match holds, so one choice for game 1 does not undo game 3.
TEST_F(ScoreSheetSubstitutes, TheRowNamesEachBowlerOfItsGamesAndTheSubstitutesReopenOnThem) {
    // Here named is the text that follows the regular's name in the row: the game, the bowler and,
    // for a pacer, a mark.
    struct Case {
        const char* name;
        bool pacer;
        const char* named;
    };
    const Case cases[] = {{"another bowler in game 3", false, ", G3 Rufus Rudd"},
                          {"a pacer in game 3", true, ", G3 Rufus Rudd (pacer)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPlayed(2);
        AddPlayer(43, "Rufus Rudd");
        const WORD regular = Team(1).m_Members[0];
        const QString regularName = Player(regular).m_FullName;
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
                person.Click(Subs::kIdSamePlayer);
                person.Click(Subs::kIdFromLeague);
                // Only game 3 changes hands because the same-player box was unticked first. Left
                // ticked, the choice would spread to the other games.
                ASSERT_TRUE(person.Select(Subs::kIdPlayer[2], RowFor(subs, 2, "Rufus Rudd")));
                if (c.pacer) person.Click(Subs::kIdPacer[2]);
                person.Click(IDOK);
            });
            EXPECT_EQ(sheet.ItemText(Combo(kA, 0)), regularName + c.named);
            EXPECT_EQ(sheet.m_NameA[0], regularName + c.named);
            EXPECT_EQ(sheet.ItemText(Combo(kA, 1)), Player(Team(1).m_Members[1]).m_FullName);

            // The second visit has to take its state from the match. The box opens unticked
            // because game 3 names another person, whether he bowled for himself or as a pacer.
            // The visit is cancelled, so the row must read as it did before.
            ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
                EXPECT_EQ(subs.GetCheck(Subs::kIdSamePlayer), 0);
                EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[0]), regularName);
                EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[2]), "Rufus Rudd");
                EXPECT_EQ(subs.GetCheck(Subs::kIdPacer[2]), c.pacer ? 1 : 0);
                person.Click(IDCANCEL);
            });
            EXPECT_EQ(sheet.ItemText(Combo(kA, 0)), regularName + c.named);

            // The regular's own entry gives him every game again, and the row his name alone.
            ASSERT_TRUE(user.Select(Combo(kA, 0), RowOf(sheet, Combo(kA, 0), regularName)));
            EXPECT_EQ(f->PlayerId(2, kA, 0), regular);
            // Matters most in the pacer case: the regular was the bowler of game 3 all along, so
            // there it is the substitute bit that has to go.
            EXPECT_EQ(Flags(kA, 0) & AllGames(Substitute), 0u);
            EXPECT_EQ(sheet.ItemText(Combo(kA, 0)), regularName);
            EXPECT_EQ(RowOf(sheet, Combo(kA, 0), regularName + c.named), -1) << "no stale entry";
            user.PressEscape();
        });
    }
}

// The row names its bowlers in the order of the games they bowled, a pacer among the others: a pacer in
// game 2 comes before another bowler in game 3.
TEST_F(ScoreSheetSubstitutes, TheRowNamesItsBowlersInTheOrderOfTheirGames) {
    BuildPlayed(2);
    AddPlayer(43, "Rufus Rudd");
    AddPlayer(44, "Sadie Sallow");
    const QString regularName = Player(Team(1).m_Members[0]).m_FullName;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            person.Click(Subs::kIdSamePlayer);
            person.Click(Subs::kIdFromLeague);
            // Game 2 gets a pacer and game 3 a full substitute. A name built from substitutes
            // first and pacers afterwards would put G3 before G2 and fail here.
            ASSERT_TRUE(person.Select(Subs::kIdPlayer[1], RowFor(subs, 1, "Sadie Sallow")));
            person.Click(Subs::kIdPacer[1]);
            ASSERT_TRUE(person.Select(Subs::kIdPlayer[2], RowFor(subs, 2, "Rufus Rudd")));
            person.Click(IDOK);
        });
        EXPECT_EQ(sheet.ItemText(Combo(kA, 0)), regularName + ", G2 Sadie Sallow (pacer), G3 Rufus Rudd");
        user.PressEscape();
    });
}

TEST_F(ScoreSheetSubstitutes, APacerInGameThreeKeepsTheRegularBowlerAndScore) {
    BuildPlayed(2);
    // Three different scores show which game was touched: 190 must survive in game 3 while the 211
    // typed there goes to the pacer.
    LeagueBuilder(*doc).Scores(1, 1, kA, 0, {170, 180, 190});
    CPlayer& pacer = AddPlayer(41, "Pacer Pete");
    const WORD regular = Team(1).m_Members[0];
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            person.Click(Subs::kIdSamePlayer);
            person.Click(Subs::kIdFromLeague);
            person.Select(Subs::kIdPlayer[2], RowFor(subs, 2, "Pacer Pete"));
            // The score is typed before the pacer box is ticked, so the tick must leave the 211
            // with the pacer and not give it to the regular.
            person.Type(Subs::kIdScore[2], "211");
            person.Click(Subs::kIdPacer[2]);
            person.Click(IDOK);
        });
        EXPECT_EQ(f->PlayerId(2, kA, 0), regular);
        EXPECT_EQ(f->m_Score[2][kA][0], 190);
        // A pacer is kept beside the bowler: his number, pointer and score go to the substitute
        // fields and the bit of game 3 is set, while PlayerId and m_Score of that game stay. A
        // full substitute replaces PlayerId and sets no bit.
        EXPECT_EQ(f->SubstituteId(2, kA, 0), pacer.m_Number);
        EXPECT_EQ(f->m_pSubstitute[kA][2][0], &pacer);
        EXPECT_EQ(f->m_SubstituteScore[2][kA][0], 211);
        EXPECT_EQ(Flags(kA, 0) & AllGames(Substitute), ForGame(Substitute, 2));
        user.PressEscape();
    });
}

TEST_F(ScoreSheetSubstitutes, NonQualifyingZeroesTheHandicapAsksAtOkAndWritesAPacersScoreTwice) {
    BuildPlayed(2);
    AddPlayer(42, "Late Larry");
    Player(Team(1).m_Members[0]).m_Handicap = 20;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            person.Click(Subs::kIdSamePlayer);
            person.Click(Subs::kIdFromLeague);
            person.Select(Subs::kIdPlayer[1], RowFor(subs, 1, "Late Larry"));
            person.Click(Subs::kIdPacer[1]);
            person.Type(Subs::kIdScore[1], "95");
            EXPECT_EQ(subs.ItemText(Subs::kIdHandicap[1]), "0") << "Larry has no handicap";
            EXPECT_EQ(subs.ItemText(Subs::kIdHandicap[0]), "20");
            // Game 1 is the regular's, and the tick turns his 20 into 0. Game 2, ticked next, has
            // Larry as pacer, whose handicap is 0 already.
            person.Click(Subs::kIdNonQual[0]);
            EXPECT_EQ(subs.ItemText(Subs::kIdHandicap[0]), "0");
            person.Click(Subs::kIdNonQual[1]);
            const QString ask = "Score and handicap for non-qualifying results can only be amended here.  Really exit?";
            // Each expected message answers one question. No keeps the sheet open, so the same
            // question has to be announced again before the second OK.
            host.ExpectMessage(ask, IDNO);
            person.Click(IDOK);
            EXPECT_FALSE(subs.IsEnded()) << "No stays";
            host.ExpectMessage(ask, IDYES);
            person.Click(IDOK);
        });
        EXPECT_EQ(Flags(kA, 0) & AllGames(NonQualifying), ForGame(NonQualifying, 0) | ForGame(NonQualifying, 1));
        EXPECT_EQ(f->m_Handicap[0][kA][0], 0);
        // The 95 is stored twice, unlike in a qualifying pacer game, where the regular keeps a
        // score of his own in m_Score.
        EXPECT_EQ(f->m_SubstituteScore[1][kA][0], 95);
        EXPECT_EQ(f->m_Score[1][kA][0], 95) << "a non-qualifying pacer game is the position's score too";
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 0, 1))) << "non-qualifying cells are amended there only";
        user.PressEscape();
    });
}

TEST_F(ScoreSheetSubstitutes, RefusedScoresAndHandicapsKeepTheFocus) {
    BuildPlayed(2);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            // Each value is one above its limit: 301 against 300, then 256 against 255. The score
            // is put right before the handicap is spoiled, so the second refusal can come from the
            // handicap alone.
            person.Type(Subs::kIdScore[0], "301");
            host.ExpectMessage("Enter an integer between 0 and 300.");
            person.Click(IDOK);
            EXPECT_EQ(subs.FocusedId(), Subs::kIdScore[0]);
            person.Type(Subs::kIdScore[0], "200");
            person.Type(Subs::kIdHandicap[0], "256");
            host.ExpectMessage("Enter an integer between 0 and 255.");
            person.Click(IDOK);
            EXPECT_EQ(subs.FocusedId(), Subs::kIdHandicap[0]);
            // The handicap is still out of range at this point, so the sheet is left by Cancel.
            person.Click(IDCANCEL);
        });
        user.PressEscape();
    });
}

// Each game's own bowler is added to the list after its source and chosen there: a team member is
// then listed twice, the later entry chosen; the whole league lists him once. Choosing the bowler of
// another game in game 1 shows that bowler in every game, whatever place he has in their lists.
TEST_F(ScoreSheetSubstitutes, TheGamesOwnBowlerIsAddedAfterTheSourceAndChosen) {
    BuildPlayed(2);
    const WORD first = Team(1).m_Members[0];
    const WORD second = Team(1).m_Members[1];
    f->PlayerId(1, kA, 0) = second;  // game 2 of position 1 bowled by the other member
    AddPlayer(44, "Aaron Early");
    const QString name = Player(first).m_FullName;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            DlgItem game1 = subs.Item(Subs::kIdPlayer[0]);
            // Two team members, and behind them the game's own bowler once more, make three.
            ASSERT_EQ(game1.GetCount(), 3);
            const int shown = game1.GetCurSel();
            ASSERT_GE(shown, 1);
            EXPECT_EQ(game1.GetRowText(shown), name);
            EXPECT_EQ(game1.GetRowText(shown - 1), name) << "the team's entry, then the game's own";
            EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[1]), Player(second).m_FullName);

            person.Click(Subs::kIdFromLeague);
            // Counted from the document, Aaron Early included: the list must be exactly as long as
            // the league, with no entry added.
            const int players = doc->m_Players.GetCount();
            EXPECT_EQ(game1.GetCount(), players) << "the league holds him already";
            EXPECT_EQ(game1.GetRowText(game1.GetCurSel()), name);

            person.Click(Subs::kIdFromTeam);
            EXPECT_EQ(subs.GetCheck(Subs::kIdSamePlayer), 0) << "game 2 holds another bowler";
            person.Click(Subs::kIdSamePlayer);
            // RowFor gives the first entry of that name in game 1. The other games have to find
            // the bowler and not the row number, since game 2 has him as its own bowler and lists
            // him a second time.
            ASSERT_TRUE(person.Select(Subs::kIdPlayer[0], RowFor(subs, 0, Player(second).m_FullName)));
            for (int g = 0; g < 3; ++g) EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[g]), Player(second).m_FullName) << g;
            person.Click(IDOK);
        });
        for (int g = 0; g < 3; ++g) EXPECT_EQ(f->PlayerId(g, kA, 0), second) << g;
        user.PressEscape();
    });
}

TEST_F(ScoreSheetSubstitutes, FloatingSubsListOnlyTheirOwnAndUntickedLeaveTheCurrentBowler) {
    BuildPlayed(2);
    AddPlayer(43, "Float Fay");
    // The floating subs are gathered from the players at this moment and their number is stored in
    // the league, so Fay has to be added before.
    doc->m_NumFloatingSubs = doc->BuildFloatingSubsTeam();
    const QString regular = Player(Team(1).m_Members[0]).m_FullName;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        ThroughChooser(sheet, user, 1, [&](Subs& subs, DialogDriver& person) {
            person.Click(Subs::kIdFromFloatingSubs);
            // Fay and the game's own bowler, who is listed beside her and stays selected.
            EXPECT_EQ(subs.Item(Subs::kIdPlayer[0]).GetCount(), 2);
            EXPECT_GE(RowFor(subs, 0, "Float Fay"), 0);
            EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[0]), regular);
            person.Click(Subs::kIdFromFloatingSubs);
            // With no source ticked the current bowler is the one entry left, so the list does not
            // run empty.
            EXPECT_EQ(subs.Item(Subs::kIdPlayer[0]).GetCount(), 1);
            EXPECT_EQ(subs.ItemText(Subs::kIdPlayer[0]), regular);
            // "Select from team" cannot be unticked into no source at all.
            person.Click(Subs::kIdFromTeam);
            // The team is ticked by now, so this second click is the one that must not take.
            person.Click(Subs::kIdFromTeam);
            EXPECT_EQ(subs.GetCheck(Subs::kIdFromTeam), 1);
            person.Click(IDCANCEL);
        });
        user.PressEscape();
    });
}

// The one-bowler sheet has no chooser: "Subs" edits its position directly.
TEST_F(ScoreSheetSubstitutes, TheOneBowlerSheetCancelsCleanlyAndTakesAPacerInGameTwo) {
    BuildPlayed(1);
    LeagueBuilder(*doc).Scores(1, 1, kA, 0, {170, 180, 190});
    CPlayer& pacer = AddPlayer(44, "Pacer Pam");
    CPlayer& sub = AddPlayer(45, "Sub Sam");
    const WORD regular = Team(1).m_Members[0];
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        // Copied while the sheet is open, so a change made by opening it would not be blamed on
        // the cancelled dialog.
        const CFixture before(*f);
        host.ExpectDialog<Subs>([&](Subs& subs) {
            DialogDriver person(subs);
            person.Click(Subs::kIdSamePlayer);
            person.Click(Subs::kIdFromLeague);
            person.Select(Subs::kIdPlayer[1], RowFor(subs, 1, "Pacer Pam"));
            person.Click(IDCANCEL);
        });
        user.Click(Ids(kA).subs);
        EXPECT_EQ(f->m_PlayerId, before.m_PlayerId);
        EXPECT_EQ(f->m_SlotFlagsA, before.m_SlotFlagsA);

        // This visit is confirmed. Pam paces game 2: the regular keeps his place and his 180, and
        // her 166 is stored beside it. Sam replaces the regular in game 3, which takes his number,
        // pointer, average and 177. The substitute bit is set for the paced game only.
        host.ExpectDialog<Subs>([&](Subs& subs) {
            DialogDriver person(subs);
            person.Click(Subs::kIdSamePlayer);
            person.Click(Subs::kIdFromLeague);
            person.Select(Subs::kIdPlayer[1], RowFor(subs, 1, "Pacer Pam"));
            person.Type(Subs::kIdScore[1], "166");
            person.Click(Subs::kIdPacer[1]);
            person.Select(Subs::kIdPlayer[2], RowFor(subs, 2, "Sub Sam"));
            person.Type(Subs::kIdScore[2], "177");
            person.Click(IDOK);
        });
        user.Click(Ids(kA).subs);
        EXPECT_EQ(f->PlayerId(1, kA, 0), regular);
        EXPECT_EQ(f->m_Score[1][kA][0], 180);
        EXPECT_EQ(f->SubstituteId(1, kA, 0), pacer.m_Number);
        EXPECT_EQ(f->m_SubstituteScore[1][kA][0], 166);
        EXPECT_EQ(f->PlayerId(2, kA, 0), sub.m_Number);
        EXPECT_EQ(f->m_pPlayer[kA][2][0], &sub);
        EXPECT_EQ(f->m_Average[2][kA][0], sub.m_Average);
        EXPECT_EQ(f->m_Score[2][kA][0], 177);
        // The sheet's buffer goes by position, then game. It must show the new score as soon as
        // the dialog closes, without the sheet being reopened.
        EXPECT_EQ(sheet.m_ScoreA[0][2], 177u);
        EXPECT_EQ(Flags(kA, 0) & AllGames(Substitute), ForGame(Substitute, 1));
        user.PressEscape();
    });
}

// A line naming a bowler the league does not know leaves that game's bowler where he was.
TEST(SubstituteLineWrite, ANumberNamingNoPlayerLeavesTheGamesBowler) {
    // Works without any dialog: a bare document with two teams of one bowler, and the line written
    // straight to the fixture.
    CQuorvelDoc doc;
    doc.m_GamesPerMatch = 3;
    LeagueBuilder(doc).Teams(2, 1).Fixture(1, 1, 2).RosterLineup(1, 1);
    CFixture& f = *doc.FindFixture(1, 1);
    const WORD regular = f.PlayerId(0, CFixture::kSideA, 0);
    SubstituteLine line = SubstituteLine::FromFixture(f, CFixture::kSideA, 0);
    // Neither 999 nor 998 belongs to a player of this league. Game 2 names one as its bowler and
    // game 3 the other as pacer, which covers both ways a number can be stored.
    line.m_PlayerNumber[1] = 999;
    line.m_Substitute[2] = TRUE;
    line.m_PlayerNumber[2] = 998;
    line.m_Score = {150, 160, 170, 0};
    line.WriteTo(doc, f, CFixture::kSideA, 0);
    EXPECT_EQ(f.PlayerId(1, CFixture::kSideA, 0), regular);
    EXPECT_NE(f.m_pPlayer[CFixture::kSideA][1][0], nullptr);
    // The unknown pacer must leave the bit clear as well as the pointer null, so that the two keep
    // agreeing.
    EXPECT_EQ(f.SlotFlags(CFixture::kSideA, 0) & AllGames(Substitute), 0u);
    EXPECT_EQ(f.m_pSubstitute[CFixture::kSideA][2][0], nullptr);
    // The rest of the line is still written: an unknown number in another game does not discard
    // the score of game 1.
    EXPECT_EQ(f.m_Score[0][CFixture::kSideA][0], 150);
    // Nothing outside the position moved.
    EXPECT_EQ(f.m_Score[0][CFixture::kSideB][0], 0);
}

// ---- Blinds ----

TEST_F(ScoreSheetLineup, BlindsOpenOnTheBitsAndOkClearsOnlyTheUntickedOne) {
    BuildPlayed(4, 3);
    // Position 2 starts blind in games 1 to 3 with an unrelated flag beside them. After game 2 is
    // unticked, the bits of games 1 and 3 and that flag must remain.
    f->SlotFlags(kA, 1) |= ForGame(Blind, 0) | ForGame(Blind, 1) | ForGame(Blind, 2) | ForGame(ExcludeFromHighs, 0);
    f->SlotFlags(kA, 4) = 0xDEAD0000;  // past the league's positions: written back as read
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        host.ExpectDialog<Blinds>([&](Blinds& blinds) {
            DialogDriver person(blinds);
            EXPECT_EQ(blinds.Caption(), "Blind Games");
            EXPECT_EQ(blinds.ItemText(Blinds::kIdTeam), Team(1).m_Name);
            EXPECT_EQ(blinds.ItemText(Blinds::kIdName[1]), Player(Team(1).m_Members[1]).m_FullName);
            // An unused position has a single space for its name, not an empty text.
            EXPECT_EQ(blinds.ItemText(Blinds::kIdName[4]), " ");
            for (int g = 0; g < 3; ++g) EXPECT_EQ(blinds.GetCheck(Blinds::kIdBox[1][g]), 1);
            // Two limits meet in the grid: column 4 is off because three games are played, and row
            // 5 is off because the team has four positions. Row 4, game 3 is the last box that can
            // be used.
            for (int r = 0; r < 5; ++r) EXPECT_FALSE(blinds.IsItemEnabled(Blinds::kIdBox[r][3])) << r;
            for (int g = 0; g < 4; ++g) EXPECT_FALSE(blinds.IsItemEnabled(Blinds::kIdBox[4][g])) << g;
            EXPECT_TRUE(blinds.IsItemEnabled(Blinds::kIdBox[3][2]));
            person.Click(Blinds::kIdBox[1][1]);
            person.Click(IDOK);
        });
        user.Click(Ids(kA).blinds);
        EXPECT_EQ(Flags(kA, 1), ForGame(Blind, 0) | ForGame(Blind, 2) | ForGame(ExcludeFromHighs, 0));
        EXPECT_EQ(Flags(kA, 4), 0xDEAD0000u);
        EXPECT_TRUE(sheet.IsItemEnabled(Cell(kA, 1, 1))) << "recalculated: game 2 is bowled again";
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 1, 2)));

        host.ExpectDialog<Blinds>([&](Blinds& blinds) {
            DialogDriver person(blinds);
            // Position 1 has no blind games, so this click ticks a box, and Cancel has to drop it.
            person.Click(Blinds::kIdBox[0][0]);
            person.Click(IDCANCEL);
        });
        user.Click(Ids(kA).blinds);
        EXPECT_EQ(Flags(kA, 0) & AllGames(Blind), 0u) << "Cancel writes nothing";
        user.PressEscape();
    });
}

// The grid has one row per position of the team: the rows past the team's size are neither shown
// nor usable.
TEST_F(ScoreSheetLineup, BlindsShowOneRowPerPositionOfTheTeam) {
    for (int players : {1, 3, 4, 5}) {
        SCOPED_TRACE(players);
        Build(players);
        // Opened without the score sheet, so the fixture and the number of games have to be set by
        // hand before DoModal.
        Blinds blinds;
        blinds.m_pFixture = f;
        blinds.m_GamesPerMatch = 3;
        host.ExpectDialog<Blinds>([&](Blinds& shown) {
            for (int r = 0; r < Blinds::kRows; ++r) {
                const bool inTeam = r < players;
                EXPECT_EQ(shown.IsItemVisible(Blinds::kIdName[r]), inTeam) << r;
                for (int g = 0; g < Blinds::kGames; ++g) {
                    EXPECT_EQ(shown.IsItemVisible(Blinds::kIdBox[r][g]), inTeam) << r << " " << g;
                    // Visibility depends on the row alone, use on the game as well. With three
                    // players, box [2][3] is shown but disabled, and box [3][0] is hidden and
                    // disabled.
                    EXPECT_EQ(shown.IsItemEnabled(Blinds::kIdBox[r][g]), inTeam && g < 3) << r << " " << g;
                }
            }
            DialogDriver(shown).PressEscape();
        });
        EXPECT_EQ(blinds.DoModal(), IDCANCEL);
    }
}

}  // namespace
