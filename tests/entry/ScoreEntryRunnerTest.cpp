/*
 * Drives the score sheet through the document's runners and checks what is left in the match
 * afterwards. Scores go in as a user would type them, and OK, Enter or Cancel ends the sheet; the
 * runner's result, the stored match and the document's modified flag are then compared. The
 * remaining tests cover what the runner or sheet refuses or questions: a missing team, an unknown
 * bowler, a repeated player and a bowler at the blind-game limit. Messages are listed in advance,
 * in the order they are to appear.
 */
#include <gtest/gtest.h>

#include "entry/ScoreEntryLeague.h"
#include "evaluation/Evaluate.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/LeagueFile.h"
#include "platform/Archive.h"

namespace {

class ScoreEntryRunner : public ScoreEntryLeague {};

// Indexed by bowlers a side less one: the one-bowler sheet is 233 and the five-bowler sheet 221.
constexpr int kTemplates[] = {233, 232, 231, 230, 221};

// Side A bowls 180, 160, 180 and side B 170 in every game. Scratch: A takes games 1 and 3 and the
// series (520 to 510), B game 2: 4 points to 1. Handicap (A +10, B +15 a bowler): A takes games 1 and 3
// (190 to 185), B game 2 (170 to 185) and the series (550 to 555): 2 points to 3.
constexpr int kScoresA[] = {180, 160, 180};
constexpr int kScoresB[] = {170, 170, 170};

TEST_F(ScoreEntryRunner, EverySizeTakesTheScoresAndTheEvaluationAgreesWithTheSheet) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(testing::Message() << n << " a side");
        Build(n);
        // Works out the handicaps from the entering averages before the sheet needs them: half of
        // 200 - 180 is 10, and half of 200 - 170 is 15.
        Evaluate(*doc);
        ASSERT_EQ(Player(1).m_Handicap, 10);
        // Players are numbered through team 1 first, so n + 1 is team 2's first bowler.
        ASSERT_EQ(Player(n + 1).m_Handicap, 15);
        // Filled inside the callback, while the sheet still exists, and compared after Run has
        // returned.
        QStringList points;
        const BOOL result = Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.TemplateId(), kTemplates[n - 1]);
            EXPECT_EQ(sheet.Rows(), n);
            EXPECT_EQ(sheet.ItemText(Ids(kA).box), "Team 1");
            EXPECT_EQ(sheet.ItemText(Ids(kB).box), "Team 2");
            for (int side : {kA, kB}) {
                for (int r = 0; r < n; ++r) {
                    for (int g = 0; g < 3; ++g) {
                        user.Type(Cell(side, r, g), QString::number(side == kA ? kScoresA[g] : kScoresB[g]));
                    }
                }
            }
            // The last score is still being typed when Enter comes: OK must see it.
            user.PressEnter();
            EXPECT_TRUE(sheet.IsEnded());
            for (int side : {kA, kB})
                points << sheet.ItemText(Ids(side).scrPoints) << sheet.ItemText(Ids(side).hcpPoints);
        });
        EXPECT_EQ(result, TRUE);
        EXPECT_TRUE(doc->IsModified());
        // The order is side A scratch, side A handicap, side B scratch, side B handicap. The
        // points are the same for every team size, since n alike bowlers multiply both totals by n
        // and leave the winners unchanged.
        EXPECT_EQ(points, QStringList({"4 ", "2 ", "1 ", "3 "}));
        for (int r = 0; r < n; ++r) {
            for (int g = 0; g < 3; ++g) {
                EXPECT_EQ(f->m_Score[g][kA][r], kScoresA[g]);
                EXPECT_EQ(f->m_Score[g][kB][r], kScoresB[g]);
            }
            EXPECT_EQ(f->m_PlayerDateA[r], Due());
            EXPECT_EQ(f->m_PlayerDateB[r], Due());
        }
        EXPECT_TRUE(f->m_PlayedA && f->m_PlayedB && f->m_Played);
        EXPECT_EQ(f->m_DatePlayed, Due());

        // The evaluation works the points out again from the stored scores, in half points: the
        // sheet's "4 " is 8 here and its "3 " is 6. Each competition shares out 10, from three
        // games at 2 and a series at 4.
        Evaluate(*doc);
        EXPECT_EQ(f->m_ScratchPointsA, 8);
        EXPECT_EQ(f->m_ScratchPointsB, 2);
        EXPECT_EQ(f->m_HandicapPointsA, 4);
        EXPECT_EQ(f->m_HandicapPointsB, 6);
        EXPECT_EQ(Team(1).m_WonS, 8);
        EXPECT_EQ(Team(2).m_WonH, 6);
        ExpectHostScriptDone(host);
    }
}

