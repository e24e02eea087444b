/*
 * Runs the league setup commands through the command router with scripted dialogs and checks what
 * each leaves behind: document fields, modified flag, saved bytes, and counts of evaluations and
 * repaints. A test first makes the league ready, then registers a script with the host, and only
 * then dispatches the command, because the script acts on the dialog while the dispatch is under
 * way. Handicap, scratch and miscellaneous setup are expected to evaluate and repaint once per
 * run, whereas blind score setup does not evaluate, whether confirmed or cancelled.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "admin/CDlg_Blind_Score.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_Misc_Setup.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/LeagueSetupCommands.h"
#include "app/ViewWindow.h"
#include "document/CQuorvelDoc.h"
#include "league/HcpCategory.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "platform/SaveFile.h"
#include "support/LeagueBuilder.h"
#include "support/ViewCommandTest.h"

namespace {

class LeagueSetupCommandsTest : public ViewCommandTest {
protected:
    // Starting without a league lets a test see the commands before the league is ready; the
    // others call MakeReady first.
    LeagueSetupCommandsTest() : ViewCommandTest(NoLeague{}) {}
    // Clears the modified flag last, so that building the league cannot be mistaken for a change
    // made by a command.
    void MakeReady() {
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
        doc.m_Loading = FALSE;
        doc.SetModifiedFlag(FALSE);
    }
};

const std::vector<int> kSetupCommands{ID_LEAGUE_BLIND_SCORE_SETUP, ID_LEAGUE_SCRATCH_SETUP, ID_LEAGUE_HANDICAP_SETUP,
                                      ID_LEAGUE_MISC_SETUP};

TEST_F(LeagueSetupCommandsTest, TheFourSheetsAreEnabledOnlyWhileTheLeagueIsReady) {
    for (int id : kSetupCommands) {
        const CmdUI ui = router.Update(id);
        // Owned but disabled differs from unclaimed: the group must answer for its commands even
        // when no league is ready.
        EXPECT_TRUE(ui.owned) << id;
        EXPECT_FALSE(ui.enabled) << id;
    }
    MakeReady();
    for (int id : kSetupCommands) EXPECT_TRUE(router.Update(id).enabled) << id;
    // Asks the group directly, since through the router another handler could answer for this
    // command.
    CmdUI awards(ID_LEAGUE_AWARDS);
    EXPECT_FALSE(LeagueSetupUpdate(view, awards)) << "not this group's";
}

TEST_F(LeagueSetupCommandsTest, HandicapSetupClosedWithEscapeKeepsTheChangeAndEvaluates) {
    MakeReady();
    doc.m_HcpCombined = TRUE;
    host.ExpectDialog<CDlg_Handicap_Setup>([](CDlg_Handicap_Setup& dlg) {
        DialogDriver(dlg.m_Page1)
            .Type(CDlg_Handicap_Setup_PP1::Id(HcpCategory::Combined, CDlg_Handicap_Setup_PP1::kBasis),
                  QStringLiteral("230"));
        // Escape does not roll back here: the 230 typed on the page must still reach the document.
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_HANDICAP_SETUP));
    EXPECT_EQ(doc.m_HcpBasis[0], 230);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);
}

TEST_F(LeagueSetupCommandsTest, ScratchSetupEvaluatesAndRepaintsHoweverItCloses) {
    MakeReady();
    host.ExpectDialog<CDlg_Scratch_Setup>([](CDlg_Scratch_Setup& dlg) { DialogDriver(dlg).PressEnter(); });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_SCRATCH_SETUP));
    // Evaluation does not hang on the modified flag: the sheet closes unchanged, yet one
    // evaluation and one repaint are expected.
    EXPECT_FALSE(doc.IsModified()) << "nothing changed";
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);
}

TEST_F(LeagueSetupCommandsTest, MiscellaneousSetupEvaluatesAfterTheCloseBox) {
    MakeReady();
    doc.m_ScratchLeague = TRUE;
    host.ExpectDialog<CDlg_Misc_Setup>([](CDlg_Misc_Setup& dlg) {
        DialogDriver(dlg.m_Page0).Type(CDlg_Misc_Setup_PP0::kIdSanction, QStringLiteral("S-42"));
        DialogDriver(dlg).Close();
    });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_MISC_SETUP));
    EXPECT_EQ(doc.m_SanctionNumber, QStringLiteral("S-42"));
    EXPECT_EQ(services.evaluations, 1);
    EXPECT_EQ(window.invalidations, 1);
}

// Returns the league as a save would write it. The bytes are read into memory before the temporary
// directory goes, and the file object, declared later, is destroyed and closed first.
QByteArray SavedBytes(CQuorvelDoc& doc) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("league.tpb"));
    EXPECT_TRUE(doc.OnSaveDocument(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(LeagueSetupCommandsTest, BlindScoreSetupCancelledLeavesTheLeagueByteForByte) {
    // A fixed clock keeps any time written by the two compared saves from making them differ.
    const ScopedFixedClock now(CTime(2024, 5, 6, 20, 0, 0).GetTime());
    MakeReady();
    SavedBytes(doc);  // the first save gives the league its first-saved date
    const QByteArray before = SavedBytes(doc);
    doc.SetModifiedFlag(FALSE);
    host.ExpectDialog<CDlg_Blind_Score>([](CDlg_Blind_Score& dlg) {
        DialogDriver(dlg.m_Page1).Type(CDlg_Blind_Score_PP1::kIdEditB[0], QStringLiteral("140"));
        // Tabs count from 0 while this sheet's pages are named from 1, so tab 1 brings up m_Page2.
        // Both pages are edited so that Cancel has to discard both.
        DialogDriver(dlg).SelectTab(1);
        DialogDriver(dlg.m_Page2).Click(CDlg_Blind_Score_PP2::kIdEnable);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_BLIND_SCORE_SETUP));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(SavedBytes(doc), before);
    EXPECT_EQ(services.evaluations, 0);
}

// The miscellaneous sheet writes the league as its pages change and marks it then: opened, looked through
// and closed in any of its ways without a change, it leaves the league unmodified and its saved bytes as they
// were; a change marks it however the sheet closes.
TEST_F(LeagueSetupCommandsTest, MiscellaneousSetupMarksTheLeagueOnlyWhenAPageChangedIt) {
    const ScopedFixedClock now(CTime(2024, 5, 6, 20, 0, 0).GetTime());
    MakeReady();
    doc.m_ScratchLeague = TRUE;
    SavedBytes(doc);  // the first save gives the league its first-saved date
    struct Close {
        const char* name;
        bool (*close)(DialogDriver&);
    };
    const Close closes[] = {{"OK", [](DialogDriver& user) { return user.PressEnter(); }},
                            {"Escape", [](DialogDriver& user) { return user.PressEscape(); }},
                            {"the close box", [](DialogDriver& user) { return user.Close(); }}};
    for (const Close& close : closes)
        for (const bool change : {false, true}) {
            SCOPED_TRACE(std::string(close.name) + (change ? ", a change" : ", untouched"));
            // Drops the mark left by the previous pass; the second clearing below removes any
            // effect of the save itself.
            doc.SetModifiedFlag(FALSE);
            const QByteArray before = SavedBytes(doc);
            doc.SetModifiedFlag(FALSE);
            host.ExpectDialog<CDlg_Misc_Setup>([&close, change](CDlg_Misc_Setup& dlg) {
                DialogDriver user(dlg);
                if (change) {
                    EXPECT_TRUE(
                        DialogDriver(dlg.m_Page0).Type(CDlg_Misc_Setup_PP0::kIdSanction, QStringLiteral("S-42")));
                }
                // Every page shown once; the robot rules last, as leaving them checks the rules.
                for (const int tab : {1, 2, 3, 5, 6, 7, 8, 9, 4}) EXPECT_TRUE(user.SelectTab(tab));
                EXPECT_TRUE(close.close(user));
            });
            ASSERT_TRUE(router.Dispatch(ID_LEAGUE_MISC_SETUP));
            // Read before SavedBytes runs, since saving could alter the flag.
            EXPECT_EQ(doc.IsModified(), change);
            EXPECT_EQ(SavedBytes(doc) != before, change);
            // Without this, the next changing pass would type S-42 over S-42, and neither the flag
            // nor the bytes would show a change.
            doc.m_SanctionNumber.clear();
        }
}

TEST_F(LeagueSetupCommandsTest, BlindScoreSetupOkMarksTheLeagueWithoutEvaluatingOrRepainting) {
    MakeReady();
    host.ExpectDialog<CDlg_Blind_Score>([](CDlg_Blind_Score& dlg) { DialogDriver(dlg).PressEnter(); });
    ASSERT_TRUE(router.Dispatch(ID_LEAGUE_BLIND_SCORE_SETUP));
    // Unlike the miscellaneous sheet, OK alone marks the league here, with no page edited.
    EXPECT_TRUE(doc.IsModified()) << "even unchanged";
    EXPECT_EQ(services.evaluations, 0);
    EXPECT_EQ(window.invalidations, 0);
}

}  // namespace
