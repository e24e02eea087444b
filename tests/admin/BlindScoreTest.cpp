/*
 * Runs the blind score dialog against a league document, with a scripted user clicking and typing,
 * then checks the document afterwards. Values travel from the document into the dialog's working
 * copies, through the three tab pages, and back to the document when the dialog ends with OK. The
 * tests therefore look at two places: the working copies while the dialog is open, and the
 * document once it has closed. Message boxes are announced to the host before the action that
 * raises them, so the order of those two lines matters.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Blind_Score.h"
#include "admin/SetupSheetTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/CBlindScore.h"

namespace {

using B = CDlg_Blind_Score;
using PP1 = CDlg_Blind_Score_PP1;
using PP2 = CDlg_Blind_Score_PP2;
using PP3 = CDlg_Blind_Score_PP3;

// These row numbers index the document's rules, the dialog's working copies and the page's control
// id arrays alike, so the three must keep the same order.
constexpr int kCombined = 0;
constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kJunior = 3;

class BlindScoreTest : public SetupSheetTest {
protected:
    // Runs the dialog as the League menu does: working copies in, and back after OK only.
    int RunBlind(const std::function<void(B&, DialogDriver&)>& act) {
        B dlg;
        dlg.m_League = &doc;
        dlg.CopyFrom(doc);
        // Registered before DoModal, because the scripted user acts while DoModal is still
        // running.
        host.ExpectDialog<B>([&](B& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        const int result = dlg.DoModal();
        if (result == IDOK) dlg.CopyTo(doc);
        return result;
    }
};

TEST_F(BlindScoreTest, TheIncrementalSwitchesComeBackAsOneMode) {
    struct Case {
        bool enable;
        int pairBox;  // the box of the pair clicked last
        BYTE mode;
    };
    // The two switches fold into one number: enabled by team gives 2, enabled by player gives 1,
    // and disabled gives 0 even though the team box was the last one clicked.
    for (const Case& c : {Case{true, PP2::kIdTeam, 2}, Case{true, PP2::kIdPlayer, 1}, Case{false, PP2::kIdTeam, 0}}) {
        // Reset on each pass, since the case before has stored its own mode and the checks on
        // opening expect mode 1.
        doc.m_IncrementalBlindMode = 1;
        RunBlind([&](B& dlg, DialogDriver& user) {
            user.SelectTab(1);
            PP2& page = dlg.m_Page2;
            DialogDriver inc(page);
            // Opening from mode 1: enabled, by player; one box of the pair is always ticked.
            EXPECT_EQ(page.GetCheck(PP2::kIdPlayer), 1);
            EXPECT_EQ(page.GetCheck(PP2::kIdTeam), 0);
            if (c.pairBox == PP2::kIdTeam) {
                inc.Click(PP2::kIdTeam);
                EXPECT_EQ(page.GetCheck(PP2::kIdPlayer), 0);
            } else {
                // The player box is already ticked on opening, so the test goes to team first; the
                // click back to player is then a real change.
                inc.Click(PP2::kIdTeam);
                inc.Click(PP2::kIdPlayer);
                EXPECT_EQ(page.GetCheck(PP2::kIdTeam), 0);
            }
            // Switching off comes after the pair was set, which shows that the disabled state wins
            // over the pair and greys it.
            if (!c.enable) {
                inc.Click(PP2::kIdEnable);
                EXPECT_FALSE(page.IsItemEnabled(PP2::kIdTeam));
            }
            user.Click(IDOK);
        });
        EXPECT_EQ(doc.m_IncrementalBlindMode, c.mode);
    }
}

TEST_F(BlindScoreTest, AnUnknownStoredModeStaysUntilTheUserChoosesOne) {
    // 7 is none of the modes the boxes produce. OK without touching the page must hand it back
    // unchanged, not rounded to a known mode.
    doc.m_IncrementalBlindMode = 7;
    RunBlind([](B&, DialogDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(doc.m_IncrementalBlindMode, 7);
    // This run starts from the 7 still stored. The page shows it as enabled, and one click on the
    // team box replaces it with 2.
    RunBlind([](B& dlg, DialogDriver& user) {
        user.SelectTab(1);
        EXPECT_EQ(dlg.m_Page2.GetCheck(PP2::kIdEnable), 1);
        DialogDriver(dlg.m_Page2).Click(PP2::kIdTeam);
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.m_IncrementalBlindMode, 2);
}

TEST_F(BlindScoreTest, EachRowWritesItsOwnRuleAndKeepsValuesAcrossMethods) {
    // With the combined rule switched off, the male, female and junior rows can be edited.
    doc.m_pBlindScore[0]->m_AppliesToAll = FALSE;
    RunBlind([&](B& dlg, DialogDriver& user) {
        PP1& page = dlg.m_Page1;
        DialogDriver blind(page);
        EXPECT_EQ(page.ItemText(PP1::kIdLabelB[kMale]), QStringLiteral("Scr"));
        blind.Type(PP1::kIdEditB[kMale], QStringLiteral("130"));
        // On this page the working copy has the value straight after typing, without a move to
        // another field. The combined row keeps its 120, so the edit went to its own row.
        EXPECT_EQ(dlg.m_BlindScores[kMale].m_FlatScore, 130);
        EXPECT_EQ(dlg.m_BlindScores[kCombined].m_FlatScore, 120);
        // The same edit box serves a different field under each method: the flat score under
        // method 0, the percentage under method 1. Going to 1 shows 90, and coming back shows 130
        // again because neither field overwrote the other.
        blind.Select(PP1::kIdMethod[kMale], 1);
        EXPECT_EQ(page.ItemText(PP1::kIdLabelB[kMale]), QStringLiteral("Percent"));
        EXPECT_EQ(page.ItemText(PP1::kIdEditB[kMale]), QStringLiteral("90"));
        EXPECT_FALSE(page.IsItemVisible(PP1::kIdEditA[kMale]));
        blind.Select(PP1::kIdMethod[kMale], 0);
        EXPECT_EQ(page.ItemText(PP1::kIdEditB[kMale]), QStringLiteral("130"));
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.m_pBlindScore[kMale]->m_FlatScore, 130);
    EXPECT_EQ(doc.m_pBlindScore[kCombined]->m_FlatScore, 120);
    EXPECT_EQ(doc.m_pBlindScore[kFemale]->m_FlatScore, 120);
}

TEST_F(BlindScoreTest, HcpLessPinsShowsBothValuesAndLabelsOnlyInAHandicapLeague) {
    // 14 and 12 differ from each other so that a mix-up of the two edit boxes would show: the
    // deduction belongs in box A and the pins in box B.
    doc.m_pBlindScore[0]->m_AppliesToAll = FALSE;
    doc.m_pBlindScore[kFemale]->m_HcpDeduction = 14;
    doc.m_pBlindScore[kFemale]->m_Pins = 12;
    for (BOOL handicap : {TRUE, FALSE}) {
        doc.m_HandicapLeague = handicap;
        RunBlind([&](B& dlg, DialogDriver& user) {
            PP1& page = dlg.m_Page1;
            DialogDriver(page).Select(PP1::kIdMethod[kFemale], CBlindScore::PlayerAvgAndHcpLessPins);
            // Without handicap just the label goes blank; the checks below hold in both passes, so
            // the edit box and its 14 stay in view.
            EXPECT_EQ(page.ItemText(PP1::kIdLabelA[kFemale]), handicap ? QStringLiteral("Hcp -") : QString());
            EXPECT_TRUE(page.IsItemVisible(PP1::kIdEditA[kFemale]));
            EXPECT_EQ(page.ItemText(PP1::kIdEditA[kFemale]), QStringLiteral("14"));
            EXPECT_EQ(page.ItemText(PP1::kIdLabelB[kFemale]), QStringLiteral("Avg -"));
            EXPECT_EQ(page.ItemText(PP1::kIdEditB[kFemale]), QStringLiteral("12"));
            // Cancel leaves the chosen method out of the document, so the second pass opens with
            // the same stored rule as the first.
            user.Click(IDCANCEL);
        });
    }
}

TEST_F(BlindScoreTest, TheCombinedBoxChoosesWhichRowsCanBeEdited) {
    doc.m_pBlindScore[0]->m_AppliesToAll = TRUE;
    RunBlind([&](B& dlg, DialogDriver& user) {
        PP1& page = dlg.m_Page1;
        EXPECT_TRUE(page.IsItemEnabled(PP1::kIdMethod[kCombined]));
        EXPECT_TRUE(page.IsItemEnabled(PP1::kIdEditA[kCombined]));
        for (int row : {kMale, kFemale, kJunior}) {
            EXPECT_FALSE(page.IsItemEnabled(PP1::kIdMethod[row])) << row;
            EXPECT_FALSE(page.IsItemEnabled(PP1::kIdEditB[row])) << row;
        }
        DialogDriver(page).Click(PP1::kIdAppliesToAll);
        // The flag is kept on the rule at index 0 and reaches the working copy at the click,
        // before OK.
        EXPECT_EQ(dlg.m_BlindScores[0].m_AppliesToAll, FALSE);
        EXPECT_FALSE(page.IsItemEnabled(PP1::kIdMethod[kCombined]));
        EXPECT_FALSE(page.IsItemEnabled(PP1::kIdEditB[kCombined]));
        // The combined row is greyed but not hidden, so its values can still be read.
        EXPECT_TRUE(page.IsItemVisible(PP1::kIdEditA[kCombined]));
        for (int row : {kMale, kFemale, kJunior}) EXPECT_TRUE(page.IsItemEnabled(PP1::kIdEditB[row])) << row;
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.m_pBlindScore[0]->m_AppliesToAll, FALSE);
}

TEST_F(BlindScoreTest, PinsAndHcpDeductionKeepToOneByte) {
    doc.m_pBlindScore[0]->m_AppliesToAll = TRUE;
    doc.m_pBlindScore[0]->m_Method = CBlindScore::PlayerAvgAndHcpLessPins;
    RunBlind([&](B& dlg, DialogDriver& user) {
        DialogDriver blind(dlg.m_Page1);
        // 300 and 256 both exceed one byte; 256 is the first value that does. A refused entry
        // leaves the working copy at its earlier 10 and 11.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        blind.Type(PP1::kIdEditB[kCombined], QStringLiteral("300"));
        EXPECT_EQ(dlg.m_BlindScores[0].m_Pins, 10);
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        blind.Type(PP1::kIdEditA[kCombined], QStringLiteral("256"));
        EXPECT_EQ(dlg.m_BlindScores[0].m_HcpDeduction, 11);
        blind.Type(PP1::kIdEditB[kCombined], QStringLiteral("25"));
        // Under the flat method, box A edits the flat gross score, with its own message and a
        // wider range. The 300 refused as pins is accepted here; cut to one byte it would have
        // become 44.
        blind.Select(PP1::kIdMethod[kCombined], CBlindScore::FlatScore);
        host.ExpectMessage(QStringLiteral("Enter a positive integer."));
        blind.Type(PP1::kIdEditA[kCombined], QStringLiteral("x"));
        blind.Type(PP1::kIdEditA[kCombined], QStringLiteral("300"));
        user.Click(IDOK);
    });
    // Both values belong to the method left behind, yet they are written back: the accepted 25 and
    // the untouched 11.
    EXPECT_EQ(doc.m_pBlindScore[0]->m_Pins, 25);
    EXPECT_EQ(doc.m_pBlindScore[0]->m_HcpDeduction, 11);
    EXPECT_EQ(doc.m_pBlindScore[0]->m_FlatGross, 300) << "the flat gross score takes 16 bits";
}

TEST_F(BlindScoreTest, AStoredMethodOfNoEntryShowsNoneUntilOneIsChosen) {
    // The dialog is set up by hand here, so that the odd method can be planted in the working copy
    // after CopyFrom has filled it.
    B dlg;
    dlg.CopyFrom(doc);
    dlg.m_BlindScores[kJunior].m_Method = 9;
    host.ExpectDialog<B>([&](B& shown) {
        PP1& page = shown.m_Page1;
        // -1 means no row of the list is selected. The label is blank too, as no method decides
        // what the box stands for.
        EXPECT_EQ(page.Item(PP1::kIdMethod[kJunior]).GetCurSel(), -1);
        EXPECT_EQ(page.ItemText(PP1::kIdLabelB[kJunior]), QString());
        DialogDriver(shown).Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_BlindScores[kJunior].m_Method, 9);
}

TEST_F(BlindScoreTest, EditsReachTheWorkingCopiesWhenTheyLoseTheFocusOrOkIsPressed) {
    RunBlind([&](B& dlg, DialogDriver& user) {
        user.SelectTab(2);
        DialogDriver misc(dlg.m_Page3);
        misc.Click(PP3::kIdIncludePinfall);
        misc.Type(PP3::kIdMaxGames, QStringLiteral("6"));
        EXPECT_EQ(dlg.m_MaxBlindGamesPerPlayer, 0) << "not while typing";
        // Typing in the second field takes the focus from the first, and that move is what commits
        // the 6. The 170 is still pending until Enter presses OK.
        misc.Type(PP3::kIdMaxScore, QStringLiteral("170"));
        EXPECT_EQ(dlg.m_MaxBlindGamesPerPlayer, 6);
        user.PressEnter();
    });
    EXPECT_EQ(doc.m_MaxBlindGames, 6);
    EXPECT_EQ(doc.m_MaxBlindScore, 170);
    EXPECT_EQ(doc.m_IncludeBlindPinfall, TRUE);

    RunBlind([&](B& dlg, DialogDriver& user) {
        user.SelectTab(1);
        DialogDriver inc(dlg.m_Page2);
        inc.Click(PP2::kIdEnable);
        inc.Type(PP2::kIdGamesBeforeIncrements, QStringLiteral("20"));
        inc.Type(PP2::kIdMaxDeduction, QStringLiteral("40"));
        // OK pressed while the edit still holds the focus takes it too.
        dlg.m_Page2.SetFocus(PP2::kIdMaxDeduction);
        user.Click(IDOK);
    });
    // The edits map to fixed slots of one array: games before increments to 0 and maximum
    // deduction to 2. Ticking the enable box without touching the pair gives mode 1, by player.
    EXPECT_EQ(doc.m_IncrementalBlind[0], 20);
    EXPECT_EQ(doc.m_IncrementalBlind[2], 40);
    EXPECT_EQ(doc.m_IncrementalBlindMode, 1);
}

TEST_F(BlindScoreTest, ARefusedEditKeepsThePageAndTheWorkingCopy) {
    RunBlind([&](B& dlg, DialogDriver& user) {
        user.SelectTab(2);
        DialogDriver misc(dlg.m_Page3);
        // Typing 70000 raises nothing yet; this page checks the text when the field is left. That
        // is why the message is announced after the typing and just before the tab change.
        misc.Type(PP3::kIdMaxScore, QStringLiteral("70000"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 65535."));
        // The tab change itself fails, so the user stays on the page with the bad text, and the
        // working copy keeps its 0.
        EXPECT_FALSE(user.SelectTab(0));
        EXPECT_EQ(dlg.m_MaxBlindScore, 0);
        misc.Type(PP3::kIdMaxScore, QStringLiteral("250"));
        EXPECT_TRUE(user.SelectTab(0));
        EXPECT_EQ(dlg.m_MaxBlindScore, 250);
        user.Click(IDCANCEL);
    });
    // The 250 was accepted into the working copy, but Cancel skips the copy back.
    EXPECT_EQ(doc.m_MaxBlindScore, 0);
}

TEST_F(BlindScoreTest, ValuesOfEveryPageSurviveASaveAndReload) {
    doc.m_pBlindScore[0]->m_AppliesToAll = FALSE;
    RunBlind([&](B& dlg, DialogDriver& user) {
        DialogDriver blind(dlg.m_Page1);
        blind.Select(PP1::kIdMethod[kJunior], CBlindScore::OpponentAvgLessPins);
        blind.Type(PP1::kIdEditB[kJunior], QStringLiteral("17"));
        user.SelectTab(1);
        // Enabling first makes the pair available; the team click then turns the mode into 2.
        DialogDriver(dlg.m_Page2).Click(PP2::kIdEnable);
        DialogDriver(dlg.m_Page2).Click(PP2::kIdTeam);
        DialogDriver(dlg.m_Page2).Type(PP2::kIdDeductionPerStep, QStringLiteral("7"));
        user.SelectTab(2);
        DialogDriver(dlg.m_Page3).Click(PP3::kIdSequentialOnly);
        user.Click(IDOK);
    });
    // Reading into a second document proves that the values came from the saved data and not from
    // the objects the dialog filled.
    CQuorvelDoc reread;
    SaveAndReload(reread);
    EXPECT_EQ(reread.m_pBlindScore[kJunior]->m_Method, CBlindScore::OpponentAvgLessPins);
    EXPECT_EQ(reread.m_pBlindScore[kJunior]->m_Pins, 17);
    EXPECT_EQ(reread.m_IncrementalBlindMode, 2);
    EXPECT_EQ(reread.m_IncrementalBlind[3], 7);
    // One click turned the flag off, so the reload has to carry a cleared flag as well as the set
    // values.
    EXPECT_EQ(reread.m_SequentialBlindsOnly, FALSE);
}

}  // namespace