// Gives the match as the bytes it would have in a league file, so one comparison covers every
// field that is serialized, including those a test does not name.
QByteArray Stored(CFixture& fixture) {
    Archive ar;
    ar.SetVersion(kLeagueFileVersion);
    fixture.Serialize(ar);
    return ar.Bytes();
}

TEST_F(ScoreEntryRunner, CancelPutsTheWholeMatchBack) {
    Build(3);
    // An amendment: both sides bowled, with a defaulted game and dates of their own.
    LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1).Scores(1, 1, kA, {{150, 150, 150}, {140, 140, 140}});
    f->m_DefaultedB = DefaultedGames::Game3;
    f->m_PlayerDateA[1] = Due() + CTimeSpan(1, 0, 0, 0);
    // Taken once the set-up above is complete, since this is the state Cancel has to restore.
    const QByteArray before = Stored(*f);
    const CFixture snapshot(*f);

    const BOOL result = Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        TypeRow(user, kA, 0, {200, 210});
        // Moves the focus off the row just typed. The check for 200 further down shows that scores
        // reach the match before the sheet ends, so Cancel has real changes to undo.
        user.Focus(Cell(kB, 0, 0));
        // What the line-up, flag and date controls would do, straight into the match the sheet edits.
        sheet.m_pFixture->SetPlayerA(2, &Player(4));
        sheet.m_pFixture->m_SlotFlagsB[1] |= FixtureSlotFlags::Blind;
        sheet.m_pFixture->m_DefaultedA = DefaultedGames::Game1;
        sheet.m_pFixture->m_DefaultedB = 0;
        sheet.m_pFixture->m_PlayerDateB[0] = Due() + CTimeSpan(3, 0, 0, 0);
        sheet.m_pFixture->m_PlayedB = 0;
        EXPECT_EQ(sheet.m_pFixture->m_Score[0][kA][0], 200);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, FALSE);
    // Edits that were cancelled must not leave the document asking to be saved.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Stored(*f), before);
    EXPECT_EQ(f->m_DefaultedB, DefaultedGames::Game3);
    EXPECT_EQ(f->m_PlayerDateA, snapshot.m_PlayerDateA);
    EXPECT_EQ(f->m_PlayerDateB, snapshot.m_PlayerDateB);
}

TEST_F(ScoreEntryRunner, ASideNamingNoTeamIsNotEntered) {
    Build(2);
    f->m_TeamB = 9;
    const QByteArray before = Stored(*f);
    // Only teams 1 and 2 exist, so 9 names none. The runner is called directly, because Run would
    // script a sheet that is never to open; a null match is turned away in the same manner.
    EXPECT_EQ(doc->RunScoreEntry2(f), FALSE);
    EXPECT_EQ(doc->RunScoreEntry2(nullptr), FALSE);
    EXPECT_EQ(Stored(*f), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(host.DialogsRun().empty());
}

TEST_F(ScoreEntryRunner, ABowlerTheLeagueDoesNotKnowLeavesHisRowEmptyAndTheTeamIncomplete) {
    Build(3);
    LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
    f->PlayerId(0, kB, 1) = 77;  // a number nobody has
    // The number and the resolved pointer are both changed, so the row cannot find its old bowler
    // through either.
    f->m_pPlayer[kB][0][1] = nullptr;
    const BOOL result = Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.ItemText(Ids(kB).combo[1]), "");
            EXPECT_FALSE(sheet.IsItemEnabled(Cell(kB, 1, 0)));
            EXPECT_EQ(sheet.ItemText(Ids(kB).series[1]), "");
            EXPECT_TRUE(sheet.IsItemEnabled(Cell(kB, 0, 0)));
            user.PressEnter();
            // Enter brings the incomplete-team message and leaves the sheet open, so Cancel is
            // needed to end it.
            EXPECT_FALSE(sheet.IsEnded());
            user.Click(IDCANCEL);
        },
        {{"Team 2 : Incomplete Team"}});
    EXPECT_EQ(result, FALSE);
}

