// Records removed while a display shows them: the displays must let go of them, whichever way they go.
// Each case paints after the removal, so that under AddressSanitizer a display still holding a removed
// record is caught reading it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Contract_League.h"
#include "admin/CDlg_Expand_League.h"
#include "admin/CDlg_New_Schedule_Rule.h"
#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "designer/CDlg_ReportSelect.h"
#include "document/CDlg_Select_From_Database.h"
#include "document/CDlg_Select_Player.h"
#include "document/CDlg_Select_Players.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CJuniorCategory.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/Schedule.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/EveryDisplay.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using P1 = CDlg_Player_Edit_PP1;
// The dialogs find her row by this exact text and the paint checks search for it, while the
// confirmation expected in RemoveExtra spells the same name out in full: change both together.
const QString kExtra = QStringLiteral("Ann Extra");

// Six teams of two over eight weekly rounds, rounds 1 to 3 bowled, the current round 5; one venue;
// and Ann Extra, a bowler without a team or a game, whom Player > Edit may remove. The document draws
// for real: nothing of the display is faked.
class RemovalWhileShown : public HeadlessUiTest {
protected:
    // The view takes the document and the router by reference to members, so both are declared
    // before it. The body runs once every member exists, which is why the window, declared last,
    // can be handed over here.
    RemovalWhileShown() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        view.SetWindow(&window);
        doc.m_DatabasePath = dir.path();
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        LeagueBuilder league(doc);
        league.Teams(6, 2);
        BuildSchedule(doc, {8, kWeekly, CTime(2025, 1, 7, 19, 30, 0), 1});
        // Six teams make three matches a round, so nine matches get a lineup and scores. Rounds 4
        // to 8 stay unbowled, which leaves the outstanding fixtures display something to show.
        for (BYTE round = 1; round <= 3; ++round)
            for (BYTE match = 1; match <= 3; ++match) league.RosterLineup(round, match).Played(round, match);
        auto* venue = doc.m_Venues.Emplace<CVenue>();
        venue->m_Id = 1;
        venue->m_Texts[0] = QStringLiteral("Lanes");
        // Every fixture points at the one venue by its number, so that deleting the venue later
        // has allocated fixtures to ask about.
        for (CFixture* f : doc.m_Fixtures) f->m_VenueId = 1;
        AddExtra();
        doc.CountFixturesPerRound();
        doc.m_CurrentRound = 5;
        doc.m_Loading = FALSE;
        view.Services().Evaluate(doc);
        // Cleared after the league is built and evaluated, so that the set-up itself does not
        // count as a change to the league.
        doc.SetModifiedFlag(FALSE);
    }
    // Called after the rounds are bowled, so no lineup holds her, and called again by a test that
    // needs her back after a removal. She goes to the end of the player list, under number 13, by
    // which the tests look her up.
    void AddExtra() {
        CPlayer* extra = doc.m_Players.Emplace<CPlayer>(kExtra, WORD(13));
        extra->m_League = &doc;
        extra->m_Forename = QStringLiteral("Ann");
        extra->m_Surname = QStringLiteral("Extra");
    }
    // Each call draws on a fresh recording device, so the texts returned are those of this one
    // draw and never left over from an earlier one.
    QStringList Paint() {
        RecordingDc screen;
        view.OnDraw(screen);
        return screen.Texts();
    }
    // The line break between texts keeps a match within one painted text: "Ann" and "Extra"
    // painted separately join as "Ann\nExtra", which does not contain "Ann Extra".
    bool Painted(const QString& text) { return Paint().join(QLatin1Char('\n')).contains(text); }
    // Player > Edit on Ann Extra, Remove, Yes.
    void RemoveExtra() {
        // Dialogs are expected before the command is dispatched, in the order they come up: the
        // bowler is chosen first, then her edit dialog opens.
        host.ExpectDialog<CDlg_Select_Player>([](CDlg_Select_Player& dlg) {
            DialogDriver(dlg).DoubleClick(CDlg_Select_Player::kIdList,
                                          dlg.Item(CDlg_Select_Player::kIdList).FindStringExact(kExtra));
        });
        host.ExpectDialog<CDlg_Player_Edit>([this](CDlg_Player_Edit& dlg) {
            // The confirmation comes up from within the click on Remove, so it has to be expected
            // before that click.
            host.ExpectMessage(QStringLiteral("Confirm remove player 'Ann Extra'"), IDYES);
            DialogDriver(dlg.m_Page1).Click(P1::kIdRemove);
        });
        ASSERT_TRUE(router.Dispatch(ID_PLAYER_EDIT));
        // A fatal assertion in a helper ends only the helper, not the test that called it, so the
        // caller's own checks still run after a failure here.
        ASSERT_EQ(doc.FindPlayer(13), nullptr);
    }
    void ShowPlayerSheet() {
        host.ExpectDialog<CDlg_Select_Players>([](CDlg_Select_Players& dlg) {
            DialogDriver user(dlg);
            // The row is looked up by name, so the test does not depend on where the list sorts
            // her.
            user.Select(CDlg_Select_Players::kIdList, dlg.Item(CDlg_Select_Players::kIdList).FindStringExact(kExtra));
            user.PressEnter();
        });
        ASSERT_TRUE(router.Dispatch(ID_PLAYER_DISPLAY));
    }

    QTemporaryDir dir;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
    CountingWindow window;
};

