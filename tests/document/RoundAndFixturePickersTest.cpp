/*
 * Checks the pickers for one round, several rounds and a fixture against a small season whose
 * matches are finished, unfinished or against the BYE team. A test sets the filter fields before
 * Run opens the picker, lets a callback act as the user, and afterwards compares the dialog result
 * and the picker's output fields. The rows are read inside the callback, while the list exists.
 * Expected rows follow from the fixtures and results the PickerLeague constructor sets up, so a
 * change there alters the expectations of nearly all tests here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Fixture.h"
#include "document/CDlg_Select_Rounds.h"
#include "document/CQuorvelDoc.h"
#include "document/PickerTestSupport.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Four teams and a BYE: rounds 1 and 2 fully bowled, round 3 with one match of two left (Owls v Team 3),
// round 4 with nothing bowled, round 5 one match against the BYE team only. Round 1 is due on
// 28 February 2023, each next round a week later.
class PickerLeague : public HeadlessUiTest {
protected:
    // The BYE team comes after the four others and so gets number 5, which round 5 uses in {1, 5}.
    // Played takes a round and a match number counted from 1: Played(3, 1) finishes team 1 against
    // team 4 and leaves {2, 3} open. Results must follow the rounds they refer to.
    PickerLeague() {
        LeagueBuilder(doc)
            .Teams(4, 3)
            .ByeTeam()
            .Round(1, {{1, 2}, {3, 4}})
            .Round(2, {{1, 3}, {2, 4}})
            .Round(3, {{1, 4}, {2, 3}})
            .Round(4, {{4, 1}, {3, 2}})
            .Round(5, {{1, 5}})
            .Played(1, 1)
            .Played(1, 2)
            .Played(2, 1)
            .Played(2, 2)
            .Played(3, 1);
        doc.m_Teams[0]->m_Name = QStringLiteral("Hawks");
        doc.m_Teams[1]->m_Name = QStringLiteral("Owls");
        // Seven days are added for each round after the first: round 2 falls on 7 March and round
        // 3 on 14 March, so the dates cross the end of a month. Fixtures that a test adds later
        // are not covered by this loop.
        for (CFixture* f : doc.m_Fixtures)
            f->m_DateDue = CTime(2023, 2, 28, 19, 30, 0) + CTimeSpan(7 * (f->m_Round - 1), 0, 0, 0);
    }

    // Runs a picker with `act` as the user and returns its result.
    template <typename T>
    int Run(T& dlg, const std::function<void(T&, DialogDriver&)>& act) {
        return RunPicker<T>(host, doc, dlg, act);
    }

    CQuorvelDoc doc;
};

TEST_F(PickerLeague, RoundPickerListsTheRoundsWhereAMatchPassesTheFilter) {
    struct Case {
        const char* what;
        int played;
        BOOL showAll;
        QList<int> rounds;
    };
    // Round 3 is in both filtered lists, because one of its matches is finished and the other is
    // not; a single match that passes is enough to list a round.
    const Case cases[] = {
        {"rounds with a match to enter; the BYE round is not one", 0, FALSE, {3, 4}},
        {"rounds with a match fully entered", 1, FALSE, {1, 2, 3}},
        {"every round, the BYE round too", 0, TRUE, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        CDlg_SelectRound dlg;
        dlg.m_Played = c.played;
        dlg.m_ShowAll = c.showAll;
        QList<int> rounds;
        Run<CDlg_SelectRound>(dlg, [&](CDlg_SelectRound& d, DialogDriver& user) {
            DlgItem list = d.Item(CDlg_SelectRound::kIdList);
            // The round number is read from the item data, not from the row text, so these cases
            // do not depend on how a row is written.
            for (int r = 0; r < list.GetCount(); ++r) rounds << int(list.GetItemData(r));
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(rounds, c.rounds) << c.what;
    }
}

TEST_F(PickerLeague, RoundPickerShowsTheDueDateAndReturnsTheRoundChosen) {
    CDlg_SelectRound dlg;
    dlg.m_Played = 1;
    // A round set beforehand is a preset: with finished matches asked for, rounds 1 to 3 are
    // listed and round 2 is current at row 1.
    dlg.m_Round = 2;
    const int result = Run<CDlg_SelectRound>(dlg, [&](CDlg_SelectRound& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Round"));
        EXPECT_EQ(ListRows(d, CDlg_SelectRound::kIdList),
                  QStringList({"Rnd 1  28 Feb 2023 ", "Rnd 2  07 Mar 2023 ", "Rnd 3  14 Mar 2023 "}));
        EXPECT_EQ(d.Item(CDlg_SelectRound::kIdList).GetCurSel(), 1);
        EXPECT_EQ(d.FocusedId(), CDlg_SelectRound::kIdList);
        // Row 2 holds round 3, so Return must replace the preset 2 by 3.
        user.Select(CDlg_SelectRound::kIdList, 2);
        user.PressEnter();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Round, 3);
}

TEST_F(PickerLeague, RoundPickerPresetNotListedLeavesTheFirstEntryCurrent) {
    CDlg_SelectRound dlg;
    dlg.m_Played = 0;
    dlg.m_Round = 1;  // fully bowled: not listed
    const int result = Run<CDlg_SelectRound>(dlg, [&](CDlg_SelectRound& d, DialogDriver& user) {
        EXPECT_EQ(d.Item(CDlg_SelectRound::kIdList).GetCurSel(), 0);
        // Rounds 3 and 4 are listed, so row 1 stands for round 4.
        user.DoubleClick(CDlg_SelectRound::kIdList, 1);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Round, 4);
}

TEST_F(PickerLeague, RoundPickerWithNothingListedClosesAsCancel) {
    // A match counts as finished when both sides are marked. With all of them marked, the default
    // filter, which looks for matches still to be entered, finds nothing.
    for (CFixture* f : doc.m_Fixtures) f->m_PlayedA = f->m_PlayedB = 1;
    CDlg_SelectRound dlg;
    dlg.m_Round = 3;
    const int result = Run<CDlg_SelectRound>(dlg, [&](CDlg_SelectRound& d, DialogDriver& user) {
        EXPECT_EQ(d.Item(CDlg_SelectRound::kIdList).GetCount(), 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Closing as Cancel must leave the caller's round untouched, so the preset 3 is still there.
    EXPECT_EQ(dlg.m_Round, 3);
}

// A season extended past round 127 lists its late rounds as any other.
TEST_F(PickerLeague, RoundPickersListRoundsBeyond127) {
    // In a signed byte, 200 would turn into -56 and 255 into -1, so these rounds show whether the
    // number survives the list and the way back. Round 200 is left open and round 255 is finished,
    // which gives each of the two pickers one late round.
    LeagueBuilder(doc).Round(200, {{1, 2}}).Round(255, {{3, 4}}).Played(255, 1);
    CDlg_SelectRound one;
    one.m_Round = 200;
    Run<CDlg_SelectRound>(one, [&](CDlg_SelectRound& d, DialogDriver& user) {
        DlgItem list = d.Item(CDlg_SelectRound::kIdList);
        // The entries are rounds 3, 4 and 200, the ones with an open match. The next line uses the
        // current row, which the preset must have put on round 200.
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetItemData(list.GetCurSel()), 200u);
        user.Click(IDOK);
    });
    EXPECT_EQ(one.m_Round, 200);

    CDlg_Select_Rounds several;
    several.m_PlayedOnly = TRUE;
    Run<CDlg_Select_Rounds>(several, [&](CDlg_Select_Rounds& d, DialogDriver& user) {
        // Selecting toggles a row, so one pass over all the rows selects the whole list.
        for (int r = 0; r < d.Item(CDlg_Select_Rounds::kIdList).GetCount(); ++r)
            user.Select(CDlg_Select_Rounds::kIdList, r);
        user.Click(IDOK);
    });
    EXPECT_EQ(several.m_Rounds, (std::vector<int>{1, 2, 3, 255}));
}

// A fixture of round 0 or of a round beyond the season's last belongs to no round the pickers offer.
TEST_F(PickerLeague, FixturesOutsideTheSeasonAreNotListed) {
    // The round 6 match is between teams 3 and 4, so the fixture picker for team 3 below would
    // show it if the season's end were ignored. Round 0 is covered by the round picker.
    LeagueBuilder(doc).Fixture(0, 1, 2).Fixture(6, 3, 4);
    // Set after the builder has added the fixtures, so that the season ends at round 5 with a
    // round 6 fixture present.
    doc.m_NumRounds = 5;
    CDlg_SelectRound one;
    one.m_ShowAll = TRUE;
    QList<int> rounds;
    Run<CDlg_SelectRound>(one, [&](CDlg_SelectRound& d, DialogDriver& user) {
        DlgItem list = d.Item(CDlg_SelectRound::kIdList);
        for (int r = 0; r < list.GetCount(); ++r) rounds << int(list.GetItemData(r));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(rounds, QList<int>({1, 2, 3, 4, 5}));

    CDlg_Select_Fixture fixtures;
    fixtures.m_ByRound = FALSE;
    fixtures.m_TeamId = 3;
    QStringList rows;
    Run<CDlg_Select_Fixture>(fixtures, [&](CDlg_Select_Fixture& d, DialogDriver& user) {
        rows = ListRows(d, CDlg_Select_Fixture::kIdList);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(rows, QStringList({"Rnd  3   Owls v Team 3", "Rnd  4   Team 3 v Owls"}));
}

TEST_F(PickerLeague, SeveralRoundsComeBackInListOrderWhateverTheClickingOrder) {
    CDlg_Select_Rounds dlg;
    dlg.m_ShowAll = TRUE;
    int selectedBefore = -1;
    const int result = Run<CDlg_Select_Rounds>(dlg, [&](CDlg_Select_Rounds& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Round"));
        selectedBefore = d.Item(CDlg_Select_Rounds::kIdList).GetSelCount();
        // All five rows are clicked once, in a mixed order; m_Rounds must still come back
        // ascending, as the list shows them.
        for (int row : {4, 1, 3, 0, 2}) user.Select(CDlg_Select_Rounds::kIdList, row);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selectedBefore, 0);
    EXPECT_EQ(dlg.m_RoundCount, 5);
    EXPECT_EQ(dlg.m_Rounds, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PickerLeague, SeveralRoundsFilterAndAnEmptyChoice) {
    struct Case {
        BOOL playedOnly;
        BOOL showAll;
        QList<int> rounds;
    };
    // With both flags off, any round with a match not against the BYE team is listed, so rounds 1
    // and 2 appear although they are finished. That differs from the single round picker.
    // m_PlayedOnly wins over m_ShowAll: with both set, rounds 4 and 5 stay out.
    for (const Case& c : {Case{TRUE, FALSE, {1, 2, 3}}, Case{FALSE, FALSE, {1, 2, 3, 4}}, Case{TRUE, TRUE, {1, 2, 3}},
                          Case{FALSE, TRUE, {1, 2, 3, 4, 5}}}) {
        CDlg_Select_Rounds dlg;
        dlg.m_PlayedOnly = c.playedOnly;
        dlg.m_ShowAll = c.showAll;
        QList<int> rounds;
        bool openAfterEnter = false;
        // With nothing selected OK waits: Return leaves the picker open, and only Cancel closes it.
        EXPECT_EQ(Run<CDlg_Select_Rounds>(dlg,
                                          [&](CDlg_Select_Rounds& d, DialogDriver& user) {
                                              DlgItem list = d.Item(CDlg_Select_Rounds::kIdList);
                                              for (int r = 0; r < list.GetCount(); ++r)
                                                  rounds << int(list.GetItemData(r));
                                              EXPECT_FALSE(d.Item(IDOK).IsEnabled());
                                              user.PressEnter();
                                              openAfterEnter = !d.IsEnded();
                                              user.PressEscape();
                                          }),
                  IDCANCEL);
        EXPECT_EQ(rounds, c.rounds) << c.playedOnly << c.showAll;
        EXPECT_TRUE(openAfterEnter);
        // Cancel leaves the count and the vector both empty, so a caller reading either one sees
        // no rounds.
        EXPECT_EQ(dlg.m_RoundCount, 0);
        EXPECT_TRUE(dlg.m_Rounds.empty());
    }
}

TEST_F(PickerLeague, FixturePickerListsByRoundOrByTeamWithoutByeMatches) {
    struct Case {
        const char* what;
        BOOL byRound;
        int round;
        int team;
        int playedOnly;
        QStringList rows;
    };
    // Round 0 means every round and team 0 every team. m_PlayedOnly at 0 selects the unfinished
    // matches, not all of them. Within a round the rows keep the order of the fixtures and are not
    // sorted by name, which puts Team 4 before Team 3 in round 4.
    const Case cases[] = {
        {"round 3, not fully entered", TRUE, 3, 0, 0, {"Rnd  3   Owls v Team 3"}},
        {"round 3, fully entered", TRUE, 3, 0, 1, {"Rnd  3   Hawks v Team 4"}},
        {"every round, not fully entered",
         TRUE,
         0,
         0,
         0,
         {"Rnd  3   Owls v Team 3", "Rnd  4   Team 4 v Hawks", "Rnd  4   Team 3 v Owls"}},
        {"team 3 on either side, unfinished", FALSE, 0, 3, 0, {"Rnd  3   Owls v Team 3", "Rnd  4   Team 3 v Owls"}},
        {"team 3 on either side, finished", FALSE, 0, 3, 1, {"Rnd  1   Team 3 v Team 4", "Rnd  2   Hawks v Team 3"}},
        {"every team, unfinished",
         FALSE,
         0,
         0,
         0,
         {"Rnd  3   Owls v Team 3", "Rnd  4   Team 4 v Hawks", "Rnd  4   Team 3 v Owls"}},
        {"round beyond the season", TRUE, 9, 0, 0, {}},
    };
    for (const Case& c : cases) {
        CDlg_Select_Fixture dlg;
        dlg.m_ByRound = c.byRound;
        dlg.m_Round = c.round;
        dlg.m_TeamId = c.team;
        dlg.m_PlayedOnly = c.playedOnly;
        QStringList rows;
        CFixture* preset = nullptr;
        Run<CDlg_Select_Fixture>(dlg, [&](CDlg_Select_Fixture& d, DialogDriver& user) {
            rows = ListRows(d, CDlg_Select_Fixture::kIdList);
            // Copied while the picker is open and before any row is clicked, so it shows the
            // choice made on opening.
            preset = d.m_Fixture;
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(rows, c.rows) << c.what;
        // The first entry is current and already the fixture chosen.
        EXPECT_EQ(preset != nullptr, !rows.isEmpty()) << c.what;
    }
}

TEST_F(PickerLeague, FixturePickerReturnsTheMatchChosenAndNamesAMissingTeam) {
    // The league has teams 1 to 4 and the BYE team as 5, so 7 matches none of them. The match must
    // still be listed, with the number in place of a name, since leaving it out would hide an open
    // match.
    LeagueBuilder(doc).Fixture(4, 7, 2);  // a team number that names no team
    CDlg_Select_Fixture dlg;
    dlg.m_Round = 4;
    const int result = Run<CDlg_Select_Fixture>(dlg, [&](CDlg_Select_Fixture& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Select Fixture"));
        EXPECT_EQ(ListRows(d, CDlg_Select_Fixture::kIdList),
                  QStringList({"Rnd  4   Team 4 v Hawks", "Rnd  4   Team 3 v Owls", "Rnd  4   Team 7 v Owls"}));
        EXPECT_EQ(d.m_Fixture, doc.FindFixture(4, 1));
        // Row 1 is the second match of round 4, so the result must be the fixture found under
        // match number 2.
        user.DoubleClick(CDlg_Select_Fixture::kIdList, 1);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Fixture, doc.FindFixture(4, 2));
}

TEST_F(PickerLeague, FixturePickerOnAnEmptyListClosesAsCancel) {
    CDlg_Select_Fixture dlg;
    // Matches against the BYE team are never offered, which leaves round 5 with no rows. OK then
    // ends as Cancel and m_Fixture stays null.
    dlg.m_Round = 5;  // the BYE match only
    const int result =
        Run<CDlg_Select_Fixture>(dlg, [&](CDlg_Select_Fixture&, DialogDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_Fixture, nullptr);
}

}  // namespace
