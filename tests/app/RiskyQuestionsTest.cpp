// Every question of the program that can destroy or overwrite the secretary's work, reached as a person
// reaches it and answered No: its default button is No, so that Return or a hurried click keeps the work,
// and No leaves the league as it stood.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "admin/CDlg_Add_Position_Week.h"
#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Awards.h"
#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats.h"
#include "designer/CDlg_RepItem_Edit_Custom_Player_Stats_pp2.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CQuorvelDoc.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CVenue.h"
#include "league/RoundEdits.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "support/CountingWindow.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/StoredBytes.h"

namespace {

// Serves both as the bowler's full name and as the text looked up in the player list, so the two
// must stay equal.
const QString kExtra = QStringLiteral("Ann Extra");
// Ties the issued award to its category: both records below carry this number, and the question
// about deleting the category counts awards by it.
constexpr WORD kManualCategory = 4;

// Six teams of two over eight weekly rounds and a position round, rounds 1 to 3 bowled, the current round
// 5; one venue every match is allocated to; a manual award category with one award issued; Ann Extra, a
// bowler without a team, whom Player > Edit may remove; and one record in the player database. The
// position round's first match has its teams already.
class RiskyQuestions : public HeadlessUiTest {
protected:
    // Builds one league in which every path finds what its question needs. The order matters: the
    // schedule comes before the bowled rounds, the position round before the venue is allotted,
    // and the evaluation after all of the data.
    RiskyQuestions() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetWindow(&window);
        doc.m_DatabasePath = dir.path();
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        auto* record = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        record->m_Id = 0x5151;
        record->m_Surname = QStringLiteral("Smith");
        record->m_Forename = QStringLiteral("John");
        LeagueBuilder league(doc);
        league.Teams(6, 2);
        // Eight weekly rounds from 7 January 2025. Six teams make three matches a round, so there
        // are 24 matches before the position round is added.
        BuildSchedule(doc, {8, kWeekly, CTime(2025, 1, 7, 19, 30, 0), 1});
        // Nine matches are bowled. Their line-ups are filled from the rosters before they are
        // marked as played.
        for (BYTE round = 1; round <= 3; ++round)
            for (BYTE match = 1; match <= 3; ++match) league.RosterLineup(round, match).Played(round, match);
        InsertPositionRound(doc, 9, Competition::Handicap);
        // The round count is raised by hand to take in round 9, and a date record covering just
        // that round is added to go with it.
        doc.m_NumRounds = 9;
        CFreeWeek* date = doc.m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{});
        date->m_FirstRound = 9;
        date->m_LastRound = 9;
        // Giving the first match its teams makes the positions count as already set, which brings
        // up the question about resetting them.
        CFixture* position = doc.FindFixture(9, 1);
        position->m_TeamA = 1;
        position->m_TeamB = 2;
        auto* venue = doc.m_Venues.Emplace<CVenue>();
        venue->m_Id = 1;
        venue->m_Texts[0] = QStringLiteral("Lanes");
        // Runs after round 9 was inserted, so the matches of the position round are allotted to
        // the venue too and are part of the number in its delete question.
        for (CFixture* f : doc.m_Fixtures) f->m_VenueId = 1;
        auto* category = doc.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = kManualCategory;
        category->m_Description = QStringLiteral("Turkey");
        category->m_RuleType = AwardRule::Manual;
        auto* award = doc.m_AwardResults.Emplace<CAwardData>();
        award->m_AwardId = kManualCategory;
        award->m_PlayerNumber = 1;
        award->m_Round = 1;
        award->m_MatchNumber = 1;
        award->m_Game = 1;
        award->m_RuleType = AwardRule::Manual;
        // Six teams of two take the numbers 1 to 12, so 13 is free. Belonging to no team is what
        // lets the sheet offer to remove her.
        CPlayer* extra = doc.m_Players.Emplace<CPlayer>(kExtra, WORD(13));
        extra->m_League = &doc;
        extra->m_Forename = QStringLiteral("Ann");
        extra->m_Surname = QStringLiteral("Extra");
        doc.CountFixturesPerRound();
        doc.m_CurrentRound = 5;
        doc.m_Loading = FALSE;
        // The view starts on a league that has been evaluated, and the flag is cleared only after
        // both steps.
        view.Services().Evaluate(doc);
        view.OnInitialUpdate();
        doc.SetModifiedFlag(FALSE);
    }

    // A question that can destroy or overwrite work, answered No; or, with warning set, one of the
    // warnings before it, answered Yes.
    void Risky(const QString& text, bool warning = false) {
        // Remembers the text as well as queueing the answer. The test later picks these questions
        // out of all messages shown and compares them in this order.
        m_Risky << text;
        host.ExpectMessage(text, warning ? IDYES : IDNO);
    }
    // Player > Edit on Ann Extra; `act` works the sheet, which is then closed.
    void EditExtra(std::function<void(CDlg_Player_Edit&)> act) {
        // Queues two dialogs, the player list and then the sheet. A question raised by the sheet
        // is queued after this call, since the sheet has to open first.
        host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) {
            DialogDriver(dlg).DoubleClick(CDlg_Select_Player::kIdList,
                                          dlg.Item(CDlg_Select_Player::kIdList).FindStringExact(kExtra));
        });
        host.ExpectDialog<CDlg_Player_Edit>([act](CDlg_Player_Edit& dlg) {
            act(dlg);
            DialogDriver(dlg).PressEscape();
        });
    }
    // League > Awards on one of its pages; `act` works the page, and the sheet is closed.
    void OnAwardsPage(int tab, std::function<void(DialogDriver&)> act) {
        host.ExpectDialog<CDlg_Awards>([tab, act](CDlg_Awards& dlg) {
            DialogDriver(dlg).SelectTab(tab);
            // Tabs count from zero: 1 is the second page, and any other number is taken as the
            // third. The cast gives both branches a common type, which the conditional expression
            // needs.
            DialogDriver page(tab == 1 ? static_cast<PropertyPage&>(dlg.m_Page2) : dlg.m_Page3);
            act(page);
            DialogDriver(dlg).PressEscape();
        });
    }
    // Fixtures > Amend Fixture Dates; `act` works the dialog, which is then closed with OK.
    void AmendDates(std::function<void(DialogDriver&)> act) {
        // The dialog is closed with OK and not cancelled, so a No must hold even when the user
        // goes on to confirm the dialog.
        host.ExpectDialog<CDlg_Adjust_Dates>([act](CDlg_Adjust_Dates& dlg) {
            DialogDriver user(dlg);
            act(user);
            user.Click(IDOK);
        });
    }
    // A fatal failure in here returns only from this helper; the rest of the calling path still
    // runs.
    void Dispatch(int command) { ASSERT_TRUE(router.Dispatch(command)); }

    // One way to reach a question. The name labels failures, and reach both queues the answers and
    // starts the command.
    struct Path {
        const char* name;
        // Scripts the dialogs on the way and the questions (through Risky) in the order they come.
        std::function<void()> reach;
        // No leaves what the league stores as it was; false where the path itself writes as it goes.
        bool untouched = true;
    };
    std::vector<Path> Paths();

    // Members are built in the order declared and destroyed in reverse. The document and the
    // router must stand before the view, which is constructed from them, and the folder goes last,
    // after the document that was given its path.
    QTemporaryDir dir;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    CountingWindow window;
    // The questions queued through Risky for the path being run. The test empties it before each
    // path.
    QStringList m_Risky;
};