// Each case proves the bowler is on the display, removes her through the command, then looks
// twice: at the display the removal leaves, and at the old display when its mode is set again. The
// second look matters because a display that is merely hidden could still hold her.
TEST_F(RemovalWhileShown, ABowlerRemovedFromTheLeagueLeavesHisRecordSheetAndTheVenueAverages) {
    struct Case {
        const char* display;
        DisplayMode mode;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"Player > Display", DisplayMode::PlayerDetails, [this] { ShowPlayerSheet(); }},
        {"Venues > Averages", DisplayMode::GeneralItems, [this] { ASSERT_TRUE(router.Dispatch(ID_VENUES_AVERAGES)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // The first case removes her for good, so the second has to add her again before it can
        // show her.
        if (!doc.FindPlayer(13)) AddExtra();
        c.show();
        ASSERT_EQ(doc.m_DisplayMode, c.mode);
        // Without this check the later ones would prove nothing: a display that never painted her
        // would pass them too.
        ASSERT_TRUE(Painted(kExtra));

        RemoveExtra();
        EXPECT_FALSE(Painted(kExtra));
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
        // Back on the display he was on, nothing of his is left to draw.
        doc.m_DisplayMode = c.mode;
        EXPECT_FALSE(Painted(kExtra));
        EXPECT_EQ(CountDisplayedItems(doc), 0);
    }
}

// Every other way records leave the league, each while a display shows some of them.
TEST_F(RemovalWhileShown, EveryWayRecordsLeaveTakesTheDisplaysWithThem) {
    QTemporaryDir files;
    const QString saved = files.filePath(QStringLiteral("league.tpb"));
    auto showOutstanding = [this] { ASSERT_TRUE(router.Dispatch(ID_FIXTURES_OUTSTANDING)); };
    auto showVenues = [this] { ASSERT_TRUE(router.Dispatch(ID_VENUES_DISPLAY_DETAILS)); };
    auto ruleRestart = [this] {
        host.ExpectDialog<CDlg_New_Schedule_Rule>([](Dialog& dlg) { DialogDriver(dlg).Click(IDOK); });
    };
    struct Case {
        const char* path;
        std::function<void()> show;
        std::function<void()> remove;
    };
    // The cases run in order on one league, each on what the one before left: the size goes from
    // six teams to eight and back to six, the venue is deleted only after the cases that need
    // fixtures, and File > New, which replaces the league, comes last.
    const Case cases[] = {
        {"Amend Fixture Dates, Delete Final Round",
         [this] {
             // The last of the eight rounds is made current, so the round about to be deleted is
             // the one the league stands at.
             doc.m_CurrentRound = 8;
             ASSERT_TRUE(router.Dispatch(ID_FIXTURES_OUTSTANDING));
         },
         [this] {
             host.ExpectDialog<CDlg_Adjust_Dates>([](Dialog& dlg) {
                 DialogDriver user(dlg);
                 user.Click(CDlg_Adjust_Dates::kIdDeleteFinal);
                 user.Click(IDOK);
             });
             host.ExpectMessage(QStringLiteral("Delete Final Round 8.  Click Yes To Confirm"), IDYES);
             ASSERT_TRUE(router.Dispatch(ID_FIXTURES_AMEND_DATES));
         }},
        {"Increase League Size", showOutstanding,
         [&] {
             // The schedule rule dialog comes up before the size dialog, so its expectation is
             // queued first; it is accepted as it stands.
             ruleRestart();
             host.ExpectDialog<CDlg_Expand_League>([](CDlg_Expand_League& dlg) {
                 DialogDriver user(dlg);
                 // Round 4 is the first without scores, so the three bowled rounds lie before the
                 // change.
                 user.Type(CDlg_Expand_League::kIdStartRound, QStringLiteral("4"));
                 user.Focus(CDlg_Expand_League::kIdRounds);
                 user.Click(IDOK);
             });
             host.ExpectMessage(
                 QStringLiteral("Each new team, 'Team_07' and 'Team_08' MUST have a minimum number of players.\n"
                                "Quorvel will loop until they have.\nASSIGN PLAYERS TO A TEAM!"));
             host.ExpectDialog<CDlg_Select_From_Database>([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
             // Leaving the database dialog with Escape gives the new team nobody, 0 of the 2 it
             // needs. Cancel is what gets out of the loop that the message before announces; the
             // league still ends with eight teams.
             host.ExpectMessage(QStringLiteral("Team 'Team_07' only has 0 of 2 players."), IDCANCEL);
             ASSERT_TRUE(router.Dispatch(ID_FIXTURES_INCREASE_SIZE));
             ASSERT_EQ(doc.m_NumTeams, 8);
         }},
        {"Decrease League Size", showOutstanding,
         [&] {
             ruleRestart();
             host.ExpectDialog<CDlg_Contract_League>([](CDlg_Contract_League& dlg) {
                 DialogDriver user(dlg);
                 user.Select(CDlg_Contract_League::kIdDrop2, 2);
                 user.Type(CDlg_Contract_League::kIdStartRound, QStringLiteral("4"));
                 user.Focus(CDlg_Contract_League::kIdRounds);
                 user.Click(IDOK);
             });
             ASSERT_TRUE(router.Dispatch(ID_FIXTURES_DECREASE_SIZE));
             ASSERT_EQ(doc.m_NumTeams, 6);
         }},
        {"Venues > Delete", showVenues,
         [this] {
             // Counted at run time, since the earlier cases have changed the fixtures; the message
             // must carry the exact number.
             int allocated = 0;
             for (const CFixture* f : doc.m_Fixtures) allocated += f->m_VenueId == 1 ? 1 : 0;
             host.ExpectMessage(QStringLiteral("%1 fixtures allocated to this Venue.  Remove them?").arg(allocated),
                                IDYES);
             ASSERT_TRUE(router.Dispatch(ID_VENUES_DELETE));
             ASSERT_TRUE(doc.m_Venues.IsEmpty());
         }},
        {"Reports > Delete, the report shown", [this] { view.ShowDisplay(DisplayMode::CurrentReport); },
         [this] {
             CRepForm* shown = doc.m_pCurrentReport;
             ASSERT_NE(shown, nullptr);
             // A second layout is added so that one remains after the deletion. Its name differs
             // from the shown one's, so the exact lookup in the dialog picks the layout on
             // display.
             auto other = std::make_unique<CRepForm>();
             other->m_Name = QStringLiteral("Other");
             doc.m_ReportForms.AddTail(std::move(other));
             host.ExpectDialog<CDlg_ReportSelect>([shown](CDlg_ReportSelect& dlg) {
                 DlgItem list = dlg.Item(CDlg_ReportSelect::kIdLayoutList);
                 DialogDriver(dlg).DoubleClick(CDlg_ReportSelect::kIdLayoutList, list.FindStringExact(shown->m_Name));
             });
             ASSERT_TRUE(router.Dispatch(ID_REPORTS_DELETE));
             ASSERT_EQ(doc.m_ReportForms.GetCount(), 1);
             EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetHead());
         }},
        {"File > Open", [this] { ShowPlayerSheet(); },
         [&] {
             // The league is saved first and the same file opened, so Ann Extra is there again for
             // the File > New case, which shows her sheet.
             ASSERT_TRUE(doc.OnSaveDocument(saved));
             ASSERT_TRUE(doc.OnOpenDocument(saved));
             doc.m_Loading = FALSE;
             view.OnInitialUpdate();
         }},
        {"File > New", [this] { ShowPlayerSheet(); },
         [this] {
             ASSERT_TRUE(doc.OnNewDocument());
             doc.m_Loading = FALSE;
             view.OnInitialUpdate();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.show();
        // Noted before the removal, which switches the mode to the current report; the old mode is
        // needed below to paint that display once more.
        const DisplayMode shown = doc.m_DisplayMode;
        Paint();
        c.remove();
        EXPECT_EQ(CountDisplayedItems(doc), 0);
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
        Paint();
        doc.m_DisplayMode = shown;
        Paint();
        // Put back so that the next case starts from the report and not from the emptied display.
        doc.m_DisplayMode = DisplayMode::CurrentReport;
    }
}

// Records no command removes today (award and junior categories, account items and types, weekly
// payments) go the same way as the rest, the moment anything takes them out of their list.
TEST_F(RemovalWhileShown, AnyRecordLeavingItsListEmptiesTheDisplays) {
    // One record for each list that the set-up may have left empty, so that every RemoveAt(0)
    // below has a record to take out.
    doc.m_AwardDefinitions.Emplace<CAwards>();
    doc.m_JuniorCategories.Emplace<CJuniorCategory>();
    doc.m_AccountPostings.Emplace<CAccountItem>();
    doc.m_WeeklyPayments.Emplace<CPaymentItem>();
    doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
    doc.m_ExpenseItemTypes.Emplace<CAccountItemType>();
    doc.m_pCurrentReport = doc.m_ReportForms.Emplace<CRepForm>();
    struct Case {
        const char* list;
        std::function<void()> remove;
    };
    const Case cases[] = {
        {"players", [this] { doc.m_Players.Remove(doc.FindPlayer(13)); }},
        // Taken out and put back: it has left the list for a moment.
        {"teams", [this] { doc.m_Teams.AddTail(doc.m_Teams.Detach(doc.m_Teams.GetHead())); }},
        {"fixtures", [this] { doc.m_Fixtures.RemoveIf([](const CFixture* f) { return f->m_Round == 8; }); }},
        {"venues", [this] { doc.m_Venues.RemoveAll(); }},
        {"award categories", [this] { doc.m_AwardDefinitions.RemoveAt(0); }},
        {"junior categories", [this] { doc.m_JuniorCategories.RemoveAt(0); }},
        {"account items", [this] { doc.m_AccountPostings.RemoveAt(0); }},
        {"weekly payments", [this] { doc.m_WeeklyPayments.RemoveAt(0); }},
        {"income types", [this] { doc.m_IncomeItemTypes.RemoveAt(0); }},
        {"expense types", [this] { doc.m_ExpenseItemTypes.RemoveAt(0); }},
        {"report layouts", [this] { doc.m_ReportForms.Remove(doc.m_pCurrentReport); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The display holds a bowler's sheet whichever list the case touches, so a venue or a
        // payment leaving must empty it as well: the rule is about any record leaving, not just
        // the one shown.
        auto* sheet = doc.DisplayItems(DisplayMode::PlayerDetails).Emplace<CRepItem_Player>();
        sheet->m_Shown = &doc;
        // In the first case the last player is Ann Extra, the very one removed; after that it is
        // whoever is last among those left.
        sheet->m_Player = doc.m_Players.GetTail();
        doc.m_DisplayMode = DisplayMode::PlayerDetails;
        c.remove();
        EXPECT_EQ(CountDisplayedItems(doc), 0);
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    }
    // The layout shown went, and the next paint takes another.
    EXPECT_EQ(doc.m_pCurrentReport, nullptr);
    // The removal leaves no current layout, only a null pointer; painting is what chooses one from
    // the list again.
    Paint();
    EXPECT_TRUE(doc.m_ReportForms.Contains(doc.m_pCurrentReport));
}

// The players and teams last chosen lose the one removed, in place, so that a command walking them
// meets an empty place rather than a removed record.
TEST_F(RemovalWhileShown, TheChosenPlayersAndTeamsLoseTheOneRemoved) {
    CPlayer* first = doc.m_Players[0];
    CPlayer* second = doc.m_Players[1];
    doc.m_pSelectedPlayer = second;
    doc.m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(std::vector<CPlayer*>{first, second});
    CTeam* team = doc.m_Teams[0];
    doc.m_pSelectedTeam = team;
    doc.m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(1, team);

    doc.m_Players.Remove(second);
    EXPECT_EQ(doc.m_pSelectedPlayer, nullptr);
    // The vector keeps its length and the first player his place: {first, second} becomes {first,
    // null}. Code that walks it has to skip nulls.
    EXPECT_EQ(*doc.m_pSelectedPlayers, (std::vector<CPlayer*>{first, nullptr}));
    EXPECT_EQ(doc.m_pSelectedTeam, team);

    doc.m_Teams.Remove(team);
    EXPECT_EQ(doc.m_pSelectedTeam, nullptr);
    // The only team chosen leaves a vector of one null, not an empty vector, so its size does not
    // tell how many teams are still chosen.
    EXPECT_EQ(*doc.m_pSelectedTeams, (std::vector<CTeam*>{nullptr}));
}

}  // namespace
