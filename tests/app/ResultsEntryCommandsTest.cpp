#include <gtest/gtest.h>

#include <functional>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/ViewWindow.h"
#include "document/CDlg_SelectRound.h"
#include "document/CDlg_Select_Fixture.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "shown/DisplayMode.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"
#include "support/ViewCommandTest.h"

namespace {

const QString kPositionQuestion =
    QStringLiteral("There is a position round match which has not been set.  Would you like it set now?");

// Four teams of three (Hawks, Owls, Team 3, Team 4) and a BYE team over six rounds a week apart from
// 7 March 2023, two matches a round; rounds 1 to 3 fully bowled on the night they were due. The view
// shows page 2 of the fixture list, with Back offered.
class ResultsEntry : public ViewCommandTest {
protected:
    ResultsEntry() : ViewCommandTest(NoLeague{}) {
        LeagueBuilder league(doc);
        league.Teams(4, 3).ByeTeam();
        for (BYTE round = 1; round <= 6; ++round) league.Round(round, {{1, 2}, {3, 4}});
        for (BYTE round = 1; round <= 3; ++round) league.Played(round, 1).Played(round, 2);
        doc.m_Teams[0]->m_Name = QStringLiteral("Hawks");
        doc.m_Teams[1]->m_Name = QStringLiteral("Owls");
        for (CFixture* f : doc.m_Fixtures) {
            f->m_DateDue = CTime(2023, 3, 7, 19, 30, 0) + CTimeSpan(7 * (f->m_Round - 1), 0, 0, 0);
            f->m_DatePlayed = f->m_DateDue;
        }
        doc.m_CurrentRound = 3;
        view.ShowDisplay(DisplayMode::Fixtures);
        view.m_CurrentPage = 2;
        view.m_BackAvailable = TRUE;
        window.invalidations = 0;
        doc.SetModifiedFlag(FALSE);
    }

    // The user picks `round` in the round picker (which must list it).
    void ExpectRoundPicked(int round) {
        host.ExpectDialog<CDlg_SelectRound>([round](CDlg_SelectRound& dlg) {
            DlgItem list = dlg.Item(CDlg_SelectRound::kIdList);
            for (int row = 0; row < list.GetCount(); ++row) {
                if (int(list.GetItemData(row)) != round) continue;
                DialogDriver(dlg).DoubleClick(CDlg_SelectRound::kIdList, row);
                return;
            }
            ADD_FAILURE() << "round " << round << " not listed";
            dlg.EndDialog(IDCANCEL);
        });
    }
    // A score sheet of that match opens; `fill` looks at the league and the match while it is open and
    // says whether the user presses OK.
    void ExpectSheetFor(BYTE round, BYTE match, std::function<bool(CFixture&)> fill) {
        host.ExpectDialog([this, round, match, fill](Dialog& sheet) {
            CFixture* fixture = doc.FindFixture(round, match);
            sheet.EndDialog(fill(*fixture) ? IDOK : IDCANCEL);
        });
    }
    // What a user's entry leaves in a match: both sides bowled, a score in the first slot.
    static void Enter(CFixture& fixture, WORD score) {
        fixture.m_Score[0][CFixture::kSideA][0] = score;
        fixture.m_PlayedA = fixture.m_PlayedB = 1;
        fixture.m_Played = TRUE;
    }
};

TEST_F(ResultsEntry, UpdateHandlersFollowTheLeagueAndTheSeason) {
    const int ids[] = {ID_RESULTS_SET_ROUND, ID_RESULTS_ENTER, ID_RESULTS_AMEND, ID_RESULTS_ENTER_SINGLE,
                       ID_RESULTS_FIRST_UNPLAYED};
    struct State {
        const char* what;
        bool ready;
        BOOL complete;
        std::vector<bool> enabled;  // in the order of ids
    };
    const State states[] = {
        {"no league", false, FALSE, {false, false, false, false, false}},
        {"a season under way", true, FALSE, {true, true, true, true, true}},
        {"a season complete", true, TRUE, {true, false, true, true, false}},
    };
    for (const State& s : states) {
        CQuorvelDoc other;
        CQuorvelDoc& league = s.ready ? doc : other;
        CQuorvelView shown(league, router);
        CommandRouter own;
        own.SetTarget(CommandRouter::Stop::View, &shown);
        league.m_SeasonComplete = s.complete;
        for (size_t i = 0; i < std::size(ids); ++i) {
            const CmdUI ui = own.Update(ids[i]);
            EXPECT_TRUE(ui.owned) << s.what << ids[i];
            EXPECT_EQ(ui.enabled, s.enabled[i]) << s.what << ids[i];
        }
    }
    EXPECT_EQ(router.Update(ID_RESULTS_ENTER_SINGLE).text.value_or(QString()), QStringLiteral("Enter Single Result"));
}

TEST_F(ResultsEntry, SetRoundNumberSetsTheRoundAndReturnsToTheReport) {
    int listed = 0;
    host.ExpectDialog<CDlg_SelectRound>([&](CDlg_SelectRound& dlg) {
        listed = dlg.Item(CDlg_SelectRound::kIdList).GetCount();
        EXPECT_EQ(dlg.Item(CDlg_SelectRound::kIdList).GetCurSel(), 2);  // the current round
        DialogDriver user(dlg);
        user.Select(CDlg_SelectRound::kIdList, 4);
        user.Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_SET_ROUND));
    EXPECT_EQ(listed, 6);  // every round, played or not
    EXPECT_EQ(doc.m_CurrentRound, 5);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_EQ(window.invalidations, 1);

    host.ExpectDialog<CDlg_SelectRound>([](CDlg_SelectRound& dlg) { DialogDriver(dlg).Click(IDCANCEL); });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_SET_ROUND));
    EXPECT_EQ(doc.m_CurrentRound, 5);
    EXPECT_EQ(services.evaluations, 1);
}

