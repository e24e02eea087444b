/*
 * Drives the pickers for teams, players, venues and database records through a headless host, and
 * checks what they list and what they leave behind. A test prepares an in-memory league document,
 * sets the picker's input fields and hands Run a callback that plays the user while the picker is
 * up. Control comes back with IDOK or IDCANCEL; the choice is then read from the picker's fields,
 * from the document's selection pointers or, for the database picker, from the caller's player.
 * DatabasePicker puts a player database on top of the league that RecordPickers builds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Players.h"
#include "document/CDlg_Select_Team.h"
#include "document/CDlg_Select_Teams.h"
#include "document/CDlg_Select_Venue.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerTestSupport.h"
#include "entry/CDlg_Display_Player_Details.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Three teams of two: Owls, Hawks and a team dropped from the league, "Dropped".
class RecordPickers : public HeadlessUiTest {
protected:
    // The builder has to run first, since the lines after it index the teams it creates. The names
    // are out of alphabetical order on purpose: Owls is team 0 and Hawks team 1, so a row number
    // in a sorted list differs from the index in the document.
    RecordPickers() {
        LeagueBuilder(doc).Teams(3, 2);
        doc.m_Teams[0]->m_Name = QStringLiteral("Owls");
        doc.m_Teams[1]->m_Name = QStringLiteral("Hawks");
        doc.m_Teams[2]->m_Name = QStringLiteral("Dropped");
        doc.m_Teams[2]->m_OptionFlag3 = TRUE;
    }

    // Callers name T explicitly because it cannot be deduced from a lambda passed where a
    // std::function is expected. The value returned is the dialog result, IDOK or IDCANCEL in
    // these tests.
    template <typename T>
    int Run(T& dlg, const std::function<void(T&, DialogDriver&)>& act) {
        return RunPicker<T>(host, doc, dlg, act);
    }

    // GoogleTest constructs a new fixture object for each test, so changes one test makes to the
    // document do not reach the next.
    CQuorvelDoc doc;
};

TEST_F(RecordPickers, TeamPickerListsEveryTeamByNameMarkingDroppedOnes) {
    CDlg_Select_Team dlg;
    const int result = Run<CDlg_Select_Team>(dlg, [&](CDlg_Select_Team& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Team"));
        // The "~" put before a dropped team's name also moves it to the end: "Dropped" would come
        // before "Hawks", while "~Dropped" follows "Owls".
        EXPECT_EQ(ListRows(d, CDlg_Select_Team::kIdList), QStringList({"Hawks", "Owls", "~Dropped"}));
        EXPECT_EQ(d.Item(CDlg_Select_Team::kIdList).GetCurSel(), 0);
        // Row 1 is Owls, which is team 0 in the document. A picker that mistook the row number for
        // a team index would return Hawks and fail the check below.
        user.DoubleClick(CDlg_Select_Team::kIdList, 1);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Team, doc.m_Teams[0]);
}

TEST_F(RecordPickers, TeamPickerWithNoTeamClosesAsCancel) {
    doc.m_Teams.RemoveAll();
    CDlg_Select_Team dlg;
    // OK with an empty list has nothing to return, so the picker reports IDCANCEL and callers that
    // test for IDOK never meet the null m_Team.
    EXPECT_EQ(Run<CDlg_Select_Team>(dlg, [](CDlg_Select_Team&, DialogDriver& user) { user.Click(IDOK); }), IDCANCEL);
    EXPECT_EQ(dlg.m_Team, nullptr);
}

TEST_F(RecordPickers, TeamsPickerHandsTheTeamsChosenToTheDocument) {
    CDlg_Select_Teams dlg;
    bool openAfterEmptyOk = false;
    const int result = Run<CDlg_Select_Teams>(dlg, [&](CDlg_Select_Teams& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Teams"));
        // Unlike the picker for a single team, this one leaves the dropped team out altogether
        // instead of marking it.
        EXPECT_EQ(ListRows(d, CDlg_Select_Teams::kIdList), QStringList({"Hawks", "Owls"}));
        EXPECT_EQ(d.Item(CDlg_Select_Teams::kIdList).GetSelCount(), 0);
        user.Click(IDOK);  // nothing selected: ignored
        openAfterEmptyOk = !d.IsEnded();
        // The rows are clicked in the order Owls, Hawks, but the document must receive them in
        // list order: Hawks (team 1), then Owls (team 0).
        user.Select(CDlg_Select_Teams::kIdList, 1);
        user.Select(CDlg_Select_Teams::kIdList, 0);
        user.Click(IDOK);
    });
    EXPECT_TRUE(openAfterEmptyOk);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_SelectedCount, 2);
    // An ASSERT, not an EXPECT, because the next check dereferences the pointer.
    ASSERT_NE(doc.m_pSelectedTeams, nullptr);
    EXPECT_EQ(*doc.m_pSelectedTeams, (std::vector<CTeam*>{doc.m_Teams[1], doc.m_Teams[0]}));
    // The single selection pointer is set as well and names the first entry of the list handed
    // over, here Hawks.
    EXPECT_EQ(doc.m_pSelectedTeam, doc.m_Teams[1]);
}

// A picker of several records enables OK only while one is chosen: Return with none leaves it open, a
// choice taken back again disables OK again.
template <typename T>
void OkWaitsForAChoice(CQuorvelDoc& doc, HeadlessHost& host) {
    // The body is shared by several dialog types, so the checks at the end print the type name to
    // show which one failed. T must offer kIdList and an IDOK button.
    T dlg;
    std::vector<bool> enabled;
    bool openAfterEnter = false;
    const int result = RunPicker<T>(host, doc, dlg, [&](T& d, DialogDriver& user) {
        // Three samples of the OK button are taken: before a choice, with row 0 chosen, and after
        // row 0 is toggled off. They must read false, true, false.
        enabled.push_back(d.Item(IDOK).IsEnabled());
        user.PressEnter();
        openAfterEnter = !d.IsEnded();
        user.Select(T::kIdList, 0);
        enabled.push_back(d.Item(IDOK).IsEnabled());
        user.Select(T::kIdList, 0);  // toggled off again
        enabled.push_back(d.Item(IDOK).IsEnabled());
        // This second Return is checked through the result: had it been accepted, the picker would
        // have ended with IDOK before Escape could cancel it.
        user.PressEnter();
        user.PressEscape();
    });
    EXPECT_EQ(result, IDCANCEL) << typeid(T).name();
    EXPECT_TRUE(openAfterEnter) << typeid(T).name();
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false})) << typeid(T).name();
}

TEST_F(RecordPickers, PickersOfSeveralRecordsWaitForAChoice) {
    // Both runs use the same document. Each ends in Cancel with nothing chosen.
    OkWaitsForAChoice<CDlg_Select_Teams>(doc, host);
    OkWaitsForAChoice<CDlg_Select_Players>(doc, host);
}

TEST_F(RecordPickers, PlayerPickerBuildsTheNamesAfreshAndReturnsThePlayerChosen) {
    // Only the surname and the order flag are changed, not m_FullName. "Abbot Forename4" can
    // therefore appear only if the picker builds the names again from their parts before it fills
    // the list.
    doc.m_SurnameFirst = TRUE;
    doc.m_Players[3]->m_Surname = QStringLiteral("Abbot");
    CDlg_Select_Player dlg;
    const int result = Run<CDlg_Select_Player>(dlg, [&](CDlg_Select_Player& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Player"));
        const QStringList rows = ListRows(d, CDlg_Select_Player::kIdList);
        // The size is asserted before front() and back() are used. A failing ASSERT here leaves
        // the callback only; the test body after Run still goes on.
        ASSERT_EQ(rows.size(), 6);
        EXPECT_EQ(rows.front(), QStringLiteral("Abbot Forename4"));
        EXPECT_EQ(rows.back(), QStringLiteral("Surname6 Forename6"));
        EXPECT_EQ(d.Item(CDlg_Select_Player::kIdList).GetCurSel(), 0);
        // Row 0 is already current when the picker opens, so Return alone accepts Abbot, who is
        // player 3 in the document.
        user.PressEnter();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Player, doc.m_Players[3]);
    // Player 0 was not chosen, yet the name stored in the document has changed to surname first:
    // the rebuilding covers more than the player returned.
    EXPECT_EQ(doc.m_Players[0]->m_FullName, QStringLiteral("Surname1 Forename1"));
}

TEST_F(RecordPickers, PlayerPickerWithNoPlayerClosesAsCancel) {
    doc.m_Players.RemoveAll();
    CDlg_Select_Player dlg;
    EXPECT_EQ(Run<CDlg_Select_Player>(dlg, [](CDlg_Select_Player&, DialogDriver& user) { user.Click(IDOK); }),
              IDCANCEL);
    EXPECT_EQ(dlg.m_Player, nullptr);
}

TEST_F(RecordPickers, PlayersPickerTakesTheNamesAsTheyStandAndDoubleClickIsOk) {
    // Here the full name is written directly and the surname is left alone. A picker that rebuilt
    // the names, as the single player picker does, would overwrite it and the first row would
    // differ.
    doc.m_Players[1]->m_FullName = QStringLiteral("Anne Smythe");
    CDlg_Select_Players dlg;
    bool openAfterEmptyOk = false;
    const int result = Run<CDlg_Select_Players>(dlg, [&](CDlg_Select_Players& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Players"));
        EXPECT_EQ(ListRows(d, CDlg_Select_Players::kIdList).front(), QStringLiteral("Anne Smythe"));
        user.Click(IDOK);
        openAfterEmptyOk = !d.IsEnded();
        // Row 3 is selected first, then the double-click adds row 0 and accepts, which gives a
        // count of 2. Row 0 still comes first in the result, because the list order decides and
        // not the order of the clicks.
        user.Select(CDlg_Select_Players::kIdList, 3);
        user.DoubleClick(CDlg_Select_Players::kIdList, 0);
    });
    EXPECT_TRUE(openAfterEmptyOk);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_SelectedCount, 2);
    ASSERT_NE(doc.m_pSelectedPlayers, nullptr);
    EXPECT_EQ(doc.m_pSelectedPlayers->front(), doc.m_Players[1]);
}

TEST_F(RecordPickers, VenuePickerFollowsTheSelection) {
    // The ids follow the order of insertion while the list is sorted by name, so the rows carry
    // the ids 2, 3 and 1. Every check below relies on this difference between row and id.
    for (auto [id, name] : {std::pair{1, "Regal Lanes"}, std::pair{2, "Acorn Bowl"}, std::pair{3, "Mill Centre"}}) {
        CVenue* venue = doc.m_Venues.Emplace<CVenue>();
        venue->m_Id = static_cast<BYTE>(id);
        venue->m_Texts[0] = QString::fromLatin1(name);
    }
    CDlg_Select_Venue dlg;
    int presetId = 0;
    const int result = Run<CDlg_Select_Venue>(dlg, [&](CDlg_Select_Venue& d, DialogDriver& user) {
        EXPECT_EQ(ListRows(d, CDlg_Select_Venue::kIdVenues), QStringList({"Acorn Bowl", "Mill Centre", "Regal Lanes"}));
        // Read before any click: the first row, Acorn Bowl with id 2, is taken as the choice as
        // soon as the picker opens.
        presetId = d.m_VenueId;
        // m_VenueId follows each selection at once and does not wait for OK: row 2 gives id 1,
        // then row 1 gives id 3, which is the value left after OK.
        user.Select(CDlg_Select_Venue::kIdVenues, 2);
        EXPECT_EQ(d.m_VenueId, 1);
        user.Select(CDlg_Select_Venue::kIdVenues, 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(presetId, 2);
    EXPECT_EQ(dlg.m_VenueId, 3);
}

// The player database holds Smith John (linked to the league's player 1), Smith John of another id,
// Smythe Anne and Brown Mary.
const QString kChooseToAdd =
    QStringLiteral("Select a bowler in the list, or choose \"Add New Player\" for one the database does not hold.");

// Holds a league, a database and one player outside the league who receives the data. Derived from
// RecordPickers, so the league is complete before the constructor here links a player to a record.
class DatabasePicker : public RecordPickers {
protected:
    // The database must exist before AddRecord is called, which dereferences it. Records keep the
    // order of these calls, so index 2 is Smythe Anne, the record several tests look up by
    // position.
    DatabasePicker() {
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        AddRecord(0x11, "Smith", "John");
        AddRecord(0x22, "Smith", "John");
        AddRecord(0x33, "Smythe", "Anne");
        AddRecord(0x44, "Brown", "Mary");
        doc.m_pPlayerDatabase->m_Records[2]->m_PhoneHome = QStringLiteral("01234 567890");
        doc.m_Players[0]->m_UniqueId = 0x11;
        // Cleared last, after all the preparation, so that a modified flag found later in a test
        // comes from the picker.
        doc.SetModifiedFlag(FALSE);
    }
    void AddRecord(DWORD id, const char* surname, const char* forename) {
        CPlayerDatabaseRecord* record = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        record->m_Id = id;
        record->m_Surname = QString::fromLatin1(surname);
        record->m_Forename = QString::fromLatin1(forename);
    }

    // Stands for the player a caller is about to fill in. The pickers get a pointer to it. Its
    // m_UniqueId is 0 until a record is copied, so the tests read 0 as "nothing taken".
    CPlayer player{QStringLiteral(" "), 7};
};

TEST_F(DatabasePicker, TheMaskListsSurnamesStartingWithItButNotLinkedRecords) {
    struct Case {
        const char* mask;
        QStringList rows;
    };
    CDlg_Select_From_Database dlg;
    dlg.m_pPlayer = &player;
    Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Add players with database"));
        EXPECT_EQ(d.ItemText(CDlg_Select_From_Database::kIdMaskLabel), QStringLiteral("Surname Mask"));
        EXPECT_EQ(d.ItemText(CDlg_Select_From_Database::kIdAddNew), QStringLiteral("Add New Player"));
        EXPECT_EQ(d.ItemText(CDlg_Select_From_Database::kIdDisplay), QStringLiteral("Display Player"));
        EXPECT_TRUE(d.IsItemEnabled(CDlg_Select_From_Database::kIdAddNew));
        EXPECT_EQ(d.FocusedId(), CDlg_Select_From_Database::kIdMask);
        EXPECT_EQ(d.Item(CDlg_Select_From_Database::kIdList).GetCurSel(), -1);
        // The empty mask lists everybody not linked, so one Smith John of the two. Matching
        // ignores case and looks at the start of the surname. "S*" finds nothing because the
        // asterisk is no wildcard, and "Smithson" finds nothing because the mask may not be longer
        // than the surname.
        for (const Case& c :
             {Case{"", {"Brown Mary", "Smith John", "Smythe Anne"}}, Case{"SM", {"Smith John", "Smythe Anne"}},
              Case{"smy", {"Smythe Anne"}}, Case{"S*", {}}, Case{"Smithson", {}}}) {
            user.Type(CDlg_Select_From_Database::kIdMask, QString::fromLatin1(c.mask));
            EXPECT_EQ(ListRows(d, CDlg_Select_From_Database::kIdList), c.rows) << c.mask;
        }
        // The last mask of the loop left the list empty, so "SM" is typed again to bring back a
        // first row whose item data can be read. That data is the record id.
        user.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("SM"));
        // The one Smith listed is the record that no player of the league is linked to.
        EXPECT_EQ(d.Item(CDlg_Select_From_Database::kIdList).GetItemData(0), 0x22u);
        user.Click(IDCANCEL);
    });
    // Looking through the database changes nothing that would need saving.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
}

TEST_F(DatabasePicker, OkCopiesTheRecordChosenIntoThePlayer) {
    CDlg_Select_From_Database dlg;
    dlg.m_pPlayer = &player;
    bool openAfterEmptyOk = false;
    const int result = Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
        // The expected message has to be announced before the click that raises it, because the
        // message box comes up during the click.
        host.ExpectMessage(kChooseToAdd);
        user.Click(IDOK);  // no bowler chosen yet
        openAfterEmptyOk = !d.IsEnded();
        // "smy" leaves Smythe Anne as the single row, so the double-click on row 0 both chooses
        // her and accepts.
        user.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("smy"));
        user.DoubleClick(CDlg_Select_From_Database::kIdList, 0);
    });
    EXPECT_TRUE(openAfterEmptyOk);
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.m_AddNew);
    // The record id becomes the player's unique id, the same link by which the fixture ties player
    // 0 to record 0x11. Taking a record also marks the document as modified.
    EXPECT_EQ(player.m_UniqueId, 0x33u);
    EXPECT_EQ(player.m_Surname, QStringLiteral("Smythe"));
    EXPECT_EQ(player.m_PhoneHome, QStringLiteral("01234 567890"));
    EXPECT_TRUE(doc.IsModified());
}

// OK, or Return, with no bowler chosen says what would do and keeps the picker open, whether the list is
// empty (a mask nobody matches) or holds bowlers none of whom is selected; in either mode.
TEST_F(DatabasePicker, OkWithNoBowlerChosenSaysWhatWouldDo) {
    // The focus expected afterwards depends on the list: with no rows the user has to change the
    // mask, so the focus belongs there; with rows it belongs in the list.
    struct Case {
        int mode;
        const char* mask;
        bool byReturn;
        QString message;
        int focusAfter;
    };
    const QString toDelete = QStringLiteral("Select a bowler in the list.");
    // The mode decides the wording, since adding a new player is no way out when deleting. The
    // mask decides the focus: "zz" matches nobody, while "" and "sm" leave rows with none
    // selected.
    const Case cases[] = {
        {CDlg_Select_From_Database::kModeAdd, "zz", true, kChooseToAdd, CDlg_Select_From_Database::kIdMask},
        {CDlg_Select_From_Database::kModeAdd, "", false, kChooseToAdd, CDlg_Select_From_Database::kIdList},
        {CDlg_Select_From_Database::kModeDelete, "zz", false, toDelete, CDlg_Select_From_Database::kIdMask},
        {CDlg_Select_From_Database::kModeDelete, "sm", true, toDelete, CDlg_Select_From_Database::kIdList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " '" << c.mask << "'" << (c.byReturn ? " Return" : " OK"));
        CDlg_Select_From_Database dlg;
        dlg.m_pPlayer = &player;
        dlg.m_Mode = c.mode;
        const int result = Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
            user.Type(CDlg_Select_From_Database::kIdMask, QString::fromLatin1(c.mask));
            // Announced after the mask is typed, so the message is tied to the Return or OK that
            // follows.
            host.ExpectMessage(c.message);
            if (c.byReturn) {
                user.PressEnter();
            } else {
                user.Click(IDOK);
            }
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.FocusedId(), c.focusAfter);
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(player.m_UniqueId, 0u);
        // Called inside the loop so that the script is checked for each case separately, under the
        // trace that names the case.
        ExpectHostScriptDone(host);
    }
}

TEST_F(DatabasePicker, AddNewPlayerClosesWithoutCopying) {
    CDlg_Select_From_Database dlg;
    dlg.m_pPlayer = &player;
    const int result = Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database&, DialogDriver& user) {
        // A row is chosen on purpose: "Add New Player" must ignore it. The picker ends with IDOK
        // as it does after a choice, so callers have to look at m_AddNew to tell the two apart;
        // the player's id stays 0.
        user.Select(CDlg_Select_From_Database::kIdList, 0);
        user.Click(CDlg_Select_From_Database::kIdAddNew);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_AddNew);
    EXPECT_EQ(player.m_UniqueId, 0u);
    EXPECT_FALSE(doc.IsModified());
}

// "Display Player" shows the chosen record read-only and takes nothing: neither the caller's player nor
// the league nor the database changes, and the picker stays open.
TEST_F(DatabasePicker, DisplayPlayerShowsTheRecordAndTakesNothing) {
    CPlayerDatabaseRecord& anne = *doc.m_pPlayerDatabase->m_Records[2];
    anne.m_Address1 = QStringLiteral("1 High Street");
    anne.m_BirthDay = 5;
    anne.m_BirthMonth = 3;
    anne.m_BirthYear = 1980;
    CDlg_Select_From_Database dlg;
    dlg.m_pPlayer = &player;
    bool stillOpen = false;
    const int result = Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
        // The button accepts the click even with no row chosen. No dialog has been announced to
        // the host at this point, so none may open.
        EXPECT_TRUE(user.Click(CDlg_Select_From_Database::kIdDisplay)) << "nothing chosen: nothing shown";
        user.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("smy"));
        user.Select(CDlg_Select_From_Database::kIdList, 0);
        // Announced before the click on "Display Player", because the details dialog runs inside
        // that click. The callback checks its texts and then closes it with Return; otherwise the
        // click would not come back to the picker.
        host.ExpectDialog<CDlg_Display_Player_Details>([](CDlg_Display_Player_Details& details) {
            EXPECT_EQ(details.Caption(), QStringLiteral("Dialog"));
            EXPECT_EQ(details.ItemText(CDlg_Display_Player_Details::kIdTitle), QStringLiteral("Anne Smythe"));
            EXPECT_EQ(details.ItemText(CDlg_Display_Player_Details::kIdValue[0]), QStringLiteral("1 High Street"));
            EXPECT_EQ(details.ItemText(CDlg_Display_Player_Details::kIdValue[5]), QStringLiteral("01234 567890"));
            // Day 5, month 3 and year 1980 of the record appear as a day of two digits, a short
            // month name and the year.
            EXPECT_EQ(details.ItemText(CDlg_Display_Player_Details::kIdBirthDate), QStringLiteral("05 Mar 1980"));
            DialogDriver(details).PressEnter();
        });
        user.Click(CDlg_Select_From_Database::kIdDisplay);
        stillOpen = !d.IsEnded();
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(player.m_UniqueId, 0u);
    EXPECT_EQ(player.m_FullName, QStringLiteral(" "));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
}

TEST_F(DatabasePicker, SelectForDeletionOffersNoNewPlayer) {
    CDlg_Select_From_Database dlg;
    dlg.m_pPlayer = &player;
    // The mode must be set before Run, since the caption and the state of the buttons are checked
    // as soon as the picker is up.
    dlg.m_Mode = CDlg_Select_From_Database::kModeDelete;
    Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select For Deletion"));
        EXPECT_FALSE(d.IsItemEnabled(CDlg_Select_From_Database::kIdAddNew));
        // Click returns false for a disabled button, which confirms that the button cannot be used
        // and does not merely look grey.
        EXPECT_FALSE(user.Click(CDlg_Select_From_Database::kIdAddNew));
        EXPECT_TRUE(d.IsItemEnabled(CDlg_Select_From_Database::kIdDisplay)) << "a record may be looked at first";
        user.Click(IDCANCEL);
    });
    EXPECT_FALSE(dlg.m_AddNew);
}

TEST_F(DatabasePicker, AnEmptyOrMissingDatabaseListsNothing) {
    // The records are removed while the database still exists. The first pass runs with an empty
    // database, the second with a null pointer, so the order of the two passes cannot be swapped.
    doc.m_pPlayerDatabase->m_Records.RemoveAll();
    for (bool missing : {false, true}) {
        if (missing) doc.m_pPlayerDatabase.reset();
        CDlg_Select_From_Database dlg;
        dlg.m_pPlayer = &player;
        Run<CDlg_Select_From_Database>(dlg, [&](CDlg_Select_From_Database& d, DialogDriver& user) {
            EXPECT_EQ(d.Item(CDlg_Select_From_Database::kIdList).GetCount(), 0);
            // Typing makes the picker filter again, so the case with no database is exercised on a
            // change of mask too, not just on opening.
            user.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("S"));
            user.Click(IDCANCEL);
        });
    }
}

}  // namespace