// The functions are only collected here and run later, one after another on the same league. A
// path therefore depends on the earlier ones leaving its data in place, which their No answers do.
std::vector<RiskyQuestions::Path> RiskyQuestions::Paths() {
    // Counted when the list is built and captured by value, to be filled into the venue question.
    // A path that changed the number of matches earlier in the list would make that text wrong.
    const int fixtures = static_cast<int>(doc.m_Fixtures.GetCount());
    return {
        {"Fixtures > Edit Schedule, each warning in turn",
         [this] {
             // The first two warnings are answered Yes, as the next one would not come otherwise.
             // Only the last is answered No, and that must be enough to keep the schedule.
             Risky(QStringLiteral("This is a VERY DANGEROUS operation.\n\nPlease back up the league data first (SAVE "
                                  "AS).\n\nIf you really know what you are doing click YES"),
                   true);
             Risky(QStringLiteral("If you rearrange a match that has been played,\n\nthe results will be erased!."
                                  "\n\nIf you accept this click YES"),
                   true);
             Risky(
                 QStringLiteral("If you fully accept responsibility for what\n\nyou are about to do, then click YES"));
             Dispatch(ID_FIXTURES_EDIT_SCHEDULE);
         }},
        {"Fixtures > Recap Sheets",
         [this] {
             host.ExpectDialog([](Dialog& dlg) { DialogDriver(dlg).PressEnter(); });  // the round
             host.ExpectDialog([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });   // the sheets' style
             Risky(QStringLiteral("Override Lane Numbers?"));
             Dispatch(ID_FIXTURES_RECAP_SHEETS);
         },
         false},
        {"Fixtures > Extend Season",
         [this] {
             Risky(QStringLiteral("Extend the season by 5 Rounds?"));
             Dispatch(ID_FIXTURES_EXTEND_SEASON);
         }},
        {"Points > Clear All",
         [this] {
             Risky(QStringLiteral("Please click YES to confirm you wish to remove all points adjustments"));
             Dispatch(ID_POINTS_CLEAR_ALL);
         }},
        {"Player > Clear Entering Averages",
         [this] {
             Risky(QStringLiteral("Please confirm that you really want to do this by clicking 'YES'"));
             Dispatch(ID_PLAYER_CLEAR_ENTERING_AVERAGES);
         }},
        {"Database > Delete Player",
         [this] {
             host.ExpectDialog<CDlg_Select_From_Database>([](CDlg_Select_From_Database& dlg) {
                 DialogDriver user(dlg);
                 // The list is filtered by surname. The database holds a single record, so row 0
                 // is John Smith.
                 user.Type(CDlg_Select_From_Database::kIdMask, QStringLiteral("Smith"));
                 user.DoubleClick(CDlg_Select_From_Database::kIdList, 0);
             });
             Risky(QStringLiteral("Confirm Delete : John Smith."));
             Dispatch(ID_DATABASE_DELETE_PLAYER);
         }},
        {"Venues > Delete",
         [this, fixtures] {
             Risky(QStringLiteral("%1 fixtures allocated to this Venue.  Remove them?").arg(fixtures));
             Dispatch(ID_VENUES_DELETE);
         }},
        {"Player > Edit, Remove",
         [this] {
             EditExtra([](CDlg_Player_Edit& dlg) { DialogDriver(dlg.m_Page1).Click(CDlg_Player_Edit_PP1::kIdRemove); });
             Risky(QStringLiteral("Confirm remove player 'Ann Extra'"));
             Dispatch(ID_PLAYER_EDIT);
             // Checked here because this path is excused from the byte comparison, which would
             // otherwise show a removed bowler.
             EXPECT_NE(doc.FindPlayer(13), nullptr);
         },
         false},  // the sheet writes the bowler as it is shown
        {"Player > Edit, an expiry date offered to every bowler",
         [this] {
             EditExtra([](CDlg_Player_Edit& dlg) {
                 using P3 = CDlg_Player_Edit_PP3;
                 DialogDriver(dlg).SelectTab(2);
                 DialogDriver misc(dlg.m_Page3);
                 misc.Type(P3::kIdExpiryDay, QStringLiteral("31"));
                 misc.Select(P3::kIdExpiryMonth, 11);
                 misc.Type(P3::kIdExpiryYear, QStringLiteral("2027"));
                 // Moves on to another box, so that the year box loses the focus as it does when a
                 // person tabs out of it.
                 misc.Focus(P3::kIdMemberNumber);
             });
             Risky(QStringLiteral("Set ALL player's membership expiry date to this?"));
             Dispatch(ID_PLAYER_EDIT);
         },
         false},  // the sheet writes Ann's own expiry as it is typed
        {"League > Awards, a manual category with awards issued deleted",
         [this] {
             OnAwardsPage(1, [](DialogDriver& page) {
                 page.Select(AwardCategoryPage::kIdList, 0);
                 page.Click(AwardCategoryPage::kIdDelete);
             });
             // The count is 1 because one award was issued in this category when the league was
             // built.
             Risky(QStringLiteral("1 manually entered Awards will be deleted.  Continue?"));
             Dispatch(ID_LEAGUE_AWARDS);
         }},
        {"League > Awards, an issued award deleted",
         [this] {
             OnAwardsPage(2, [](DialogDriver& page) {
                 page.Select(CDlg_Awards_PP3::kIdList, 0);
                 page.Click(CDlg_Awards_PP3::kIdDelete);
             });
             Risky(QStringLiteral("Confirm Delete"));
             Dispatch(ID_LEAGUE_AWARDS);
         }},
        {"Fixtures > Amend Fixture Dates, Delete Final Round",
         [this] {
             AmendDates([](DialogDriver& user) { user.Click(CDlg_Adjust_Dates::kIdDeleteFinal); });
             Risky(QStringLiteral("Delete Final Round 9.  Click Yes To Confirm"));
             Dispatch(ID_FIXTURES_AMEND_DATES);
         }},
        {"Fixtures > Amend Fixture Dates, Del Position Round",
         [this] {
             AmendDates([](DialogDriver& user) { user.Click(CDlg_Adjust_Dates::kIdDelPosition); });
             Risky(QStringLiteral("Del Position Round 9?"));
             Dispatch(ID_FIXTURES_AMEND_DATES);
         }},
        {"Fixtures > Amend Fixture Dates, Add Position Round",
         [this] {
             AmendDates([](DialogDriver& user) { user.Click(CDlg_Adjust_Dates::kIdAddPosition); });
             // This dialog is opened by the click inside the dates dialog, so it comes second in
             // the queue, and the question follows once the round has been entered.
             host.ExpectDialog<CDlg_Add_Position_Week>([](CDlg_Add_Position_Week& dlg) {
                 DialogDriver user(dlg);
                 user.Type(CDlg_Add_Position_Week::kIdRound, QStringLiteral("6"));
                 user.PressEnter();
             });
             Risky(QStringLiteral("Add Position Round 6.  Click Yes To Confirm."));
             Dispatch(ID_FIXTURES_AMEND_DATES);
         }},
        {"Fixtures > Decrease League Size from a round already bowled",
         [this] {
             host.ExpectDialog<CDlg_New_Schedule_Rule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
             host.ExpectDialog<CDlg_Contract_League>([](CDlg_Contract_League& dlg) {
                 DialogDriver user(dlg);
                 user.Select(CDlg_Contract_League::kIdDrop2, 2);
                 // Starting from round 2 touches the bowled rounds 2 and 3. At three matches each,
                 // that makes the 6 matches named in the question.
                 user.Type(CDlg_Contract_League::kIdStartRound, QStringLiteral("2"));
                 user.Focus(CDlg_Contract_League::kIdRounds);
                 user.Click(IDOK);
             });
             Risky(QStringLiteral("6 matches already played will be removed!  Continue?"));
             Dispatch(ID_FIXTURES_DECREASE_SIZE);
         }},
        {"the position round set while its positions are set",
         [this] {
             // Rounds 4 to 8 are still to bowl: a warning that is no risk to what is stored.
             host.ExpectMessage(
                 QStringLiteral("There are 15 outstanding matches. Click YES to set position week matches anyway"),
                 IDYES);
             // Comes up because the first match of round 9 already has teams 1 and 2. The warning
             // before it counts five rounds of three matches, and it is queued without Risky, so
             // its default button is not tested.
             Risky(QStringLiteral("Positions already set. Reset them?"));
             doc.SetPositionWeek(9);
         }},
        {"a custom player table's columns per line, which offers the default report",
         [this] {
             host.ExpectDialog<CDlg_RepItem_Edit_Custom_Player_Stats>([](CDlg_RepItem_Edit_Custom_Player_Stats& dlg) {
                 DialogDriver(dlg).SelectTab(1);
                 DialogDriver(dlg.m_Page2).Select(CDlg_RepItem_Edit_Custom_Player_Stats_pp2::kIdPerLine, 2);
                 DialogDriver(dlg).PressEscape();
             });
             Risky(QStringLiteral("Set Default Report"));
             // The item is a local object that belongs to no layout. It only needs the document to
             // show, and its editor opens in the last call, after the answers are queued.
             CRepItem_CustomPlayerStats item;
             item.m_Shown = &doc;
             item.Edit();
         }},
    };
}