TEST_F(ResultsEntry, EnterResultsOpensTheFirstSheetAsOfTheRoundBefore) {
    struct Case {
        int round;
        int roundWhileOpen;
    };
    for (const Case& c : {Case{4, 3}, Case{1, 1}}) {
        if (c.round == 1) doc.FindFixture(1, 2)->m_PlayedB = 0;
        ExpectRoundPicked(c.round);
        std::vector<int> roundsSeen;
        for (BYTE match : {1, 2}) {
            if (c.round == 1 && match == 1) continue;
            ExpectSheetFor(static_cast<BYTE>(c.round), match, [&](CFixture& f) {
                roundsSeen.push_back(doc.m_CurrentRound);
                Enter(f, 180);
                return true;
            });
        }
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
        // The first sheet opens as of the round before; a result entered makes the round current.
        ASSERT_FALSE(roundsSeen.empty());
        EXPECT_EQ(roundsSeen.front(), c.roundWhileOpen) << c.round;
        for (size_t i = 1; i < roundsSeen.size(); ++i) EXPECT_EQ(roundsSeen[i], c.round) << c.round;
        EXPECT_EQ(doc.m_CurrentRound, c.round);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
        EXPECT_EQ(view.m_CurrentPage, 1);
        EXPECT_FALSE(view.m_BackAvailable);
    }
}

TEST_F(ResultsEntry, CancellingTheSecondSheetKeepsTheFirstAndStillEvaluates) {
    ExpectRoundPicked(4);
    ExpectSheetFor(4, 1, [](CFixture& f) {
        Enter(f, 201);
        return true;
    });
    ExpectSheetFor(4, 2, [](CFixture& f) {
        Enter(f, 99);  // typed, then cancelled
        return false;
    });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
    EXPECT_EQ(doc.FindFixture(4, 1)->m_Score[0][CFixture::kSideA][0], 201);
    EXPECT_TRUE(doc.FindFixture(4, 1)->m_PlayedA);
    EXPECT_EQ(doc.FindFixture(4, 2)->m_Score[0][CFixture::kSideA][0], 0);
    EXPECT_FALSE(doc.FindFixture(4, 2)->m_PlayedA);
    EXPECT_EQ(doc.m_CurrentRound, 4);
    EXPECT_EQ(services.evaluations, 2);  // as of round 3, and at the end
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_GE(window.invalidations, 1);
}

TEST_F(ResultsEntry, IncompleteTeamsAreNamedAndTheNextMatchOffered) {
    doc.m_Teams[0]->m_Members.removeLast();  // Hawks: two of three
    ExpectRoundPicked(4);
    host.ExpectMessage(QStringLiteral("Hawks : Incomplete Team"));
    ExpectSheetFor(4, 2, [](CFixture& f) {
        Enter(f, 150);
        return true;
    });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
    EXPECT_EQ(doc.m_CurrentRound, 4);

    // A side whose number names no team is short of every player; the second side is tested too.
    doc.FindFixture(5, 2)->m_TeamB = 7;
    doc.FindFixture(5, 2)->m_pTeamB = nullptr;
    ExpectRoundPicked(5);
    host.ExpectMessage(QStringLiteral("Hawks : Incomplete Team"));
    host.ExpectMessage(QStringLiteral("Team 7 : Incomplete Team"));
    host.ExpectMessage(QStringLiteral("No outstanding Results for that week!"));
    const int evaluations = services.evaluations;
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
    EXPECT_EQ(doc.m_CurrentRound, 5);
    EXPECT_EQ(services.evaluations, evaluations + 2);
}