// A match laid out for fewer bowlers than the league now has: the rows past its positions take nothing.
TEST_F(ScoreEntryRunner, RowsPastTheMatchsPositionsStayEmpty) {
    Build(3);
    // Only the match is cut to two positions. The league stays at three, so Run still picks the
    // three-bowler sheet and its last row has no position behind it.
    f->m_PlayersPerTeam = 2;
    const BOOL result = Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        EXPECT_EQ(sheet.ItemText(Ids(kA).combo[2]), "");
        EXPECT_EQ(sheet.Item(Ids(kA).combo[2]).GetCount(), 0);
        EXPECT_FALSE(sheet.IsItemEnabled(Cell(kA, 2, 0)));
        for (int side : {kA, kB}) {
            for (int r = 0; r < 2; ++r) TypeRow(user, side, r, {150, 160, 170});
        }
        // Two complete rows a side are enough here: the empty third row does not make the team
        // incomplete.
        user.PressEnter();
        EXPECT_TRUE(sheet.IsEnded());
    });
    EXPECT_EQ(result, TRUE);
    EXPECT_TRUE(f->m_Played);
    EXPECT_EQ(f->PlayerId(0, kA, 2), 0);
}

TEST_F(ScoreEntryRunner, TheRoundAndDatePlayedLines) {
    Build(2);
    LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
    // The league's current round is still 1, so the 5 in the caption line can only come from the
    // match.
    f->m_Round = 5;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        EXPECT_EQ(sheet.Caption(), "Score");
        EXPECT_EQ(sheet.ItemText(ScoreSheet::kIdRoundLine), "Round 5.  Due :  Tue Mar 07 2023 07:30 PM");
        EXPECT_EQ(sheet.ItemText(Ids(kA).dateLine), "07 Mar 23 07:30PM");
        // The heading keeps its text although this league bowls three games.
        EXPECT_EQ(sheet.ItemText(Ids(kB).headingGame[3]), "G4");
        EXPECT_EQ(sheet.ItemText(Ids(kA).totalsHcpLabel), "Totals (Hcp)");
        user.Click(IDCANCEL);
    });
}

// A player twice in one side's line-up is refused; the two sides are never compared.
TEST_F(ScoreEntryRunner, APlayerTwiceInOneSideIsRefused) {
    Build(3);
    LeagueBuilder(*doc).Played(1, 1).Lineup(1, 1, kA, {1, 2, 1}).Lineup(1, 1, kB, {4, 5, 6});
    Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            user.Click(IDOK);
            EXPECT_FALSE(sheet.IsEnded());
            sheet.m_pFixture->SetPlayerA(2, &Player(3));
            // Player 1 now stands in both sides. The second OK still closes the sheet, and no
            // second message is expected.
            sheet.m_pFixture->SetPlayerB(0, &Player(1));
            user.Click(IDOK);
            EXPECT_TRUE(sheet.IsEnded());
        },
        {{"A player cannot play twice in the same match"}});
}

struct BlindLimitCase {
    const char* what;
    BOOL playedA;
    BYTE robot;
    // Doubles as the switch for the expected message: a nonzero value is the button the scripted
    // user presses.
    int answer;  // 0: no question
    bool closes;
};

TEST_F(ScoreEntryRunner, ABowlerAtTheBlindGameLimitIsQuestioned) {
    const BlindLimitCase cases[] = {
        {"Yes keeps the sheet open", TRUE, 0, IDYES, false},
        {"No closes it", TRUE, 0, IDNO, true},
        {"no question for a side that has not bowled", FALSE, 0, 0, true},
        {"no question for a robot", TRUE, 1, 0, true},
    };
    for (const BlindLimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Build(2);
        doc->m_MaxBlindGames = 3;
        LeagueBuilder(*doc).Played(1, 1).RosterLineup(1, 1);
        f->m_PlayedA = static_cast<BYTE>(c.playedA);
        CPlayer& bowler = Player(2);
        // The bowler already has as many blind games as the limit of 3 allows, and the match marks
        // him blind in one of its own.
        bowler.m_BlindGamesH = 3;
        // Any number but 0 makes the player a robot, which is let past the limit without a
        // question.
        bowler.m_RobotNumber = c.robot;
        f->m_SlotFlagsA[1] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
        // A side that has not bowled is given a fresh line-up at opening; keep the blind mark for it.
        const Act act = [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            sheet.m_pFixture->m_SlotFlagsA[1] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
            user.Click(IDOK);
            EXPECT_EQ(sheet.IsEnded(), c.closes);
            // Yes goes back to the sheet, and Run needs its callback to end it, so this case
            // leaves through Cancel.
            if (!sheet.IsEnded()) user.Click(IDCANCEL);
        };
        if (c.answer) {
            Run(act,
                {{" Forename2 Surname2 has exceeded the blind game limit. Click 'Yes' to change player.", c.answer}});
        } else {
            Run(act);
        }
        ExpectHostScriptDone(host);
    }
}

}  // namespace