TEST_F(RiskyQuestions, DefaultToNoAndNoKeepsTheLeague) {
    // A league built in code settles into its stored form at its first writing: that is the form compared.
    StoredBytes(doc);
    for (const Path& path : Paths()) {
        SCOPED_TRACE(path.name);
        m_Risky.clear();
        // Taken anew for each path, because the paths excused from the comparison may leave stored
        // changes behind.
        const QByteArray before = StoredBytes(doc);
        // The host keeps the messages of all paths in one list, so the place where this path
        // begins has to be remembered.
        const std::size_t asked = host.Messages().size();
        path.reach();
        // An answer left over means that a dialog or question did not come. The whole test stops,
        // as the next path would otherwise be given answers meant for this one.
        ASSERT_TRUE(host.RemainingScript().isEmpty()) << host.RemainingScript().join(u'\n').toStdString();
        QStringList shown;
        for (std::size_t i = asked; i < host.Messages().size(); ++i) {
            const HeadlessHost::ShownMessage& message = host.Messages()[i];
            // Passes over messages that were not queued as risky, such as the warning about
            // outstanding matches.
            if (!m_Risky.contains(message.text)) continue;
            shown << message.text;
            const std::vector<int> buttons = MessageBoxButtons(message.flags);
            ASSERT_EQ(buttons.size(), 2u) << message.text.toStdString();
            // The flag makes the second button the default, otherwise it is the first. With Yes
            // and No in that order, index 1 gives No, while a question without the flag gives Yes
            // and fails. The warnings answered Yes are held to the same rule.
            EXPECT_EQ(buttons[(message.flags & MB_DEFBUTTON2) ? 1 : 0], IDNO) << message.text.toStdString();
        }
        // Compares the order and the number as well, so a question that is missing or asked twice
        // is noticed.
        EXPECT_EQ(shown, m_Risky);
        if (path.untouched) {
            EXPECT_EQ(StoredBytes(doc), before);
        }
        doc.SetModifiedFlag(FALSE);
    }
}

}  // namespace
