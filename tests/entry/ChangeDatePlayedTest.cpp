/*
 * Plays a user through the date dialog without a screen and checks both what it displays and what
 * its public fields hold once it has closed. A test fills the fields of dlg, hands Run the user's
 * actions, and reads the fields back afterwards. The actions have to be registered before DoModal,
 * because that call does not return until the dialog has ended.
 */
#include <gtest/gtest.h>

#include "entry/CDlg_Change_Date_Played.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"

namespace {

using D = CDlg_Change_Date_Played;

class ChangeDatePlayed : public HeadlessUiTest {
protected:
    // act must end the dialog itself, by OK, Enter or Cancel, since nothing is clicked on its
    // behalf here. The return value tells the caller which way it ended.
    int Run(const std::function<void(D&, DialogDriver&)>& act) {
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        return dlg.DoModal();
    }

    // Shown and Chosen differ in the day as well as the time of day, so a pick that carried over
    // just one of the two would fail the comparison.
    static CTime Shown() { return CTime(2023, 3, 7, 19, 30, 0); }
    static CTime Chosen() { return CTime(2023, 3, 14, 20, 15, 0); }

    D dlg;
};

TEST_F(ChangeDatePlayed, OpensOnTheCallersDateWithBothTeamsOfferedAndHandsBackThePick) {
    dlg.m_DatePlayed = Shown();
    const int result = Run([](D& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Change Date/Time."));
        EXPECT_EQ(d.Item(D::kIdPicker).GetTime(), Shown());
        EXPECT_EQ(d.Item(D::kIdPicker).GetFormat(), QStringLiteral("ddd dd-MMM-yyyy  hh:mm tt"));
        EXPECT_TRUE(d.IsItemVisible(D::kIdBothTeams));
        EXPECT_EQ(d.ItemText(D::kIdBothTeams), QStringLiteral("Set for both teams."));
        EXPECT_EQ(d.GetCheck(D::kIdBothTeams), 0);
        EXPECT_TRUE(user.PickDate(D::kIdPicker, Chosen()));
        EXPECT_TRUE(user.Click(D::kIdBothTeams));
        user.PressEnter();
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_DatePlayed, Chosen());
    EXPECT_EQ(dlg.m_BothTeams, TRUE);
}

TEST_F(ChangeDatePlayed, CancelHandsBackTheCallersValues) {
    dlg.m_DatePlayed = Shown();
    const int result = Run([](D&, DialogDriver& user) {
        user.PickDate(D::kIdPicker, Chosen());
        user.Click(D::kIdBothTeams);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_DatePlayed, Shown());
    EXPECT_EQ(dlg.m_BothTeams, FALSE);
}

TEST_F(ChangeDatePlayed, HiddenBothTeamsBoxCannotBeTickedAndComesBackAsSet) {
    dlg.m_DatePlayed = Shown();
    dlg.m_HideBothTeams = TRUE;
    const int result = Run([](D& d, DialogDriver& user) {
        EXPECT_FALSE(d.IsItemVisible(D::kIdBothTeams));
        // Click reports whether it could act, so the refusal itself is checked and not just its
        // lack of effect.
        EXPECT_FALSE(user.Click(D::kIdBothTeams));
        user.PickDate(D::kIdPicker, Chosen());
        user.PressEnter();
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_DatePlayed, Chosen());
    // The test never sets m_BothTeams, so this is the value the dialog object started with, coming
    // through OK unchanged.
    EXPECT_EQ(dlg.m_BothTeams, FALSE);
}

}  // namespace
