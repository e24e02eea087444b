/*
 * Runs the About box through the app's command router, with a scripted handler reading its
 * revision text, and checks the dialog template separately without running it. A test that needs a
 * stored revision must write it before calling RevisionShown, which builds the app and runs the
 * box in one go.
 */
#include <gtest/gtest.h>

#include "app/CAboutDlg.h"
#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"
#include "platform/Settings.h"
#include "support/HeadlessUiTest.h"

namespace {

class CAboutDlgTest : public HeadlessUiTest {
protected:
    // Runs About from the Help menu and returns what control 1843 showed.
    QString RevisionShown() {
        QString shown;
        // Must be registered before the dispatch below; the handler fills shown by reference while
        // the box runs.
        host.ExpectDialog<CAboutDlg>([&](CAboutDlg& dlg) {
            EXPECT_EQ(dlg.Caption(), QStringLiteral("About Quorvel"));
            shown = dlg.ItemText(CAboutDlg::kIdRevision);
            dlg.EndDialog(IDOK);
        });
        CQuorvelApp app;
        EXPECT_TRUE(app.GetRouter().Dispatch(ID_APP_ABOUT));
        // Exactly one dialog may have run, so an empty result cannot come from a handler that was
        // never called.
        EXPECT_EQ(host.DialogsRun(), std::vector<int>{CAboutDlg::kTemplateId});
        return shown;
    }
};

TEST_F(CAboutDlgTest, AMissingRevisionShowsUnknownAndIsWrittenBack) {
    ASSERT_TRUE(RegWriteDword(kRegistryKey, kRegSourceRevision, 7));  // a value of the wrong type reads as missing
    EXPECT_EQ(RevisionShown(), QStringLiteral("Revision !Unknown!"));
    QString stored;
    // The fallback differs from the expected text, so reading !Unknown! proves that showing the
    // box stored it.
    EXPECT_EQ(RegGetString(kRegistryKey, kRegSourceRevision, stored, QStringLiteral("other")), 1);
    EXPECT_EQ(stored, QStringLiteral("!Unknown!"));
}

TEST_F(CAboutDlgTest, AStoredRevisionIsShownAfterTheWord) {
    ASSERT_TRUE(RegWriteString(kRegistryKey, kRegSourceRevision, QStringLiteral("98")));
    EXPECT_EQ(RevisionShown(), QStringLiteral("Revision 98"));
}

TEST(CAboutDlgTemplate, HoldsTheVersionTheRevisionAndOk) {
    CAboutDlg dlg;
    EXPECT_EQ(dlg.TemplateId(), 100);
    EXPECT_EQ(dlg.Template().Caption(), QStringLiteral("About Quorvel"));
    bool version = false;
    for (const ControlTemplate& control : dlg.Template().Controls())
        version = version || control.text == QStringLiteral("Quorvel Version 2.0");
    EXPECT_TRUE(version);
    EXPECT_TRUE(dlg.HasItem(CAboutDlg::kIdRevision));
    EXPECT_TRUE(dlg.HasItem(IDOK));
}

}  // namespace