// Round 4's BYE match is passed over without a sheet; with its other match refused, nothing is left.
TEST_F(ResultsEntry, NothingToEnterSaysSoAndStillEvaluates) {
    doc.FindFixture(4, 2)->m_TeamB = 5;
    doc.FindFixture(4, 2)->m_pTeamB = doc.FindTeam(5);
    doc.m_Teams[1]->m_Members.clear();
    ExpectRoundPicked(4);
    host.ExpectMessage(QStringLiteral("Owls : Incomplete Team"));
    host.ExpectMessage(QStringLiteral("No outstanding Results for that week!"));
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
    EXPECT_EQ(doc.m_CurrentRound, 4);
    EXPECT_EQ(services.evaluations, 2);
    EXPECT_FALSE(doc.IsModified());
    // No sheet ran: the display shown stays, where it was.
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_EQ(view.m_CurrentPage, 2);
}

TEST_F(ResultsEntry, AnUnsetPositionRoundEndsTheCommandLeavingEverythingAsItWas) {
    CFixture* position = doc.FindFixture(5, 1);
    position->m_PositionRound = TRUE;
    position->m_TeamA = position->m_TeamB = 0;
    position->m_pTeamA = position->m_pTeamB = nullptr;
    for (int answer : {IDNO, IDYES}) {
        ExpectRoundPicked(5);
        host.ExpectMessage(kPositionQuestion, answer);
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
        // Yes tried to set the round from the standings after round 4; a round that is not all position
        // matches is left as it is.
        EXPECT_EQ(doc.m_CurrentRound, answer == IDYES ? 4 : 3) << answer;
        EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures) << answer;
        EXPECT_EQ(view.m_CurrentPage, 2) << answer;
        EXPECT_TRUE(view.m_BackAvailable) << answer;
        EXPECT_EQ(services.evaluations, 0) << answer;
        EXPECT_EQ(window.invalidations, 0) << answer;
        EXPECT_FALSE(doc.IsModified()) << answer;
    }
}

TEST_F(ResultsEntry, AmendResultsEvaluatesAsOfTheNightTheMatchWasBowled) {
    // Rounds 4 to 6 bowled on their nights, except round 4's second match, bowled the day after round 5.
    for (BYTE round : {4, 5, 6}) LeagueBuilder(doc).Played(round, 1).Played(round, 2);
    doc.FindFixture(4, 2)->m_DatePlayed = doc.FindFixture(5, 1)->m_DateDue + CTimeSpan(1, 0, 0, 0);
    struct Case {
        BYTE round;
        BYTE match;
        int roundWhileOpen;
    };
    for (const Case& c : {Case{6, 1, 5}, Case{4, 2, 4}, Case{4, 1, 3}}) {
        ExpectRoundPicked(c.round);
        host.ExpectDialog<CDlg_Select_Fixture>([&](CDlg_Select_Fixture& dlg) {
            DialogDriver(dlg).DoubleClick(CDlg_Select_Fixture::kIdList, c.match - 1);
        });
        int seen = 0;
        ExpectSheetFor(c.round, c.match, [&](CFixture&) {
            seen = doc.m_CurrentRound;
            return false;
        });
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_AMEND));
        EXPECT_EQ(seen, c.roundWhileOpen) << int(c.round) << int(c.match);
        EXPECT_EQ(doc.m_CurrentRound, 3) << "restored";
        // The display shown stays where it was.
        EXPECT_EQ(view.m_CurrentPage, 2);
    }
}

// Past the entering-average cut-off the sheet opens without entering averages.
TEST_F(ResultsEntry, AmendingPastTheCutoffMarksItReached) {
    doc.m_EnteringAverageCutoffRound = 3;
    for (BYTE round : {2, 3}) {
        doc.m_EnteringAverageCutoffReached = FALSE;
        ExpectRoundPicked(round);
        host.ExpectDialog<CDlg_Select_Fixture>([](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).Click(IDOK); });
        BOOL reached = -1;
        ExpectSheetFor(round, 1, [&](CFixture&) {
            reached = doc.m_EnteringAverageCutoffReached;
            return false;
        });
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_AMEND));
        EXPECT_EQ(reached, round >= 3 ? TRUE : FALSE) << int(round);
    }
}

