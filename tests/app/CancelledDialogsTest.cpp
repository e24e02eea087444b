#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "sample/SampleLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/StoredBytes.h"

namespace {

class CancelledDialogs : public HeadlessUiTest, public ::testing::WithParamInterface<int> {
protected:
    CancelledDialogs() : view(doc, router) { router.SetTarget(CommandRouter::Stop::View, &view); }

    void OpenSample() {
        const QString path = dir.filePath(QStringLiteral("sample.tpb"));
        CQuorvelDoc built;
        built.OnNewDocument();
        BuildSampleLeague(built, SampleShape());
        ASSERT_TRUE(built.OnSaveDocument(path));
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        view.OnInitialUpdate();
        ASSERT_FALSE(doc.IsModified());
    }

    QTemporaryDir dir;
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view;
};

// Every command that opens a dialog from the menus, the dialog closed at once with Escape: the league is
// neither marked modified nor changed in what it stores.
TEST_P(CancelledDialogs, LeaveTheLeagueUnmodifiedAndItsBytesAlone) {
    OpenSample();
    // A league without a qualifying date holds the date Junior Categories shows from the moment it opens
    // (JuniorCommandsTest); one that has a date keeps it untouched.
    if (GetParam() == ID_JUNIORS_CATEGORIES) {
        doc.m_JuniorAgeDate = CTime(2024, 9, 1, 12, 0, 0);
        doc.SetModifiedFlag(FALSE);
    }
    const QByteArray before = StoredBytes(doc);
    host.ExpectDialog([](Dialog& dlg) { DialogDriver(dlg).PressEscape(); });
    ASSERT_TRUE(router.Dispatch(GetParam()));
    EXPECT_EQ(host.DialogsRun().size(), 1u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(StoredBytes(doc), before);
}

// Amend Fixture Dates is left out: its dialog writes the round dates as it goes, with no way back.
// Edit Schedule and the season's size ask a question before any dialog.
INSTANTIATE_TEST_SUITE_P(EveryMenuDialog, CancelledDialogs,
                         ::testing::Values(ID_LEAGUE_ACCOUNTS, ID_JUNIORS_CATEGORIES, ID_JUNIORS_FONTS,
                                           ID_LEAGUE_BLIND_SCORE_SETUP, ID_LEAGUE_AWARDS, ID_LEAGUE_SCRATCH_SETUP,
                                           ID_LEAGUE_HANDICAP_SETUP, ID_LEAGUE_MISC_SETUP, ID_PLAYER_EDIT,
                                           ID_PLAYER_ADD_NEW, ID_PLAYER_ARREARS, ID_PLAYER_CATEGORIES,
                                           ID_PLAYER_DISPLAY, ID_TEAM_EDIT, ID_TEAM_ARREARS, ID_FIXTURES_INCREASE_SIZE,
                                           ID_FIXTURES_LANE_ALLOCATION, ID_RESULTS_SET_ROUND, ID_RESULTS_ENTER,
                                           ID_RESULTS_AMEND, ID_RESULTS_ENTER_SINGLE, ID_POINTS_ADJUSTMENT,
                                           ID_REPORTS_EDIT, ID_REPORTS_SET_FONTS, ID_VENUES_ADD, ID_VENUES_EDIT,
                                           ID_VENUES_ASSIGN_ROUNDS));

}  // namespace
