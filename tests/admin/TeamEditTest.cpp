/*
 * Drives the team edit dialog and the bowler order dialog with simulated user input, and checks
 * both what the controls show and what ends up in the team. A script is registered with the host
 * before the dialog is started modally, so it runs while the dialog is open and has to close it.
 * The edit dialog writes to the team as the user works, so cancelling keeps the changes, while the
 * order dialog stores its list on OK alone. Start points are held as a count of halves or of
 * hundredths, depending on the league's settings, so the stored numbers differ from the text
 * typed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "admin/CDlg_Edit_Team.h"
#include "admin/CDlg_Team_Resequence.h"
#include "admin/SetupSheetTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/DataExchange.h"
#include "support/ScopedLocale.h"

namespace {

using T = CDlg_Edit_Team;
using R = CDlg_Team_Resequence;

// Four teams of four bowlers (players 1 to 16).
class TeamEditTest : public SetupSheetTest {
protected:
    // Runs the team edit dialog on a team as Team > Edit team does; `act` works it and closes it.
    int EditTeam(CTeam& team, const std::function<void(T&, DialogDriver&)>& act, BOOL* modified = nullptr) {
        T dlg;
        dlg.m_pTeam = &team;
        // Must be registered before DoModal, which does not return until the script has closed the
        // dialog. The script captures by reference, which holds because DoModal ends before this
        // function does.
        host.ExpectDialog<T>([&](T& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        const int result = dlg.DoModal();
        // The dialog is local to this call, so its flag is copied out before it goes. The flag is
        // set apart from the result, because changes count even when the user cancels.
        if (modified) *modified = dlg.m_Modified;
        return result;
    }
    // Runs the bowler order dialog in the same way as EditTeam, but hands it the league as well as
    // the team. The return value is the dialog's result, IDOK when the order was accepted.
    int Resequence(CTeam& team, const std::function<void(R&, DialogDriver&)>& act) {
        R dlg;
        dlg.m_League = &doc;
        dlg.m_pTeam = &team;
        host.ExpectDialog<R>([&](R& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        return dlg.DoModal();
    }
    // The number must name a team of the fixture, 1 to 4, as the pointer found is dereferenced at
    // once.
    CTeam& Team(int number) { return *doc.FindTeam(static_cast<WORD>(number)); }
};

// Follows one team through each state of the captain list: no captain, a captain who is a member,
// a captain from elsewhere, and no members at all. The steps build on each other, so their order
// matters.
TEST_F(TeamEditTest, TheCaptainListOffersNobodyOnlyWhileThereIsNoCaptainAndDropsStaleMembers) {
    CTeam& team = Team(2);
    team.m_Members.insert(1, 99);  // names no bowler of the league
    // Starts as the opposite of the value expected, so the check below passes only if EditTeam has
    // written the dialog's flag here.
    BOOL modified = TRUE;
    EditTeam(
        team,
        [](T& dlg, DialogDriver& user) {
            EXPECT_EQ(Rows(dlg, T::kIdCaptain), QStringList({"Nobody", "Forename5 Surname5", "Forename6 Surname6",
                                                             "Forename7 Surname7", "Forename8 Surname8"}));
            EXPECT_EQ(dlg.Item(T::kIdCaptain).GetCurSel(), 0);
            user.PressEnter();
        },
        &modified);
    EXPECT_EQ(team.m_Members, (QVector<WORD>{5, 6, 7, 8}));
    // Dropping a number that names nobody is no change of the user's.
    EXPECT_FALSE(modified);

    EditTeam(team, [](T&, DialogDriver& user) {
        // Row 0 is "Nobody" while there is no captain, so rows 1 to 4 are bowlers 5 to 8 and row 3
        // is bowler 7.
        user.Select(T::kIdCaptain, 3);
        user.PressEnter();
    });
    EXPECT_EQ(team.m_Captain, 7);
    EXPECT_EQ(team.m_Name, QStringLiteral("Team 2"));  // teams of four keep their name
    EditTeam(team, [](T& dlg, DialogDriver& user) {
        EXPECT_EQ(Rows(dlg, T::kIdCaptain).first(), QStringLiteral("Forename5 Surname5"));
        // With a captain set the "Nobody" row is gone and every bowler moves up one: bowler 7,
        // chosen at row 3, is now at row 2.
        EXPECT_EQ(dlg.Item(T::kIdCaptain).GetCurSel(), 2);
        user.PressEscape();
    });

    // A captain who is no member selects nothing, and a team without members has no list to choose from.
    team.m_Captain = 3;
    EditTeam(team, [](T& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.Item(T::kIdCaptain).GetCurSel(), -1);
        user.PressEscape();
    });
    // Bowler 3 plays for team 1. Having no row to select must not be written back as having no
    // captain, so the number survives opening and closing the dialog.
    EXPECT_EQ(team.m_Captain, 3);
    team.m_Members.clear();
    EditTeam(team, [](T& dlg, DialogDriver& user) {
        EXPECT_FALSE(dlg.IsItemEnabled(T::kIdCaptain));
        EXPECT_EQ(dlg.Item(T::kIdCaptain).GetCount(), 0);
        user.PressEscape();
    });
}

// In a team of one, choosing the captain also renames the team. The list follows the league's
// surname-first order, but the team's name is put together forename first. The test needs a
// document of its own, as the fixture's teams have four bowlers and keep their name.
TEST_F(TeamEditTest, ASinglesCaptainRenamesTheTeamForenameFirst) {
    CQuorvelDoc singles;
    LeagueBuilder(singles).Teams(2, 1);
    singles.m_SurnameFirst = TRUE;
    // The full names were built before the order was switched, so they are made again for the list
    // to show the surname first.
    for (CPlayer* p : singles.m_Players) p->MakeFullName();
    CTeam& team = *singles.FindTeam(2);
    T dlg;
    dlg.m_pTeam = &team;
    host.ExpectDialog<T>([](T& shown) {
        DialogDriver user(shown);
        EXPECT_EQ(Rows(shown, T::kIdCaptain), QStringList({"Nobody", "Surname2 Forename2"}));
        user.Select(T::kIdCaptain, 1);
        // The name field changes as soon as the captain is selected, and the Escape that follows
        // does not undo the captain, the name or the modified flag.
        EXPECT_EQ(shown.ItemText(T::kIdName), QStringLiteral("Forename2 Surname2"));
        user.PressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(team.m_Captain, 2);
    EXPECT_EQ(team.m_Name, QStringLiteral("Forename2 Surname2"));
    EXPECT_TRUE(dlg.m_Modified);
}

// The unit is hundredths when a Petersen competition is on for a kind of league that is itself on,
// and halves otherwise. So 12.34 is stored as 1234 in a scratch Petersen league. With only the
// handicap Petersen flag left on in a scratch league it is doubled to 24.68 and cut to 24, shown
// as 12.
TEST_F(TeamEditTest, StartPointsAreHeldInTheUnitOfTheCompetitionsTheLeagueRuns) {
    struct Case {
        const char* what;
        BOOL scratchLeague, handicapLeague, scratchPetersen, handicapPetersen;
        const char* typed;
        WORD stored;
        // The field's text once the focus has left it. In halves, a whole number ends in a blank
        // where the half sign would stand, and a lone half has no leading 0; in hundredths there
        // are always two decimals.
        QString shown;
    };
    const QString half = QString(QChar(0xBD));
    const Case cases[] = {
        {"half points", TRUE, FALSE, FALSE, FALSE, "2.5", 5, "2" + half},
        {"a lone half", TRUE, FALSE, FALSE, FALSE, ".5", 1, half},
        {"whole points", FALSE, TRUE, FALSE, FALSE, "3", 6, "3 "},
        {"scratch Petersen", TRUE, FALSE, TRUE, FALSE, "12.34", 1234, "12.34"},
        {"handicap Petersen in a league of both", TRUE, TRUE, FALSE, TRUE, "0.1", 10, "0.10"},
        {"stale handicap Petersen of a scratch league", TRUE, FALSE, FALSE, TRUE, "12.34", 24, "12 "},
        {"a Petersen league's largest", TRUE, FALSE, TRUE, FALSE, "655.35", 65535, "655.35"},
        {"a half-point league's largest", TRUE, FALSE, FALSE, FALSE, "32767.5", 65535, "32767" + half},
        {"an emptied field", TRUE, FALSE, FALSE, FALSE, "", 0, "0 "},
        {"an emptied Petersen field", TRUE, FALSE, TRUE, FALSE, "  ", 0, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one document, so each sets all four flags and none inherits a unit from
        // the case before.
        doc.m_ScratchLeague = c.scratchLeague;
        doc.m_HandicapLeague = c.handicapLeague;
        doc.m_PetersenPoints.m_ScratchOn = c.scratchPetersen;
        doc.m_PetersenPoints.m_HandicapOn = c.handicapPetersen;
        CTeam& team = Team(1);
        // A start round other than 0 opens the dialog with the vacancy check on, and the start
        // point fields go with that check.
        team.m_StartRound = 3;
        team.m_StartPointsWon = team.m_StartPointsLost = 0;
        EditTeam(team, [&c](T& dlg, DialogDriver& user) {
            user.Type(T::kIdStartPointsWon, QString::fromLatin1(c.typed));
            // Leaving the field is what reads the points won and shows them again in their
            // standard form. The points lost are read by Enter instead, so both ways of entering a
            // value are covered.
            user.Focus(T::kIdStartPointsLost);
            EXPECT_EQ(dlg.ItemText(T::kIdStartPointsWon), c.shown);
            user.Type(T::kIdStartPointsLost, QString::fromLatin1(c.typed));
            user.PressEnter();
        });
        EXPECT_EQ(team.m_StartPointsWon, c.stored);
        EXPECT_EQ(team.m_StartPointsLost, c.stored);
    }
}

// Start points are read by the rule of every number edit: a point, or the locale's own decimal mark, with
// digits and an optional sign, and nothing else. Any other text is refused with the message, the caret stays
// in the field with the text typed, and the points held stay as they were.
TEST_F(TeamEditTest, StartPointsAreOneNumberOrRefusedWithTheOldValueKept) {
    doc.m_ScratchLeague = TRUE;
    doc.m_HandicapLeague = FALSE;
    doc.m_PetersenPoints.m_ScratchOn = FALSE;
    doc.m_PetersenPoints.m_HandicapOn = FALSE;
    constexpr WORD kHeld = 7;  // three and a half, shown "3½"
    const QString half = QString(QChar(0xBD));
    struct Case {
        const char* locale;
        const char* typed;
        int stored;  // -1: refused
    };
    // Accepted numbers are doubled, so 180.5 gives 361. The German locale takes both its comma and
    // the point, but a grouping mark is refused in every locale tried. "-0,01" doubles to -0.02,
    // which is cut to 0 and so is accepted, unlike the -0.5 of the range test, which comes to -1.
    const Case cases[] = {
        {"C", "180.5", 361},     {"C", "180,5", -1},       {"C", "+12", 24},
        {"C", " 2.5 ", 5},       {"C", "1.234,5", -1},     {"C", "1,234.5", -1},
        {"C", "1e3", -1},        {"C", "abc", -1},         {"C", "", 0},
        {"C", "12 points", -1},  {"C", "0x10", -1},        {"en_GB", "180.5", 361},
        {"en_GB", "180,5", -1},  {"en_GB", "1,234.5", -1}, {"de_DE", "180,5", 361},
        {"de_DE", "180.5", 361}, {"de_DE", "1.234,5", -1}, {"de_DE", "1e3", -1},
        {"de_DE", "-0,01", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.typed + "\"");
        // Set before the dialog opens and alive until the end of the loop body, so the typing,
        // reading and showing of one case all happen under its locale.
        const ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        CTeam& team = Team(1);
        team.m_StartRound = 3;
        team.m_StartPointsWon = kHeld;
        BOOL modified = FALSE;
        EditTeam(
            team,
            [this, &c, &half](T& dlg, DialogDriver& user) {
                user.Type(T::kIdStartPointsWon, QString::fromLatin1(c.typed));
                // Typing alone raises no message for this field; the move of focus below does, so
                // the message has to be expected before it.
                if (c.stored < 0) host.ExpectMessage(kMsgEnterNumber);
                user.Focus(T::kIdStartPointsLost);
                if (c.stored < 0) {
                    // The caret stays with what was typed, for the user to mend; putting the held points
                    // back is no entry.
                    EXPECT_EQ(dlg.FocusedId(), T::kIdStartPointsWon);
                    EXPECT_EQ(dlg.ItemText(T::kIdStartPointsWon), QString::fromLatin1(c.typed));
                    const int length = static_cast<int>(std::strlen(c.typed));
                    // The refused text is selected from end to end, so the next typing replaces
                    // it.
                    EXPECT_EQ(dlg.Item(T::kIdStartPointsWon).GetEditSel(), std::make_pair(0, length));
                    // Enter would read the refused text again, so the field needs a good value
                    // before the dialog can close. Giving back the text shown for the held 7
                    // leaves the modified flag off.
                    user.Type(T::kIdStartPointsWon, "3" + half);
                }
                user.PressEnter();
            },
            &modified);
        EXPECT_EQ(team.m_StartPointsWon, c.stored < 0 ? kHeld : c.stored);
        // Holds because no accepted case stores 7, the value already held. A new case such as
        // "3.5" would change nothing and would need a different expectation.
        EXPECT_EQ(modified, c.stored >= 0);
    }
}

// The team holds its start points in one word: a value past it is refused with the range, in the unit of
// the league, and the points held stay; cut to fit, they would be points nobody typed.
TEST_F(TeamEditTest, StartPointsTheWordCannotHoldAreRefusedWithTheRange) {
    const QString half = QString(QChar(0xBD));
    struct Case {
        const char* what;
        BOOL petersen;
        const char* typed;
        const char* message;
    };
    // The largest word is 65535, so the limit is 655.35 in hundredths and 32767.5 in halves;
    // 655.36 and 32768 both come to 65536, one too many. Cut to sixteen bits, 700 would turn from
    // 70000 into 4464, and 40000 from 80000 into 14464.
    const Case cases[] = {
        {"one hundredth past a Petersen league's largest", TRUE, "655.36", "Enter a number between 0 and 655.35."},
        {"the tester's 700 in a Petersen league", TRUE, "700", "Enter a number between 0 and 655.35."},
        {"a negative Petersen value", TRUE, "-1", "Enter a number between 0 and 655.35."},
        {"one half past a half-point league's largest", FALSE, "32768", "Enter a number between 0 and 32767.5."},
        {"the tester's 40000 in a half-point league", FALSE, "40000", "Enter a number between 0 and 32767.5."},
        {"a number past every integer type", FALSE, "1000000000000000000000000000000",
         "Enter a number between 0 and 32767.5."},
        {"a negative half", FALSE, "-0.5", "Enter a number between 0 and 32767.5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_ScratchLeague = TRUE;
        doc.m_HandicapLeague = FALSE;
        doc.m_PetersenPoints.m_ScratchOn = c.petersen;
        doc.m_PetersenPoints.m_HandicapOn = FALSE;
        CTeam& team = Team(1);
        team.m_StartRound = 3;
        team.m_StartPointsWon = 7;
        // The word carries no unit of its own: the same 7 reads as seven hundredths in a Petersen
        // league and as three and a half in the other.
        const QString shown = c.petersen ? QStringLiteral("0.07") : "3" + half;
        BOOL modified = FALSE;
        EditTeam(
            team,
            [this, &c, &shown](T& dlg, DialogDriver& user) {
                user.Type(T::kIdStartPointsWon, QString::fromLatin1(c.typed));
                host.ExpectMessage(QString::fromLatin1(c.message));
                user.Focus(T::kIdStartPointsLost);
                EXPECT_EQ(dlg.FocusedId(), T::kIdStartPointsWon);
                EXPECT_EQ(dlg.ItemText(T::kIdStartPointsWon), QString::fromLatin1(c.typed));
                user.Type(T::kIdStartPointsWon, shown);
                user.PressEnter();
            },
            &modified);
        EXPECT_EQ(team.m_StartPointsWon, 7);
        EXPECT_FALSE(modified);
    }
}

// The half sign is not part of a number as a user may type it, so a field that was only visited
// must not have its shown text taken as an entry. Otherwise it would be refused or lose its half.
TEST_F(TeamEditTest, PassingThroughTheShownPointsLeavesThemAsHeld) {
    CTeam& team = Team(1);
    team.m_StartRound = 2;
    team.m_StartPointsWon = 5;  // two and a half, shown "2½"
    BOOL modified = TRUE;
    EditTeam(
        team,
        [](T&, DialogDriver& user) {
            user.Focus(T::kIdStartPointsWon);
            user.Focus(T::kIdStartPointsLost);
            user.PressEnter();
        },
        &modified);
    EXPECT_EQ(team.m_StartPointsWon, 5);
    EXPECT_FALSE(modified);
}

// The vacancy check has no field of its own in this test's team: it opens on when the start round
// is not 0. Turning it off therefore has to clear the round, and the points go with it.
TEST_F(TeamEditTest, VacancyFilledOffClearsTheRoundAndPointsAndEnablesWithTheCheck) {
    CTeam& team = Team(3);
    team.m_StartRound = 4;
    team.m_StartPointsWon = 10;
    team.m_StartPointsLost = 6;
    EditTeam(team, [](T& dlg, DialogDriver& user) {
        EXPECT_TRUE(dlg.GetCheck(T::kIdVacancyFilled));
        EXPECT_EQ(dlg.ItemText(T::kIdStartRound), QStringLiteral("4"));
        EXPECT_EQ(dlg.ItemText(T::kIdStartPointsWon), QStringLiteral("5 "));
        user.Click(T::kIdVacancyFilled);
        for (int id : {T::kIdStartRound, T::kIdStartPointsWon, T::kIdStartPointsLost}) {
            EXPECT_FALSE(dlg.IsItemEnabled(id)) << id;
            // While switched off, the point fields show a bare "0", without the trailing blank
            // that a whole number of points has when they are in use.
            EXPECT_EQ(dlg.ItemText(id), QStringLiteral("0")) << id;
        }
        user.PressEnter();
    });
    EXPECT_EQ(team.m_StartRound, 0);
    EXPECT_EQ(team.m_StartPointsWon, 0);
    EXPECT_EQ(team.m_StartPointsLost, 0);

    // Reopened it is off; turning it on writes nothing until a start round is typed.
    EditTeam(team, [&team](T& dlg, DialogDriver& user) {
        EXPECT_FALSE(dlg.GetCheck(T::kIdVacancyFilled));
        EXPECT_FALSE(dlg.IsItemEnabled(T::kIdStartRound));
        user.Click(T::kIdVacancyFilled);
        EXPECT_TRUE(dlg.IsItemEnabled(T::kIdStartRound));
        EXPECT_EQ(team.m_StartRound, 0);
        user.Type(T::kIdStartRound, QStringLiteral("6"));
        user.PressEnter();
    });
    EXPECT_EQ(team.m_StartRound, 6);
}

TEST_F(TeamEditTest, RoundNumbersKeepToTheirByteAndRefusedEntriesChangeNothing) {
    CTeam& team = Team(1);
    // The score-to-round field is enabled only for a folded team.
    team.m_Folded = TRUE;
    team.m_ScoreToRound = 5;
    EditTeam(team, [this, &team](T& dlg, DialogDriver& user) {
        user.Type(T::kIdScoreToRound, QStringLiteral("12"));
        EXPECT_EQ(team.m_ScoreToRound, 12);
        for (const char* refused : {"300", "-1", "x"}) {
            // Unlike the start points, a round number is read while it is being typed, so the
            // message must be expected before Type and not before a change of focus.
            host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
            user.Type(T::kIdScoreToRound, QString::fromLatin1(refused));
            // The team keeps the last good number, 12, while the field goes on showing the refused
            // text.
            EXPECT_EQ(team.m_ScoreToRound, 12) << refused;
        }
        // OK reads every control, so the refused entry keeps the dialog open until it is mended.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        user.PressEnter();
        EXPECT_FALSE(dlg.IsEnded());
        user.Type(T::kIdScoreToRound, QStringLiteral("255"));
        user.PressEnter();
    });
    EXPECT_EQ(team.m_ScoreToRound, 255);
}

TEST_F(TeamEditTest, FoldedEnablesItsOptionsAndEveryChangeIsKeptOnCancel) {
    CTeam& team = Team(4);
    BOOL modified = FALSE;
    EditTeam(
        team,
        [](T& dlg, DialogDriver& user) {
            EXPECT_FALSE(dlg.IsItemEnabled(T::kIdDeductPoints));
            EXPECT_FALSE(dlg.IsItemEnabled(T::kIdScoreToRound));
            user.Click(T::kIdFolded);
            EXPECT_TRUE(dlg.IsItemEnabled(T::kIdDeductPoints));
            EXPECT_TRUE(dlg.IsItemEnabled(T::kIdScoreToRound));
            user.Click(T::kIdDeductPoints);
            user.Click(T::kIdOmitFromStandings);
            user.Click(T::kIdOmitFromHiStats);
            user.Click(T::kIdBye);
            user.Type(T::kIdName, QStringLiteral("Withdrawn"));
            // Each change has already reached the team by now, so Escape only closes the dialog
            // and there is nothing to roll back.
            user.PressEscape();
        },
        &modified);
    EXPECT_TRUE(modified);
    EXPECT_TRUE(team.m_Folded);
    EXPECT_TRUE(team.m_DeductPointsFromOpponents);
    EXPECT_TRUE(team.m_OmitFromStandings);
    EXPECT_TRUE(team.m_OmitFromHiStats);
    EXPECT_TRUE(team.m_Bye);
    EXPECT_EQ(team.m_Name, QStringLiteral("Withdrawn"));
    // The dialog writes the team only; the opener marks the league.
    EXPECT_FALSE(doc.IsModified());

    EditTeam(team, [](T& dlg, DialogDriver& user) {
        // A second dialog reads the checks back from the team, which shows that the cancelled one
        // left them stored.
        for (int id : {T::kIdFolded, T::kIdDeductPoints, T::kIdOmitFromStandings, T::kIdOmitFromHiStats, T::kIdBye})
            EXPECT_TRUE(dlg.GetCheck(id)) << id;
        user.Click(T::kIdFolded);
        EXPECT_FALSE(dlg.IsItemEnabled(T::kIdDeductPoints));
        user.PressEnter();
    });
    EXPECT_FALSE(team.m_Folded);
}

// The list opens sorted by name, whatever the order of the members. Members 1, 2 and 3 are Carol,
// Alan and Bea, so it shows Alan, Bea, Carol, and accepting it untouched stores 2, 3, 1.
TEST_F(TeamEditTest, TheBowlerOrderStartsAlphabeticalAndOkStoresTheListOrder) {
    CTeam& team = Team(1);
    doc.FindPlayer(1)->m_FullName = QStringLiteral("Carol");
    doc.FindPlayer(2)->m_FullName = QStringLiteral("Alan");
    doc.FindPlayer(3)->m_FullName = QStringLiteral("Bea");
    team.m_Members = {1, 2, 3};
    EXPECT_EQ(Resequence(team,
                         [](R& dlg, DialogDriver& user) {
                             EXPECT_EQ(Rows(dlg, R::kIdList), QStringList({"Alan", "Bea", "Carol"}));
                             EXPECT_EQ(dlg.Item(R::kIdList).GetCurSel(), 0);
                             // No Move button has been clicked yet, so Enter still means OK here.
                             user.PressEnter();
                         }),
              IDOK);
    EXPECT_EQ(team.m_Members, (QVector<WORD>{2, 3, 1}));

    // Moves keep the entry selected and stop at the ends; Escape stores nothing.
    Resequence(team, [](R& dlg, DialogDriver& user) {
        user.Click(R::kIdMoveUp);  // the first stays first
        user.Click(R::kIdMoveDown);
        // Alan starts at the top. The first move down gives Bea, Alan, Carol, this one gives Bea,
        // Carol, Alan, and the one after it changes nothing.
        user.Click(R::kIdMoveDown);
        user.Click(R::kIdMoveDown);  // the last stays last
        EXPECT_EQ(Rows(dlg, R::kIdList), QStringList({"Bea", "Carol", "Alan"}));
        EXPECT_EQ(dlg.Item(R::kIdList).GetCurSel(), 2);
        user.Select(R::kIdList, 1);
        user.Click(R::kIdMoveUp);
        EXPECT_EQ(Rows(dlg, R::kIdList), QStringList({"Carol", "Bea", "Alan"}));
        EXPECT_EQ(dlg.Item(R::kIdList).GetCurSel(), 0);
        user.PressEscape();
    });
    EXPECT_EQ(team.m_Members, (QVector<WORD>{2, 3, 1}));
    Resequence(team, [](R&, DialogDriver& user) {
        // The order left by Escape is gone, so this starts again from Alan, Bea, Carol. One move
        // down gives Bea, Alan, Carol, which is stored as 3, 2, 1.
        user.Click(R::kIdMoveDown);
        user.Click(IDOK);  // Enter would press the focused Move Down again
    });
    EXPECT_EQ(team.m_Members, (QVector<WORD>{3, 2, 1}));

    // An empty team: nothing to move, nothing selected.
    team.m_Members.clear();
    Resequence(team, [](R& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.Item(R::kIdList).GetCurSel(), -1);
        // With a selection of -1 both moves must do nothing, and OK then stores an empty list.
        user.Click(R::kIdMoveUp);
        user.Click(R::kIdMoveDown);
        user.Click(IDOK);
    });
    EXPECT_TRUE(team.m_Members.isEmpty());
}

}  // namespace
