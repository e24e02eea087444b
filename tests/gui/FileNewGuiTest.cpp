/*
 * Runs File > New from the menu action of a real main frame, with a ModalScript answering the
 * windows that open on the way. The script has to exist before the action is triggered, because
 * its steps run while trigger is still executing; what they see is checked on the spot or stored
 * in locals of the test and compared afterwards. One test goes through the whole wizard and reads
 * the saved league back, the other cancels at the details and compares the page drawn before,
 * during and after.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "admin/CDlg_Adjust_Dates.h"
#include "admin/CDlg_Duration.h"
#include "admin/CDlg_Free_Week_Reason.h"
#include "admin/CDlg_New_League.h"
#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/RecentFileList.h"
#include "document/CQuorvelDoc.h"
#include "gui/CMainFrame.h"
#include "gui/ModalScript.h"
#include "gui/OnScreen.h"
#include "gui/QtUiHost.h"
#include "gui/ViewWidget.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "platform/Clock.h"
#include "sample/SampleLeague.h"
#include "support/PageChecks.h"
#include "support/RenderedPage.h"

namespace {

using NL = CDlg_New_League;
using AD = CDlg_Adjust_Dates;

// Expected at the No and again at the Yes, so the details must come through the second round
// unchanged. The tests set only the team size; the 8 teams and 3 games are what the dialog offers.
const QString kQuestion = QStringLiteral("Triples League, 8 teams, 3 Game Series.  Is this correct?");

void Answer(QWidget* modal, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << modal->windowTitle().toStdString();
    EXPECT_EQ(box->text(), kQuestion);
    Click(box->button(button));
}

// Only moves down: from row 0 to row 2 it takes two key presses, and a combo already past the row
// fails the check below. The limit of 50 ends the loop when the selection stops moving.
void ChooseRow(QComboBox* combo, int row) {
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // As the keyboard moves through a closed drop-down list.
    for (int step = 0; step < 50 && combo->currentIndex() < row; ++step) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), row) << combo->objectName().toStdString();
    QCoreApplication::processEvents();
}

// Nothing scrolls the list here, so the row must already be in view for the click to land on it.
void ClickRow(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCoreApplication::processEvents();
}

// Selecting all first makes the keys replace the old text instead of adding to it.
void TypeInto(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class FileNewGui : public ::testing::Test {
protected:
    // The recent file profile is removed before and after a test, so entries left by one run
    // cannot reach the next.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(RecentFileList::ProfilePath());
    }
    void TearDown() override { QFile::remove(RecentFileList::ProfilePath()); }

    QtUiHost host;
    // Declared after host, so it is destroyed while host still exists.
    ScopedUiHost install{host};
    // 3 September 2024 is a Tuesday; the weekday label and the round dates checked below follow
    // from it.
    ScopedFixedClock now{CTime(2024, 9, 3, 10, 15, 0).GetTime()};
    QTemporaryDir dir;
};

// File > New of a Tuesday triples league, every window answered through its widgets: the details twice
// (No to the first confirmation), fourteen rounds, a bank holiday before round 5, the handicap set-up.
TEST_F(FileNewGui, TheTuesdayTriosThroughTheWidgetsThenSavedAndReadBack) {
    CQuorvelApp app;
    app.InitInstance({});
    CMainFrame frame(app);
    frame.resize(1200, 900);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    QString adjustFirstRow;
    QString freeRow;
    // Steps are used up in the order the windows open, one step for one window.
    ModalScript script({
        [](QWidget* details) {
            EXPECT_EQ(details->windowTitle(), QStringLiteral("Basic League Details"));
            TypeInto(Control<QLineEdit>(details, NL::kIdLeagueName), QStringLiteral("Tuesday Trios"));
            ChooseRow(Control<QComboBox>(details, NL::kIdTeamSize), 2);
            Click(Control<QPushButton>(details, IDOK));
        },
        [](QWidget* box) { Answer(box, QMessageBox::No); },
        [](QWidget* details) {
            EXPECT_EQ(Control<QComboBox>(details, NL::kIdTeamSize)->currentText(), QStringLiteral("Triples"));
            EXPECT_EQ(Control<QLineEdit>(details, NL::kIdLeagueName)->text(), QStringLiteral("Tuesday Trios"));
            Click(Control<QPushButton>(details, IDOK));
        },
        [](QWidget* box) { Answer(box, QMessageBox::Yes); },
        [](QWidget* duration) {
            EXPECT_EQ(duration->windowTitle(), QStringLiteral("Set Fixture List"));
            auto* weekday = Control<QLabel>(duration, CDlg_Duration::kIdWeekday);
            ASSERT_NE(weekday, nullptr);
            EXPECT_EQ(weekday->text(), QStringLiteral("Tuesday"));
            auto* matches = Control<QComboBox>(duration, CDlg_Duration::kIdMatches);
            ChooseRow(matches, 1);
            EXPECT_EQ(matches->currentText(), QStringLiteral("14 Matches"));
            Click(Control<QPushButton>(duration, IDOK));
        },
        [&](QWidget* adjust) {
            EXPECT_EQ(adjust->windowTitle(), QStringLiteral("Adjust Fixture Dates"));
            auto* list = Control<QListWidget>(adjust, AD::kIdList);
            ASSERT_NE(list, nullptr);
            adjustFirstRow = list->item(0)->text();
            ClickRow(list, 4);
            // This click opens the reason window, so the next step of the script runs inside this
            // one. Only when that window has closed does row 4 hold the free date read below.
            Click(Control<QPushButton>(adjust, AD::kIdAddFree));
            freeRow = list->item(4)->text();
            Click(Control<QPushButton>(adjust, IDOK));
        },
        [](QWidget* reason) {
            TypeInto(Control<QLineEdit>(reason, CDlg_Free_Week_Reason::kIdReason), QStringLiteral("Bank holiday"));
            Click(Control<QPushButton>(reason, IDOK));
        },
        [](QWidget* handicap) {
            EXPECT_EQ(handicap->windowTitle(), QStringLiteral("Handicap League Setup"));
            Click(Control<QPushButton>(handicap, IDOK));
        },
    });
    frame.MenuAction(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(adjustFirstRow, QStringLiteral("Rnd  1   Tue 03 Sep 2024 06:00 PM"));
    // Rounds are a week apart, so row 4 is 28 days after 3 September, which is 1 October; the free
    // date takes that row and round 5 moves on a week.
    EXPECT_EQ(freeRow, QStringLiteral("Free Date - Tue 01 Oct 2024"));

    const auto expectTrios = [](const CQuorvelDoc& doc) {
        EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Tuesday Trios"));
        EXPECT_EQ(doc.m_PlayersPerTeam, 3);
        ASSERT_EQ(doc.m_Teams.GetCount(), 8);
        EXPECT_EQ(doc.m_Teams.GetAt(7)->m_Name, QStringLiteral("Team_08"));
        // Eight teams make 4 matches a round, and 4 times 14 rounds is 56.
        EXPECT_EQ(doc.m_Fixtures.GetCount(), 56);
        EXPECT_EQ(doc.m_NumRounds, 14);
        // Fourteen rounds and the free week. The last entry is therefore 14 weeks after 3
        // September, which is 10 December.
        ASSERT_EQ(doc.m_RoundDates.GetCount(), 15);
        EXPECT_EQ(doc.m_RoundDates.GetAt(4)->m_Reason, QStringLiteral("Bank holiday"));
        EXPECT_EQ(doc.m_Fixtures.GetTail()->m_DateDue, CTime(2024, 12, 10, 18, 0, 0));
        EXPECT_TRUE(doc.m_HandicapLeague);
    };
    CQuorvelDoc& doc = app.GetDocument();
    expectTrios(doc);
    EXPECT_TRUE(doc.IsModified());

    const QString path = dir.filePath(QStringLiteral("Trios.tpb"));
    ASSERT_TRUE(app.DoSave(path));
    // A fresh document, so what the checks find in it can only come from the file.
    CQuorvelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path)) << back.GetLastError().toStdString();
    expectTrios(back);
}

// File > New over a league on show: while the wizard asks about the new league the window shows none, under
// the untitled name; Cancel on the wizard's first step brings the old league back under its name, on the
// page it showed.
TEST_F(FileNewGui, TheWizardStartsFromAnEmptyWindowAndCancelBringsTheLeagueBack) {
    const QString league = dir.filePath(QStringLiteral("Sample.tpb"));
    {
        CQuorvelDoc writer;
        writer.OnNewDocument();
        // Thirty teams: the report takes more than one page.
        SampleLeagueShape shape = SampleShape();
        shape.teams = 30;
        BuildSampleLeague(writer, shape);
        ASSERT_TRUE(writer.OnSaveDocument(league)) << writer.GetLastError().toStdString();
    }
    CQuorvelApp app;
    app.InitInstance({league});
    CMainFrame frame(app);
    frame.resize(1200, 900);
    OnScreen page(frame.View()->viewport());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_FALSE(page.AfterRepaint().isNull());
    ASSERT_GE(app.GetView().m_PageCount, 2);
    // Leaves the first page, so that a return to page 1 after Cancel would be noticed.
    frame.MenuAction(ID_VIEW_NEXT_PAGE)->trigger();
    const QImage before = page.AfterRepaint();
    // Without ink here, the blank page expected during the wizard would prove nothing.
    ASSERT_TRUE(HasInk(before, before.rect()));
    const QString title = frame.windowTitle();

    const auto answer = [](QMessageBox::StandardButton button) {
        // The button is captured by value, as the step runs after answer has returned.
        return [button](QWidget* box) { Click(qobject_cast<QMessageBox*>(box)->button(button)); };
    };
    QImage during;
    QString titleDuring;
    ModalScript script({
        answer(QMessageBox::Yes),  // Start New League
        answer(QMessageBox::No),   // based on the old league's setup?
        [&](QWidget* details) {
            EXPECT_EQ(details->windowTitle(), QStringLiteral("Basic League Details"));
            // Taken while the details window is still open, before the Cancel below brings the old
            // league back.
            during = page.AfterRepaint();
            titleDuring = frame.windowTitle();
            Click(Control<QPushButton>(details, IDCANCEL));
        },
    });
    frame.MenuAction(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(script.Done());
    const QImage after = page.AfterRepaint();
    EXPECT_FALSE(during.isNull()) << "the window was not drawn again for the wizard";
    // The streamed message is evaluated only when the check fails, so the image is kept only then.
    EXPECT_FALSE(HasInk(during, during.rect()))
        << "the old league stays on show: "
        << KeepPage(during, QStringLiteral("file-new-first-step.png"), true).toStdString();
    EXPECT_EQ(titleDuring.toStdString(), "Untitled[*] - Quorvel");
    EXPECT_EQ(frame.windowTitle(), title);
    EXPECT_FALSE(frame.isWindowModified());
    EXPECT_EQ(app.GetView().m_CurrentPage, 2);
    // Compares the images pixel for pixel, so the same page number with a different drawing still
    // fails.
    EXPECT_TRUE(after == before) << KeepPage(after, QStringLiteral("file-new-cancelled.png"), true).toStdString();
}

}  // namespace
