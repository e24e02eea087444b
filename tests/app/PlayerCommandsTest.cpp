/*
 * Runs the player commands as the user would: a test queues on the host what will be done in each
 * dialog, message box or font chooser, then dispatches a command id through the router. The queued
 * lambdas run during the dispatch, so they must be set up before it and may capture only what is
 * still alive then. Afterwards the test reads the league document, the view and sometimes the
 * database file, loaded by a second document. One fixture supplies the league and its player
 * database; the derived one adds a known title font, display and page for the player list.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "admin/CDlg_PlayerListDetails.h"
#include "admin/CDlg_Player_Categories.h"
#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/ViewWindow.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/DialogDriver.h"
#include "platform/SaveFile.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/FailingDisk.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

using E = CDlg_Player_Edit;
using P1 = CDlg_Player_Edit_PP1;
using Picker = CDlg_Select_From_Database;

// Four teams of three, one round; the player database, in a folder of its own, holds Smith John
// (linked to nobody) and Jones Ann (linked to player 2).
class PlayerCommands : public ViewCommandTest {
protected:
    // The flag is cleared last, since the set-up itself changes the document; from here on
    // IsModified tells only what a command did.
    PlayerCommands() {
        UseEmptyPlayerDatabase();
        AddRecord(0x5151, "Smith", "John");
        AddRecord(0x6262, "Jones", "Ann");
        doc.m_Players[1]->m_UniqueId = 0x6262;
        doc.SetModifiedFlag(FALSE);
    }
    // Fills a new record directly in the database's list, so a test decides which id it has and no
    // dialog takes part.
    void AddRecord(DWORD id, const char* surname, const char* forename) {
        CPlayerDatabaseRecord* r = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        r->m_Id = id;
        r->m_Surname = QString::fromLatin1(surname);
        r->m_Forename = QString::fromLatin1(forename);
    }
    // Queues the choice of a player by double click. The row is captured by value because the
    // lambda runs during a later dispatch, when this function has long returned. Rows count from
    // 0.
    void ExpectPlayerPicked(int row) {
        host.ExpectDialog<CDlg_Select_Player>(
            [row](CDlg_Select_Player& dlg) { DialogDriver(dlg).DoubleClick(CDlg_Select_Player::kIdList, row); });
    }
};

// The player starts with no link to the database, and the record is looked up at the end by the id
// he holds after the edit. The test therefore needs the command both to link him and to write his
// record to the file.
TEST_F(PlayerCommands, EditWritesThePlayerAndTheDatabaseFileHoldsIt) {
    doc.m_Players[0]->m_UniqueId = 0;
    ExpectPlayerPicked(0);
    CPlayer* edited = nullptr;
    host.ExpectDialog<E>([&](E& dlg) {
        // Kept for the checks after the dispatch, when the dialog is gone, so it has to point at a
        // player that outlives the dialog. A pointer still null afterwards means the editor was
        // not opened.
        edited = dlg.m_pPlayer;
        DialogDriver page(dlg.m_Page1);
        page.Type(P1::kIdPin, QStringLiteral("4242"));
        page.Focus(P1::kIdForename);
        DialogDriver(dlg).PressEnter();
    });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_EDIT));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->m_Pin, 4242);
    EXPECT_TRUE(doc.IsModified());
    // A second document looks in the same folder. Its own database is dropped before the load, so
    // what it finds can only have come from the file and not from memory shared with doc.
    CQuorvelDoc reader;
    reader.m_DatabasePath = dir.path();
    reader.m_pPlayerDatabase.reset();
    reader.LoadPlayerDatabase();
    ASSERT_TRUE(reader.m_pPlayerDatabase);
    const CPlayerDatabaseRecord* record = reader.m_pPlayerDatabase->FindRecord(edited->m_UniqueId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_Surname, edited->m_Surname);
}

// Four dialogs are queued in the order they must come: picker, editor, picker, editor. Enter in
// the first editor adds the bowler and brings the picker back; Escape in the second ends the
// command. Only the first round counts, so 12 bowlers become 13.
TEST_F(PlayerCommands, AddNewRepeatsUntilTheEditorIsCancelled) {
    host.ExpectDialog<Picker>([](Picker& dlg) {
        DialogDriver user(dlg);
        user.Type(Picker::kIdMask, QStringLiteral("Sm"));
        user.DoubleClick(Picker::kIdList, 0);
    });
    host.ExpectDialog<E>([](E& dlg) {
        DialogDriver page(dlg.m_Page1);
        // The team is found by its name, so the test doesn't depend on the order of the rows in
        // the list.
        page.Select(P1::kIdTeam, dlg.m_Page1.Item(P1::kIdTeam).FindStringExact(QStringLiteral("Team 3")));
        page.Type(P1::kIdPin, QStringLiteral("77"));
        DialogDriver(dlg).PressEnter();
    });
    // This round goes to the editor by the button instead of by a record, so both ways out of the
    // picker are taken.
    host.ExpectDialog<Picker>([](Picker& dlg) { DialogDriver(dlg).Click(Picker::kIdAddNew); });
    host.ExpectDialog<E>([](E& dlg) { DialogDriver(dlg).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_ADD_NEW));
    ASSERT_EQ(doc.m_Players.GetCount(), 13);
    const CPlayer& added = *doc.m_Players.GetTail();
    EXPECT_EQ(added.m_FullName, QStringLiteral("John Smith"));
    EXPECT_EQ(added.m_Number, 13);
    EXPECT_EQ(added.m_Pin, 77);
    // The new number joins at the end of the team's list, after its three builder-made members 7,
    // 8 and 9.
    EXPECT_EQ(doc.FindTeam(3)->m_Members, (QVector<WORD>{7, 8, 9, 13}));
    EXPECT_TRUE(doc.IsModified());
}

// A new bowler takes the first free number from one past the count of bowlers, going round past 65,535 to 1:
// with every number from there on taken he is numbered 13, and the league saves and opens again whole. He
// used to be numbered 0, which the next open says is damage. With every number taken, the command says so
// and opens no dialog.
TEST_F(PlayerCommands, ANewBowlerTakesAFreeNumberPastTheLastAndNoneWhenAllAreTaken) {
    constexpr int kLastNumber = 0xFFFF;
    const auto addBowlers = [this](int first, int last) {
        // The counter is an int on purpose: a WORD goes from 65535 back to 0, so the test against
        // the last number would hold for ever and the loop would not end.
        for (int number = first; number <= last; ++number) {
            // The list takes over the bowler and hands back a plain pointer, through which the
            // link to the league is set by hand.
            CPlayer* player = doc.m_Players.AddTail(
                std::make_unique<CPlayer>(QStringLiteral("Bowler %1").arg(number), static_cast<WORD>(number)));
            player->m_League = &doc;
        }
    };
    // 12 bowlers and 32,768 more numbered to the last: the count plus one and every number after it taken.
    addBowlers(32768, kLastNumber);
    host.ExpectDialog<Picker>([](Picker& dlg) {
        DialogDriver user(dlg);
        user.Type(Picker::kIdMask, QStringLiteral("Sm"));
        user.DoubleClick(Picker::kIdList, 0);
    });
    host.ExpectDialog<E>([](E& dlg) { DialogDriver(dlg).PressEnter(); });
    host.ExpectDialog<Picker>([](Picker& dlg) { DialogDriver(dlg).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_ADD_NEW));
    ExpectHostScriptDone(host);
    const CPlayer& added = *doc.m_Players.GetTail();
    EXPECT_EQ(added.m_FullName, QStringLiteral("John Smith"));
    // The 12 bowlers and the 32,768 added make 32,780, so the search starts at 32,781. That number
    // and those after it up to 65,535 are taken, and so are 1 to 12 after the wrap, which leaves
    // 13 as the first free one.
    EXPECT_EQ(added.m_Number, 13);

    const QString path = dir.filePath(QStringLiteral("numbered.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
    {
        // Reads the saved league into a separate document, so the number 13 is checked as stored
        // and not as still held in memory.
        CQuorvelDoc back;
        ASSERT_TRUE(back.OnOpenDocument(path)) << back.GetLastError().toStdString();
        EXPECT_FALSE(back.OpenedDamaged());
        ASSERT_NE(back.FindPlayer(13), nullptr);
        EXPECT_EQ(back.FindPlayer(13)->m_FullName, QStringLiteral("John Smith"));
    }

    // Fills the one gap left. With 1 to 12, the new 13, these 14 to 32,767 and the earlier 32,768
    // to 65,535, each number is used once and the count equals the last number.
    addBowlers(14, 32767);
    ASSERT_EQ(doc.m_Players.GetCount(), kLastNumber);
    doc.SetModifiedFlag(FALSE);
    // Only a message is queued: the command has to stop before the picker.
    host.ExpectMessage(
        QStringLiteral("Every bowler number from 1 to 65535 is taken: no more bowlers can be added to the league."));
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_ADD_NEW));
    EXPECT_EQ(doc.m_Players.GetCount(), kLastNumber);
}

// Runs the command twice, first answering No, which must keep both records, then Yes. Deleting
// takes away the record and the links to it, while the league keeps all 12 players.
TEST_F(PlayerCommands, DeletingADatabasePlayerUnlinksTheLeaguePlayer) {
    host.ExpectDialog<Picker>([](Picker& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Select For Deletion"));
        user.Type(Picker::kIdMask, QStringLiteral("Smith"));
        user.DoubleClick(Picker::kIdList, 0);
    });
    host.ExpectMessage(QStringLiteral("Confirm Delete : John Smith."), IDNO);
    ASSERT_TRUE(router.Dispatch(ID_DATABASE_DELETE_PLAYER));
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 2);

    // The picker offers no record a league player is linked to; one linked while the picker was open
    // (here player 6) loses the link with the record.
    doc.m_Players[1]->m_UniqueId = 0;
    host.ExpectDialog<Picker>([this](Picker& dlg) {
        DialogDriver user(dlg);
        user.Type(Picker::kIdMask, QStringLiteral("Jones"));
        // The link is made after the typing and before the double click, so the record is already
        // on offer when it becomes linked. The command therefore has to look for links when it
        // deletes and can't rely on what the picker left out.
        doc.m_Players[5]->m_UniqueId = 0x6262;
        user.DoubleClick(Picker::kIdList, 0);
    });
    host.ExpectMessage(QStringLiteral("Confirm Delete : Ann Jones."), IDYES);
    ASSERT_TRUE(router.Dispatch(ID_DATABASE_DELETE_PLAYER));
    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 1);
    EXPECT_EQ(doc.m_pPlayerDatabase->FindRecord(0x6262), nullptr);
    // The mark stands for a change still to be written, so the deletion is now waiting for a save
    // of the database.
    EXPECT_TRUE(doc.m_pPlayerDatabase->m_Modified);
    EXPECT_EQ(doc.m_Players[5]->m_UniqueId, 0u);
    EXPECT_EQ(doc.m_Players.GetCount(), 12);
}

TEST_F(PlayerCommands, ClearingEnteringAveragesAsksAndMarksTheLeague) {
    // Both the stored and the current average get a value, so clearing just one of them would fail
    // the check after Yes.
    for (CPlayer* p : doc.m_Players) p->m_EnteringAverageStored = p->m_EnteringAverage = 1500;
    const QString question = QStringLiteral("Please confirm that you really want to do this by clicking 'YES'");
    host.ExpectMessage(question, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_CLEAR_ENTERING_AVERAGES));
    EXPECT_EQ(doc.m_Players[0]->m_EnteringAverage, 1500);
    EXPECT_FALSE(doc.IsModified());
    host.ExpectMessage(question, IDYES);
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_CLEAR_ENTERING_AVERAGES));
    for (const CPlayer* p : doc.m_Players) EXPECT_EQ(p->m_EnteringAverageStored + p->m_EnteringAverage, 0);
    EXPECT_TRUE(doc.IsModified());
}

// No dialog is queued, as the command acts at once. The full name is rebuilt from its two parts,
// and the menu's check mark follows the new setting.
TEST_F(PlayerCommands, SurnameFirstRenamesEveryoneAndIsChecked) {
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_SURNAME_FIRST));
    EXPECT_EQ(doc.m_Players[0]->m_FullName, QStringLiteral("Surname1 Forename1"));
    EXPECT_TRUE(router.Update(ID_PLAYER_SURNAME_FIRST).checked);
    EXPECT_TRUE(doc.IsModified());
    // An absent text becomes an empty string here, so it fails the comparison.
    EXPECT_EQ(router.Update(ID_PLAYER_CLEAR_ENTERING_AVERAGES).text.value_or(QString()),
              QStringLiteral("Clear Entering Averages"));
}

// One start is typed over and the next is left alone: the first limit goes from 175 to 190 and the
// second must still be 125, so the fields may not shift or overwrite one another.
TEST_F(PlayerCommands, CategoriesTakeTheStartsBackWhateverCloses) {
    using C = CDlg_Player_Categories;
    host.ExpectDialog<C>([](C& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.ItemText(C::kIdStartA), QStringLiteral("175"));
        user.Type(C::kIdStartA, QStringLiteral("190"));
        user.Click(C::kIdUseCurrent);
        user.PressEnter();
    });
    ASSERT_TRUE(router.Dispatch(ID_PLAYER_CATEGORIES));
    EXPECT_EQ(doc.m_PlayerCategoryLimits[0], 190);
    EXPECT_EQ(doc.m_PlayerCategoryLimits[1], 125);
    EXPECT_FALSE(doc.m_CategoriesUseEnteringAverage);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PlayerCommands, AFailedDatabaseWriteLeavesTheOldFileAndTheChangePending) {
    // The file holds the database's two records, as an earlier run wrote them.
    ASSERT_TRUE(WriteFileAtomically(doc.PlayerDatabaseFilePath(),
                                    CPlayerDatabase::StoredBytes(doc.m_pPlayerDatabase->m_Records), nullptr));
    // The exact bytes are kept for comparison after each failure. The check that they aren't empty
    // matters, since otherwise an empty file before and after would count as unchanged.
    QFile file(doc.PlayerDatabaseFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_FALSE(before.isEmpty());

    // The disk fails once while the data is written and once when the finished file is to take the
    // old one's place. In both cases the old file must stay byte for byte, and the change must
    // stay marked as unwritten.
    for (const FailAt at : {FailAt::Write, FailAt::Commit}) {
        SCOPED_TRACE(at == FailAt::Write ? "write" : "commit");
        ExpectPlayerPicked(0);
        host.ExpectDialog<E>([](E& dlg) {
            DialogDriver page(dlg.m_Page1);
            page.Type(P1::kIdSurname, QStringLiteral("Changed"));
            DialogDriver(dlg).PressEnter();
        });
        // Said at the first failure, naming the file and the reason; the second is no news.
        if (at == FailAt::Write)
            host.ExpectMessage(QString::asprintf(
                kPlayerDatabaseUnwrittenMessage,
                qUtf8Printable(doc.PlayerDatabaseFilePath() + QStringLiteral(": No space left on device"))));
        {
            // The failing disk is in force only inside this block. Were it to last longer, the
            // closing save, which is meant to succeed, would fail too.
            ScopedSaveDevices disk([at](const QString& path) { return std::make_unique<FailingDisk>(path, at); });
            ASSERT_TRUE(router.Dispatch(ID_PLAYER_EDIT));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_TRUE(doc.m_pPlayerDatabase->m_Modified);
    }

    // The next write that succeeds takes the pending change to the disk.
    EXPECT_TRUE(doc.SavePlayerDatabase());
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    // Loaded afresh from the folder, so the new surname is seen to have reached the file with that
    // last save.
    CQuorvelDoc reader;
    reader.m_DatabasePath = dir.path();
    reader.m_pPlayerDatabase.reset();
    reader.LoadPlayerDatabase();
    ASSERT_TRUE(reader.m_pPlayerDatabase);
    const CPlayerDatabaseRecord* record = reader.m_pPlayerDatabase->FindRecord(doc.m_Players[0]->m_UniqueId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_Surname, QStringLiteral("Changed"));
}

class PlayerListCommand : public PlayerCommands {
protected:
    // Starts from another display and from page 3, so that moving to the player list at page 1 can
    // be told from staying put. The base constructor has already cleared the modified flag, and
    // these direct assignments leave it alone.
    PlayerListCommand() {
        title.m_FaceName = QStringLiteral("Arial");
        title.m_Height = -240;
        title.m_PointSize = 12;
        // The slot gets a copy, so title keeps its first values and can be used to fill the slot
        // again later.
        doc.m_pFontSlots[FontSlot::PlayerListHddr] = std::make_unique<CFontData>(title);
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        view.m_CurrentPage = 3;
    }
    // The title font as the chooser hands it back: another face, 20 points.
    static FontChoice OtherTitle() {
        // The chooser counts in tenths of a point, so 200 is 20 points.
        FontChoice choice;
        choice.face = QStringLiteral("Courier New");
        choice.pointSizeTenths = 200;
        return choice;
    }
    CFontData title;
};

TEST_F(PlayerListCommand, CancelAfterAFontChangeLeavesTheListAsItWas) {
    using L = CDlg_PlayerListDetails;
    // A copy taken before the dispatch; a reference would follow the document and compare it with
    // itself.
    const auto columns = doc.m_PlayerListColumns;
    host.ExpectDialog<L>([](L& dlg) {
        DialogDriver user(dlg);
        user.Click(L::kIdTitleFont);
        // The dialog shows the new font straight away, although the league's own slot must keep
        // Arial unless OK is pressed.
        EXPECT_TRUE(dlg.ItemText(L::kIdTitleDescription).contains(QStringLiteral("Courier New")));
        user.Click(L::kIdDateOfBirth);
        user.PressEscape();
    });
    // The chooser opens from the button click while the list dialog is still up, so its answer too
    // must be queued before the dispatch.
    host.ExpectFont(OtherTitle());
    ASSERT_TRUE(router.Dispatch(ID_VIEW_PLAYER_LIST));
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::PlayerListHddr]->m_FaceName, QStringLiteral("Arial"));
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::PlayerListHddr]->m_Height, -240);
    EXPECT_EQ(doc.m_PlayerListColumns, columns);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 3);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PlayerListCommand, OkTakesFontsAndColumnsBackAndShowsTheListFromPageOne) {
    using L = CDlg_PlayerListDetails;
    // Mixed values show that each switch reaches its own place. Of the two clicked below, Address
    // goes from on to off at index 1 and Pin from off to on at index 3; the other seven must come
    // back unchanged.
    doc.m_PlayerListColumns = {TRUE, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE};
    host.ExpectDialog<L>([](L& dlg) {
        DialogDriver user(dlg);
        // The league's switches are shown as they are.
        EXPECT_TRUE(dlg.GetCheck(L::kIdUserData2));
        EXPECT_FALSE(dlg.GetCheck(L::kIdPin));
        user.Click(L::kIdTitleFont);
        user.Click(L::kIdAddress);
        user.Click(L::kIdPin);
        user.PressEnter();
    });
    host.ExpectFont(OtherTitle());
    ASSERT_TRUE(router.Dispatch(ID_VIEW_PLAYER_LIST));
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::PlayerListHddr]->m_FaceName, QStringLiteral("Courier New"));
    // Heights are negative, at 20 units to the point: the 12-point title is -240, and the chosen
    // 20 points give -400.
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::PlayerListHddr]->m_Height, -400);
    EXPECT_EQ(doc.m_PlayerListColumns,
              (std::array<BOOL, 9>{TRUE, FALSE, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerList);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(router.Update(ID_VIEW_PLAYER_LIST).checked);
    EXPECT_EQ(router.Update(ID_VIEW_PLAYER_LIST).text.value_or(QString()), QStringLiteral("Player List"));
}

// OK marks the league only when the options differ from what it holds: a switch turned and turned back is
// no change, one switch or one font is. Either way the list is shown from its first page.
TEST_F(PlayerListCommand, OkMarksTheLeagueOnlyWhenTheOptionsChanged) {
    using L = CDlg_PlayerListDetails;
    // Each case holds the clicks to make before Enter, whether they open the font chooser, and
    // whether the league must then be marked.
    const struct {
        const char* what;
        std::function<void(DialogDriver&)> act;
        bool chooseFont;
        bool modified;
    } cases[] = {
        {"nothing touched", [](DialogDriver&) {}, false, false},
        {"a switch turned and turned back",
         [](DialogDriver& user) {
             user.Click(L::kIdPin);
             user.Click(L::kIdPin);
         },
         false, false},
        {"one switch", [](DialogDriver& user) { user.Click(L::kIdUserData1); }, false, true},
        {"the title font",
         [](DialogDriver& user) {
             user.Click(L::kIdTitleFont);
             // Enter on the font button would press it again.
             user.Focus(L::kIdName);
         },
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The document is shared by all the cases, so each pass puts back the font, columns,
        // display, flag and page that the pass before it may have changed.
        doc.m_pFontSlots[FontSlot::PlayerListHddr] = std::make_unique<CFontData>(title);
        // A slot the league never set is shown as the default font: taking it is no change of the user's.
        doc.m_pFontSlots[FontSlot::PlayerListNames].reset();
        doc.m_PlayerListColumns = {TRUE, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE};
        doc.m_DisplayMode = DisplayMode::CurrentReport;
        doc.SetModifiedFlag(FALSE);
        view.m_CurrentPage = 3;
        host.ExpectDialog<L>([&c](L& dlg) {
            DialogDriver user(dlg);
            c.act(user);
            user.PressEnter();
        });
        // Queued only for the case that clicks the font button; in the others no chooser opens to
        // use the answer.
        if (c.chooseFont) host.ExpectFont(OtherTitle());
        ASSERT_TRUE(router.Dispatch(ID_VIEW_PLAYER_LIST));
        EXPECT_EQ(doc.IsModified(), c.modified);
        // OK fills the empty slot with the default font even when nothing was touched, and that
        // alone must not mark the league.
        ASSERT_NE(doc.m_pFontSlots[FontSlot::PlayerListNames], nullptr);
        EXPECT_EQ(doc.m_pFontSlots[FontSlot::PlayerListNames]->m_FaceName, CFontData().m_FaceName);
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::PlayerList);
        EXPECT_EQ(view.m_CurrentPage, 1);
    }
}

}  // namespace
