/*
 * Opens the About box through its menu command and checks the revision line against the value kept
 * in the settings. The helper builds a new host, application and main frame for each run, reads
 * the box while it is open and then closes it. The settings are the state the two runs share, so
 * what the first box stores, or the test writes between them, is what the next one finds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/CAboutDlg.h"
#include "app/CQuorvelApp.h"
#include "app/CommandIds.h"
#include "gui/CMainFrame.h"
#include "gui/QtUiHost.h"
#include "platform/ProgramIcon.h"
#include "platform/Settings.h"
#include "support/RenderedPage.h"

namespace {

// Runs Help > About in the main window through the Qt host and returns what the box showed.
struct AboutShown {
    QString caption;
    QString revision;
    bool version = false;
    bool icon = false;
};

AboutShown RunAbout() {
    QtUiHost host;
    ScopedUiHost install(host);
    CQuorvelApp app;
    CMainFrame frame(app);
    frame.show();
    AboutShown shown;
    // Queued before the command is triggered, because the trigger call does not return until the
    // modal box closes; the timer fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown.caption = modal->windowTitle();
        // Widgets are found by object name, which is the control's id in decimal.
        auto* revision = modal->findChild<QLabel*>(QString::number(CAboutDlg::kIdRevision));
        ASSERT_NE(revision, nullptr);
        shown.revision = revision->text();
        for (QLabel* label : modal->findChildren<QLabel*>())
            shown.version = shown.version || label->text() == QStringLiteral("Quorvel Version 2.0");
        auto* icon = modal->findChild<QLabel*>(QString::number(IDC_PROGRAM_ICON));
        shown.icon = icon && !icon->pixmap().isNull() && icon->isVisible();
        KeepPage(modal->grab().toImage(), QStringLiteral("about-box.png"));
        auto* ok = modal->findChild<QPushButton*>(QString::number(IDOK));
        ASSERT_NE(ok, nullptr);
        // Closes the box and lets the trigger call return, so visibility and the picture are taken
        // before this.
        ok->click();
    });
    frame.MenuAction(ID_APP_ABOUT)->trigger();
    return shown;
}

TEST(AboutBox, AMissingRevisionShowsUnknownAndWritesTheDefaultBack) {
    ASSERT_TRUE(RegWriteDword(kRegistryKey, kRegSourceRevision, 1));  // of the wrong type: read as missing
    const AboutShown shown = RunAbout();
    EXPECT_EQ(shown.caption, QStringLiteral("About Quorvel"));
    EXPECT_TRUE(shown.version);
    EXPECT_TRUE(shown.icon) << "the box shows the program's icon";
    EXPECT_EQ(shown.revision, QStringLiteral("Revision !Unknown!"));
    QString stored;
    // The fallback differs from the expected text, so reading !Unknown! shows that it was really
    // stored.
    EXPECT_EQ(RegGetString(kRegistryKey, kRegSourceRevision, stored, QStringLiteral("other")), 1);
    EXPECT_EQ(stored, QStringLiteral("!Unknown!"));

    ASSERT_TRUE(RegWriteString(kRegistryKey, kRegSourceRevision, QStringLiteral("98")));
    EXPECT_EQ(RunAbout().revision, QStringLiteral("Revision 98"));
}

}  // namespace