// A set position round is bowled in the competition its standings came from.
TEST_F(ResultsEntry, APositionRoundIsEnteredInItsOwnCompetition) {
    CFixture* position = doc.FindFixture(4, 1);
    position->m_PositionRound = TRUE;
    for (BOOL scratch : {TRUE, FALSE}) {
        position->m_PositionRoundScratch = scratch;
        position->m_PlayedA = position->m_PlayedB = 0;
        doc.FindFixture(4, 2)->m_PlayedA = doc.FindFixture(4, 2)->m_PlayedB = 0;
        Show(doc, scratch);
        ExpectRoundPicked(4);
        BOOL competition = -1;
        ExpectSheetFor(4, 1, [&](CFixture&) {
            competition = doc.m_HandicapCompetition;
            return false;
        });
        ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER));
        EXPECT_EQ(competition, scratch ? FALSE : TRUE);
    }
}

TEST_F(ResultsEntry, AmendingRoundOneStartsFromTheSeasonReset) {
    doc.m_Teams[0]->m_WonH = 12;
    ExpectRoundPicked(1);
    host.ExpectDialog<CDlg_Select_Fixture>([](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).Click(IDOK); });
    int wonWhileOpen = -1;
    ExpectSheetFor(1, 1, [&](CFixture&) {
        wonWhileOpen = doc.m_Teams[0]->m_WonH;
        return true;
    });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_AMEND));
    EXPECT_EQ(wonWhileOpen, 0);
    EXPECT_EQ(services.evaluations, 1);  // only after the sheet
    EXPECT_EQ(doc.m_CurrentRound, 3);
}

TEST_F(ResultsEntry, EnterSingleResultKeepsTheMatchRound) {
    ExpectRoundPicked(6);
    host.ExpectDialog<CDlg_Select_Fixture>(
        [](CDlg_Select_Fixture& dlg) { DialogDriver(dlg).DoubleClick(CDlg_Select_Fixture::kIdList, 1); });
    ExpectSheetFor(6, 2, [](CFixture& f) {
        Enter(f, 170);
        return true;
    });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_ENTER_SINGLE));
    EXPECT_EQ(doc.m_CurrentRound, 6);
    // The display shown stays where it was.
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_EQ(view.m_CurrentPage, 2);
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ResultsEntry, FirstUnplayedMatchNamesAShortTeamAndGoesOn) {
    doc.m_Teams[0]->m_Members.removeLast();
    host.ExpectMessage(QStringLiteral("Hawks does not have a full team."));
    ExpectSheetFor(4, 2, [](CFixture& f) {
        Enter(f, 160);
        return true;
    });
    host.ExpectMessage(QStringLiteral("Hawks does not have a full team."));
    ExpectSheetFor(5, 2, [](CFixture&) { return false; });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_FIRST_UNPLAYED));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_FALSE(view.m_BackAvailable);
    EXPECT_EQ(services.evaluations, 1);
    // The report is shown anew, from its first page.
    EXPECT_EQ(view.m_CurrentPage, 1);
    EXPECT_EQ(doc.m_CurrentRound, 3);
}

TEST_F(ResultsEntry, FirstUnplayedMatchEvaluatesAfterACancelledSheet) {
    ExpectSheetFor(4, 1, [](CFixture&) { return false; });
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_FIRST_UNPLAYED));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);
}

TEST_F(ResultsEntry, FirstUnplayedMatchStopsAtAPositionRoundLeftUnset) {
    for (CFixture* f : doc.m_Fixtures) {
        if (f->m_Round < 4) continue;
        f->m_PositionRound = TRUE;
        f->m_TeamA = f->m_TeamB = 0;
        f->m_pTeamA = f->m_pTeamB = nullptr;
    }
    host.ExpectMessage(kPositionQuestion, IDNO);
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_FIRST_UNPLAYED));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_TRUE(view.m_BackAvailable);
    EXPECT_EQ(services.evaluations, 0);
    EXPECT_EQ(window.invalidations, 0);

    // Yes: the standings of this league give no complete handicap order to set the round from, which
    // is said; the match stays unset and the command ends as on No.
    host.ExpectMessage(kPositionQuestion, IDYES);
    host.ExpectMessage(QStringLiteral("Internal Error. Incomplete Handicap team sequence"));
    ASSERT_TRUE(router.Dispatch(ID_RESULTS_FIRST_UNPLAYED));
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_EQ(services.evaluations, 0);
    EXPECT_EQ(window.invalidations, 0);
}

}  // namespace
