/*
 * Drives the player editor and the add-player sequence through scripted dialogs, then checks the
 * league document behind them. Messages and nested dialogs are queued on the shared host before
 * the action that raises them, because the modal call blocks until the script has closed the
 * dialog. Edits go straight into the player while the dialog is still open, so many checks sit
 * inside the script; those after it confirm that closing kept the result. The first fixture edits
 * a player already in the league. The second puts the database picker in front of the same editor,
 * where the player becomes part of the league when the editor closes with a usable name.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Player_Edit.h"
#include "admin/SetupSheetTestSupport.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/DataExchange.h"
#include "support/ScopedLocale.h"

namespace {

using E = CDlg_Player_Edit;
using P1 = CDlg_Player_Edit_PP1;
using P2 = CDlg_Player_Edit_PP2;
using P3 = CDlg_Player_Edit_PP3;
using Picker = CDlg_Select_From_Database;

// Four teams of four bowlers (players 1 to 16), one round of two matches.
class PlayerEditTest : public SetupSheetTest {
protected:
    // The database starts empty, so a test that counts records afterwards sees just those the edit
    // itself created.
    PlayerEditTest() { doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>(); }

    // Runs the editor on a player as Player > Edit does; `act` works the first page and closes it.
    int Edit(CPlayer& player, const std::function<void(E&, DialogDriver&, DialogDriver&)>& act) {
        // The dialog needs its league and player set before it is run. The script may hold `act`
        // by reference because DoModal runs it before Edit returns. The page driver is bound to
        // the first page; a test that works another page selects its tab and makes a driver for
        // it.
        E dlg(doc);
        dlg.m_League = &doc;
        dlg.m_pPlayer = &player;
        host.ExpectDialog<E>([&](E& shown) {
            DialogDriver user(shown);
            DialogDriver page(shown.m_Page1);
            act(shown, user, page);
        });
        return dlg.DoModal();
    }

    // The result of the lookup is dereferenced unchecked, so the number must be that of an
    // existing team, 1 to 4 here.
    CTeam& Team(int number) { return *doc.FindTeam(static_cast<WORD>(number)); }
    // Matches the whole row text and gives -1 when no row has it, so a changed label turns into a
    // selection of nothing instead of the wrong team.
    static int RowOf(Dialog& dlg, int id, const QString& text) { return Rows(dlg, id).indexOf(text); }
};

// An average is read as money is: a point, or the locale's own decimal mark. Text that is no number is
// refused with the standard message and the average stays as it was; it never becomes 0 unseen.
TEST_F(PlayerEditTest, AveragesReadAsTenthsAndAreShownAgainWhenLeft) {
    struct Case {
        const char* typed;
        WORD tenths;
        const char* shown;  // null: refused, the text stays for the user to mend
    };
    // The cases share one open dialog and run in order, so a refused text is judged against the
    // value its predecessor left: "abc" must leave the 980 that "98" stored.
    const auto typeEach = [this](CPlayer& player, std::initializer_list<Case> cases) {
        Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
            for (const Case& c : cases) {
                // Queued before the focus moves, since leaving the field is what reads the text
                // and raises the message.
                if (!c.shown) host.ExpectMessage(kMsgEnterNumber);
                page.Type(P1::kIdEnteringAverage, QString::fromLatin1(c.typed));
                page.Focus(P1::kIdForename);
                EXPECT_EQ(player.m_EnteringAverageStored, c.tenths) << c.typed;
                EXPECT_EQ(player.m_EnteringAverage, c.tenths) << c.typed;
                EXPECT_EQ(dlg.m_Page1.ItemText(P1::kIdEnteringAverage),
                          QString::fromLatin1(c.shown ? c.shown : c.typed))
                    << c.typed;
            }
            // Further digits are cut off, not rounded: 150.57 is stored as 1505 tenths, where
            // rounding would give 1506.
            page.Type(P1::kIdImprovedBase, QStringLiteral("150.57"));
            page.Focus(P1::kIdForename);
            user.PressEnter();
        });
    };
    CPlayer& player = *doc.m_Players[0];
    // Accepted text is limited to the range 0 to 3000 tenths: 301 becomes 300.0 and -5 becomes
    // 0.0, both without a message. A blank counts as zero, unlike "abc". The value is shown again
    // with one decimal, padded on the left to seven characters. The closing "98" puts a known
    // value back for the check after the dialog.
    typeEach(player, {{"175.34", 1753, "  175.3"},
                      {"301", 3000, "  300.0"},
                      {"-5", 0, "    0.0"},
                      {"98", 980, "   98.0"},
                      {"abc", 980, nullptr},
                      {"98x", 980, nullptr},
                      {"180,5", 980, nullptr},  // a comma is no decimal mark here
                      {" ", 0, "    0.0"},
                      {"98", 980, "   98.0"}});
    EXPECT_EQ(player.m_StoredImprovedBase, 1505);
    EXPECT_EQ(player.m_EnteringAverageStored, 980);
    EXPECT_TRUE(doc.IsModified());

    // Where a comma is the mark, both read; a grouped number is no average.
    const ScopedLocale german{QLocale(QLocale::German)};
    // A second player is used so that the values left by the first run cannot satisfy these
    // checks.
    CPlayer& other = *doc.m_Players[1];
    // Under the German locale "180,5" gives 1805, while "1.180,5" is refused and leaves that 1805
    // in place. The last case shows that the point still reads as a decimal mark here: 175.34
    // gives 1753, not 17534.
    typeEach(other, {{"180,5", 1805, "  180.5"}, {"1.180,5", 1805, nullptr}, {"175.34", 1753, "  175.3"}});
    EXPECT_EQ(other.m_EnteringAverageStored, 1753);
}

TEST_F(PlayerEditTest, APinInUseIsRefusedNamingItsBowlerAndZeroKeepsTheOldOne) {
    CPlayer& player = *doc.m_Players[0];
    player.m_Pin = 111;
    // Index 5 holds player 6, which is why the refusal names Forename6 Surname6.
    doc.m_Players[5]->m_Pin = 222;
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
        page.Type(P1::kIdPin, QStringLiteral("222"));
        host.ExpectMessage(QStringLiteral("That PIN is in use by Forename6 Surname6"));
        // Focus reports failure because the refusal brings the user back to the PIN field. The old
        // PIN is already restored in both the player and the box by then.
        EXPECT_FALSE(page.Focus(P1::kIdForename));
        EXPECT_EQ(player.m_Pin, 111);
        EXPECT_EQ(dlg.m_Page1.ItemText(P1::kIdPin), QStringLiteral("111"));
        // Back in the PIN, its text selected: what is typed next replaces it.
        EXPECT_EQ(dlg.m_Page1.FocusedId(), P1::kIdPin);
        // The range 0 to 3 spans the whole of "111".
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdPin).GetEditSel(), std::make_pair(0, 3));
        // Zero is turned down without a message, so none is queued; the player keeps 111.
        page.Type(P1::kIdPin, QStringLiteral("0"));
        page.Focus(P1::kIdForename);
        EXPECT_EQ(player.m_Pin, 111);
        // A PIN is held in 16 bits, so 70000 is out of range. It has to be refused before it is
        // stored, as narrowing would turn it into 4464.
        page.Type(P1::kIdPin, QStringLiteral("70000"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 65535."));
        page.Focus(P1::kIdForename);
        EXPECT_EQ(player.m_Pin, 111);
        page.Type(P1::kIdPin, QStringLiteral("333"));
        page.Focus(P1::kIdForename);
        user.PressEnter();
    });
    EXPECT_EQ(player.m_Pin, 333);
}

TEST_F(PlayerEditTest, NamesRebuildTheDisplayNameAndTeamsListByNameAfterNoTeam) {
    doc.m_SurnameFirst = TRUE;
    // This flag makes the list show the team as "~Team 2", which places it after the unmarked
    // names.
    Team(2).m_OptionFlag3 = TRUE;
    Team(3).m_Name = QStringLiteral("Alley Cats");
    CPlayer& player = *doc.m_Players[0];
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Player Edit"));
        EXPECT_FALSE(dlg.IsItemVisible(E::kIdRepeat));
        EXPECT_FALSE(dlg.IsItemVisible(E::kIdFormatText));
        // Rows follow the names, not the team numbers, so a row index cannot be used as a team
        // number. Renaming team 3 to Alley Cats moves it ahead of Team 1, and row 2 is then the
        // player's own team.
        EXPECT_EQ(Rows(dlg.m_Page1, P1::kIdTeam),
                  (QStringList{" No Team", "Alley Cats", "Team 1", "Team 4", "~Team 2"}));
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdTeam).GetCurSel(), 2);
        page.Type(P1::kIdSurname, QStringLiteral("Smith"));
        EXPECT_EQ(player.m_FullName, QStringLiteral("Smith Forename1"));
        // With one part of the name empty, no separating space may be left behind. With both
        // empty, the display name falls back to "No Name" instead of becoming blank.
        page.Type(P1::kIdForename, QString());
        EXPECT_EQ(player.m_FullName, QStringLiteral("Smith"));
        page.Type(P1::kIdSurname, QString());
        EXPECT_EQ(player.m_FullName, QStringLiteral("No Name"));
        user.PressEnter();
    });
}

TEST_F(PlayerEditTest, ATeamChangeMovesTheNumberAndFreesTheFloatingSubCheck) {
    CPlayer& player = *doc.m_Players[9];  // number 10, second of team 3
    // The bit is set beforehand on a player who has a team, a combination the editor clears on
    // opening, with the check box disabled.
    player.m_Status |= PlayerStatus::NotFloatingSub;
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
        P1& p1 = dlg.m_Page1;
        EXPECT_FALSE(p1.IsItemEnabled(P1::kIdFloatingSub));
        EXPECT_EQ(player.m_Status & PlayerStatus::NotFloatingSub, 0);
        page.Select(P1::kIdTeam, RowOf(p1, P1::kIdTeam, QStringLiteral("Team 4")));
        // The number leaves the old team without disturbing the order of the others and goes to
        // the end of the new one. Both member lists and the player's own team number have to
        // change together.
        EXPECT_EQ(Team(3).m_Members, (QVector<WORD>{9, 11, 12}));
        EXPECT_EQ(Team(4).m_Members, (QVector<WORD>{13, 14, 15, 16, 10}));
        EXPECT_EQ(player.m_TeamNumber, 4);
        EXPECT_FALSE(p1.IsItemEnabled(P1::kIdRemove));
        // Row 0 is the entry for no team.
        page.Select(P1::kIdTeam, 0);
        EXPECT_TRUE(p1.IsItemEnabled(P1::kIdFloatingSub));
        // The box shows the opposite of the status bit: ticked while NotFloatingSub is clear.
        // Clicking it therefore unticks the box and sets the bit.
        EXPECT_EQ(p1.GetCheck(P1::kIdFloatingSub), 1);
        page.Click(P1::kIdFloatingSub);
        EXPECT_NE(player.m_Status & PlayerStatus::NotFloatingSub, 0);
        // Player 10 stands in no fixture, has no team now and has bowled nothing.
        EXPECT_TRUE(p1.IsItemEnabled(P1::kIdRemove));
        user.PressEnter();
    });
    EXPECT_EQ(Team(4).m_Members, (QVector<WORD>{13, 14, 15, 16}));
    EXPECT_EQ(player.m_TeamNumber, 0);
}

TEST_F(PlayerEditTest, ASinglesTeamTakesTheBowlersName) {
    // One player a team is the condition under which choosing a team also renames it.
    doc.m_PlayersPerTeam = 1;
    doc.m_MaxRegisteredPlayers = 1;
    CPlayer& player = *doc.m_Players[0];
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
        page.Select(P1::kIdTeam, RowOf(dlg.m_Page1, P1::kIdTeam, QStringLiteral("Team 2")));
        user.PressEnter();
    });
    EXPECT_EQ(Team(2).m_Name, QStringLiteral("Forename1 Surname1"));
}

// A singles team that bears its bowler's name follows him when he is renamed, in the form it bears (his
// display name, or forename first as the team editor's captain names it); a name of the team's own, and a
// team of a league of more players a team, keep theirs.
TEST_F(PlayerEditTest, ASinglesTeamBearingTheBowlersNameFollowsHisRename) {
    struct Case {
        const char* what;
        BYTE playersPerTeam;
        BOOL surnameFirst;
        const char* team;     // the team's name before
        const char* renamed;  // after the surname is typed as "Smith"
    };
    // The second and third cases have the same league setting and differ just in the form the team
    // bears. "Surname1 Forename1" becomes "Smith Forename1", but "Forename1 Surname1" becomes
    // "Forename1 Smith", so the form has to be recognised from the old name and kept.
    const Case cases[] = {
        {"display name", 1, FALSE, "Forename1 Surname1", "Forename1 Smith"},
        {"display name, surname first", 1, TRUE, "Surname1 Forename1", "Smith Forename1"},
        {"forename first in a surname-first league", 1, TRUE, "Forename1 Surname1", "Forename1 Smith"},
        {"a name of its own", 1, FALSE, "Alley Cats", "Alley Cats"},
        {"a team of four", 4, FALSE, "Forename1 Surname1", "Forename1 Surname1"},
    };
    for (const Case& c : cases) {
        doc.m_PlayersPerTeam = c.playersPerTeam;
        doc.m_SurnameFirst = c.surnameFirst;
        CPlayer& player = *doc.m_Players[0];
        // The loop reuses one player, whom the case before left as Smith. The surname and the
        // league's name order must both be in place before MakeFullName, or the team's name would
        // not match the bowler at the start of the case.
        player.m_Surname = QStringLiteral("Surname1");
        player.MakeFullName();
        Team(1).m_Name = QString::fromLatin1(c.team);
        Edit(player, [&](E&, DialogDriver& user, DialogDriver& page) {
            page.Type(P1::kIdSurname, QStringLiteral("Smith"));
            // The team follows as the name is typed, as the bowler's display name does.
            EXPECT_EQ(Team(1).m_Name.toStdString(), c.renamed) << c.what;
            user.PressEnter();
        });
        EXPECT_EQ(Team(1).m_Name.toStdString(), c.renamed) << c.what;
        // Another team's name must not be touched by the rename.
        EXPECT_EQ(Team(2).m_Name.toStdString(), "Team 2") << c.what;
    }
}

TEST_F(PlayerEditTest, RemoveAsksAndTakesATeamlessUnusedBowlerOutOfTheLeague) {
    // Number 17 belongs to no team and no fixture, which is what allows removal.
    CPlayer* player = doc.m_Players.Emplace<CPlayer>(QStringLiteral("Ann Extra"), 17);
    player->m_League = &doc;
    // A confirmed removal closes the editor by itself with IDOK, so the script ends without
    // pressing a button. `player` is no longer in the league after this call and is not used
    // again.
    const int result = Edit(*player, [&](E& dlg, DialogDriver&, DialogDriver& page) {
        ASSERT_TRUE(dlg.m_Page1.IsItemEnabled(P1::kIdRemove));
        // Answering No must leave the count at 17 and the dialog open, so that Remove can be
        // clicked a second time.
        host.ExpectMessage(QStringLiteral("Confirm remove player 'Ann Extra'"), IDNO);
        page.Click(P1::kIdRemove);
        EXPECT_EQ(doc.m_Players.GetCount(), 17);
        host.ExpectMessage(QStringLiteral("Confirm remove player 'Ann Extra'"), IDYES);
        page.Click(P1::kIdRemove);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(doc.m_Players.GetCount(), 16);
    EXPECT_EQ(doc.FindPlayer(17), nullptr);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PlayerEditTest, ASubstituteSlotKeepsRemoveDisabled) {
    CPlayer* player = doc.m_Players.Emplace<CPlayer>(QStringLiteral("Ann Extra"), 17);
    player->m_League = &doc;
    // Number 17 has no team, so this one substitute slot is enough to count as use and block the
    // removal.
    doc.m_Fixtures[1]->SubstituteId(2, 1, 3) = 17;
    Edit(*player, [&](E& dlg, DialogDriver& user, DialogDriver&) {
        EXPECT_FALSE(dlg.m_Page1.IsItemEnabled(P1::kIdRemove));
        user.PressEnter();
    });
}

TEST_F(PlayerEditTest, StoredValuesBeyondTheListsSelectNothingAndStay) {
    CPlayer& player = *doc.m_Players[0];
    // These values lie outside what the lists offer, for example month 13 and team 40 in a league
    // of four teams.
    player.m_AverageCategory = 7;
    player.m_RobotNumber = 9;
    player.m_TeamNumber = 40;
    player.m_BirthMonth = 13;
    player.m_MembershipType = 5;
    doc.m_MembershipTypes = QStringList{"Adult", "Junior"};
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver& page) {
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdCategory).GetCurSel(), -1);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdDesignation).GetCurSel(), -1);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdTeam).GetCurSel(), -1);
        // The forename and the birth day are edited so that both pages write to the player. Those
        // writes must not carry the empty selections of the lists into the fields behind them.
        page.Type(P1::kIdForename, QStringLiteral("Jo"));
        user.SelectTab(2);
        EXPECT_EQ(dlg.m_Page3.Item(P3::kIdBirthMonth).GetCurSel(), -1);
        EXPECT_EQ(dlg.m_Page3.Item(P3::kIdMembershipType).GetCurSel(), -1);
        EXPECT_EQ(Rows(dlg.m_Page3, P3::kIdMembershipType), (QStringList{"None", "Adult", "Junior"}));
        DialogDriver(dlg.m_Page3).Type(P3::kIdBirthDay, QStringLiteral("7"));
        user.PressEnter();
    });
    EXPECT_EQ(player.m_AverageCategory, 7);
    EXPECT_EQ(player.m_RobotNumber, 9);
    EXPECT_EQ(player.m_TeamNumber, 40);
    EXPECT_EQ(player.m_BirthMonth, 13);
    EXPECT_EQ(player.m_MembershipType, 5);
    EXPECT_EQ(player.m_BirthDay, 7);
    // The player's team number was overwritten directly, so team 1 still lists him. Opening and
    // closing the editor must not repair or alter that membership.
    EXPECT_EQ(Team(1).m_Members.size(), 4);
}

TEST_F(PlayerEditTest, ContactAndMembershipWriteAtOnceAndTheExpiryMayGoToEveryone) {
    CPlayer& player = *doc.m_Players[0];
    Edit(player, [&](E& dlg, DialogDriver& user, DialogDriver&) {
        user.SelectTab(1);
        EXPECT_EQ(dlg.m_Page2.ItemText(P2::kIdForenameHeading), QStringLiteral("Forename1"));
        DialogDriver contact(dlg.m_Page2);
        // Text on this page reaches the player as it is typed: the first field is the address line
        // and index 7 the work phone. Both are checked before the tab is left.
        contact.Type(P2::kIdField[0], QStringLiteral("1 High Street"));
        contact.Type(P2::kIdField[7], QStringLiteral("0200 000"));
        EXPECT_EQ(player.m_Address1, QStringLiteral("1 High Street"));
        EXPECT_EQ(player.m_PhoneWork, QStringLiteral("0200 000"));
        user.SelectTab(2);
        DialogDriver misc(dlg.m_Page3);
        // No membership types: the list cannot be used.
        EXPECT_EQ(Rows(dlg.m_Page3, P3::kIdMembershipType), QStringList{"None Set"});
        EXPECT_FALSE(dlg.m_Page3.IsItemEnabled(P3::kIdMembershipType));
        // The birth day is one byte wide and is checked while it is typed, so the message must be
        // queued before the typing. The refused 300 leaves the stored day at 0.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        misc.Type(P3::kIdBirthDay, QStringLiteral("300"));
        EXPECT_EQ(player.m_BirthDay, 0);
        misc.Type(P3::kIdBirthDay, QStringLiteral("7"));
        // Month rows count from 0 and stored months from 1, so row 4 is stored as 5 and, below,
        // row 11 as 12.
        misc.Select(P3::kIdBirthMonth, 4);
        misc.Type(P3::kIdBirthYear, QStringLiteral("1984"));
        misc.Type(P3::kIdExpiryDay, QStringLiteral("31"));
        misc.Select(P3::kIdExpiryMonth, 11);
        misc.Type(P3::kIdExpiryYear, QStringLiteral("2027"));
        host.ExpectMessage(QStringLiteral("Set ALL player's membership expiry date to this?"), IDYES);
        // Moving on from the expiry date to the member number raises the question. Yes copies day,
        // month and year to the whole league, as the loop after the dialog checks.
        misc.Focus(P3::kIdMemberNumber);
        user.PressEnter();
    });
    EXPECT_EQ(player.m_BirthDay, 7);
    EXPECT_EQ(player.m_BirthMonth, 5);
    EXPECT_EQ(player.m_BirthYear, 1984);
    for (const CPlayer* p : doc.m_Players) {
        EXPECT_EQ(p->m_ExpiryDay, 31);
        EXPECT_EQ(p->m_ExpiryMonth, 12);
        EXPECT_EQ(p->m_ExpiryYear, 2027);
    }
    // The database was empty at the start, so the edit has given the 16 players a record apiece.
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 16);
}

// The database holds Smith John; the league has players 1, 2, 4 to 16 and 20.
class AddPlayersTest : public PlayerEditTest {
protected:
    AddPlayersTest() {
        CPlayerDatabaseRecord* record = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        // A fixed id lets a test look the record up again after the addition and tell it from a
        // newly made one.
        record->m_Id = 0x5151;
        record->m_Surname = QStringLiteral("Smith");
        record->m_Forename = QStringLiteral("John");
        record->m_PhoneHome = QStringLiteral("0100 111");
        // Index 2 holds player 3. Renumbering him leaves a gap at 3 and a number above the player
        // count, so neither the first gap nor the highest number plus one gives the expected 17.
        doc.m_Players[2]->m_Number = 20;
        // Cleared last, so that a modified document later on is the doing of the addition.
        doc.SetModifiedFlag(FALSE);
    }

    // Negative values cannot clash with the list's row numbers, which start at 0.
    static constexpr int kAddNew = -1;
    static constexpr int kCancel = -2;
    // Scripts the picker: a row of its list, "Add New Player" or Cancel.
    void Pick(int row) {
        // `row` is captured by value because the script runs after Pick has returned.
        host.ExpectDialog<Picker>([row](Picker& dlg) {
            DialogDriver user(dlg);
            if (row == kCancel) {
                user.PressEscape();
            } else if (row == kAddNew) {
                user.Click(Picker::kIdAddNew);
            } else {
                user.Select(Picker::kIdList, row);
                user.PressEnter();
            }
        });
    }
};

TEST_F(AddPlayersTest, AChosenRecordJoinsTheLeagueItsTeamAndTheDatabase) {
    // The picker is queued first and the editor second, the order in which AddPlayersFromDatabase
    // opens them.
    Pick(0);
    host.ExpectDialog<E>([&](E& dlg) {
        DialogDriver user(dlg);
        DialogDriver page(dlg.m_Page1);
        EXPECT_TRUE(dlg.IsItemVisible(E::kIdRepeat));
        EXPECT_EQ(dlg.GetCheck(E::kIdRepeat), 1);
        EXPECT_FALSE(dlg.m_Page1.IsItemEnabled(P1::kIdRemove));
        EXPECT_EQ(dlg.m_Page1.ItemText(P1::kIdSurname), QStringLiteral("Smith"));
        page.Select(P1::kIdTeam, RowOf(dlg.m_Page1, P1::kIdTeam, QStringLiteral("Team 3")));
        page.Type(P1::kIdPin, QStringLiteral("4321"));
        page.Type(P1::kIdEnteringAverage, QStringLiteral("150"));
        page.Focus(P1::kIdForename);
        user.Click(E::kIdFormatText);
        user.PressEnter();
    });
    EXPECT_EQ(doc.AddPlayersFromDatabase(), TRUE);
    ASSERT_EQ(doc.m_Players.GetCount(), 17);
    const CPlayer& added = *doc.m_Players.GetTail();
    // There are 16 players, so the search starts at 17, which is free; the gap at 3 is not filled.
    EXPECT_EQ(added.m_Number, 17);
    EXPECT_EQ(added.m_FullName, QStringLiteral("John Smith"));
    EXPECT_EQ(added.m_PhoneHome, QStringLiteral("0100 111"));
    EXPECT_EQ(added.m_Pin, 4321);
    // Unlike m_EnteringAverage this field is not in tenths: a typed 150 arrives as 150, not 1500.
    EXPECT_EQ(added.m_Average, 150);
    EXPECT_EQ(Team(3).m_Members.back(), 17);
    // Choosing the team in the editor and then accepting the player must not enter the number
    // twice.
    EXPECT_EQ(Team(3).m_Members.count(17), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_DatabaseLinkFlag, TRUE);
    // The chosen record stays the one record; joining the league makes no copy of it.
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 1);
    EXPECT_EQ(doc.m_pPlayerDatabase->FindRecord(0x5151)->m_Forename, QStringLiteral("John"));
}

TEST_F(AddPlayersTest, ADiscardedAdditionLeavesPlayersAndTeamsAsTheyWere) {
    // With one player a team, choosing team 2 can rename it as well, so a discarded addition has
    // the team's name to put back as well as its members.
    doc.m_PlayersPerTeam = 1;
    const QVector<WORD> team2 = Team(2).m_Members;
    for (bool cancel : {true, false}) {
        Pick(kAddNew);
        host.ExpectDialog<E>([&](E& dlg) {
            DialogDriver page(dlg.m_Page1);
            // A name is typed before the team is chosen, so that the team has a name to take over,
            // and is erased again afterwards.
            if (!cancel) page.Type(P1::kIdForename, QStringLiteral("Temp"));
            page.Select(P1::kIdTeam, RowOf(dlg.m_Page1, P1::kIdTeam, QStringLiteral("Team 2")));
            // OK with no name left discards the player as Cancel does.
            if (!cancel) page.Type(P1::kIdForename, QString());
            DialogDriver user(dlg);
            cancel ? user.PressEscape() : user.Click(IDOK);
        });
        EXPECT_EQ(doc.AddPlayersFromDatabase(), FALSE);
        EXPECT_EQ(doc.m_Players.GetCount(), 16);
        EXPECT_EQ(Team(2).m_Members, team2);
        EXPECT_EQ(Team(2).m_Name, QStringLiteral("Team 2"));
    }
    // No editor is queued here, since cancelling the picker ends the sequence.
    Pick(kCancel);
    EXPECT_EQ(doc.AddPlayersFromDatabase(), FALSE);
    EXPECT_EQ(doc.m_Players.GetCount(), 16);
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 1);
}

TEST_F(AddPlayersTest, ANewPlayerTakesTheFirstFreeNumberFromTheCountOn) {
    struct Case {
        std::vector<WORD> numbers;
        WORD expected;
    };
    // Twelve players start the search at 13, which is free, although 12 is free too. Thirteen
    // players start it at 14, which is taken, so the result is 15 and the gap at 13 stays.
    for (const Case& c :
         {Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}, 13}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}, 15}}) {
        // A separate league for each case, with a database of its own, keeps the fixture's 16
        // players out of the count.
        CQuorvelDoc league;
        league.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        for (WORD n : c.numbers) league.m_Players.Emplace<CPlayer>(QStringLiteral("P"), n)->m_League = &league;
        Pick(kAddNew);
        host.ExpectDialog<E>([](E& dlg) {
            DialogDriver(dlg.m_Page1).Type(P1::kIdSurname, QStringLiteral("Jones"));
            DialogDriver(dlg).PressEnter();
        });
        EXPECT_EQ(league.AddPlayersFromDatabase(), TRUE);
        EXPECT_EQ(league.m_Players.GetTail()->m_Number, c.expected);
        // A new player's PIN starts out equal to the number he is given.
        EXPECT_EQ(league.m_Players.GetTail()->m_Pin, c.expected);
    }
}

}  // namespace
