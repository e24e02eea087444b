#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "admin/CDlg_Player_Edit.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CDlg_Select_Player.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CTeam.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingDc.h"
#include "reports/DrawnTexts.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

// In a league of singles each team bears its one bowler's name: renamed in the player editor, the bowler
// is named anew on every display, his team with him.
namespace {

using P1 = CDlg_Player_Edit_PP1;

// Four singles teams, each named after its bowler, two rounds; the view draws with the real displays.
class SinglesTeamNameTest : public HeadlessUiTest {
protected:
    SinglesTeamNameTest() : view(doc, router) {
        router.SetTarget(CommandRouter::Stop::View, &view);
        LeagueBuilder(doc).Teams(4, 1).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
        doc.m_NumRounds = 2;
        doc.m_CurrentRound = 1;
        doc.m_MaxRegisteredPlayers = 1;
        const char* names[][2] = {{"Ann", "Archer"}, {"Bob", "Baxter"}, {"Cat", "Cooper"}, {"Dan", "Dyer"}};
        for (int i = 0; i < 4; ++i) {
            CPlayer& bowler = *doc.m_Players[i];
            bowler.m_Forename = QString::fromLatin1(names[i][0]);
            bowler.m_Surname = QString::fromLatin1(names[i][1]);
            bowler.MakeFullName();
            doc.m_Teams[i]->m_Name = bowler.m_FullName;
        }
        doc.m_Loading = FALSE;
        doc.m_DatabasePath = dir.path();
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        view.OnInitialUpdate();
    }

    // Player > Edit on the first bowler of the picker (Ann Archer), typing a new surname.
    void RenameFirstBowler(const QString& surname) {
        host.ExpectDialog<CDlg_Select_Player>(
            [](CDlg_Select_Player& d) { DialogDriver(d).DoubleClick(CDlg_Select_Player::kIdList, 0); });
        host.ExpectDialog<CDlg_Player_Edit>([&](CDlg_Player_Edit& d) {
            DialogDriver(d.m_Page1).Type(P1::kIdSurname, surname);
            DialogDriver(d).PressEnter();
        });
        ASSERT_TRUE(router.Dispatch(ID_PLAYER_EDIT));
    }

    // Every text of every page of the display shown.
    QStringList TextsOfEveryPage() {
        QStringList texts;
        RecordingDc first;
        view.OnDraw(first);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            view.m_CurrentPage = page;
            RecordingDc dc;
            view.OnDraw(dc);
            for (const DrawnText& drawn : DrawnTexts(dc)) texts << drawn.text;
        }
        view.m_CurrentPage = 1;
        return texts;
    }

    QTemporaryDir dir;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// The standings, the team headings of the bowlers' table and the recap sheet's title all name the team
// by its bowler's new name, and nothing names it by the old one.
TEST_F(SinglesTeamNameTest, ARenamedBowlerRenamesHisTeamOnEveryDisplay) {
    RenameFirstBowler(QStringLiteral("Bowman"));
    EXPECT_EQ(doc.FindTeam(1)->m_Name.toStdString(), "Ann Bowman");

    struct Shown {
        const char* name;
        int command;
        std::function<void(HeadlessHost&)> answers;
        int atLeast;  // texts naming the team or bowler anew, at the least
    };
    const DisplayCase& recap = DisplayCases().back();
    const Shown displays[] = {
        // The standings' row and the heading of the team's bowlers.
        {"standings", ID_VIEW_STANDINGS, {}, 2},
        {"recap sheets", recap.command, recap.answers, 1},
    };
    for (const Shown& shown : displays) {
        if (shown.answers) shown.answers(host);
        ASSERT_TRUE(router.Dispatch(shown.command)) << shown.name;
        const QStringList texts = TextsOfEveryPage();
        EXPECT_GE(texts.filter(QStringLiteral("Ann Bowman")).size(), shown.atLeast) << shown.name;
        EXPECT_TRUE(texts.filter(QStringLiteral("Archer")).isEmpty())
            << shown.name << ": " << texts.filter(QStringLiteral("Archer")).join(u'|').toStdString();
    }
}

}  // namespace
